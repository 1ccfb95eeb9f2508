#include "platform/ui/toggle_group.hpp"

#include <algorithm>

#include "platform/ui/toggle.hpp"

namespace platform {

void ToggleGroup::add(Toggle& toggle) {
  std::erase_if(members_, [](const Ref<Toggle>& t) { return !t; });
  if (std::find(members_.begin(), members_.end(), &toggle) == members_.end()) members_.emplace_back(&toggle);
}

void ToggleGroup::remove(Toggle& toggle) {
  std::erase_if(members_, [&toggle](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

Toggle* ToggleGroup::active_toggle() const {
  for (const auto& t : members_)
    if (t && t->is_on()) return t.get();
  return nullptr;
}

void ToggleGroup::toggle_turned_on(Toggle& toggle, bool notify) {
  auto members = members_;
  for (const auto& t : members) {
    if (!t || t.get() == &toggle || !t->is_on()) continue;
    if (notify)
      t->set_is_on(false);
    else
      t->set_is_on_without_notify(false);
  }
}

}  // namespace platform
