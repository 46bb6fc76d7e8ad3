// The SQLite-backed store: the player's saved numbers in one file, kept safe across crashes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Keeps keys and 32-bit values in one SQLite table. Each set() is committed before it returns.
// The game never sees a failure: a file that is not a database is moved aside and replaced, and a
// store that cannot be written keeps this session's writes in memory. Each such event is logged
// once. Pass ":memory:" for a store that lives only as long as the object.
class SqliteStore final : public Store {
 public:
  SqliteStore(std::string path, std::function<void(std::string)> log);
  ~SqliteStore() override;

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  std::int32_t get(std::string_view key) override;
  void set(std::string_view key, std::int32_t value) override;

 private:
  // Opens the file, makes the table and prepares the statements; returns the SQLite result code.
  int connect();
  void disconnect();
  // Moves an unreadable file aside and starts a new store at the path; false when that fails.
  bool recover(const std::string& what);
  // Stops writing to the file for the rest of the session and says why, once.
  void keep_in_memory(const std::string& why);
  bool read_file(std::string_view key, std::int32_t& value);
  bool write_file(std::string_view key, std::int32_t value);
  std::string error_text(int rc) const;
  void note(std::string line) noexcept;

  std::string path_;
  std::function<void(std::string)> log_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* get_ = nullptr;
  sqlite3_stmt* set_ = nullptr;
  bool recovered_ = false;    // a file is moved aside at most once per session
  bool memory_only_ = false;  // writes stay in session_ from now on
  bool read_error_noted_ = false;
  std::map<std::string, std::int32_t, std::less<>> session_;  // writes the file refused
};

}  // namespace platform
