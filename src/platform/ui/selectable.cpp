/*
 * Keeps the target graphic's tint in step with the interactable and pressed flags; the disabled
 * colour wins over the pressed one.
 */
#include "platform/ui/selectable.hpp"

#include "platform/core/game_object.hpp"
#include "platform/ui/graphic.hpp"

namespace platform {

void Selectable::set_interactable(bool on) {
  interactable_ = on;
  // Drops a press in progress, so it does not reappear when the widget is interactable again.
  if (!on) pressed_ = false;
  update_tint();
}

Graphic* Selectable::graphic() const {
  if (Graphic* g = target_graphic.get()) return g;
  return game_object().get_component<Graphic>();
}

void Selectable::set_pressed(bool on) {
  pressed_ = on;
  update_tint();
}

void Selectable::on_disabled() {
  pressed_ = false;
  // Uses the normal colour even when not interactable; on_enabled picks the tint again.
  if (Graphic* g = graphic()) g->set_state_tint(normal_color);
}

void Selectable::update_tint() {
  Graphic* g = graphic();
  if (!g) return;
  g->set_state_tint(!interactable_ ? disabled_color : pressed_ ? pressed_color : normal_color);
}

}  // namespace platform
