/*
 * Runs the click listeners if interaction is allowed at that moment, and finds the shown image,
 * which is null when the target graphic is of another kind.
 */
#include "platform/ui/button.hpp"

#include "platform/ui/image.hpp"

namespace platform {

Image* Button::image() const { return dynamic_cast<Image*>(graphic()); }

void Button::perform_click() {
  if (can_interact()) on_click.invoke();
}

}  // namespace platform
