// The SQLite-backed store: the player's saved numbers in one file, kept safe across crashes.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "hosts/store/sqlite_rows.h"
#include "platform/store.h"

struct sqlite3;

namespace hosts {

// Keeps keys and 32-bit values in one SQLite table, every row also held in memory so a frame
// never waits on the file: the rows are read when the file opens, and every write goes to the
// file and then leaves in memory the value the file answers it holds.
// Each write is committed before set() returns. When the file cannot be opened or refuses a write
// (another program holds its lock, a read-only folder, a full disk) the write is kept and tried
// again after a growing pause, on later calls and once a frame, until the file takes it; the
// trouble is logged once per spell and offered to the player through trouble(). A file that is not
// a readable database is moved aside (never deleted) and every row that can still be read is
// carried into a new one. Pass ":memory:" for a store that lives only as long as the object.
class SqliteStore final : public platform::Store {
 public:
  struct Timing {
    // The longest a call waits for another program's lock; shorter than a frame.
    int busyMs = 10;
    // The pause after a refusal before the file is tried again, doubled each time up to the last.
    std::chrono::milliseconds firstRetry{250};
    std::chrono::milliseconds lastRetry{8000};
    // When the game closes no frame is waiting, so the last write may wait longer for a lock.
    int closingBusyMs = 2000;
  };

  SqliteStore(std::string path, std::function<void(std::string)> log);
  SqliteStore(std::string path, std::function<void(std::string)> log, Timing timing);
  ~SqliteStore() override;

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::optional<std::int32_t> read(std::string_view key) override;
  void set(std::string_view key, std::int32_t value) override;
  void keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) override;
  std::int32_t unsaved(std::string_view key) const override;
  void catchUp() override;
  std::string trouble() const override;

 private:
  using Clock = std::chrono::steady_clock;

  // Opens the file and reads its rows unless that is done or the next try is not due yet;
  // true when the rows in memory are the file's.
  bool ready();
  // Opens, checks and reads the file.
  sqlite_rows::Outcome open();
  void close();
  // Writes every kept write in one transaction; true when the file holds them all.
  bool flush();
  void keep(std::string_view key, KeptWrite change);
  // The file's rows become the ones in memory, with the writes it has not taken yet over them.
  void take(sqlite_rows::Rows found);
  // The spell of trouble is over: said once, and the pause starts short again.
  void settled();
  // A refusal: the file is closed, to be opened afresh at the next try, after a pause.
  void refused(const sqlite_rows::Outcome& outcome, const std::string& what);
  // Moves an unreadable file aside and starts a new one with the rows it still yields.
  void recover(const std::string& what);
  void note(std::string line) noexcept;

  std::string path_;
  std::function<void(std::string)> log_;
  Timing timing_;
  sqlite3* db_ = nullptr;
  bool loaded_ = false;       // values_ holds the file's rows
  bool recovered_ = false;    // a file is moved aside at most once per session
  bool memory_only_ = false;  // a second bad file: the medium is failing, stop using it
  sqlite_rows::Rows values_;
  KeptWrites pending_;  // writes the file has not taken yet
  Clock::time_point next_try_{};
  std::chrono::milliseconds pause_{0};
  std::string trouble_;  // the player's line for the spell of trouble under way
};

}  // namespace hosts
