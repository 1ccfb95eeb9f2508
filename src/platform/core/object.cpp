#include "platform/core/object.hpp"

#include <vector>

namespace platform {
namespace {
struct Slot {
  Object* object = nullptr;
  std::uint32_t generation = 0;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle is none
  std::vector<std::uint32_t> free;
  std::uint64_t next_serial = 1;
  std::size_t live = 0;
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

Object::Object() {
  Table& t = table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  Slot& s = t.slots[slot_];
  s.generation += 1;
  if (s.generation == 0) s.generation = 1;  // wrapped: zero is reserved for none
  s.object = this;
  generation_ = s.generation;
  serial_ = t.next_serial++;
  ++t.live;
}

Object::~Object() {
  Table& t = table();
  Slot& s = t.slots[slot_];
  s.object = nullptr;
  t.free.push_back(slot_);
  --t.live;
}

Object* Object::lookup(std::uint32_t slot, std::uint32_t generation) {
  Table& t = table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

std::size_t Object::live_count() { return table().live; }

}  // namespace platform
