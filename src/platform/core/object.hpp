#pragma once
// Every engine object has a slot in one table; Ref<T> keeps a slot and its generation, so a handle
// to a destroyed object reads as none instead of dangling.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace platform {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  std::uint32_t slot() const { return slot_; }
  std::uint32_t generation() const { return generation_; }
  // Creation order across every object, for the engine's "called in creation order" rule.
  std::uint64_t serial() const { return serial_; }

  static Object* lookup(std::uint32_t slot, std::uint32_t generation);
  static std::size_t live_count();

  // The table every handle reads; defined in object.cpp, inline here because handles are read
  // on every hot path.
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
  };
  static std::vector<Slot> slots_;

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
  std::uint64_t serial_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* target) {        // NOLINT: a handle is taken from a pointer as naturally as copied
    if (target) {
      slot_ = static_cast<const Object*>(target)->slot();
      generation_ = static_cast<const Object*>(target)->generation();
    }
  }
  Ref(T& target) : Ref(&target) {}  // NOLINT
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(Object::lookup(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { slot_ = 0; generation_ = 0; }
  // Two handles are equal when they name the same object; two dead handles are equal.
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }

 private:
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

inline Object* Object::lookup(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= slots_.size()) return nullptr;
  const Slot& s = slots_[slot];
  return s.generation == generation ? s.object : nullptr;
}

}  // namespace platform
