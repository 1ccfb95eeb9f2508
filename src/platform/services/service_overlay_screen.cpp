/*
 * Runs each frame in a fixed order: on_frame, then the press, then the release, then Escape.
 */
#include "platform/services/service_overlay_screen.hpp"

#include "platform/core/engine.hpp"
#include "platform/services/service_overlay.hpp"

namespace platform {

ServiceOverlay* ServiceOverlayScreen::overlay() const { return game_object().get_component<ServiceOverlay>(); }

void ServiceOverlayScreen::on_update() {
  Engine& engine = game_object().engine();
  on_frame(float(engine.time().unscaled_delta));
  // on_frame may have destroyed this object, and then no input should reach it.
  if (game_object().destroying()) return;
  ServiceOverlay* o = overlay();
  if (!o) return;
  const InputState& in = engine.input();
  if (in.pointer_down()) pressed_ = o->button_at(in.pointer_position());
  if (in.pointer_up()) {
    std::string released = o->button_at(in.pointer_position());
    std::string pressed = std::move(pressed_);
    pressed_.clear();
    if (!released.empty() && released == pressed) {
      // pressed_ is cleared before this call, and the return after it keeps Escape from also
      // firing in the same frame.
      on_click(released);
      return;
    }
  }
  if (in.key_pressed("Escape")) on_escape();
}

}  // namespace platform
