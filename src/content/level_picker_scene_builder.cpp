/*
 * Builds the two level pickers from one shared scene frame and one shared entry layout. The frame
 * supplies the sea, the heading and the return button, and each entry stacks an open picture, a
 * closed picture with a tip, and a play button. The time picker leaves the closed parts switched
 * on, while the challenge picker turns them off. In both, the canvas is refreshed before the
 * scene's component is added.
 */
#include "content/level_picker_scene_builder.hpp"

#include <string>

#include "content/art_shapes.hpp"
#include "content/menu_widgets.hpp"
#include "content/scene_art.hpp"
#include "modes/challenge/tzhan_md_level_picker_scene.hpp"
#include "modes/timemode/sjian_mode_level_picker_scene.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
using namespace content::menu_widgets;
using namespace content::scene_art;

// One entry: its open picture and enter button, and its closed picture, button and tip.
void entry(Engine& e, GameObject& items, int k, const std::string& name, const std::string& detail, bool timeMode) {
  // Centres fall at -450, -150, 150 and 450 for k from 1 to 4. An entry is 270 wide, so 30 units
  // stay free between neighbours.
  GameObject& item = centred(e, ("item" + std::to_string(k)).c_str(), items, {-450.f + 300.f * static_cast<float>(k - 1), 0},
                             {270, 380});
  const Color top = timeMode ? Color::rgb(120, 215, 255) : Color::rgb(255, 140, 120);
  const Color bottom = timeMode ? Color::rgb(40, 130, 220) : Color::rgb(210, 60, 60);
  GameObject& bg = stretch(e, "LevelBg", item);
  // The flag becomes 1 or 0 in the name, so the blue and the red face do not share one.
  picture(bg, face("PickerOpen" + std::to_string(timeMode), {270, 380}, top, bottom, Color::rgb(90, 50, 20)));
  label(ui(e, "Name", bg, {0.5f, 1}, {0.5f, 1}, {0, -30}, {250, 60}), name, 40, Color::white());
  label(ui(e, "Detail", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {250, 60}), detail, 28, Color::white(), false);
  // Fills the same box as the open picture and is added after it, so it covers the open one while
  // it is active.
  GameObject& closed = stretch(e, "BtnEnterDisable", item);
  picture(closed, face("PickerClosed", {270, 380}, Color::rgb(200, 200, 205), Color::rgb(140, 140, 150), Color::rgb(70, 70, 80)));
  label(ui(e, "Name", closed, {0.5f, 1}, {0.5f, 1}, {0, -30}, {250, 60}), name, 40, Color::rgb(90, 90, 100));
  GameObject& tip = ui(e, "LevelDisableTipsImg", item, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {250, 90});
  // The sprite's name carries k because its words differ: the entries ask for adventure levels 5,
  // 10, 15 and 20.
  picture(tip, caption_sprite("PickerClosedTip" + std::to_string(k), {250, 90},
                              "Beat adventure level " + std::to_string(5 * k), kCream, kInk));
  // Added last in the entry, so it lies over the closed picture as well.
  text_button(e, "BtnEnter", item, {0.5f, 0}, {0.5f, 0}, {0, 24}, {200, 70}, "PLAY", Look::Go, 32);
}

// Returns the canvas, on which the caller puts the entries and then its own scene component.
GameObject& open_picker(Engine& e, const std::string& sea, const std::string& heading) {
  GameObject& canvas = open_menu_scene(e, sea);
  GameObject& header = ui(e, "Header", canvas, {0.5f, 1}, {0.5f, 1}, {0, -14}, {560, 70});
  picture(header, face("PickerHeader" + sea, {560, 70}, kCream, Color::rgb(240, 220, 175), kWood));
  label(stretch(e, "Text", header), heading, 38, kInk);
  text_button(e, "BtnReturn", canvas, {0, 0}, {0, 0}, {15, 12}, {200, 76}, "BACK", Look::Blue);
  return canvas;
}

}  // namespace

void LevelPickerSceneBuilder::build_time(Engine& e) {
  GameObject& canvas = open_picker(e, "TimePickerSea", "TIME TRIAL");
  GameObject& items = centred(e, "Items", canvas, {0, -20}, {1200, 400});
  // Names and numbers start at 1, as "item1" to "item4". The first entry says 5 minutes and the
  // other three 10; these are only the words shown.
  for (int k = 1; k <= 4; ++k) entry(e, items, k, "Level " + std::to_string(k), k == 1 ? "5 minutes" : "10 minutes", true);
  // Runs once all entries exist, so the scene component added next finds the layout up to date.
  platform::Canvas::refresh_all(e);
  canvas.add_component<SJianModeLevelPickerScene>();
}

// Uses the same entries as the time picker, then hides their closed picture and tip by path, such
// as "item2/BtnEnterDisable". Renaming a part in entry would make the lookup miss it, and the
// closed picture would stay.
void LevelPickerSceneBuilder::build_challenge(Engine& e) {
  GameObject& canvas = open_picker(e, "ChallengePickerSea", "CHALLENGE");
  GameObject& items = centred(e, "Items", canvas, {0, -20}, {1200, 400});
  for (int k = 1; k <= 4; ++k) entry(e, items, k, "Level " + std::to_string(k), "Prices rise!", false);
  text_button(e, "BtnStories", canvas, {1, 0}, {1, 0}, {-15, 12}, {220, 76}, "STORIES", Look::Green);
  // All four are open: only the time mode's closed pictures go.
  for (int k = 1; k <= 4; ++k)
    for (const char* closed : {"BtnEnterDisable", "LevelDisableTipsImg"})
      if (GameObject* go = items.find("item" + std::to_string(k) + "/" + closed)) go->set_active(false);
  // After the hiding, so the refresh already sees the final set of active parts.
  platform::Canvas::refresh_all(e);
  canvas.add_component<TZhanMDLevelPickerScene>();
}

}  // namespace content
