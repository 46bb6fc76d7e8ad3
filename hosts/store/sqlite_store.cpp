// The SQLite-backed store: one table of keys and values, with recovery from bad or locked files.
#include "hosts/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>

namespace platform {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kSelect = "SELECT value FROM store WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "excluded.value";
// Long enough to ride out someone peeking at the file; short enough not to stall the game.
constexpr int kBusyTimeoutMs = 250;

bool unreadable(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int bind_key(sqlite3_stmt* stmt, std::string_view key) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
  const char* text = key.data() != nullptr ? key.data() : "";
  return sqlite3_bind_text64(stmt, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::int32_t to_value(sqlite3_stmt* stmt) {
  // Anything but an integer (text, real, blob, null) can only come from a tampered file.
  if (sqlite3_column_type(stmt, 0) != SQLITE_INTEGER) return 0;
  const sqlite3_int64 raw = sqlite3_column_int64(stmt, 0);
  return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
      raw, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// "<path>.corrupt-20261223-071530", then "-2", "-3"... if that name is taken.
std::string aside_name(const std::string& path) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32] = "unknown-time";
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  const std::string base = path + ".corrupt-" + stamp;
  std::string name = base;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(name, ec); ++n)
    name = base + "-" + std::to_string(n);
  return name;
}

}  // namespace

SqliteStore::SqliteStore(std::string path, std::function<void(std::string)> log)
    : path_(std::move(path)), log_(std::move(log)) {
  try {
    const int rc = connect();
    if (rc == SQLITE_OK) return;
    const std::string why = error_text(rc);
    if (unreadable(rc)) {
      recover(why);
      return;
    }
    disconnect();
    keep_in_memory("store: cannot open " + path_ + " (" + why + ")");
  } catch (const std::exception& e) {
    disconnect();
    keep_in_memory("store: cannot open " + path_ + " (" + e.what() + ")");
  }
}

SqliteStore::~SqliteStore() {
  disconnect();
}

std::int32_t SqliteStore::get(std::string_view key) {
  try {
    if (auto it = session_.find(key); it != session_.end()) return it->second;
    std::int32_t value = 0;
    read_file(key, value);
    return value;
  } catch (const std::exception& e) {
    note(std::string("store: reading failed (") + e.what() + "); reading it as 0");
    return 0;
  }
}

void SqliteStore::set(std::string_view key, std::int32_t value) {
  try {
    if (!memory_only_ && write_file(key, value)) return;
    session_.insert_or_assign(std::string(key), value);
  } catch (const std::exception& e) {
    note(std::string("store: writing failed (") + e.what() + "); the value is lost");
  }
}

int SqliteStore::connect() {
  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return rc;
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_prepare_v3(db_, kSelect, -1, SQLITE_PREPARE_PERSISTENT, &get_, nullptr);
  if (rc != SQLITE_OK) return rc;
  return sqlite3_prepare_v3(db_, kUpsert, -1, SQLITE_PREPARE_PERSISTENT, &set_, nullptr);
}

void SqliteStore::disconnect() {
  sqlite3_finalize(get_);
  sqlite3_finalize(set_);
  sqlite3_close(db_);  // every statement is finalized, so this cannot be left busy
  get_ = nullptr;
  set_ = nullptr;
  db_ = nullptr;
}

bool SqliteStore::recover(const std::string& what) {
  disconnect();
  const std::string problem = "store: " + path_ + " is not a readable database (" + what + ")";
  if (recovered_ || path_ == ":memory:" || path_.empty()) {
    // A second bad file in one session means the medium itself is failing; stop using it.
    keep_in_memory(problem);
    return false;
  }
  recovered_ = true;
  const std::string aside = aside_name(path_);
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    keep_in_memory(problem + " and could not be moved to " + aside + " (" + ec.message() + ")");
    return false;
  }
  // A leftover journal belongs with the file it was written for.
  std::string journal_note;
  const std::string journal = path_ + "-journal";
  if (std::filesystem::exists(journal, ec)) {
    std::filesystem::rename(journal, aside + "-journal", ec);
    if (ec) journal_note = " (its journal " + journal + " stayed: " + ec.message() + ")";
  }
  const int again = connect();
  if (again != SQLITE_OK) {
    const std::string why = error_text(again);
    disconnect();
    keep_in_memory(problem + "; moved it to " + aside + journal_note +
                   " but could not start a new store (" + why + ")");
    return false;
  }
  note(problem + "; moved it to " + aside + journal_note + " and started a new store");
  return true;
}

void SqliteStore::keep_in_memory(const std::string& why) {
  memory_only_ = true;
  note(why + "; changes are kept for this session only and will not be saved");
}

bool SqliteStore::read_file(std::string_view key, std::int32_t& value) {
  if (get_ == nullptr) return false;
  int rc = bind_key(get_, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(get_);
  if (rc == SQLITE_ROW) value = to_value(get_);
  const std::string why = (rc == SQLITE_ROW || rc == SQLITE_DONE) ? "" : error_text(rc);
  sqlite3_reset(get_);
  if (rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
  if (unreadable(rc)) {
    recover(why);  // the new store is empty, so the key reads as 0
    return false;
  }
  if (!read_error_noted_) {
    read_error_noted_ = true;
    note("store: cannot read " + path_ + " (" + why + "); missing values read as 0");
  }
  return false;
}

bool SqliteStore::write_file(std::string_view key, std::int32_t value) {
  if (set_ == nullptr) return false;
  int rc = bind_key(set_, key);
  if (rc == SQLITE_OK) rc = sqlite3_bind_int(set_, 2, value);
  if (rc == SQLITE_OK) rc = sqlite3_step(set_);
  const std::string why = rc == SQLITE_DONE ? "" : error_text(rc);
  sqlite3_reset(set_);
  if (rc == SQLITE_DONE) return true;
  if (unreadable(rc)) return recover(why) && write_file(key, value);
  keep_in_memory("store: cannot write to " + path_ + " (" + why + ")");
  return false;
}

std::string SqliteStore::error_text(int rc) const {
  return db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
}

void SqliteStore::note(std::string line) noexcept {
  try {
    if (log_) log_(std::move(line));
  } catch (...) {
    // The log itself failed; there is nowhere left to report to.
  }
}

}  // namespace platform
