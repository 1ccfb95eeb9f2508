/*
 * Builds the header pieces directly on the parent it is given, using the shared menu widgets; the
 * button and the plate are returned so that a screen can go on to wire or fill them.
 */
#include "content/xni_page_header.hpp"

#include <string>

#include "content/menu_widgets.hpp"
#include "platform/core/engine.hpp"

namespace content::xni_page {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using namespace content::menu_widgets;

void title(Engine& e, GameObject& parent, const char* text) {
  label(ui(e, "Title", parent, {0.5f, 1}, {0.5f, 1}, {0, -16}, {560, 70}), text, 54, colours::gold);
}

GameObject& back_button(Engine& e, GameObject& parent) {
  GameObject& back = button(e, "BtnReturn", parent, {0, 1}, {0, 1}, {16, -16}, {150, 64},
                            face("XNiBackFace", {150, 64}, Color::rgb(255, 160, 130), Color::rgb(210, 80, 60),
                                 Color::rgb(110, 30, 20)));
  caption(e, back, "BACK", 30, Color::white());
  return back;
}

GameObject& shells_plate(Engine& e, GameObject& parent, const char* name, float width) {
  GameObject& plate = ui(e, name, parent, {1, 1}, {1, 1}, {-16, -16}, {width, 64});
  // The width is part of the face's name, so plates of different widths get different names: 260
  // gives XNiShellsFace260.
  picture(plate, face("XNiShellsFace" + std::to_string(static_cast<int>(width)), {width, 64}, Color::rgb(60, 110, 170),
                      Color::rgb(25, 60, 110), Color::rgb(10, 30, 60)));
  picture(ui(e, "Icon", plate, {0, 0.5f}, {0.5f, 0.5f}, {32, 0}, {44, 44}), shell_icon());
  return plate;
}

}  // namespace content::xni_page
