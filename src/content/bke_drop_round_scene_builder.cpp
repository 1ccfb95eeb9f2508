/*
 * Sets up the shell round in one pass, from the sea and its canvas to the managers that run it.
 * The countdown is an animation clip whose keys write "3", "2", "1" and "GO!" into the plate's
 * label and which ends with a named event. Objects are tied together by name, such as "Number" and
 * the button paths in the pause panel, so a rename has to be made on both sides. The managers are
 * added last, when the objects around them exist.
 */
#include "content/bke_drop_round_scene_builder.hpp"

#include "content/art_shapes.hpp"
#include "content/level_panels.hpp"
#include "content/menu_widgets.hpp"
#include "content/scene_art.hpp"
#include "modes/rounds/bke_pick_round_manager.hpp"
#include "modes/rounds/bke_round_parts.hpp"
#include "platform/animation/animation_clip.hpp"
#include "platform/animation/animator.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"
#include "tank/pickups/bke_manager.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;
using namespace content::scene_art;

constexpr float kTopBar = 80;

// Built on the first call and shared by every plate after that. The keys hold no plate of their
// own: they work on the object the animator hands them.
std::shared_ptr<const platform::AnimatorController> CountdownController() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>("BKeCountdown");
    platform::AnimationClip clip("Count", 3.4f);
    const char* steps[] = {"3", "2", "1", "GO!"};
    for (int i = 0; i < 4; ++i) {
      const std::string step = steps[i];
      // The steps start at 0, 0.8, 1.6 and 2.4 seconds. Each one jumps to 1.3 times the size and
      // drops back 0.25 seconds later, so "GO!" has settled by 2.65, before the plate shrinks at
      // 3.2.
      const float t0 = 0.8f * static_cast<float>(i);
      clip.add_key(t0, [step](GameObject& go) {
        if (GameObject* n = go.find("Number"))
          if (auto* t = n->get_component<platform::Text>()) t->set_text(step);
        go.transform().set_local_scale({1.3f, 1.3f, 1});
      });
      clip.add_key(t0 + 0.25f, [](GameObject& go) { go.transform().set_local_scale({1, 1, 1}); });
    }
    // The plate shrinks away as the shells start.
    clip.add_key(3.2f, [](GameObject& go) { go.transform().set_local_scale({0.5f, 0.5f, 1}); });
    clip.add_key(3.4f, [](GameObject& go) { go.transform().set_local_scale({0, 0, 1}); });
    clip.add_end_event("TimeCounterAnimationDidFinish");
    c->add_state("Count", clip);
    return c;
  }();
  return controller;
}

}  // namespace

void BKeDropRoundSceneBuilder::build(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "RoundSea");
  GameObject& gui = stretch(e, "GUI", canvasObject);
  // The shells fall below the top bar across the whole width.
  GameObject& edge = ui(e, "LeftVMenuBar", gui, {0, 1}, {0, 1}, {0, -kTopBar}, {0, 0});
  // Its parent has no size and sits at the canvas's top left corner, moved down by kTopBar, so
  // this mark lies on the left edge 80 below the top.
  ui(e, "AvailableSwimTopLeftPosMark", edge, {0, 0}, {0.5f, 0.5f}, {0, 0}, {0, 0});

  GameObject& top = ui(e, "TopBar", gui, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1280, kTopBar});
  top.add_component<platform::Image>().set_color(Color::rgb(20, 45, 75, 200));
  // The level screen's controls: the same pause button and shell counter.
  GameObject& layout = ui(e, "TopRightUILayout", gui, {1, 1}, {1, 1}, {-10, -8}, {420, 64});
  GameObject& pause = button(e, "BtnPause", layout, {1, 0.5f}, {1, 0.5f}, {0, 0}, {58, 58}, look_face(Look::Blue, {58, 58}));
  // The icon fills the button less 16 each way: 58 becomes 42.
  rect(picture(stretch(e, "Icon", pause), pause_icon()).game_object()).set_size_delta({-16, -16});
  GameObject& shells = counter(e, "BeKeTotalValue", layout, {1, 0.5f}, {1, 0.5f}, {-70, 0}, {200, 56}, shell_icon());
  label(ui(e, "Text", shells, {0, 0.5f}, {0, 0.5f}, {56, 0}, {130, 44}), "0", 30, Color::white()).alignment =
      platform::DrawItem::Align::Left;
  ui(e, "BKeMoveEndPosMark", shells, {0, 0.5f}, {0.5f, 0.5f}, {29, 0}, {0, 0});

  GameObject& time = ui(e, "TimeInSecondValue", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -12}, {260, 56});
  auto& timeText = time.add_component<platform::RichText>();
  timeText.font_size = 40;
  timeText.bold = true;
  timeText.set_color(Color::rgb(255, 235, 120));
  timeText.raycast_target = false;

  GameObject& words = centred(e, "Words", canvasObject, {0, 150}, {900, 110});
  const char* titles[] = {"SHELL", "BONUS", "ROUND!"};
  // The words stand at x -290, 0 and 290; at 270 wide they leave gaps of 20.
  for (int i = 0; i < 3; ++i) {
    GameObject& w = centred(e, titles[i], words, {-290.f + 290.f * static_cast<float>(i), 0}, {270, 100});
    picture(w, caption_sprite(std::string("RoundWord") + titles[i], {270, 100}, titles[i], Color::rgb(255, 205, 70), kInk));
  }
  words.add_component<BRWordsAnimate>();

  // Low enough that its pop stays clear of the words above.
  GameObject& plate = centred(e, "BKePickerUI", canvasObject, {0, -50}, {220, 220});
  picture(plate, a::sprite("RoundCountPlate", {2, 2},
                             {a::ellipse({0, 0}, {0.96f, 0.96f}, Color::rgb(255, 244, 214), kWood, 0.04f),
                              a::ellipse({0, 0}, {0.8f, 0.8f}, Color::clear(), Color::rgb(240, 150, 40), 0.03f)}));
  // Inside the inner ring: "GO!" shrinks to fit where a digit does not need to.
  platform::Text& number = label(centred(e, "Number", plate, {0, 0}, {130, 100}), "3", 80, Color::rgb(220, 90, 30));
  number.wrap = false;
  number.fit = platform::TextFit::Shrink;
  // The label comes before the animator because the key at time 0 already looks for "Number".
  plate.add_component<platform::Animator>(CountdownController());
  plate.add_component<BKeTimeCounter>();

  stretch(e, "SubCanvasForBKeValueText", canvasObject);
  GameObject& sub = stretch(e, "SubCanvas", gui);
  // The panel must exist before the loop below, which finds two of its buttons by path. A path
  // that is not found is passed over silently, so a button renamed in the panel would stay on
  // show.
  LevelPanels::build_pause_panel(e, sub);
  // A round can only go on or be left.
  for (const char* name : {"PausePanel/BG/Btns/BtnRestart", "PausePanel/BG/Btns/BtnNewGame"})
    if (GameObject* b = sub.find(name)) b->set_active(false);

  platform::Canvas::refresh_all(e);
  GameObject& manager = e.create_object("BKePickRoundManager");
  // The shell manager goes on first, so it is already on the object when the round's manager is
  // added.
  manager.add_component<BKeManager>();
  manager.add_component<BKePickRoundManager>();
}

}  // namespace content
