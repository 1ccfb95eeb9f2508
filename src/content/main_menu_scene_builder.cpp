/*
 * Builds the main menu as a tree of UI objects in code, without a layout file. The build function
 * opens the scene with its camera, sea and root canvas, then hangs the title, the mode buttons,
 * the corner groups and the dialogs under that canvas, and attaches the menu controller last, when
 * the tree below it is complete. Many groups are switched off as soon as they are made and wait to
 * be shown. Later siblings are meant to lie over earlier ones, so the order of creation is part of
 * the layout.
 */
#include "content/main_menu_scene_builder.hpp"

#include <algorithm>
#include <string>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/menu_widgets.hpp"
#include "content/store_panel_builder.hpp"
#include "frontend/account_info_item.hpp"
#include "frontend/account_list.hpp"
#include "frontend/add_account.hpp"
#include "frontend/main_menu_scene.hpp"
#include "frontend/profile_strings.hpp"
#include "frontend/warning_should_enter_use_name_dialog.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

// Copied from the header's inline constant, which is defined earlier in this translation unit and
// is therefore initialised before this copy.
const Color kInk = colours::ink;

// A head over shoulders, in coordinates centred on the sprite with y pointing up. The head reaches
// down to -0.03 and the shoulders start at -0.12, which leaves a small gap between them.
platform::SpritePtr diver_icon() {
  const Color ink = Color::rgb(255, 250, 235);
  return a::sprite("ProfileIcon", {0.5f, 0.5f},
                   {a::ellipse({0, 0.18f}, {0.42f, 0.42f}, ink), a::box({0, -0.3f}, {0.7f, 0.36f}, 0.5f, ink)});
}

// Lays the four buttons out as a two by two grid around the group's centre. Centres 410 apart with
// buttons 390 wide leave a gap of 20 between columns; 164 apart with a height of 140 leaves 24
// between rows. A larger button needs new positions as well.
void add_mode_buttons(Engine& e, GameObject& canvas) {
  GameObject& modes = centred(e, "ModeBtns", canvas, {0, -40}, {820, 330});
  struct Mode { const char* name; Vec2 at; Color top, bottom; };
  const Mode list[] = {
      {"BtnMaoXianMode", {-205, 82}, Color::rgb(255, 205, 70), Color::rgb(235, 140, 30)},
      {"BtnTimeMode", {205, 82}, Color::rgb(120, 215, 255), Color::rgb(40, 130, 220)},
      {"BtnTiaoZhanMode", {-205, -82}, Color::rgb(255, 140, 120), Color::rgb(210, 60, 60)},
      {"BtnVirtualMoShi", {205, -82}, Color::rgb(150, 235, 140), Color::rgb(50, 165, 90)},
  };
  for (const Mode& m : list) {
    // The four faces share a size but not their colours, so the button's name goes into the sprite
    // name to keep them distinct.
    GameObject& b = button(e, m.name, modes, {0.5f, 0.5f}, {0.5f, 0.5f}, m.at, {390, 140},
                           face(std::string("Face") + m.name, {390, 140}, m.top, m.bottom, Color::rgb(90, 50, 20)));
    // The conversion to std::string makes this compare characters; two const char pointers would
    // be compared by address.
    const bool adventure = std::string(m.name) == "BtnMaoXianMode";
    // Captions start empty. The adventure button's caption is raised by 14 to make room for the
    // level line under it.
    caption(e, b, "", 42, Color::white(), {0, adventure ? 14.f : 0.f});
    if (adventure) {
      // Centred 38 below the middle and 40 high, the line spans -58 to -18, inside the button's
      // lower half, which ends at -70.
      GameObject& info = ui(e, "LevelInfo", b, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -38}, {360, 40});
      label(info, "", 28, kInk);
    }
  }
  modes.set_active(false);  // the menu shows it when it displays itself
}

// Pins each group to a corner of the canvas by giving it the same anchor and pivot, so its
// position is simply the inset from that corner and holds for any canvas size. The switches stay
// active; the profile, shells, free shells, guide and store start hidden.
void add_corner_groups(Engine& e, GameObject& canvas) {
  const Color wood = Color::rgb(120, 70, 30);
  // Top left: the profile.
  GameObject& account = button(e, "Account", canvas, {0, 1}, {0, 1}, {15, -15}, {280, 70},
                               face("AccountFace", {280, 70}, Color::rgb(90, 150, 230), Color::rgb(40, 80, 170), Color::rgb(20, 40, 90)));
  // The pivot is the icon's centre, so at x 38 it covers 15 to 61 and clears the name, which
  // starts at 70.
  picture(ui(e, "Icon", account, {0, 0.5f}, {0.5f, 0.5f}, {38, 0}, {46, 46}), diver_icon());
  GameObject& name = ui(e, "NameText", account, {0, 0.5f}, {0, 0.5f}, {70, 0}, {200, 56});
  // A profile name can be long, so it gets the shrinking one-line label and not a plain one.
  name_label(name, 30, Color::white());
  account.set_active(false);

  // Top right: the shell total.
  GameObject& shells = ui(e, "BeKeValueBg", canvas, {1, 1}, {1, 1}, {-15, -15}, {260, 70});
  picture(shells, face("ShellsFace", {260, 70}, Color::rgb(255, 240, 200), Color::rgb(235, 205, 150), wood));
  picture(ui(e, "bkeIcon", shells, {0, 0.5f}, {0.5f, 0.5f}, {38, 0}, {52, 52}), shell_icon());
  // The number's box runs from 70 to 190 and the plus button from 198 to 252, so widening one
  // means moving the other.
  GameObject& total = ui(e, "Text", shells, {0, 0.5f}, {0, 0.5f}, {70, 0}, {120, 56});
  label(total, "0", 32, kInk).alignment = platform::DrawItem::Align::Left;
  GameObject& plus = button(e, "Button", shells, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {54, 54},
                            face("PlusFace", {54, 54}, Color::rgb(130, 220, 110), Color::rgb(50, 160, 60), Color::rgb(20, 90, 30)));
  caption(e, plus, "+", 40, Color::white());
  shells.set_active(false);

  // Under the shells: free shells for a video, shown while one is ready.
  GameObject& free = button(e, "FreeGetBke", canvas, {1, 1}, {1, 1}, {-15, -95}, {260, 60},
                            face("FreeFace", {260, 60}, Color::rgb(255, 120, 200), Color::rgb(200, 40, 140), Color::rgb(110, 20, 70)));
  caption(e, free, "FREE +500", 28, Color::white());
  free.set_active(false);

  // Bottom left: music and sound.
  GameObject& switches = ui(e, "MusicSoundBtns", canvas, {0, 0}, {0, 0}, {15, 15}, {170, 80});
  // One face is made here and handed to all four switches, which differ only in their icons.
  const platform::SpritePtr round = face("SwitchFace", {80, 80}, Color::rgb(255, 250, 235), Color::rgb(215, 225, 240), Color::rgb(40, 60, 120));
  // Places a switch by its centre x. The On and Off buttons of a pair get the same x and so occupy
  // the same spot; one must be hidden for the other to show alone. The pairs cover 2 to 78 and 90
  // to 166 of the 170 wide group.
  auto toggle_button = [&](const char* n, float x, platform::SpritePtr icon) {
    GameObject& b = button(e, n, switches, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {76, 76}, round);
    picture(stretch(e, "Icon", b), std::move(icon));
  };
  toggle_button("BtnMusicOn", 40, music_icon(false));
  toggle_button("BtnMusicOff", 40, music_icon(true));
  toggle_button("BtnSoundOn", 128, sound_icon(false));
  toggle_button("BtnSoundOff", 128, sound_icon(true));

  // Bottom right: the guide and the store.
  GameObject& sg = ui(e, "StoreAndGuideBtns", canvas, {1, 0}, {1, 0}, {-15, 15}, {370, 80});
  // Guide and store hold opposite edges of the 370 wide group, 170 and 180 wide with 20 between
  // them. They are hidden one by one, so either can appear without shifting the other.
  GameObject& guide = button(e, "BtnGuide", sg, {0, 0.5f}, {0, 0.5f}, {0, 0}, {170, 76},
                             face("GuideFace", {170, 76}, Color::rgb(200, 170, 255), Color::rgb(120, 80, 210), Color::rgb(60, 30, 120)));
  caption(e, guide, "GUIDE", 30, Color::white());
  guide.set_active(false);
  GameObject& store = button(e, "BtnStore", sg, {1, 0.5f}, {1, 0.5f}, {0, 0}, {180, 76},
                             face("StoreFace", {180, 76}, Color::rgb(255, 215, 80), Color::rgb(225, 150, 20), Color::rgb(120, 70, 10)));
  caption(e, store, "STORE", 30, kInk);
  store.set_active(false);
}

// Describes one row of the profile list as a name and a function that fills an empty root object.
// The function captures nothing and takes the engine from the root, so it can run long after the
// dialogs have been built.
platform::GameTemplate account_row_template() {
  return {"AccountRow", [](GameObject& root) {
            Engine& e = root.engine();
            root.set_tag("Button");
            auto& rt = rect(root);
            // Anchored to the top centre, so a row's position is measured down from the top of the
            // list.
            rt.set_anchors({0.5f, 1}, {0.5f, 1});
            rt.set_size_delta({440, 70});
            // The row's own image catches presses; the check mark and the name on it do not, so
            // the whole row acts as one target.
            picture(root, face("RowFace", {440, 70}, Color::rgb(255, 250, 235), Color::rgb(230, 220, 195), Color::rgb(150, 110, 60)), true);
            root.add_component<platform::Toggle>();
            GameObject& check = ui(e, "CheckIcon", root, {0, 0.5f}, {0.5f, 0.5f}, {40, 0}, {40, 40});
            picture(check, a::sprite("CheckMark", {0.4f, 0.4f},
                                     {a::ellipse({0, 0}, {1, 1}, Color::rgb(80, 190, 90)),
                                      a::line({{-0.25f, 0}, {-0.05f, -0.22f}, {0.28f, 0.22f}}, Color::white(), 0.12f)}));
            GameObject& n = ui(e, "Name", root, {0, 0.5f}, {0, 0.5f}, {80, 0}, {340, 56});
            name_label(n, 30, kInk).set_text("Player");
            // Added last, when the toggle, the check mark and the name are already in place.
            root.add_component<AccountInfoItem>();
          }};
}

// Makes three full-screen dialogs that share the OK face. Each is switched off first, then gets
// its backdrop, its panel and finally its controller, so the controllers are attached to inactive
// objects.
void add_profile_dialogs(Engine& e, GameObject& dialogs) {
  const platform::SpritePtr ok = face("OkFace", {170, 64}, Color::rgb(120, 210, 110), Color::rgb(50, 150, 60), Color::rgb(20, 80, 30));
  const platform::SpritePtr grey = face("GreyFace", {170, 64}, Color::rgb(230, 230, 230), Color::rgb(170, 170, 175), Color::rgb(80, 80, 90));

  // The list of profiles.
  GameObject& list = stretch(e, "AccountListPanel", dialogs);
  list.set_active(false);
  backdrop(e, list, 0.55f);
  GameObject& lbg = panel(e, "BG", list, {0, 0}, {560, 540});
  title(e, lbg, "PLAYERS", -18);
  GameObject& close = button(e, "BtnClose", lbg, {1, 1}, {0.5f, 0.5f}, {-16, -16}, {56, 56},
                             face("CloseFace", {56, 56}, Color::rgb(255, 130, 110), Color::rgb(210, 60, 50), Color::rgb(110, 20, 20)));
  caption(e, close, "X", 30, Color::white());
  GameObject& scroll = ui(e, "Scroll View", lbg, {0.5f, 1}, {0.5f, 1}, {0, -84}, {480, 340});
  scroll.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.06f});
  // Starts with no height because it holds no rows yet. With anchor and pivot at the top, added
  // height extends downwards.
  GameObject& content = ui(e, "Content", scroll, {0.5f, 1}, {0.5f, 1}, {0, 0}, {480, 0});
  auto& sv = scroll.add_component<platform::ScrollRect>();
  // The pointer is valid here because ui gives every object it makes a RectTransform.
  sv.content = content.get_component<platform::RectTransform>();
  // The list ends 424 below the panel's top and this button starts at 452, as 540 - 24 - 64,
  // leaving 28 between them.
  GameObject& add = button(e, "BtnNewUser", lbg, {0.5f, 0}, {0.5f, 0}, {0, 24}, {240, 64}, ok);
  caption(e, add, "NEW PLAYER", 28, Color::white());
  auto& accountList = list.add_component<AccountList>();
  accountList.itemRowTemplate = account_row_template();

  // Name for a new profile.
  GameObject& name = stretch(e, "NewAccountName", dialogs);
  name.set_active(false);
  backdrop(e, name, 0.55f);
  GameObject& nbg = panel(e, "bg", name, {0, 0}, {560, 300});
  title(e, nbg, "YOUR NAME", -22);
  // The limit comes from ProfileStrings, so the field stops at the same length that class defines.
  name_field(e, nbg, {0, 14}, {440, 70}, "Type your name", 32, ProfileStrings::kMaxNameCharacters);
  // Cancel and OK are centred 110 either side of the middle; at 170 wide that leaves 50 between
  // them.
  GameObject& cancel = button(e, "BtnCancel", nbg, {0.5f, 0}, {0.5f, 0}, {-110, 26}, {170, 64}, grey);
  caption(e, cancel, "CANCEL", 28, kInk);
  GameObject& okb = button(e, "BtnOK", nbg, {0.5f, 0}, {0.5f, 0}, {110, 26}, {170, 64}, ok);
  caption(e, okb, "OK", 30, Color::white());
  name.add_component<AddAccount>();

  // A name is needed.
  GameObject& warn = stretch(e, "WarningShouldEnterUseNameDialog", dialogs);
  warn.set_active(false);
  backdrop(e, warn, 0.35f);
  GameObject& wbg = panel(e, "bg", warn, {0, 0}, {520, 260});
  GameObject& msg = centred(e, "Text", wbg, {0, 40}, {460, 120});
  // The listed marks are not ASCII, so this literal depends on the encoding the source file is
  // saved and compiled in.
  label(msg, "Please type a name.\nThe marks £ ∞ • ™ cannot be used.", 28, kInk, false);
  GameObject& wok = button(e, "BtnOK", wbg, {0.5f, 0}, {0.5f, 0}, {0, 26}, {170, 64}, ok);
  caption(e, wok, "OK", 30, Color::white());
  warn.add_component<WarningShouldEnterUseNameDialog>();
}

}  // namespace

void MainMenuSceneBuilder::build(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "MenuSea");
  // Above the bubbles rising from the sea floor, which share its sorting layer.
  canvasObject.get_component<platform::Canvas>()->sorting_order = kHudSortingOrder;

  GameObject& t = ui(e, "Title", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -40}, {900, 130});
  GameObject& shadow = stretch(e, "Shadow", t);
  // Moves the stretched copy 4 right and 5 down without resizing it. The shadow is made before the
  // word so that the bright letters lie over it.
  rect(shadow).set_anchored_position({4, -5});
  label(shadow, "AQUARIUM", 110, Color{0.02f, 0.12f, 0.3f, 0.6f});
  GameObject& word = stretch(e, "Word", t);
  label(word, "AQUARIUM", 110, Color::rgb(255, 225, 90));
  GameObject& sub = ui(e, "Subtitle", canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -165}, {900, 40});
  label(sub, "Keep fish, feed them, fight off aliens", 30, Color::rgb(220, 245, 255), false);

  add_mode_buttons(e, canvasObject);
  add_corner_groups(e, canvasObject);
  // An empty marker without any picture, centred 10 above the middle of the bottom edge.
  ui(e, "BubblePlaceHolder", canvasObject, {0.5f, 0}, {0.5f, 0.5f}, {0, 10}, {10, 10});
  // Made after the menu's controls and before the dialogs, so it can dim the former and leave the
  // latter above it. It starts hidden.
  GameObject& black = stretch(e, "BlackBgPanel", canvasObject);
  black.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.6f});
  black.set_active(false);
  stretch(e, "BkeParentForRewardAds", canvasObject);

  // One parent for the general dialogs, the store and the profile dialogs, made after the controls
  // so that they open over them.
  GameObject& dialogs = stretch(e, "DialogCanvas", canvasObject);
  DialogPanelBuilder::build(e, dialogs);
  StorePanelBuilder::build(e, dialogs);
  add_profile_dialogs(e, dialogs);

  auto& menu = canvasObject.add_component<MainMenuScene>();
  // One shell of the shower after a rewarded video; it grows to 0.4 of this size.
  menu.rewardBkeTemplate = {"RewardBke", [](GameObject& root) {
                              // At 0.4 of this size the shell is 48 units across.
                              rect(root).set_size_delta({120, 120});
                              picture(root, shell_icon());
                            }};
}

}  // namespace content
