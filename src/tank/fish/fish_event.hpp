#pragma once
// A list of listeners with add and remove, raised in the order they were added.
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

template <class... Args>
class FishEvent {
 public:
  using Id = std::uint64_t;
  Id add(std::function<void(Args...)> fn) {
    listeners_.emplace_back(++next_, std::move(fn));
    return next_;
  }
  void remove(Id id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
  }
  void clear() { listeners_.clear(); }
  bool empty() const { return listeners_.empty(); }
  void raise(Args... args) const {
    auto copy = listeners_;  // a listener may add or remove listeners
    for (auto& l : copy) l.second(args...);
  }

 private:
  Id next_ = 0;
  std::vector<std::pair<Id, std::function<void(Args...)>>> listeners_;
};
