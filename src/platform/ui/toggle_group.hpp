#pragma once
// Toggles of which at most one is on: turning one on turns the others off.
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {

class Toggle;

class ToggleGroup : public Component {
 public:
  // Whether a click may turn the only toggle that is on off again.
  bool allow_switch_off = false;

  void add(Toggle& toggle);
  void remove(Toggle& toggle);
  // The first member that is on, if any.
  Toggle* active_toggle() const;
  bool any_on() const { return active_toggle() != nullptr; }
  // A member went on: the others go off, telling their listeners when notify is set.
  void toggle_turned_on(Toggle& toggle, bool notify);

 private:
  std::vector<Ref<Toggle>> members_;
};

}  // namespace platform
