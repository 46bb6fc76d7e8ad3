// Store files for the store's tests: a fresh folder, the log, the file's bytes and SQL run on it
// behind the store's back.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "hosts/store/sqlite_store.h"

namespace store_files {

namespace fs = std::filesystem;

// A fresh folder under the system temp folder, removed with everything in it.
struct TempFolder {
  TempFolder() {
    static std::atomic<int> counter{0};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("dotpattern-store-") + test->name() + "-" +
                       std::to_string(::getpid()) + "-" + std::to_string(counter++);
    for (char& c : name) {
      if (c == '/') c = '_';  // parameterised test names carry a slash
    }
    path = fs::temp_directory_path() / name;
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempFolder() {
    std::error_code ec;
    fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path, ec);
  }
  fs::path path;
};

struct Log {
  std::function<void(std::string)> sink() {
    return [this](std::string line) { lines.push_back(std::move(line)); };
  }
  std::vector<std::string> lines;
};

inline std::string read_bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void write_bytes(const fs::path& file, const std::string& bytes, std::streamoff at = 0) {
  std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
  if (!out) out.open(file, std::ios::binary | std::ios::out);
  out.seekp(at);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Files the store moved aside next to the database.
inline std::vector<fs::path> moved_aside(const fs::path& db) {
  std::vector<fs::path> found;
  const std::string prefix = db.filename().string() + ".corrupt-";
  for (const auto& entry : fs::directory_iterator(db.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (name.rfind(prefix, 0) == 0 && name.find("-journal") == std::string::npos) {
      found.push_back(entry.path());
    }
  }
  return found;
}

// Runs SQL against the file directly, the way someone editing it by hand would.
inline void edit_file(const fs::path& db, const std::string& sql) {
  sqlite3* raw = nullptr;
  ASSERT_EQ(sqlite3_open(db.c_str(), &raw), SQLITE_OK);
  char* error = nullptr;
  const int rc = sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &error);
  const std::string message = error != nullptr ? error : "";
  sqlite3_free(error);
  sqlite3_close(raw);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// One integer the file's own SQL answers, such as a pragma.
inline int query_int(const fs::path& db, const std::string& sql) {
  sqlite3* raw = nullptr;
  sqlite3_open(db.c_str(), &raw);
  sqlite3_stmt* stmt = nullptr;
  int value = -1;
  if (sqlite3_prepare_v2(raw, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
      sqlite3_step(stmt) == SQLITE_ROW)
    value = sqlite3_column_int(stmt, 0);
  sqlite3_finalize(stmt);
  sqlite3_close(raw);
  return value;
}

// A store file holding these values.
inline void seed_store(const fs::path& db,
                       std::initializer_list<std::pair<const char*, std::int32_t>> values) {
  hosts::SqliteStore store(db.string(), [](const std::string&) {});
  for (const auto& [key, value] : values)
    store.set(key, value);
}

}  // namespace store_files
