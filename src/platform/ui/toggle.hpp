#pragma once
// An on/off switch: a click flips it; the graphic that marks "on" shows only while on, and the
// one that marks "off", if any, only while off.
#include "platform/core/object.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/toggle_group.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {


class Toggle : public Selectable {
 public:
  Ref<Graphic> graphic_on;  // the check mark
  Ref<Graphic> graphic_off;
  UiEvent<bool> on_value_changed;

  bool is_on() const { return is_on_; }
  // Listeners hear of a change (not of setting the value it already has).
  void set_is_on(bool on) { set(on, true); }
  void set_is_on_without_notify(bool on) { set(on, false); }

  ToggleGroup* group() const { return group_.get(); }
  void set_group(ToggleGroup* group);

  void perform_click() override;

 protected:
  void on_created() override { show_graphic(); }
  void on_start() override;
  void on_destroyed() override;

 private:
  void set(bool on, bool notify);
  void show_graphic();
  bool is_on_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace platform
