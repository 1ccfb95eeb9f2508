#pragma once
// The preference store kept in an SQLite database file (WAL). Every write is one transaction.
//
// A write that cannot reach the file (the database stays locked past the busy time-out, the
// disk is full) is kept and tried again with the next write, the newest value of each key
// winning; reads see it meanwhile, so the game never notices. Only a folder or file that cannot
// be opened at all makes the store keep its values in memory for the run (persistent() false).
// A damaged file is moved aside and every key that still reads is salvaged into a fresh one.
// For the main loop's thread.
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/storage/memory_pref_store.hpp"
#include "platform/storage/pref_store.hpp"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

class SqlitePrefStore final : public PrefStore {
 public:
  struct Options {
    // How long a write or the opening waits for another connection's lock.
    int busy_timeout_ms = 10000;
  };

  // Opens or creates the database file; never throws for a bad file. A file that is not a
  // readable database is moved aside to "<file>.corrupt-<unix seconds>", a fresh one made and
  // every readable key copied into it; when no file can be used at all the store keeps its
  // values in memory for this run.
  explicit SqlitePrefStore(const std::string& file_path) : SqlitePrefStore(file_path, Options{}) {}
  SqlitePrefStore(const std::string& file_path, Options options);
  // Tries the writes still waiting once more; what still fails is logged.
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

  // False when the file could not be opened and the values live in memory for this run.
  bool persistent() const { return db_ != nullptr; }
  // Values set but not yet in the file (a write failed and waits for the next one).
  bool has_unsaved_writes() const { return !pending_.empty() || pending_clear_all_; }
  // Writes what waits now; true when nothing is left waiting.
  bool flush();

 private:
  using Value = std::variant<int, std::string>;
  // A key's newest value not yet in the file; none for a deleted key.
  using PendingMap = std::map<std::string, std::optional<Value>, std::less<>>;

  enum class OpenResult { ok, corrupt, failed };
  OpenResult open_file(std::string& error);
  void close_file();
  bool move_aside(std::string& aside);
  void salvage_from(const std::string& aside);
  void fall_back_to_memory(const std::string& why);
  // The stored value of a key: its SQLite column type (0 when absent) and the value.
  int lookup(std::string_view key, long long& int_value, std::string* string_value) const;
  // The newest value of a key not yet in the file: nullptr when the file decides.
  const std::optional<Value>* pending_value(std::string_view key) const;
  void put(std::string_view key, std::optional<Value> value);
  bool write_pending();

  std::string path_;
  Options options_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* delete_ = nullptr;
  sqlite3_stmt* delete_all_ = nullptr;
  sqlite3_stmt* all_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
  PendingMap pending_;
  bool pending_clear_all_ = false;  // every key of the file is deleted, then pending_ applies
  bool write_failing_ = false;      // the last write failed; logged once until one succeeds
  MemoryPrefStore memory_;          // used only while db_ is null
};

}  // namespace platform
