#include "platform/ui/toggle.hpp"

#include "platform/ui/graphic.hpp"
#include "platform/ui/toggle_group.hpp"

namespace platform {

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->remove(*this);
  group_ = group;
  if (group) {
    group->add(*this);
    if (is_on_) group->toggle_turned_on(*this, false);
  }
}

void Toggle::set(bool on, bool notify) {
  if (on == is_on_) return;
  is_on_ = on;
  show_graphic();
  if (on)
    if (ToggleGroup* g = group_.get()) g->toggle_turned_on(*this, notify);
  if (notify) on_value_changed.invoke(on);
}

void Toggle::perform_click() {
  if (!can_interact()) return;
  if (is_on_ && group_ && !group_->allow_switch_off) return;
  set_is_on(!is_on_);
}

void Toggle::on_start() {
  Selectable::on_start();
  show_graphic();
}

void Toggle::on_destroyed() {
  if (ToggleGroup* g = group_.get()) g->remove(*this);
}

void Toggle::show_graphic() {
  if (Graphic* g = graphic_on.get()) g->enabled = is_on_;
  if (Graphic* g = graphic_off.get()) g->enabled = !is_on_;
}

}  // namespace platform
