/*
 * Assembles the store screen in code as a tree of named objects, with pictures drawn from shapes.
 * The helpers at the top make sprites and one product card; the build then works from back to
 * front: backdrop, panel, cards, buttons, and last the overlay for waiting and results. The root
 * stays off throughout, and the Store component goes on at the very end, when the whole tree is in
 * place. Text that varies, such as the prices and the shell total, starts empty or at zero.
 */
#include "content/store_panel_builder.hpp"

#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/menu_widgets.hpp"
#include "frontend/store.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

const Color kInk = Color::rgb(60, 35, 10);
const Color kCream = Color::rgb(255, 244, 214);
const Color kShellPink = Color::rgb(255, 190, 200);
const Color kShellRim = Color::rgb(200, 90, 110);

std::vector<platform::ArtShape> shell_at(Vec2 c, float s) {
  std::vector<platform::ArtShape> out{a::polygon({{c.x - 0.45f * s, c.y - 0.05f * s}, {c.x, c.y - 0.45f * s},
                                                  {c.x + 0.45f * s, c.y - 0.05f * s}, {c.x + 0.3f * s, c.y + 0.35f * s},
                                                  {c.x, c.y + 0.45f * s}, {c.x - 0.3f * s, c.y + 0.35f * s}},
                                                 kShellPink, kShellRim, 0.06f * s)};
  // The ribs share one x at the bottom; the factor 1.3 spreads them to -0.286, 0 and 0.286 of s at
  // the top.
  for (float x : {-0.22f, 0.f, 0.22f})
    out.push_back(a::line({{c.x, c.y - 0.4f * s}, {c.x + x * 1.3f * s, c.y + 0.38f * s}}, kShellRim, 0.04f * s));
  return out;
}

// A heap of shells, more of them for the bigger packs.
platform::SpritePtr shell_heap(int pack) {
  static const Vec2 spots[] = {{0, -0.12f}, {-0.26f, -0.2f}, {0.26f, -0.2f}, {-0.14f, 0.12f}, {0.14f, 0.12f}};
  std::vector<platform::ArtShape> s;
  // The faint shadow goes in first so that the shells are painted over it.
  s.push_back(a::ellipse({0, -0.36f}, {0.9f, 0.16f}, Color{0, 0, 0, 0.12f}));
  // Pack 0 gets one shell, pack 2 three and pack 4 all five. The limit of 5 is the length of spots
  // and keeps a higher pack number inside the array.
  for (int i = 0; i < pack + 1 && i < 5; ++i)
    for (auto& shape : shell_at(spots[i], 0.42f)) s.push_back(shape);
  return a::sprite("StoreShellHeap" + std::to_string(pack), {1, 1}, std::move(s));
}

// The order of the shapes matters: the white disc, the letters on it, then the red stroke across
// both.
platform::SpritePtr no_ads_mark() {
  const Color red = Color::rgb(220, 50, 40);
  return a::sprite("StoreNoAdsMark", {0.5f, 0.5f},
                   {a::ellipse({0, 0}, {0.92f, 0.92f}, Color::white(), red, 0.1f),
                    a::text({0, 0}, {0.6f, 0.32f}, Color::rgb(40, 40, 40), "AD"),
                    a::line({{-0.32f, -0.32f}, {0.32f, 0.32f}}, red, 0.1f)});
}

// Makes one product card: picture at the top, amount in the middle, price button at the bottom. A
// pack of 0 or more picks the heap of shells, a negative one the ad-removal mark. The name is also
// the tail of both face names, so give each card its own.
void add_card(Engine& e, GameObject& list, const char* name, Vec2 at, int pack, const std::string& amount) {
  const Vec2 size{250, 200};
  GameObject& card = centred(e, name, list, at, size);
  picture(card, face(std::string("StoreCard") + name, size, Color::rgb(255, 252, 240), Color::rgb(235, 220, 190),
                     Color::rgb(150, 110, 60)));
  GameObject& pic = ui(e, "Picture", card, {0.5f, 1}, {0.5f, 1}, {0, -8}, {96, 96});
  if (pack >= 0)
    picture(pic, shell_heap(pack));
  else
    picture(pic, no_ads_mark());
  label(ui(e, "Amount", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -22}, {236, 34}), amount, 26, kInk);
  GameObject& price = button(e, "BtnPrice", card, {0.5f, 0}, {0.5f, 0}, {0, 10}, {170, 50},
                             face(std::string("StorePrice") + name, {170, 50}, Color::rgb(120, 210, 110),
                                  Color::rgb(50, 150, 60), Color::rgb(20, 80, 30)));
  label(stretch(e, "txtPrice", price), "", 26, Color::white());
}

}  // namespace

Store& StorePanelBuilder::build(Engine& e, GameObject& parent) {
  GameObject& root = stretch(e, "StorePanel", parent);
  // Hidden before anything is added, so that the store binds its parts at its first showing.
  root.set_active(false);
  backdrop(e, root, 0.6f);

  const Vec2 size{860, 600};
  GameObject& content = centred(e, "Content", root, {0, 0}, size);
  picture(content, face("StorePanelFace", size, kCream, Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)), true);
  label(ui(e, "Title", content, {0.5f, 1}, {0.5f, 1}, {0, -16}, {480, 56}), "SHELL STORE", 40, kInk);

  GameObject& total = ui(e, "BeKeTotalValue", content, {0, 1}, {0, 1}, {24, -20}, {220, 56});
  picture(total, face("StoreTotalFace", {220, 56}, Color::rgb(255, 240, 200), Color::rgb(235, 205, 150), Color::rgb(120, 70, 30)));
  // The icon is 42 wide and centred 30 from the plate's left edge, so it ends at 51; the number
  // starts at 58 and runs to the right.
  picture(ui(e, "bkeIcon", total, {0, 0.5f}, {0.5f, 0.5f}, {30, 0}, {42, 42}), a::sprite("StoreShellIcon", {0.5f, 0.5f}, shell_at({0, 0}, 1)));
  label(ui(e, "Text", total, {0, 0.5f}, {0, 0.5f}, {58, 0}, {150, 48}), "0", 28, kInk).alignment = platform::DrawItem::Align::Left;

  GameObject& close = button(e, "BtnClose", content, {1, 1}, {0.5f, 0.5f}, {-18, -18}, {60, 60},
                             face("StoreCloseFace", {60, 60}, Color::rgb(255, 130, 110), Color::rgb(210, 60, 50), Color::rgb(110, 20, 20)));
  caption(e, close, "X", 32, Color::white());

  // The innermost object is called Content like the panel body above, so look it up by its path,
  // not by the bare name.
  GameObject& scroll = centred(e, "Scroll View", content, {0, -6}, {800, 420});
  GameObject& viewport = stretch(e, "Viewport", scroll);
  GameObject& list = stretch(e, "Content", viewport);
  // Cards are 250 by 200, so these steps leave gaps of 15 and 10. Three columns take 2 * 265 + 250
  // = 780 of the view's 800, and two rows 210 + 200 = 410 of its 420; a bigger card or a third row
  // needs a bigger view.
  const float dx = 265, dy = 210;
  add_card(e, list, "Item1", {-dx, dy / 2}, 0, "20000");
  add_card(e, list, "Item2", {0, dy / 2}, 1, "50000");
  add_card(e, list, "Item3", {dx, dy / 2}, 2, "150000");
  add_card(e, list, "Item4", {-dx, -dy / 2}, 3, "350000");
  add_card(e, list, "Item5", {0, -dy / 2}, 4, "880000");
  add_card(e, list, "RemoveAds", {dx, -dy / 2}, -1, "REMOVE ADS");
  // The second pack also removes ads.
  if (GameObject* item2 = list.find("Item2")) {
    label(ui(e, "andText", *item2, {1, 1}, {1, 1}, {-58, -14}, {40, 40}), "+", 34, Color::rgb(220, 50, 40));
    picture(ui(e, "removeAds", *item2, {1, 1}, {1, 1}, {-12, -10}, {50, 50}), no_ads_mark());
  }

  GameObject& restore = button(e, "BtnRestore", content, {0, 0}, {0, 0}, {24, 16}, {210, 48},
                               face("StoreRestoreFace", {210, 48}, Color::rgb(230, 230, 230), Color::rgb(170, 170, 175),
                                    Color::rgb(80, 80, 90)));
  caption(e, restore, "RESTORE", 24, kInk);
  GameObject& note = ui(e, "SandboxNote", content, {1, 0}, {1, 0}, {-24, 18}, {540, 44});
  label(note, "No app store here: purchases are simulated, nothing is charged.", 18, Color::rgb(120, 70, 30), false)
      .alignment = platform::DrawItem::Align::Right;
  // Built but switched off, so the notice appears only once something activates it.
  note.set_active(false);

  // Hangs from the root, not from the panel body, so the waiting overlay stretches over the whole
  // store.
  GameObject& sub = stretch(e, "SubCanvas", root);
  GameObject& load = stretch(e, "LoadPanel", sub);
  backdrop(e, load, 0.45f);
  GameObject& loading = centred(e, "Loading", load, {0, 0}, {300, 120});
  picture(loading, face("StoreLoadingFace", {300, 120}, kCream, Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)));
  label(ui(e, "Text", loading, {0.5f, 1}, {0.5f, 1}, {0, -10}, {280, 44}), "PLEASE WAIT", 28, kInk);
  const char* dots[] = {"firstDot", "secondDot", "ThridDot"};
  // The dots sit at x = -40, 0 and 40; the first starts bright and the others dimmed.
  for (int i = 0; i < 3; ++i) {
    GameObject& dot = centred(e, dots[i], loading, {static_cast<float>(i - 1) * 40, -24}, {22, 22});
    picture(dot, a::sprite("StoreLoadingDot", {0.22f, 0.22f}, {a::ellipse({0, 0}, {1, 1}, Color::rgb(240, 150, 40))}))
        .set_alpha(i == 0 ? 1.f : 0.45f);
  }
  // Only the waiting overlay is turned off here. SubCanvas stays active, so the dialog beside it
  // can be shown on its own.
  load.set_active(false);
  DialogPanelBuilder::build(e, sub);

  return root.add_component<Store>();
}

}  // namespace content
