#include "platform/core/object.hpp"

#include <vector>

namespace platform {

// Constant-initialised, so handles work even for objects made while other files initialise.
constinit std::vector<Object::Slot> Object::slots_;

namespace {
struct Table {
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
  if (slots_.empty()) slots_.emplace_back();  // slot 0 is never used, so a zero handle is none
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<std::uint32_t>(slots_.size());
    slots_.push_back({});
  }
  Slot& s = slots_[slot_];
  s.generation += 1;
  if (s.generation == 0) s.generation = 1;  // wrapped: zero is reserved for none
  s.object = this;
  generation_ = s.generation;
  serial_ = t.next_serial++;
  ++t.live;
}

Object::~Object() {
  Table& t = table();
  Slot& s = slots_[slot_];
  s.object = nullptr;
  t.free.push_back(slot_);
  --t.live;
}

std::size_t Object::live_count() { return table().live; }

}  // namespace platform
