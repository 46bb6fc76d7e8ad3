// The SQL under the SQLite store: settings, the table, the page check, reads and batched writes.
#include "hosts/store/sqlite_rows.h"

#include <sqlite3.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <limits>
#include <string_view>
#include <utility>

namespace hosts::sqlite_rows {
namespace {

// A rollback journal with the directory synced after it is removed: a commit that has returned is
// on the disk even if the power goes a moment later. A write-ahead log would need its shared-memory
// file beside the database, which a read-only folder cannot hold, and reads would fail there too.
constexpr const char* kSettings[] = {
    "PRAGMA journal_mode=DELETE",
    "PRAGMA synchronous=EXTRA",
    "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value INTEGER NOT NULL)",
};
// The full check, not the quick one: a damaged key index passes the quick check, and an upsert
// that misses the key in it adds a second row for the key, which the next read takes over the
// first. The file is a few pages, so the full check costs next to nothing.
constexpr const char* kCheck = "PRAGMA integrity_check(1)";
constexpr const char* kSelectAll = "SELECT key, value FROM store";
// Through the table alone, so a damaged key index does not hide the rows.
constexpr const char* kSalvage[] = {
    "SELECT key, value FROM store NOT INDEXED ORDER BY rowid",
    "SELECT key, value FROM store NOT INDEXED ORDER BY rowid DESC",
};
// Each answers the value the row holds after it, so the store's memory takes the file's value
// and not the one it meant to write.
constexpr const char* kUpsert =
    "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "excluded.value RETURNING value";
// The best-of write in one statement, so a copy of the game that read the file before another
// copy raised a result cannot lower it. A stored value that is no result (text or a fraction from
// an edited file, a number out of range) is written over, as the store's memory reads it as none.
constexpr const char* kKeepAtLeast =
    "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = "
    "CASE WHEN typeof(value) = 'integer' AND value BETWEEN 0 AND ?3 THEN max(value, "
    "excluded.value) ELSE excluded.value END RETURNING value";

Outcome failure(sqlite3* db, int rc) {
  return {rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
}

int bindKey(sqlite3_stmt* stmt, std::string_view key) {
  // An empty view may carry a null pointer, which SQLite would bind as NULL instead of "".
  const char* text = key.data() != nullptr ? key.data() : "";
  return sqlite3_bind_text64(stmt, 1, text, key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string keyOf(sqlite3_stmt* stmt) {
  const auto* text = static_cast<const char*>(sqlite3_column_blob(stmt, 0));
  return text != nullptr
             ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, 0)))
             : std::string();
}

std::int32_t valueOf(sqlite3_stmt* stmt, int column) {
  // Anything but an integer (text, real, blob, null) can only come from a tampered file.
  if (sqlite3_column_type(stmt, column) != SQLITE_INTEGER) return 0;
  const sqlite3_int64 raw = sqlite3_column_int64(stmt, column);
  return static_cast<std::int32_t>(std::clamp<sqlite3_int64>(
      raw, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Hands each (key, value) row of a query to `take` until it ends or fails; SQLITE_OK at its end.
template <typename Take>
int eachRow(sqlite3* db, const char* sql, Take take) {
  sqlite3_stmt* stmt = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  while (rc == SQLITE_OK || rc == SQLITE_ROW) {
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) take(keyOf(stmt), valueOf(stmt, 1));
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The library takes the file as read-only though this user may write it and its folder: a header
// whose format version forbids writing, which no retry mends.
bool formatForbidsWrites(sqlite3* db, const std::string& path) {
  if (sqlite3_db_readonly(db, "main") != 1) return false;
  const std::filesystem::path file(path);
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  return ::access(file.c_str(), W_OK) == 0 && ::access(folder.c_str(), W_OK) == 0;
}

}  // namespace

bool unreadable(int rc) {
  // Refusals of the medium or of other programs, which pass; anything else (not a database,
  // damage, a format this library cannot read) is the file's own and stays.
  constexpr int kPassing[] = {SQLITE_OK,    SQLITE_BUSY, SQLITE_LOCKED,   SQLITE_READONLY,
                              SQLITE_PERM,  SQLITE_FULL, SQLITE_IOERR,    SQLITE_CANTOPEN,
                              SQLITE_NOMEM, SQLITE_AUTH, SQLITE_PROTOCOL, SQLITE_INTERRUPT};
  const int primary = rc & 0xff;
  return std::find(std::begin(kPassing), std::end(kPassing), primary) == std::end(kPassing);
}

Outcome open(const std::string& path, int busyMs, sqlite3*& db) {
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) return failure(db, rc);
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, busyMs);
  for (const char* sql : kSettings) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failure(db, rc);
  }
  sqlite3_stmt* check = nullptr;
  rc = sqlite3_prepare_v2(db, kCheck, -1, &check, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(check);
  Outcome outcome{SQLITE_OK, ""};
  if (rc == SQLITE_ROW) {
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    if (verdict == nullptr || std::string_view(verdict) != "ok")
      outcome = {SQLITE_CORRUPT, verdict != nullptr ? verdict : "the page check failed"};
  } else {
    outcome = failure(db, rc);
  }
  sqlite3_finalize(check);
  if (outcome.ok() && formatForbidsWrites(db, path))
    outcome = {SQLITE_CORRUPT, "its header's format version allows no writes"};
  return outcome;
}

Outcome readAll(sqlite3* db, Rows& rows) {
  const int rc = eachRow(db, kSelectAll, [&](std::string key, std::int32_t value) {
    rows.insert_or_assign(std::move(key), value);
  });
  return rc == SQLITE_OK ? Outcome{SQLITE_OK, ""} : failure(db, rc);
}

Rows salvage(sqlite3* db) {
  Rows rows;
  for (const char* sql : kSalvage) {
    eachRow(db, sql, [&](std::string key, std::int32_t value) {
      auto [it, fresh] = rows.emplace(std::move(key), value);
      if (!fresh) it->second = std::max(it->second, value);
    });
  }
  return rows;
}

Outcome write(sqlite3* db, const KeptWrites& changes, Rows& written) {
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* keep = nullptr;
  Rows after;
  int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, kKeepAtLeast, -1, &keep, nullptr);
  for (auto it = changes.begin(); rc == SQLITE_OK && it != changes.end(); ++it) {
    const KeptWrite& change = it->second;
    sqlite3_stmt* stmt = change.atLeast ? keep : upsert;
    rc = bindKey(stmt, it->first);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(stmt, 2, change.value);
    if (rc == SQLITE_OK && change.atLeast) rc = sqlite3_bind_int(stmt, 3, change.most);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      after.insert_or_assign(it->first, valueOf(stmt, 0));
      rc = sqlite3_step(stmt);
    }
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    sqlite3_reset(stmt);
  }
  if (rc == SQLITE_OK) rc = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  Outcome outcome = rc == SQLITE_OK ? Outcome{SQLITE_OK, ""} : failure(db, rc);
  sqlite3_finalize(upsert);
  sqlite3_finalize(keep);
  // A refused commit leaves the transaction open; nothing of it may stay behind.
  if (!outcome.ok() && !sqlite3_get_autocommit(db))
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  if (outcome.ok()) written = std::move(after);
  return outcome;
}

}  // namespace hosts::sqlite_rows
