#pragma once
// A push button: its listeners run when a press that began on it is released on it.
#include "platform/ui/selectable.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {

class Image;

class Button : public Selectable {
 public:
  UiEvent<> on_click;
  // The image the button shows (its target graphic when that is an image).
  Image* image() const;
  void perform_click() override;
};

}  // namespace platform
