// The SQLite-backed store: rows held in memory, writes kept and retried, damaged files recovered.
#include "hosts/store/sqlite_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <ctime>
#include <exception>
#include <filesystem>
#include <system_error>
#include <utility>

namespace hosts {
namespace {

namespace rows = sqlite_rows;

// What the player is told while the file refuses, by the kind of refusal (primary result code).
struct TroubleLine {
  int code;
  const char* line;
};
constexpr TroubleLine kTroubleLines[] = {
    {SQLITE_BUSY, "Progress not saved yet: another program is using the save file"},
    {SQLITE_LOCKED, "Progress not saved yet: another program is using the save file"},
    {SQLITE_FULL, "Progress not saved yet: the disk is full"},
    {SQLITE_READONLY, "Progress not saved yet: the save folder cannot be written"},
    {SQLITE_PERM, "Progress not saved yet: the save folder cannot be written"},
    {SQLITE_CANTOPEN, "Progress not saved yet: the save folder cannot be written"},
};
constexpr const char* kOtherTrouble = "Progress not saved yet: the save file cannot be written";
constexpr const char* kFailingMedium = "Progress not saved: the save file keeps getting damaged";

const char* troubleLine(int rc) {
  for (const TroubleLine& t : kTroubleLines) {
    if (t.code == (rc & 0xff)) return t.line;
  }
  return kOtherTrouble;
}

// The file's value with a change over it, as the file will hold it once the change is written.
void apply(rows::Rows& values, std::string_view key, KeptWrite change) {
  auto it = values.find(key);
  if (it == values.end()) {
    values.emplace(std::string(key), change.value);
  } else {
    it->second = afterWrite(it->second, change);
  }
}

// "<path>.corrupt-20261223-071530", then "-2", "-3"... if that name is taken.
std::string asideName(const std::string& path) {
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
    : SqliteStore(std::move(path), std::move(log), Timing{}) {}

SqliteStore::SqliteStore(std::string path, std::function<void(std::string)> log, Timing timing)
    : path_(std::move(path)), log_(std::move(log)), timing_(timing) {
  try {
    if (ready()) flush();  // what a damaged file still held goes into the new one at once
  } catch (const std::exception& e) {
    refused({SQLITE_NOMEM, e.what()}, "cannot open " + path_);
  }
}

SqliteStore::~SqliteStore() {
  try {
    if (!pending_.empty() && !memory_only_) {
      // The last chance to write what the file refused: worth a longer wait for its lock.
      timing_.busyMs = timing_.closingBusyMs;
      next_try_ = {};
      close();
      if (ready()) flush();
    }
    if (!pending_.empty() && !memory_only_) {
      note("store: " + std::to_string(pending_.size()) + " change(s) could not be saved to " +
           path_ + " before the game closed");
    }
  } catch (const std::exception& e) {
    note(std::string("store: saving failed as the game closed (") + e.what() + ")");
  }
  close();
}

std::optional<std::int32_t> SqliteStore::read(std::string_view key) {
  try {
    if (!loaded_) ready();
    if (loaded_) {
      auto it = values_.find(key);
      return it != values_.end() ? it->second : 0;
    }
    // The file is not read yet; a plain write of this session is the value it will hold.
    if (auto it = pending_.find(key); it != pending_.end() && !it->second.atLeast)
      return it->second.value;
    return std::nullopt;
  } catch (const std::exception& e) {
    note(std::string("store: reading failed (") + e.what() + ")");
    return std::nullopt;
  }
}

void SqliteStore::set(std::string_view key, std::int32_t value) {
  keep(key, {value, false});
}

void SqliteStore::keepAtLeast(std::string_view key, std::int32_t value, std::int32_t most) {
  keep(key, {value, true, most});
}

std::int32_t SqliteStore::unsaved(std::string_view key) const {
  return keptValue(pending_, key);
}

void SqliteStore::keep(std::string_view key, KeptWrite change) {
  try {
    keepWrite(pending_, key, change);
    if (loaded_) apply(values_, key, change);
    if (ready()) flush();
  } catch (const std::exception& e) {
    note(std::string("store: writing failed (") + e.what() + "); the value is lost");
  }
}

void SqliteStore::catchUp() {
  if (loaded_ && pending_.empty()) return;
  if (memory_only_ || Clock::now() < next_try_) return;
  try {
    if (ready()) flush();
  } catch (const std::exception& e) {
    note(std::string("store: catching up failed (") + e.what() + ")");
  }
}

std::string SqliteStore::trouble() const {
  return trouble_;
}

bool SqliteStore::ready() {
  if (db_ != nullptr && loaded_) return true;
  if (memory_only_ || Clock::now() < next_try_) return false;
  const rows::Outcome opened = open();
  if (opened.ok()) {
    if (pending_.empty()) settled();
    return true;
  }
  if (rows::unreadable(opened.rc)) {
    recover(opened.why);
    return db_ != nullptr;
  }
  refused(opened, "cannot open " + path_ + " (" + opened.why + ")");
  return false;
}

rows::Outcome SqliteStore::open() {
  close();
  rows::Outcome outcome = rows::open(path_, timing_.busyMs, db_);
  rows::Rows found;
  if (outcome.ok()) outcome = rows::readAll(db_, found);
  if (outcome.ok()) take(std::move(found));
  return outcome;
}

void SqliteStore::close() {
  sqlite3_close(db_);  // the helpers finalize every statement, so this cannot be left busy
  db_ = nullptr;
}

bool SqliteStore::flush() {
  if (pending_.empty()) return true;
  rows::Rows after;
  const rows::Outcome written = rows::write(db_, pending_, after);
  if (written.ok()) {
    // Another copy of the game may have raised a result since this one read the file.
    for (auto& [key, value] : after)
      values_.insert_or_assign(key, value);
    pending_.clear();
    settled();
    return true;
  }
  if (rows::unreadable(written.rc)) {
    recover(written.why);
    return db_ != nullptr && flush();
  }
  refused(written, "cannot write to " + path_ + " (" + written.why + ")");
  return false;
}

void SqliteStore::take(rows::Rows found) {
  values_ = std::move(found);
  for (const auto& [key, change] : pending_)
    apply(values_, key, change);
  loaded_ = true;
}

void SqliteStore::settled() {
  if (!trouble_.empty())
    note("store: " + path_ + " can be used again; every kept change is written");
  trouble_.clear();
  pause_ = std::chrono::milliseconds{0};
}

void SqliteStore::refused(const rows::Outcome& outcome, const std::string& what) {
  const bool first = trouble_.empty();
  trouble_ = troubleLine(outcome.rc);
  // Opened afresh at the next try: a connection made read-only stays so after the folder mends.
  close();
  pause_ = std::clamp(pause_ * 2, timing_.firstRetry, timing_.lastRetry);
  next_try_ = Clock::now() + pause_;
  if (first) note("store: " + what + "; changes are kept and written when it takes them again");
}

void SqliteStore::recover(const std::string& what) {
  // What the table still yields is read before the file is moved, through the open connection.
  rows::Rows saved = db_ != nullptr ? rows::salvage(db_) : rows::Rows{};
  const std::size_t savedCount = saved.size();
  close();
  for (const auto& [key, value] : saved)
    pending_.emplace(key, KeptWrite{value, false});  // this session's writes win
  take(std::move(saved));
  const std::string problem = "store: " + path_ + " is not a readable database (" + what + ")";
  const auto stopUsingFile = [&](const std::string& why) {
    memory_only_ = true;
    trouble_ = kFailingMedium;
    note(why + "; changes are kept for this session only and will not be saved");
  };
  if (recovered_ || path_ == ":memory:" || path_.empty()) {
    // A second bad file in one session means the medium itself is failing; stop using it.
    stopUsingFile(problem);
    return;
  }
  recovered_ = true;
  const std::string aside = asideName(path_);
  std::error_code ec;
  std::filesystem::rename(path_, aside, ec);
  if (ec) {
    stopUsingFile(problem + " and could not be moved to " + aside + " (" + ec.message() + ")");
    return;
  }
  // A leftover journal belongs with the file it was written for.
  std::string journalNote;
  const std::string journal = path_ + "-journal";
  if (std::filesystem::exists(journal, ec)) {
    std::filesystem::rename(journal, aside + "-journal", ec);
    if (ec) journalNote = " (its journal " + journal + " stayed: " + ec.message() + ")";
  }
  const std::string moved = problem + "; moved it to " + aside + journalNote;
  const rows::Outcome fresh = rows::open(path_, timing_.busyMs, db_);
  if (!fresh.ok()) {
    refused(fresh, moved + " but could not start a new store (" + fresh.why + ")");
    return;
  }
  note(moved + " and started a new store with the " + std::to_string(savedCount) +
       " value(s) it could still read");
}

void SqliteStore::note(std::string line) noexcept {
  try {
    if (log_) log_(std::move(line));
  } catch (...) {
    // The log itself failed; there is nowhere left to report to.
  }
}

}  // namespace hosts
