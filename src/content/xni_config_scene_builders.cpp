/*
 * Puts together two menu pages, the list of fish tiles and the tank's switches, on one plan: open
 * the scene, add the title and the body, then a SubCanvas with the back button, then a
 * DialogCanvas with a dialog, and finally the page's controller. The private helpers make the
 * repeated pieces, one call for each tile, button or row. They set only a starting look, with the
 * selection off and the shell total at zero. Controllers come last so that the objects they work
 * with already exist.
 */
#include "content/xni_config_scene_builders.hpp"

#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/menu_widgets.hpp"
#include "content/xni_page_header.hpp"
#include "foundation/dialog_panel.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/toggle.hpp"
#include "virtual_aquarium/fish_config_item.hpp"
#include "virtual_aquarium/xni_fish_config_scene.hpp"
#include "virtual_aquarium/xni_level_setting_scene.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::SpritePtr;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

const Color kInk = Color::rgb(60, 35, 10);
const Color kCream = Color::rgb(255, 244, 214);

// "HIDDEN": a closed eye on a badge.
SpritePtr HiddenMark() {
  const Color ink = Color::rgb(255, 250, 240);
  return a::sprite("FishHiddenMark", {0.4f, 0.32f},
                   {a::box({0, 0}, {1, 1}, 0.4f, Color::rgb(90, 90, 110), Color::rgb(40, 40, 55), 0.06f),
                    a::line({{-0.3f, 0.02f}, {-0.1f, -0.12f}, {0.1f, -0.12f}, {0.3f, 0.02f}}, ink, 0.08f),
                    a::line({{-0.34f, 0.3f}, {0.34f, -0.3f}}, Color::rgb(240, 90, 80), 0.08f)});
}

// Places a tile in a grid of five columns. Index 7 gives column 2 and row 1, so its centre is at x
// = 128 + 472 = 600 and y = -66 - 128 = -194, and its name is element-8, counted from 1. Tiles are
// 224 by 118, so the steps of 236 and 128 leave gaps of 12 and 10.
void AddTile(Engine& e, GameObject& content, int index) {
  const int col = index % 5, row = index / 5;
  const std::string name = "element-" + std::to_string(index + 1);
  GameObject& tile = ui(e, name.c_str(), content, {0, 1}, {0.5f, 0.5f}, {128 + 236.f * static_cast<float>(col), -66 - 128.f * static_cast<float>(row)},
                        {224, 118});
  tile.set_tag("Button");
  // Fully transparent: the tile's look comes from the two backgrounds below, not from this image.
  tile.add_component<platform::Image>().set_color(Color{0, 0, 0, 0});
  tile.add_component<platform::Button>();
  GameObject& normal = stretch(e, "NormalBg", tile);
  picture(normal, face("FishTileFace", {224, 118}, Color::rgb(225, 245, 255), Color::rgb(150, 205, 240), Color::rgb(40, 90, 140)));
  // Same size as the normal background and added after it, so switching this one on is enough to
  // mark the tile; the normal one can stay active.
  GameObject& selected = stretch(e, "SelectedBg", tile);
  picture(selected, face("FishTileSelectedFace", {224, 118}, Color::rgb(255, 245, 180), Color::rgb(250, 205, 80),
                         Color::rgb(200, 90, 20)));
  selected.set_active(false);
  name_label(ui(e, "Name", tile, {0.5f, 1}, {0.5f, 1}, {10, -6}, {150, 26}), 20, kInk, platform::DrawItem::Align::Center);
  GameObject& sub = stretch(e, "ElemnetSubCanvas", tile);
  GameObject& hidden = ui(e, "Hidden", sub, {0, 1}, {0.5f, 0.5f}, {24, -20}, {40, 32});
  picture(hidden, HiddenMark());
  hidden.set_active(false);
  tile.add_component<FishConfigItem>();
}

// Makes a button at the bottom centre of the parent and returns it, so that the caller can hide it
// at once, as is done for SHOW. The name also ends the face's name, so buttons with different
// colours need different names.
GameObject& WideButton(Engine& e, GameObject& parent, const char* name, const char* text, Vec2 at, Color top, Color bottom) {
  GameObject& b = button(e, name, parent, {0.5f, 0}, {0.5f, 0}, at, {200, 66},
                         face(std::string("ConfigFace") + name, {200, 66}, top, bottom, Color::rgb(60, 35, 10)));
  caption(e, b, text, 30, Color::white());
  return b;
}

// A picture the settings dialog shows turned on both axes: drawn turned the other way round, so
// it reads upright there, at 2.5 times the size it is shown at.
SpritePtr TurnedWords(const std::string& name, std::vector<std::string> lines) {
  std::vector<platform::ArtShape> s;
  // The lines share 0.9 of the height. Two lines give h = 0.45, each drawn 0.36 high.
  const float h = 0.9f / static_cast<float>(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Turning the picture swaps top and bottom, so the order of the lines is reversed as well as
    // each text: of two lines the first goes to y = -0.225 and the second to 0.225, and the first
    // ends up on top once turned.
    platform::ArtShape t = a::text({0, -(0.45f - h * (static_cast<float>(i) + 0.5f))}, {0.96f, h * 0.8f}, kInk, lines[i]);
    t.rotation = 180;
    s.push_back(t);
  }
  return a::sprite(name, {14, 4}, std::move(s));
}

// Makes one settings row, words on the left and a switch on the right. The toggle sits on the row
// itself, not on the small switch, so it belongs to the whole 700 by 92 area.
void AddSwitch(Engine& e, GameObject& toggles, const char* name, const char* text, float y) {
  GameObject& row = ui(e, name, toggles, {0.5f, 1}, {0.5f, 1}, {0, y}, {700, 92});
  picture(row, face(std::string("SettingRow") + name, {700, 92}, kCream, Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)),
          true);
  row.set_tag("Button");
  GameObject& words = ui(e, "Label", row, {0, 0.5f}, {0, 0.5f}, {28, 0}, {480, 50});
  label(words, text, 30, kInk).alignment = platform::DrawItem::Align::Left;
  GameObject& track = ui(e, "Switch", row, {1, 0.5f}, {1, 0.5f}, {-24, 0}, {130, 60});
  // Both states are built in full over the same track, the knob on the left for off and on the
  // right for on, with the word on the free side.
  GameObject& off = stretch(e, "Off", track);
  picture(off, a::sprite("SwitchOff", {1.3f, 0.6f},
                         {a::box({0, 0}, {1, 1}, 0.5f, Color::rgb(190, 190, 200), Color::rgb(90, 90, 100), 0.06f),
                          a::ellipse({-0.26f, 0}, {0.42f, 0.84f}, Color::white(), Color::rgb(90, 90, 100), 0.04f),
                          a::text({0.18f, 0}, {0.4f, 0.5f}, Color::rgb(80, 80, 90), "OFF")}));
  GameObject& on = stretch(e, "On", track);
  picture(on, a::sprite("SwitchOn", {1.3f, 0.6f},
                        {a::box({0, 0}, {1, 1}, 0.5f, Color::rgb(110, 210, 100), Color::rgb(30, 110, 40), 0.06f),
                         a::ellipse({0.26f, 0}, {0.42f, 0.84f}, Color::white(), Color::rgb(30, 110, 40), 0.04f),
                         a::text({-0.16f, 0}, {0.36f, 0.5f}, Color::white(), "ON")}));
  auto& toggle = row.add_component<platform::Toggle>();
  // The toggle needs both pictures to show its state, so they are handed over before the state is
  // set.
  toggle.graphic_on = on.get_component<platform::Image>();
  toggle.graphic_off = off.get_component<platform::Image>();
  // Starts on without raising a change, so that building the page does not pass for the player's
  // choice.
  toggle.set_is_on_without_notify(true);
}

}  // namespace

void XNiConfigSceneBuilders::build_fish_list(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "FishListSea");
  xni_page::title(e, canvasObject, "MY FISH");
  GameObject& scroll = ui(e, "ScrollView", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 8}, {1190, 520});
  GameObject& content = ui(e, "Content", scroll, {0.5f, 1}, {0.5f, 1}, {0, 0}, {1190, 520});
  auto& sv = scroll.add_component<platform::ScrollRect>();
  sv.content = content.get_component<platform::RectTransform>();
  // The fourth row ends 66 + 3 * 128 + 59 = 509 below the top, inside the view's 520; a fifth row
  // lies below it.
  for (int i = 0; i < XNiFishConfigScene::kTileCount; ++i) AddTile(e, content, i);

  GameObject& sub = stretch(e, "SubCanvas", canvasObject);
  xni_page::back_button(e, sub);
  GameObject& shells = xni_page::shells_plate(e, sub, "BeKeTotalValue", 220);
  label(ui(e, "Text", shells, {0.5f, 0.5f}, {0.5f, 0.5f}, {18, 0}, {140, 44}), "0", 30, Color::white());
  const Color blueTop = Color::rgb(130, 200, 255), blueBottom = Color::rgb(40, 110, 210);
  // HIDE and SHOW share one place, so only one of them should be active at a time; the page starts
  // with HIDE. SELL stands 40 units to their right.
  WideButton(e, sub, "BtnHide", "HIDE", {-120, 16}, blueTop, blueBottom);
  WideButton(e, sub, "BtnShow", "SHOW", {-120, 16}, Color::rgb(150, 235, 140), Color::rgb(50, 165, 90)).set_active(false);
  WideButton(e, sub, "BtnSell", "SELL", {120, 16}, Color::rgb(255, 200, 90), Color::rgb(225, 130, 30));

  GameObject& dialogs = stretch(e, "DialogCanvas", canvasObject);
  DialogPanelBuilder::Options options;
  // Must be set before the build call, which reads the options. The settings page uses the
  // defaults instead.
  options.withSellCancel = true;
  DialogPanel& dialog = DialogPanelBuilder::build(e, dialogs, options);
  // The sell dialog pairs a title picture with its text.
  if (GameObject* t = dialog.game_object().find("bg/ImgTitle"))
    if (auto* img = t->get_component<platform::Image>()) {
      img->sprite = a::sprite("SellFishTitle", {4, 0.6f}, {a::text({0, 0}, {0.96f, 0.8f}, kInk, "SELL THIS FISH?")});
      // Comes after the sprite is assigned, because the native size is taken from it.
      img->set_native_size();
    }
  canvasObject.add_component<XNiFishConfigScene>();
}

void XNiConfigSceneBuilders::build_settings(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "SettingSea");
  xni_page::title(e, canvasObject, "TANK SETTINGS");
  GameObject& body = ui(e, "Content", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -30}, {760, 480});
  GameObject& toggles = stretch(e, "Toggles", body);
  // Rows are 92 high and 114 apart, which leaves gaps of 22. The last one ends at 362 + 92 = 454
  // of the body's 480, so a fifth row would not fit.
  AddSwitch(e, toggles, "DisplayName", "Show the fish names", -20);
  AddSwitch(e, toggles, "DisplayPPQ", "Show the bubble machine", -134);
  AddSwitch(e, toggles, "DisplayCSM", "Show the alien portal", -248);
  AddSwitch(e, toggles, "EnableDropBKe", "Fish drop shells", -362);
  GameObject& sub = stretch(e, "SubCanvas", canvasObject);
  xni_page::back_button(e, sub);
  GameObject& dialogs = stretch(e, "DialogCanvas", canvasObject);
  DialogPanelBuilder::build(e, dialogs);
  auto& scene = canvasObject.add_component<XNiLevelSettingScene>();
  // These three pictures are only handed to the controller; nothing built here displays them. The
  // two detail pictures are drawn turned, while the title is drawn upright.
  scene.bukeyongTitleImage =
      a::sprite("NotAvailableYetTitle", {4, 0.6f}, {a::text({0, 0}, {0.96f, 0.8f}, kInk, "NOT AVAILABLE YET")});
  scene.ppqDetailImage = TurnedWords("BuyPPQFirstDetail", {"Buy the bubble machine", "in the fish shop first."});
  scene.csmDetailImage = TurnedWords("BuyCSMFirstDetail", {"Buy the alien portal", "in the fish shop first."});
}

}  // namespace content
