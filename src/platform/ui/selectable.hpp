#pragma once
// The base of the widgets a press reaches (Button, Toggle, InputField): interactable, the graphic
// it tints while pressed or disabled, and the click the event system delivers.
#include "platform/core/behaviour.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"

namespace platform {


class Selectable : public Behaviour {
 public:
  Ref<Graphic> target_graphic;  // none: the graphic on the widget's own object
  Color normal_color = Color::white();
  Color pressed_color{0.78f, 0.78f, 0.78f, 1};
  Color disabled_color{0.78f, 0.78f, 0.78f, 0.5f};

  bool interactable() const { return interactable_; }
  void set_interactable(bool on);
  // Active, enabled and interactable: a press on it counts.
  bool can_interact() const { return interactable_ && is_active_and_enabled(); }
  Graphic* graphic() const;
  bool pressed() const { return pressed_; }

  // Called by the event system.
  void set_pressed(bool on);
  virtual void perform_click() {}

 protected:
  void on_start() override { update_tint(); }
  void on_enabled() override { update_tint(); }
  void on_disabled() override;
  void update_tint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace platform
