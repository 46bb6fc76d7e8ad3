// The SQL under the SQLite store: opening and checking the file, reading its rows, saving what
// can be saved from a damaged one, and writing a batch of changes in one transaction.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "hosts/common/kept_writes.h"

struct sqlite3;

namespace hosts::sqlite_rows {

using Rows = std::map<std::string, std::int32_t, std::less<>>;

// An SQLite result code and, when it is not SQLITE_OK, what went wrong in words.
struct Outcome {
  int rc;
  std::string why;
  bool ok() const { return rc == 0; }
};

// The file is not a database, a damaged one or one of a format this library cannot read: it will
// not get better by trying again.
bool unreadable(int rc);

// Opens (or creates) the file with its durability settings and the table, and checks every page
// and that the key index agrees with the table; a file that fails the check reads as
// SQLITE_CORRUPT. `db` is set even when this fails.
Outcome open(const std::string& path, int busyMs, sqlite3*& db);
// Every row of the table.
Outcome readAll(sqlite3* db, Rows& rows);
// Every row the table still yields, read front to back and back to front past the damage; on a
// key found twice the greater value stays, as every result the game keeps is a best.
Rows salvage(sqlite3* db);
// All the changes in one transaction, or none of them; `written` then holds the value each
// changed key has in the file.
Outcome write(sqlite3* db, const KeptWrites& changes, Rows& written);

}  // namespace hosts::sqlite_rows
