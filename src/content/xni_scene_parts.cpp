/*
 * Builds the tank scene's left menu bar and the two ornament places. AddMenuBar lays out the
 * background, one button per table row, the shop tip and the feed panel, and attaches the bar's
 * behaviour last, because that binds objects which must already exist. The icon functions each
 * draw one small sprite from shapes pushed back to front. Object names serve as the link between
 * this layout and the components that run it, so renaming an object here means checking those
 * components too.
 */
#include "content/xni_scene_parts.hpp"

#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/jing_bi_templates.hpp"
#include "content/menu_widgets.hpp"
#include "content/pickup_templates.hpp"
#include "content/shop_bar_art.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "virtual_aquarium/xni_feed_panel.hpp"
#include "virtual_aquarium/xni_left_menu_bar.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

// Outline colour for the icons; the button captions and panels use their own browns.
const Color kInk = Color::rgb(25, 45, 80);

// ---------------------------------------------------------------- menu icons

platform::SpritePtr ShopIcon() {
  // The wall colour is used twice, for the wall and for every second awning stripe.
  const Color awning = Color::rgb(230, 70, 60), wall = Color::rgb(255, 240, 210);
  std::vector<platform::ArtShape> s{a::box({0, -0.12f}, {0.8f, 0.6f}, 0.1f, wall, kInk, 0.05f),
                                    a::box({0.18f, -0.22f}, {0.22f, 0.4f}, 0.1f, Color::rgb(140, 90, 50), kInk, 0.03f),
                                    a::box({-0.2f, -0.08f}, {0.24f, 0.2f}, 0.1f, Color::rgb(150, 210, 250), kInk, 0.03f)};
  for (int i = 0; i < 4; ++i) {
    // Four stripes 0.2 wide cover x from -0.4 to 0.4, the full width of the wall. They start at y
    // = 0.18, exactly the wall's top edge (-0.12 + 0.3).
    const float x = -0.4f + 0.2f * static_cast<float>(i);
    s.push_back(a::polygon({{x, 0.18f}, {x + 0.2f, 0.18f}, {x + 0.2f, 0.38f}, {x, 0.38f}}, i % 2 ? wall : awning, kInk, 0.02f));
  }
  return a::sprite("XNiMenuShopIcon", {0.56f, 0.46f}, std::move(s));
}

platform::SpritePtr FeedIcon() {
  // The tapering bowl comes first, then the rim over its upper edge, and the loose pellets are
  // added above.
  std::vector<platform::ArtShape> s{a::polygon({{-0.3f, 0.05f}, {0.3f, 0.05f}, {0.22f, -0.4f}, {-0.22f, -0.4f}},
                                               Color::rgb(240, 200, 90), kInk, 0.04f),
                                    a::box({0, 0.08f}, {0.68f, 0.1f}, 0.4f, Color::rgb(200, 150, 50), kInk, 0.03f)};
  for (Vec2 p : {Vec2{-0.2f, 0.3f}, Vec2{0.05f, 0.42f}, Vec2{0.25f, 0.26f}, Vec2{-0.02f, 0.22f}})
    s.push_back(a::ellipse(p, {0.13f, 0.13f}, Color::rgb(196, 120, 60), kInk, 0.02f));
  return a::sprite("XNiMenuFeedIcon", {0.56f, 0.46f}, std::move(s));
}

platform::SpritePtr FishListIcon() {
  std::vector<platform::ArtShape> s{a::box({0, 0}, {0.86f, 0.86f}, 0.15f, Color::rgb(230, 245, 255), kInk, 0.04f)};
  for (int i = 0; i < 3; ++i) {
    // Three rows at y = 0.24, 0 and -0.24, each a small fish (body and tail) with a line of
    // "writing" beside it.
    const float y = 0.24f - 0.24f * static_cast<float>(i);
    s.push_back(a::ellipse({-0.22f, y}, {0.2f, 0.13f}, Color::rgb(250, 150, 60)));
    s.push_back(a::polygon({{-0.12f, y}, {-0.04f, y + 0.06f}, {-0.04f, y - 0.06f}}, Color::rgb(250, 150, 60)));
    s.push_back(a::line({{0.04f, y}, {0.32f, y}}, kInk, 0.04f));
  }
  return a::sprite("XNiMenuFishListIcon", {0.5f, 0.46f}, std::move(s));
}

platform::SpritePtr GearIcon() {
  std::vector<platform::ArtShape> s;
  std::vector<Vec2> teeth;
  for (int i = 0; i < 16; ++i) {
    // Sixteen corners, 22.5 degrees apart, switch between radius 0.46 and 0.36, which makes eight
    // teeth. The count must stay even, or two outer corners would meet where the outline closes.
    const float ang = 6.2832f * static_cast<float>(i) / 16.f, r = i % 2 == 0 ? 0.46f : 0.36f;
    teeth.push_back({r * std::cos(ang), r * std::sin(ang)});
  }
  s.push_back(a::polygon(teeth, Color::rgb(170, 190, 210), kInk, 0.04f));
  s.push_back(a::ellipse({0, 0}, {0.3f, 0.3f}, Color::rgb(60, 130, 190), kInk, 0.03f));
  return a::sprite("XNiMenuSettingsIcon", {0.46f, 0.46f}, std::move(s));
}

platform::SpritePtr PawIcon() {
  const Color pad = Color::rgb(255, 200, 150);
  // The pad goes in first; the four toes are laid in an arc above it and overlap its top slightly.
  std::vector<platform::ArtShape> s{a::ellipse({0, -0.15f}, {0.46f, 0.4f}, pad, kInk, 0.04f)};
  for (Vec2 p : {Vec2{-0.3f, 0.12f}, Vec2{-0.1f, 0.3f}, Vec2{0.12f, 0.3f}, Vec2{0.32f, 0.12f}})
    s.push_back(a::ellipse(p, {0.18f, 0.22f}, pad, kInk, 0.03f));
  return a::sprite("XNiMenuPetsIcon", {0.46f, 0.46f}, std::move(s));
}

platform::SpritePtr HomeIcon() {
  // The roof's base and the top of the walls share y = 0.02, so moving one means moving the other.
  std::vector<platform::ArtShape> s{
      a::polygon({{-0.42f, 0.02f}, {0, 0.42f}, {0.42f, 0.02f}}, Color::rgb(230, 90, 60), kInk, 0.04f),
      a::box({0, -0.2f}, {0.62f, 0.44f}, 0.05f, Color::rgb(255, 240, 210), kInk, 0.04f),
      a::box({0, -0.28f}, {0.18f, 0.28f}, 0.1f, Color::rgb(140, 90, 50), kInk, 0.02f)};
  return a::sprite("XNiMenuHomeIcon", {0.46f, 0.46f}, std::move(s));
}

// One row of the bar's table. icon is a function and not a sprite, so the picture is made when the
// loop in AddMenuBar reaches the row.
struct MenuButton {
  XNIMenuType type;
  const char* caption;
  platform::SpritePtr (*icon)();
  Color top, bottom;
};

void AddFeedPanel(Engine& e, GameObject& bar) {
  // Hangs outside the bar, 8 to the right of its edge. Its top at -100 puts it beside FEED, the
  // second button, whose top is at -112.
  GameObject& panel = ui(e, "XNiFeedPanel", bar, {1, 1}, {0, 1}, {8, -100}, {312, 214});
  // Everything visible hangs under Content, so hiding that one object hides the panel while the
  // object carrying XNiFeedPanel stays active.
  GameObject& content = stretch(e, "Content", panel);
  // The panel swallows presses so that feeding does not drop a pellet behind it.
  GameObject& bg = stretch(e, "Bg", content);
  bg.set_tag("Button");
  picture(bg, face("XNiFeedPanelFace", {312, 214}, Color::rgb(255, 246, 220), Color::rgb(240, 215, 160), Color::rgb(110, 70, 30)),
          true);
  label(ui(e, "Title", content, {0.5f, 1}, {0.5f, 1}, {-16, -8}, {240, 30}), "FOOD ON DEMAND", 20, Color::rgb(90, 50, 15));
  GameObject& close = button(e, "BtnClose", content, {1, 1}, {1, 1}, {-6, -6}, {34, 34},
                             face("XNiFeedCloseFace", {34, 34}, Color::rgb(255, 130, 110), Color::rgb(210, 60, 50),
                                  Color::rgb(110, 30, 20)));
  caption(e, close, "X", 20, Color::white());
  GameObject& items = ui(e, "Items", content, {0.5f, 0}, {0.5f, 0}, {0, 10}, {296, 160});
  struct Item { const char* name; platform::SpritePtr pic; };
  // The names become the button objects' names. The loop below runs to a fixed 8, so it has to
  // change along with this list.
  const Item list[] = {
      {"LittleZJFish", ShopBarArt::FishSprite(ZJFishType::Little)},
      {"XiaoSRY", ShopBarArt::FishSprite(ZJFishType::XiaoSRY)},
      {"DaSRY", ShopBarArt::FishSprite(ZJFishType::BigSRY)},
      {"XingXing", JingBiSprite(JingBiType::XingXing)},
      {"JingGuiZi", JingBiSprite(JingBiType::GoldenBug)},
      {"BQL", ShiWuSprite(ShiWuType::BQL)},
      {"PiSa", ShiWuSprite(ShiWuType::Pisa)},
      {"JiTui", ShiWuSprite(ShiWuType::JTui)},
  };
  // One plate sprite is made here and shared by all eight buttons.
  const platform::SpritePtr plate = face("XNiFeedItemFace", {66, 66}, Color::rgb(120, 200, 255), Color::rgb(40, 120, 200),
                                         Color::rgb(20, 50, 100));
  for (int i = 0; i < 8; ++i) {
    // Two rows of four: x runs -111, -37, 37, 111, and y is 42 for the first four items and -38
    // for the rest.
    const float x = -111 + 74.f * static_cast<float>(i % 4), y = i < 4 ? 42.f : -38.f;
    GameObject& b = button(e, list[i].name, items, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {66, 66}, plate);
    GameObject& pic = centred(e, "Icon", b, {0, 0}, {52, 44});
    picture(pic, list[i].pic).preserve_aspect = true;
    b.set_active(false);  // the panel shows the buttons its fish need
  }
  content.set_active(false);
  // Attached last, when the close button and the item buttons are in place.
  panel.add_component<XNiFeedPanel>();
}

}  // namespace

void XNiSceneParts::AddMenuBar(Engine& e, GameObject& gui, float topBarHeight) {
  // The bar fills the height left under the top bar on a 720-high screen. A top bar of 80 leaves
  // 640, the height its background face is drawn at.
  GameObject& bar = ui(e, "XNiMenuBar", gui, {0, 1}, {0, 1}, {0, -topBarHeight}, {kMenuBarWidth, 720 - topBarHeight});
  GameObject& back = stretch(e, "Bg", bar);
  // Same tag as the feed panel's background, so a press between the buttons is swallowed as well.
  back.set_tag("Button");
  picture(back, face("XNiMenuBarFace", {kMenuBarWidth, 640}, Color::rgb(40, 90, 140), Color::rgb(20, 50, 90),
                     Color::rgb(10, 25, 50)),
          true);
  // A mark of zero size on the bar's top-right corner: just its position matters, and it follows
  // the bar if the width or the top bar changes.
  ui(e, "AvailableSwimTopLeftPosMark", bar, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  GameObject& menus = stretch(e, "Menus", bar);
  const MenuButton list[] = {
      {XNIMenuType::SDian, "SHOP", ShopIcon, Color::rgb(255, 210, 90), Color::rgb(230, 140, 40)},
      {XNIMenuType::WY, "FEED", FeedIcon, Color::rgb(160, 235, 140), Color::rgb(60, 170, 80)},
      {XNIMenuType::FishesConfig, "MY FISH", FishListIcon, Color::rgb(130, 210, 255), Color::rgb(50, 130, 220)},
      {XNIMenuType::LevelConfig, "TANK", GearIcon, Color::rgb(200, 200, 230), Color::rgb(120, 120, 170)},
      {XNIMenuType::AnimalPick, "PETS", PawIcon, Color::rgb(255, 170, 200), Color::rgb(210, 90, 140)},
      {XNIMenuType::Return, "MENU", HomeIcon, Color::rgb(255, 160, 130), Color::rgb(210, 80, 60)},
  };
  // Each button is 96 high and the step is 104, leaving gaps of 8. The sixth runs from -528 to
  // -624, so a bar 640 high has no room for a seventh.
  float y = -8;
  for (const MenuButton& m : list) {
    // The name is taken from the path the bar itself uses, so the two cannot drift apart.
    // "Menus/Foo" would give "Foo"; a path without a slash is kept whole, because npos + 1 wraps
    // to 0.
    const std::string path = XNILeftMenuBar::ButtonPath(m.type);
    const std::string name = path.substr(path.find('/') + 1);
    GameObject& b = button(e, name.c_str(), menus, {0.5f, 1}, {0.5f, 1}, {0, y}, {114, 96},
                           face("XNiMenuFace" + name, {114, 96}, m.top, m.bottom, Color::rgb(60, 35, 10)));
    picture(ui(e, "Icon", b, {0.5f, 1}, {0.5f, 1}, {0, -6}, {56, 48}), m.icon()).preserve_aspect = true;
    GameObject& t = ui(e, "Text", b, {0.5f, 0}, {0.5f, 0}, {0, 6}, {106, 28});
    label(t, m.caption, 19, Color::rgb(60, 35, 10));
    y -= 104;
  }
  // Shown on a device's first visit, pointing at the shop.
  GameObject& tip = ui(e, "TipClickStoreToBuyFishImage", bar, {1, 1}, {0, 1}, {10, -14}, {340, 76});
  // The small triangle at the left edge points at the SHOP button: the tip's middle lies 52 below
  // the bar's top (14 + 38) and the button's 56 (8 + 48).
  picture(tip, a::sprite("TipClickStoreToBuyFish", {3.4f, 0.76f},
                         {a::polygon({{-0.5f, 0}, {-0.44f, 0.12f}, {-0.44f, -0.12f}}, Color::rgb(255, 250, 225)),
                          a::box({0.03f, 0}, {0.94f, 0.96f}, 0.3f, Color::rgb(255, 250, 225), Color::rgb(150, 100, 30), 0.04f)}));
  label(ui(e, "Text", tip, {0.5f, 0.5f}, {0.5f, 0.5f}, {8, 0}, {296, 60}), "TAP THE SHOP TO BUY FISH!", 17,
        Color::rgb(110, 60, 10));
  // Starts hidden, so something has to switch it on for a first visit.
  tip.set_active(false);
  AddFeedPanel(e, bar);
  // Added once its buttons exist: the bar binds them when it is created.
  bar.add_component<XNILeftMenuBar>();
}

void XNiSceneParts::AddOrnamentPlaces(Engine& e) {
  // The places are empty objects that carry a position and no picture. Both hang under X1, so they
  // are found by the paths "X1/..." and would move with it.
  GameObject& root = e.create_object("X1");
  e.create_object("CSMPlaceHolder", &root).transform().set_position({5.3f, -2.45f, 0});
  e.create_object("PPQPlaceHolder", &root).transform().set_position({-3.6f, -2.7f, 0});
}

}  // namespace content
