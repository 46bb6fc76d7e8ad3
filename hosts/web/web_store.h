// The web store: the game's integers in the browser's localStorage, each under "dotpattern." and
// its key, read once and then answered from memory (read again once another tab wrote or the page
// is shown again). A storage that is full or refused (private browsing) keeps the writes and tries
// them again every few seconds; the trouble is logged once a spell and offered to the player. It
// does not survive the tab closing with writes still kept: the browser gives no later chance.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "hosts/common/kept_writes.h"
#include "platform/log.h"
#include "platform/store.h"

namespace hosts::web {

class WebStore final : public platform::Store {
 public:
  // `log` outlives the store. Made before the page is touched (see startWebHost): watch() then
  // follows the other tabs' writes.
  explicit WebStore(platform::LogSink& log) : log_(log) {}
  void watch();

  std::optional<std::int32_t> read(std::string_view key) override;
  void set(std::string_view key, std::int32_t value) override;
  void keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) override;
  std::int32_t unsaved(std::string_view key) const override;
  void catchUp() override;
  std::string trouble() const override;
  // The storage refused the game's last read or write (the notice of it is the host's).
  bool troubled() const { return troubled_; }

 private:
  // A game item: the storage's value as last read (0 when it holds none; valid while `loaded_`),
  // with this tab's writes since, and the write the storage would not take yet, which wins over
  // it. One map for both, as each map of strings brings its own tree code into the page. The
  // kept write is one while `keeping` (a flag rather than an optional, whose code the page would
  // carry for this one type).
  struct Item {
    std::int32_t value = 0;
    bool keeping = false;
    KeptWrite kept{0, false};
  };

  // The item for `key`, added holding nothing when there is none.
  Item& item(std::string_view key);
  const Item* find(std::string_view key) const;
  // Joins `write` to what is kept for `key`, then writes what the storage takes.
  void keep(std::string_view key, KeptWrite write);
  // Writes every kept write the storage takes, in key order, until one is refused.
  void flush();
  // The storage's value for `held`: 0 when absent, nothing when the storage refuses to answer.
  // Asked at the moment of a write, so a best-of write sees what another tab stored just before.
  std::optional<std::int32_t> stored(const std::string& key, Item& held);
  // Reads every game item's value; false (and the trouble noted) when the storage refuses.
  bool load();
  void refused();

  platform::LogSink& log_;
  std::map<std::string, Item, std::less<>> items_;
  bool loaded_ = false;
  bool pending_ = false;  // an item holds a kept write
  // When a refused write may be tried again, on the page's clock (milliseconds).
  double nextTry_ = 0;
  bool troubled_ = false;
};

}  // namespace hosts::web
