#pragma once
// A list of listeners a widget calls (a click, a new value). Listeners are removed by the id that
// adding them returned; one removed while the event runs is not called afterwards.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UiEvent {
 public:
  using ListenerId = std::uint64_t;
  using Fn = std::function<void(Args...)>;

  ListenerId add_listener(Fn fn) {
    auto entry = std::make_shared<Entry>(Entry{++last_id_, std::move(fn), true});
    entries_.push_back(entry);
    return entry->id;
  }
  void remove_listener(ListenerId id) {
    std::erase_if(entries_, [id](const std::shared_ptr<Entry>& e) {
      if (e->id != id) return false;
      e->live = false;
      return true;
    });
  }
  void remove_all_listeners() {
    for (auto& e : entries_) e->live = false;
    entries_.clear();
  }
  int listener_count() const { return static_cast<int>(entries_.size()); }

  // Calls the listeners present when it starts, in the order they were added.
  void invoke(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot)
      if (e->live && e->fn) e->fn(args...);
  }

 private:
  struct Entry {
    ListenerId id;
    Fn fn;
    bool live;
  };
  std::vector<std::shared_ptr<Entry>> entries_;
  ListenerId last_id_ = 0;
};

}  // namespace platform
