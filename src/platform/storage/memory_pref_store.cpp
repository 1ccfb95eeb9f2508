/*
 * Holds preferences in a sorted map from key to an int or a string, so they last no longer than
 * the object. Setters replace whatever the key held, its type included.
 */
#include "platform/storage/memory_pref_store.hpp"

namespace platform {

int MemoryPrefStore::get_int(std::string_view key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // get_if gives null for the other type, so a stored string "12" reads as def and is not
  // converted.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : def;
}

void MemoryPrefStore::set_int(std::string_view key, int value) {
  // Looking up first means a std::string key is built only for a new entry.
  auto it = values_.find(key);
  if (it == values_.end()) values_.emplace(std::string(key), value);
  else it->second = value;
}

std::string MemoryPrefStore::get_string(std::string_view key, std::string_view def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(def);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(def);
}

void MemoryPrefStore::set_string(std::string_view key, std::string_view value) {
  auto it = values_.find(key);
  if (it == values_.end()) values_.emplace(std::string(key), std::string(value));
  else it->second = std::string(value);
}

bool MemoryPrefStore::has(std::string_view key) const { return values_.find(key) != values_.end(); }

void MemoryPrefStore::delete_key(std::string_view key) {
  // An absent key gives end(), which must not be passed to erase.
  auto it = values_.find(key);
  if (it != values_.end()) values_.erase(it);
}

void MemoryPrefStore::delete_all() { values_.clear(); }

std::vector<PrefStore::Entry> MemoryPrefStore::entries() const {
  std::vector<Entry> out;
  out.reserve(values_.size());
  for (const auto& [key, value] : values_) {
    // The map's own order makes the result sorted by key. An entry that isn't an int must be a
    // string, so std::get finds its type.
    if (const int* i = std::get_if<int>(&value)) out.push_back({key, true, *i, {}});
    else out.push_back({key, false, 0, std::get<std::string>(value)});
  }
  return out;
}

}  // namespace platform
