#pragma once
// The preference store held in memory: the test double, and the fallback when no file can be opened.
#include <map>
#include <variant>

#include "platform/storage/pref_store.hpp"

namespace platform {

class MemoryPrefStore final : public PrefStore {
 public:
  int get_int(std::string_view key, int def = 0) const override;
  void set_int(std::string_view key, int value) override;
  std::string get_string(std::string_view key, std::string_view def = {}) const override;
  void set_string(std::string_view key, std::string_view value) override;
  bool has(std::string_view key) const override;
  void delete_key(std::string_view key) override;
  void delete_all() override;
  std::vector<Entry> entries() const override;

 private:
  // std::less<> so that lookups by string_view need no temporary string.
  std::map<std::string, std::variant<int, std::string>, std::less<>> values_;
};

}  // namespace platform
