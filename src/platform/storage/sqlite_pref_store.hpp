#pragma once
// The preference store kept in an SQLite database file. Every write is its own transaction and
// reaches the file before the call returns, so nothing needs saving at pause or quit. Reads go to
// the file too (no cache), so two stores on one file always agree. For the main loop's thread.
#include <string>

#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/pref_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore final : public PrefStore {
 public:
  // Opens or creates the database file; never throws for a bad file. A file that is not a
  // readable database is moved aside to "<file>.corrupt-<unix seconds>" and a fresh one made; when
  // no file can be used at all the store keeps its values in memory for this run.
  explicit SqlitePrefStore(const std::string& file_path);
  ~SqlitePrefStore() override;
  SqlitePrefStore(const SqlitePrefStore&) = delete;
  SqlitePrefStore& operator=(const SqlitePrefStore&) = delete;

  int get_int(std::string_view key, int def = 0) const override;
  void set_int(std::string_view key, int value) override;
  std::string get_string(std::string_view key, std::string_view def = {}) const override;
  void set_string(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) const override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<Entry> entries() const override;

  // False once the store works in memory (the file could not be opened, or a write failed).
  bool persistent() const { return db_ != nullptr; }

 private:
  enum class OpenResult { ok, corrupt, failed };
  OpenResult open_file(std::string& error);
  void close_file();
  bool move_aside();
  void fall_back_to_memory(const std::string& why);
  // The stored value of a key: its SQLite column type (0 when absent) and the value.
  int lookup(std::string_view key, long long& int_value, std::string* string_value) const;
  bool write(sqlite3_stmt* stmt, bool bound, const char* what);

  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* delete_all_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  MemoryPrefStore memory_;  // used only while db_ is null
};

}  // namespace platform
