/*
 * Supplies the building blocks for menu screens, each resting on simpler ones: a rect transform is
 * ensured, a placed or stretched object is made around it, text or a picture is added, and
 * buttons, panels, counters and switches combine these. Helpers return references to what they
 * made, so callers can adjust it afterwards. Faces, icons and the sea are drawn from lists of
 * simple shapes in coordinates centred on the sprite, with later shapes painted over earlier ones.
 * A scene starts with open_menu_scene, whose canvas then serves as the parent for the other
 * pieces.
 */
#include "content/menu_widgets.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/service_wrappers.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/toggle.hpp"

namespace content::menu_widgets {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using colours::ink;
using colours::cream;
using colours::wood;

// Returns the transform already there or adds one, so calling it repeatedly on an object is
// harmless and the result is the same component.
platform::RectTransform& rect(GameObject& go) {
  if (auto* rt = go.get_component<platform::RectTransform>()) return *rt;
  return go.add_component<platform::RectTransform>();
}

// Both anchors are the same point, so size is the object's real size and pos is the offset from
// that point to the pivot. With anchor and pivot {1, 1} and pos {-15, -15}, the object's top right
// corner sits 15 inside the parent's top right corner.
GameObject& ui(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  GameObject& go = e.create_object(name, &parent);
  auto& rt = rect(go);
  rt.set_anchors(anchor, anchor);
  rt.set_pivot(pivot);
  rt.set_size_delta(size);
  rt.set_anchored_position(pos);
  return go;
}

GameObject& centred(Engine& e, const char* name, GameObject& parent, Vec2 pos, Vec2 size) {
  return ui(e, name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, pos, size);
}

// Anchors on opposite corners make the object follow its parent's size. The size delta is then a
// difference from the parent: zero fills it, and a later {-30, 0} makes the object 30 narrower
// than the parent.
GameObject& stretch(Engine& e, const char* name, GameObject& parent) {
  GameObject& go = e.create_object(name, &parent);
  auto& rt = rect(go);
  rt.set_anchors({0, 0}, {1, 1});
  rt.set_size_delta({0, 0});
  rt.set_anchored_position({0, 0});
  return go;
}

// Adds a new Text at each call, so call it once per object and use the returned reference for
// later changes.
platform::Text& label(GameObject& go, const std::string& text, float size, Color c, bool bold) {
  auto& t = go.add_component<platform::Text>();
  t.set_text(text);
  t.font_size = size;
  t.bold = bold;
  t.set_color(c);
  // Text must not catch presses, or a caption would take those meant for the button under it.
  t.raycast_target = false;
  return t;
}

// Starts empty; the caller or a controller writes the name. Wrapping is off, so a long name can
// only fit by shrinking.
platform::Text& name_label(GameObject& go, float size, Color c, platform::DrawItem::Align align) {
  platform::Text& t = label(go, "", size, c);
  t.alignment = align;
  t.wrap = false;
  t.fit = platform::TextFit::Shrink;
  // The smallest size is 30 percent of the normal one but at least 8: 30 gives 9, while 20 would
  // give 6 and is held at 8.
  t.min_font_size = std::max(8.f, size * 0.3f);
  return t;
}

platform::Image& picture(GameObject& go, platform::SpritePtr sprite, bool catches) {
  auto& img = go.add_component<platform::Image>();
  img.sprite = std::move(sprite);
  // Pictures let presses through unless asked otherwise, so an icon on a button does not block it.
  img.raycast_target = catches;
  return img;
}

// A glossy rounded face for buttons and panels.
platform::SpritePtr face(const std::string& name, Vec2 size, Color top, Color bottom, Color rim) {
  // Round ends on small buttons, gently rounded corners on big panels.
  const float r = std::min(0.35f, 28.f / std::min(size.x, size.y));
  // The corner radius is a fraction capped at 0.35: a short side of 70 gives 0.4 and is held at
  // 0.35, while 540 gives about 0.05. The rim works the same way with height, 0.06 on a face 70
  // high and about 0.011 on one 540 high, so big panels do not get a thick border.
  std::vector<platform::ArtShape> shapes{a::with_gradient(a::box({0, 0}, {1, 1}, r, top, rim, std::min(0.06f, 6.f / size.y)), bottom)};
  // The gloss is a faint white band from 0.05 to 0.39, in the upper half of the face. Faces 200 or
  // higher go without it.
  if (size.y < 200) shapes.push_back(a::box({0, 0.22f}, {0.9f, 0.34f}, r, Color{1, 1, 1, 0.18f}));  // a gloss on buttons
  // A hundred UI units make one sprite unit, so a 390 by 140 button gets a 3.9 by 1.4 sprite.
  return a::sprite(name, size / 100.f, std::move(shapes));
}

// The face is the part that catches presses, since captions and icons added on top of it do not.
// The caption is left to the caller, as some buttons carry an icon instead.
GameObject& button(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
                   platform::SpritePtr look) {
  GameObject& go = ui(e, name, parent, anchor, pivot, pos, size);
  go.set_tag("Button");
  picture(go, std::move(look), true);
  go.add_component<platform::Button>();
  return go;
}

// The caption child "Text" that the menu writes.
platform::Text& caption(Engine& e, GameObject& button, const std::string& text, float size, Color c, Vec2 offset) {
  GameObject& t = stretch(e, "Text", button);
  // Shifts the text box without resizing it, so a button can hold a second line beside the
  // caption.
  rect(t).set_anchored_position(offset);
  platform::Text& l = label(t, text, size, c);
  l.fit = platform::TextFit::Shrink;
  // A caption shrinks to 60 percent at most and not below 12: 42 may go down to 25.2, while 18
  // stops at 12 and not at 10.8.
  l.min_font_size = std::max(12.f, size * 0.6f);
  return l;
}

// Picks the colours by the numeric value of the look, so the rows below must stay in the order of
// the Look enumerators, and a new look needs a row at its own position.
platform::SpritePtr look_face(Look look, Vec2 size) {
  struct Colours { Color top, bottom, rim; };
  static const Colours colours[] = {
      {Color::rgb(255, 205, 70), Color::rgb(235, 140, 30), Color::rgb(90, 50, 20)},    // Go
      {Color::rgb(120, 215, 255), Color::rgb(40, 130, 220), Color::rgb(20, 60, 120)},  // Blue
      {Color::rgb(255, 140, 120), Color::rgb(210, 60, 60), Color::rgb(110, 20, 20)},   // Red
      {Color::rgb(130, 220, 110), Color::rgb(50, 160, 60), Color::rgb(20, 90, 30)},    // Green
      {Color::rgb(230, 230, 230), Color::rgb(170, 170, 175), Color::rgb(80, 80, 90)},  // Grey
      {Color::rgb(200, 170, 255), Color::rgb(120, 80, 210), Color::rgb(60, 30, 120)},  // Purple
  };
  const Colours& c = colours[static_cast<int>(look)];
  // The sprite name carries the look's number and the size in whole units, because the radius and
  // rim depend on the size: Blue at 170 by 64 becomes Look1_170x64.
  return face("Look" + std::to_string(static_cast<int>(look)) + "_" + std::to_string(int(size.x)) + "x" +
                  std::to_string(int(size.y)),
              size, c.top, c.bottom, c.rim);
}

GameObject& text_button(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
                        const std::string& text, Look look, float textSize) {
  GameObject& b = button(e, name, parent, anchor, pivot, pos, size, look_face(look, size));
  // Dark ink on the grey face, white on the coloured ones.
  caption(e, b, text, textSize, look == Look::Grey ? ink : Color::white());
  return b;
}

GameObject& overlay_layer(Engine& e, const char* name, GameObject& parent) {
  GameObject& go = stretch(e, name, parent);
  auto& c = go.add_component<platform::Canvas>();
  // Together with the layer and order below, this lets the nested canvas sort apart from the
  // canvas it hangs under.
  c.override_sorting = true;
  c.sorting_layer = "GUI";
  c.sorting_order = kOverlaySortingOrder;
  return go;
}

// Add this to a dialog before its panel, so that the panel lies over the dark layer.
GameObject& backdrop(Engine& e, GameObject& parent, float alpha) {
  GameObject& b = stretch(e, "Backdrop", parent);
  b.set_tag("Button");
  // The image is added directly because picture would turn its raycast_target off by default, and
  // this layer has to stop presses.
  b.add_component<platform::Image>().set_color(Color{0, 0, 0, alpha});
  return b;
}

// Two panels may share an object name, so the size goes into the sprite name too: "bg" at 560 by
// 300 gives Panelbg560x300. The face catches presses, which keeps a press on the panel from
// reaching the backdrop behind it.
GameObject& panel(Engine& e, const char* name, GameObject& parent, Vec2 pos, Vec2 size) {
  GameObject& bg = centred(e, name, parent, pos, size);
  picture(bg, face(std::string("Panel") + name + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)), size,
                   cream, Color::rgb(240, 220, 175), wood),
          true);
  return bg;
}

// Reads the parent's width at the time of the call, so the parent must already have its size, and
// a later resize does not change the title. A panel 560 wide gives a title 500 wide, 30 free on
// each side. Pass a negative y to move it down from the top edge.
platform::Text& title(Engine& e, GameObject& parent, const std::string& text, float y, float size, Color c) {
  GameObject& t = ui(e, "Title", parent, {0.5f, 1}, {0.5f, 1}, {0, y}, {rect(parent).size().x - 60, size + 20});
  platform::Text& l = label(t, text, size, c);
  l.fit = platform::TextFit::Shrink;
  return l;
}

// Makes only the plate and its icon; the caller adds the number. The plate lets presses through.
GameObject& counter(Engine& e, const char* name, GameObject& parent, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size,
                    platform::SpritePtr icon, const char* iconName) {
  GameObject& plate = ui(e, name, parent, anchor, pivot, pos, size);
  picture(plate, face(std::string("Counter") + std::to_string(int(size.x)) + "x" + std::to_string(int(size.y)), size,
                      Color::rgb(60, 120, 200), Color::rgb(25, 60, 130), Color::rgb(15, 30, 70)));
  // The icon leaves 7 above and below, and its centre is set so that its left edge is 8 from the
  // plate's. A plate 60 high gets an icon of 46 centred at x 31.
  const float d = size.y - 14;
  picture(ui(e, iconName, plate, {0, 0.5f}, {0.5f, 0.5f}, {8 + d / 2, 0}, {d, d}), std::move(icon));
  return plate;
}

// Builds a white box holding a narrower text area, with the hint and the typed text as two labels
// filling the same area. The input component is added once both exist, because it has to be given
// pointers to them.
platform::InputField& name_field(Engine& e, GameObject& parent, Vec2 pos, Vec2 size, const std::string& hint,
                                 float textSize, int maxCharacters) {
  GameObject& field = centred(e, "InputField", parent, pos, size);
  field.set_tag("Button");
  field.add_component<platform::Image>().set_color(Color::white());
  GameObject& area = stretch(e, "Text Area", field);
  // Keeps the text off the box's ends by making the area 30 narrower than the field.
  rect(area).set_size_delta({-30, 0});
  GameObject& placeholder = stretch(e, "Placeholder", area);
  // The hint keeps its own size of 30 whatever textSize is, and lines up left like the typed name.
  label(placeholder, hint, 30, Color::rgb(170, 160, 150), false).alignment = platform::DrawItem::Align::Left;
  GameObject& text = stretch(e, "Text", area);
  name_label(text, textSize, colours::ink);
  auto& input = field.add_component<platform::InputField>();
  // Both pointers are valid, since label and name_label have just added a Text to these objects.
  input.text_component = text.get_component<platform::Text>();
  input.placeholder = placeholder.get_component<platform::Text>();
  input.character_limit = maxCharacters;
  return input;
}

platform::SpritePtr shell_icon() {
  const Color pink = Color::rgb(255, 190, 200), rim = Color::rgb(200, 90, 110);
  std::vector<platform::ArtShape> s{a::polygon({{-0.45f, -0.05f}, {0, -0.45f}, {0.45f, -0.05f}, {0.3f, 0.35f}, {0, 0.45f},
                                                 {-0.3f, 0.35f}},
                                                pink, rim, 0.06f)};
  // Three ribs fan out from one point near the shell's base. The factor 1.3 spreads their upper
  // ends to about -0.29, 0 and 0.29.
  for (float x : {-0.22f, 0.f, 0.22f}) s.push_back(a::line({{0, -0.4f}, {x * 1.3f, 0.38f}}, rim, 0.04f));
  return a::sprite("MenuShellIcon", {0.5f, 0.5f}, std::move(s));
}

// Painted from back to front: dark disc, gold disc, highlight, sign. The gold disc sits 0.02 high,
// so the dark edge is 0.11 wide at the bottom and 0.07 at the top, which gives the coin some
// depth.
platform::SpritePtr coin_icon() {
  const Color gold = Color::rgb(255, 205, 60), deep = Color::rgb(200, 130, 20), rim = Color::rgb(130, 80, 10);
  return a::sprite("CoinIcon", {0.5f, 0.5f},
                   {a::ellipse({0, 0}, {0.92f, 0.92f}, deep, rim, 0.05f), a::ellipse({0, 0.02f}, {0.74f, 0.74f}, gold),
                    a::ellipse({-0.16f, 0.2f}, {0.22f, 0.14f}, Color{1, 1, 1, 0.55f}),
                    a::text({0.01f, 0.0f}, {0.5f, 0.56f}, rim, "$")});
}

// Two note heads, two stems and a slanted beam across the stems' tops. The two states have
// different sprite names because their shapes differ.
platform::SpritePtr music_icon(bool off) {
  const Color ink = Color::rgb(40, 60, 120);
  std::vector<platform::ArtShape> s{a::ellipse({-0.15f, -0.22f}, {0.28f, 0.22f}, ink), a::ellipse({0.2f, -0.12f}, {0.28f, 0.22f}, ink),
                                    a::line({{-0.02f, -0.2f}, {-0.02f, 0.32f}}, ink, 0.07f),
                                    a::line({{0.33f, -0.1f}, {0.33f, 0.42f}}, ink, 0.07f),
                                    a::polygon({{-0.05f, 0.28f}, {0.36f, 0.38f}, {0.36f, 0.46f}, {-0.05f, 0.36f}}, ink)};
  // Added last so that the red stroke crosses over the note.
  if (off) s.push_back(a::line({{-0.4f, -0.4f}, {0.4f, 0.4f}}, Color::rgb(220, 50, 40), 0.1f));
  return a::sprite(off ? "MusicOffIcon" : "MusicOnIcon", {0.5f, 0.5f}, std::move(s));
}

// The speaker ends at x 0.05, and the space to its right holds either a red cross for off or two
// bent sound waves for on.
platform::SpritePtr sound_icon(bool off) {
  const Color ink = Color::rgb(40, 60, 120);
  std::vector<platform::ArtShape> s{a::polygon({{-0.4f, -0.12f}, {-0.2f, -0.12f}, {0.05f, -0.35f}, {0.05f, 0.35f}, {-0.2f, 0.12f},
                                                {-0.4f, 0.12f}},
                                               ink)};
  if (off) {
    s.push_back(a::line({{0.15f, -0.15f}, {0.42f, 0.15f}}, Color::rgb(220, 50, 40), 0.09f));
    s.push_back(a::line({{0.15f, 0.15f}, {0.42f, -0.15f}}, Color::rgb(220, 50, 40), 0.09f));
  } else {
    s.push_back(a::line({{0.16f, -0.14f}, {0.22f, 0}, {0.16f, 0.14f}}, ink, 0.06f));
    s.push_back(a::line({{0.28f, -0.26f}, {0.38f, 0}, {0.28f, 0.26f}}, ink, 0.06f));
  }
  return a::sprite(off ? "SoundOffIcon" : "SoundOnIcon", {0.5f, 0.5f}, std::move(s));
}

// Bars 0.2 wide centred at -0.16 and 0.16 leave a gap of 0.12 between them.
platform::SpritePtr pause_icon() {
  const Color ink = Color::white(), edge = Color::rgb(20, 60, 120);
  return a::sprite("PauseIcon", {0.5f, 0.5f},
                   {a::box({-0.16f, 0}, {0.2f, 0.7f}, 0.3f, ink, edge, 0.03f), a::box({0.16f, 0}, {0.2f, 0.7f}, 0.3f, ink, edge, 0.03f)});
}

platform::SpritePtr play_icon() {
  return a::sprite("PlayIcon", {0.5f, 0.5f},
                   {a::polygon({{-0.25f, -0.36f}, {0.36f, 0}, {-0.25f, 0.36f}}, Color::white(), Color::rgb(20, 80, 30), 0.04f)});
}

// Builds a round face with both icons on it and hands them to the Toggle as its on and off
// graphics. Neither icon is hidden here.
GameObject& icon_toggle(Engine& e, const char* name, GameObject& parent, Vec2 pos, float diameter,
                        platform::SpritePtr onIcon, platform::SpritePtr offIcon, const std::string& captionText) {
  const Vec2 size{diameter, diameter};
  GameObject& go = centred(e, name, parent, pos, size);
  go.set_tag("Button");
  picture(go,
          face("SwitchFace" + std::to_string(int(diameter)), size, Color::rgb(255, 250, 235), Color::rgb(215, 225, 240),
               Color::rgb(40, 60, 120)),
          true);
  auto& toggle = go.add_component<platform::Toggle>();
  GameObject& on = stretch(e, "Checkmark", go);
  // Insets the icon by 30 percent of the diameter, so a switch of 80 gets an icon of 56. The off
  // icon below needs the same inset for the two to match.
  rect(on).set_size_delta({-diameter * 0.3f, -diameter * 0.3f});
  // The toggle keeps a pointer to the image component, so the Checkmark object has to live as long
  // as the toggle uses it.
  toggle.graphic_on = &picture(on, std::move(onIcon));
  GameObject& off = stretch(e, "Off", go);
  rect(off).set_size_delta({-diameter * 0.3f, -diameter * 0.3f});
  toggle.graphic_off = &picture(off, std::move(offIcon));
  if (!captionText.empty()) {
    // The label hangs outside the circle, starting 10 past its right edge, so the caller must
    // leave about 140 free there. It does not catch presses; only the circle does.
    GameObject& l = ui(e, "Label", go, {1, 0.5f}, {0, 0.5f}, {10, 0}, {130, diameter * 0.6f});
    platform::Text& t = label(l, captionText, 26, ink);
    t.alignment = platform::DrawItem::Align::Left;
    t.fit = platform::TextFit::Shrink;
  }
  return go;
}

// The sea behind everything: deep water with light from above, sand, weed and a few fish.
void add_sea(Engine& e, const std::string& spriteName) {
  // The water fills the whole sprite and must come first, since the shapes that follow are painted
  // over it.
  std::vector<platform::ArtShape> s{
      a::with_gradient(a::box({0, 0}, {1, 1}, 0, Color::rgb(70, 175, 225)), Color::rgb(8, 45, 105))};
  for (int i = 0; i < 6; ++i) {
    // Six shafts of light start from -0.42 to 0.43 along the top. Each leans right and widens from
    // 0.05 to 0.08 on its way down.
    float x = -0.42f + 0.17f * static_cast<float>(i);
    s.push_back(a::polygon({{x - 0.02f, 0.5f}, {x + 0.03f, 0.5f}, {x + 0.12f, -0.25f}, {x + 0.04f, -0.25f}}, Color{1, 1, 1, 0.06f}));
  }
  s.push_back(a::with_gradient(a::polygon({{-0.5f, -0.36f}, {-0.2f, -0.39f}, {0.1f, -0.35f}, {0.5f, -0.4f}, {0.5f, -0.5f}, {-0.5f, -0.5f}},
                                          Color::rgb(235, 205, 145)),
                               Color::rgb(175, 135, 85)));
  // The strands keep to the two sides and leave the middle open. They start at -0.42, below the
  // sand's surface there, so they seem to grow out of it.
  for (float x : {-0.46f, -0.41f, 0.37f, 0.43f, 0.47f}) {
    const Color weed = Color::rgb(40, 150, 90);
    s.push_back(a::line({{x, -0.42f}, {x - 0.015f, -0.3f}, {x + 0.01f, -0.18f}, {x - 0.01f, -0.07f}}, weed, 0.012f));
  }
  struct Fish { Vec2 at; float size; Color c; bool left; };
  for (const Fish& f : {Fish{{-0.36f, 0.12f}, 0.05f, Color::rgb(255, 170, 60), false},
                        Fish{{0.33f, 0.26f}, 0.04f, Color::rgb(250, 120, 150), true},
                        Fish{{0.4f, -0.2f}, 0.06f, Color::rgb(120, 220, 160), true},
                        Fish{{-0.3f, -0.24f}, 0.035f, Color::rgb(250, 220, 90), false}}) {
    // The sign d mirrors a fish: every offset along x is multiplied by it, so the tail trails and
    // the eye leads whichever way the fish faces. The tail starts 0.9 w behind the centre, inside
    // the body's half length of w, and the body painted next covers the join.
    const float d = f.left ? -1.f : 1.f, w = f.size, h = f.size * 1.3f;
    s.push_back(a::polygon({{f.at.x - d * w * 0.9f, f.at.y}, {f.at.x - d * w * 1.5f, f.at.y + h * 0.5f},
                            {f.at.x - d * w * 1.5f, f.at.y - h * 0.5f}},
                           f.c));
    s.push_back(a::ellipse(f.at, {w * 2, h}, f.c, Color{0, 0, 0, 0.25f}, 0.002f));
    // The sprite is 12.8 by 7.2, so a height fraction counts for less than a width fraction. The
    // factor 1.78 is that ratio and keeps the eye round.
    s.push_back(a::ellipse({f.at.x + d * w * 0.5f, f.at.y + h * 0.12f}, {w * 0.3f, w * 0.3f * 1.78f}, Color::white()));
    // The pupil sits slightly further forward than the white, so the fish looks where it swims.
    s.push_back(a::ellipse({f.at.x + d * w * 0.55f, f.at.y + h * 0.12f}, {w * 0.14f, w * 0.14f * 1.78f}, Color::black()));
  }
  // A scene object with a sprite renderer and no parent, so the sea is not part of the canvas and
  // its layout.
  GameObject& bg = e.create_object("Bg");
  auto& sr = bg.add_component<platform::SpriteRenderer>();
  sr.sprite = a::sprite(spriteName, {12.8f, 7.2f}, std::move(s));
  sr.sorting_layer = "Background";
}

// Run this before adding any UI, since the canvas it returns is the root for the rest. The canvas
// gets its layer here but no sorting order; a caller that needs one sets it afterwards, as the
// main menu does with kHudSortingOrder.
GameObject& open_menu_scene(Engine& e, const std::string& seaSpriteName) {
  add_service_wrappers(e);
  GameObject& cam = e.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.add_component<platform::Camera>();
  add_sea(e, seaSpriteName);
  GameObject& canvasObject = e.create_object("Canvas");
  canvasObject.add_component<platform::Canvas>().sorting_layer = "GUI";
  return canvasObject;
}

}  // namespace content::menu_widgets
