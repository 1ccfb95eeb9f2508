/*
 * Builds the result scene as one tree of named objects and then hands it to its controller,
 * BKeAwardResultScene. Shop items and result blocks are all made up front but hidden, so showing
 * one later is a matter of switching it on. Small helpers make the repeated parts, and add_shop
 * and add_results fill the two panels with them. Nested canvases fix what draws over what: the
 * rays at 1, the shop's items at 2 and the dialogs at 10. The names are the link to the controller
 * and must be kept.
 */
#include "content/bonus_result_scene_builder.hpp"

#include <string>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/menu_widgets.hpp"
#include "content/pet_menu_art.hpp"
#include "content/scene_art.hpp"
#include "content/store_panel_builder.hpp"
#include "foundation/number_count_updater.hpp"
#include "foundation/ui_text_number_count_updater.hpp"
#include "modes/rounds/bke_award_result_scene.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rich_text.hpp"
#include "platform/ui/text.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;
using namespace content::scene_art;

const Color kValue = Color::rgb(200, 90, 20);

// Gives the object a canvas that sorts by its own order in the "GUI" layer instead of following
// its place in the tree. Whatever has to lie in front needs a higher number than the 1, 2 and 10
// used below.
void overlay_canvas(GameObject& go, int order) {
  auto& c = go.add_component<platform::Canvas>();
  c.override_sorting = true;
  c.sorting_layer = "GUI";
  c.sorting_order = order;
}

platform::Text& left_label(GameObject& go, const std::string& text, float size, Color c) {
  platform::Text& t = label(go, text, size, c);
  t.alignment = platform::DrawItem::Align::Left;
  return t;
}

// A line "caption ... value" straight under parent, where the scene looks for the value.
void value_line(Engine& e, GameObject& parent, const char* name, const std::string& caption, const char* valueName,
                float y, bool counting) {
  // The caption is centred on -105 and 290 wide, so it spans -250 to 40; the value spans 40 to
  // 250. They meet without overlapping, and widening one means moving the other.
  left_label(centred(e, name, parent, {-105, y}, {290, 44}), caption, 28, kInk);
  GameObject& value = centred(e, valueName, parent, {145, y}, {210, 48});
  if (counting) {
    auto& rich = value.add_component<platform::RichText>();
    rich.font_size = 34;
    rich.bold = true;
    rich.set_color(kValue);
    rich.raycast_target = false;
    rich.set_text("0");
    // Added once the text component is there and reads "0", so the count has something to start
    // from.
    value.add_component<NumberCountUpdater>();
  } else {
    label(value, "0", 34, kValue);
  }
}

// Returns the block already hidden, and the callers fill it afterwards. Created hooks of parts put
// into a hidden object wait for its first showing, so by then the whole block is in place.
GameObject& block(Engine& e, GameObject& sub, const char* name, const std::string& heading) {
  GameObject& b = stretch(e, name, sub);
  label(ui(e, "Heading", b, {0.5f, 1}, {0.5f, 1}, {0, -80}, {520, 44}), heading, 30, kInk, false);
  b.set_active(false);
  return b;
}

// The pieces every shop item has: its buy button, its picture before and its introduction after.
GameObject& item(Engine& e, GameObject& sub, const char* name, const std::string& before, platform::SpritePtr intro,
                 const std::string& price) {
  GameObject& it = stretch(e, name, sub);
  label(ui(e, "BeforeBuyIntro", it, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -70}, {500, 44}), before, 28, kInk, false);
  GameObject& introduce = centred(e, "Introduce", it, {0, -112}, {360, 200});
  picture(introduce, std::move(intro));
  // The introduction reaches from y -212 to -12 and so covers both the prompt at -70 and the buy
  // button at -175. It stays hidden while those two are in use.
  introduce.set_active(false);
  text_button(e, "BtnGM", it, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -175}, {300, 72}, price, Look::Green, 30);
  it.set_active(false);
  return it;
}

platform::SpritePtr team_sprite(const std::string& name, int pets, Color c) {
  std::vector<platform::ArtShape> s{a::ellipse({0, 0}, {0.98f, 0.98f}, Color{c.r, c.g, c.b, 0.35f}, kWood, 0.02f)};
  for (int i = 0; i < pets; ++i) {
    // Spreads the dots evenly over a full turn: 4 pets stand at 0, 90, 180 and 270 degrees. With 7
    // the centres are about 0.24 apart, wider than a dot's 0.2, so they stay clear of each other;
    // from 9 on they would overlap.
    const float ang = 6.2831853f * static_cast<float>(i) / static_cast<float>(pets), r = 0.28f;
    const Vec2 at{r * std::cos(ang), r * std::sin(ang)};
    s.push_back(a::ellipse(at, {0.2f, 0.2f}, Color::rgb(255, 205, 70), kInk, 0.01f));
    s.push_back(a::ellipse({at.x - 0.04f, at.y + 0.03f}, {0.05f, 0.05f}, kInk));
  }
  s.push_back(a::text({0, 0}, {0.3f, 0.3f}, kInk, std::to_string(pets)));
  return a::sprite(name, {1.8f, 1.8f}, std::move(s));
}

platform::SpritePtr trophy_sprite() {
  const Color gold = Color::rgb(250, 200, 50), dark = Color::rgb(160, 110, 20);
  return a::sprite("ShopTrophy", {1.6f, 1.8f},
                   {a::polygon({{-0.3f, 0.45f}, {0.3f, 0.45f}, {0.22f, 0}, {0.06f, -0.1f}, {-0.06f, -0.1f}, {-0.22f, 0}}, gold, dark, 0.02f),
                    a::line({{-0.3f, 0.38f}, {-0.45f, 0.3f}, {-0.4f, 0.1f}, {-0.24f, 0.08f}}, dark, 0.03f),
                    a::line({{0.3f, 0.38f}, {0.45f, 0.3f}, {0.4f, 0.1f}, {0.24f, 0.08f}}, dark, 0.03f),
                    a::box({0, -0.2f}, {0.1f, 0.2f}, 0, gold, dark, 0.01f),
                    a::box({0, -0.38f}, {0.45f, 0.14f}, 0.2f, gold, dark, 0.02f)});
}

void add_shop(Engine& e, GameObject& ui_root) {
  GameObject& left = panel(e, "LeftContentBg", ui_root, {-318, -30}, {580, 540});
  title(e, left, "SHELL SHOP", -20, 34);
  // The items draw over the light behind their egg, which draws over the panel.
  GameObject& sub = stretch(e, "SubCanvas", left);
  overlay_canvas(sub, 2);
  const AnimailType pets[4] = {AnimailType::DXiang, AnimailType::BZi, AnimailType::XiaoKL, AnimailType::QEi};
  const char* names[4] = {"DXiangItem", "BZiItem", "XKLItem", "QEiItem"};
  for (int k = 0; k < 4; ++k) {
    // The number k is also the scene's item type, so pets and names must keep the order in which
    // the scene counts its items. These four prices are asked from the scene, while the items
    // further down have theirs written into the caption.
    const std::string price = "BUY " + std::to_string(BKeAwardResultScene::GetPurchaseItemNeedBKeValueByType(k));
    GameObject& it = item(e, sub, names[k], "Hatch a new pet from this egg!", PetIntroSprite(pets[k]), price);
    GameObject& animal = centred(e, "Animal", it, {0, 75}, {170, 130});
    picture(animal, PetMenuSprite(pets[k])).preserve_aspect = true;
    // The pet waits hidden on the very spot of the egg, {0, 75}, so the one can take the place of
    // the other.
    animal.set_active(false);
    egg(e, "JiDan", it, {0, 75}, 150, AnimailType::BonusAnimal, 0);
  }
  GameObject& four = item(e, sub, "Buy4AnimalsLimit", "Take 4 pets into every level!",
                          caption_sprite("FourPetsIntro", {360, 200}, "4 pets at once!", kCream, kInk), "BUY 40000");
  picture(centred(e, "Picture", four, {0, 75}, {180, 180}), team_sprite("ShopFourPets", 4, Color::rgb(120, 200, 240)));
  GameObject& seven = item(e, sub, "Buy7AnimalsLimit", "The golden team badge",
                           caption_sprite("SevenPetsIntro", {360, 200}, "Your team wears gold!", kCream, kInk), "BUY 45000");
  picture(centred(e, "Picture", seven, {0, 75}, {180, 180}), team_sprite("ShopSevenPets", 7, Color::rgb(250, 200, 50)));
  GameObject& trophy = item(e, sub, "Trophy", "The aquarium trophy, free",
                            caption_sprite("TrophyIntro", {360, 200}, "You own it all!", kCream, kInk), "TAKE IT");
  picture(centred(e, "Picture", trophy, {0, 75}, {160, 180}), trophy_sprite());
  // Starts with no text, so it shows nothing until a message is set.
  label(ui(e, "SoldOut", sub, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {500, 44}), "", 28, kInk, false);
}

// Value names such as "TxtYourScoreValue" and "TxtAwardValue" come back in several blocks. A
// lookup therefore has to start from the block it means, not from the panel, or it may land in
// another one.
void add_results(Engine& e, GameObject& ui_root) {
  GameObject& right = panel(e, "RightContentBg", ui_root, {300, -30}, {600, 540});
  title(e, right, "RESULT", -20, 34);
  GameObject& sub = stretch(e, "SubCanvas", right);

  GameObject& round = block(e, sub, "ResultFromBKePickerRound", "Shells you collected in the round");
  GameObject& shells = centred(e, "BKeValueText", round, {0, 20}, {400, 110});
  auto& big = shells.add_component<platform::RichText>();
  big.font_size = 90;
  big.bold = true;
  big.set_color(kValue);
  big.raycast_target = false;
  big.set_text("0");
  shells.add_component<NumberCountUpdater>();

  GameObject& boss = block(e, sub, "ResultFromBossLevelFinished", "You beat the boss!");
  GameObject& alive = stretch(e, "SurvivingAnimalsInfo", boss);
  value_line(e, alive, "Score", "Pets still alive", "TxtYourScoreValue", 80, false);
  value_line(e, alive, "Best", "Your best", "TxtYourBestScoreValue", 20, false);
  // "BKeInfo" is stretched over the whole block, so y -50 is measured from the same middle as the
  // 80 and 20 above and the three lines stay evenly set.
  value_line(e, stretch(e, "BKeInfo", boss), "Award", "Shell award", "TxtAwardValue", -50, true);

  GameObject& time = block(e, sub, "ResultFromTimeMDFinished", "Time is up!");
  GameObject& money = stretch(e, "LevelInfo", time);
  value_line(e, money, "Score", "Money this time", "TxtYourScoreValue", 80, false);
  value_line(e, money, "Best", "Best money", "TxtYourBestScoreValue", 20, false);
  value_line(e, stretch(e, "BKeInfo", time), "Award", "Shell award", "TxtAwardValue", -50, true);

  GameObject& challenge = block(e, sub, "ResultFromTZhanModeFinished", "Challenge complete!");
  GameObject& times = stretch(e, "LevelInfo", challenge);
  value_line(e, times, "Time", "Your time", "TxtLevelTimeValue", 80, false);
  value_line(e, times, "Best", "Best time", "TxtYourBestTimeValue", 20, false);
  value_line(e, stretch(e, "BKeInfo", challenge), "Award", "Shell award", "TxtAwardValue", -50, true);

  // Both buttons have the same place and size, so just one of them may be shown at a time;
  // CONTINUE is the one that starts visible.
  text_button(e, "BtnContinue", sub, {0.5f, 0}, {0.5f, 0}, {0, 26}, {280, 80}, "CONTINUE", Look::Go, 34);
  text_button(e, "BtnClickForStory", sub, {0.5f, 0}, {0.5f, 0}, {0, 26}, {280, 80}, "STORY", Look::Blue, 34)
      .set_active(false);
}

}  // namespace

void BonusResultSceneBuilder::build(Engine& e) {
  GameObject& canvas = open_menu_scene(e, "ResultSea");
  GameObject& titleObject = ui(e, "TitleImage", canvas, {0.5f, 1}, {0.5f, 1}, {-40, -10}, {460, 70});
  // No picture yet: the title depends on which result is shown, and the candidates are given to
  // the scene below. White leaves the chosen plate's own colours untinted.
  picture(titleObject, nullptr).set_color(Color{1, 1, 1, 1});

  GameObject& total = ui(e, "TotalBeKeValue", canvas, {1, 1}, {1, 1}, {-15, -12}, {250, 64});
  picture(total, face("ResultShellPlate", {250, 64}, Color::rgb(255, 205, 70), Color::rgb(235, 140, 30), Color::rgb(90, 50, 20)));
  GameObject& totalText = ui(e, "Text", total, {0.5f, 0.5f}, {0.5f, 0.5f}, {-25, 0}, {170, 50});
  label(totalText, "0", 32, Color::white());
  // This total is a plain Text and takes the matching updater; the amounts drawn as RichText use
  // NumberCountUpdater instead.
  totalText.add_component<UITextNumberCountUpdater>();
  text_button(e, "Button", total, {1, 0.5f}, {1, 0.5f}, {-6, 0}, {52, 52}, "+", Look::Green, 34);

  GameObject& uiRoot = stretch(e, "UI", canvas);
  // Placed by hand behind the eggs: the shop panel is centred at {-318, -30} and an egg sits 75
  // above its middle, at y 45. The rays do not hang under the panel, so moving it means moving
  // them too.
  GameObject& ray = centred(e, "ParticleSystemBehindEgg", uiRoot, {-318, 40}, {260, 260});
  picture(ray, rays_sprite("ResultRays", Color{1, 0.9f, 0.4f, 0.5f}));
  overlay_canvas(ray, 1);
  add_shop(e, uiRoot);
  add_results(e, uiRoot);

  text_button(e, "BtnReturnBack", canvas, {0, 1}, {0, 1}, {15, -12}, {200, 64}, "MENU", Look::Blue, 30);

  GameObject& dialogs = stretch(e, "DialogCanvas", canvas);
  // Order 10 puts the dialog and the store in front of the rays and the shop's items, which have
  // canvases of their own.
  overlay_canvas(dialogs, 10);
  DialogPanelBuilder::build(e, dialogs);
  StorePanelBuilder::build(e, dialogs);

  // Added after the whole tree, since the scene finds its parts by name and they must be there
  // first.
  auto& scene = canvas.add_component<BKeAwardResultScene>();
  // The title plate reads like the menu's headers: dark ink on cream.
  scene.bonusResSprite = caption_sprite("BonusResultTitle", {460, 70}, "BONUS RESULT", kCream, kInk);
  scene.timeResSprite = caption_sprite("TimeResultTitle", {460, 70}, "TIME RESULT", kCream, kInk);
  scene.tzhanResultSprite = caption_sprite("ChallengeResultTitle", {460, 70}, "CHALLENGE RESULT", kCream, kInk);
  // These four go into the dialog. Titles match its 400 by 60 slot, and details at 520 by 120 stay
  // inside the 560 by 160 one; as pictures are shown at their own size, larger ones could run over
  // the buttons.
  scene.notEnoughBKeImageSprite = caption_sprite("NotEnoughShells", {400, 60}, "NOT ENOUGH SHELLS", kCream, kInk);
  scene.keepPlayToEarnImageSprite = caption_sprite("KeepPlaying", {520, 120}, "Keep playing to earn more!", kCream, kInk);
  scene.querenGoumaiAnimalTitleImgSprite = caption_sprite("ConfirmBuyTitle", {400, 60}, "BUY IT?", kCream, kInk);
  scene.querenGoumaiAnimalDetailImgSprite =
      caption_sprite("ConfirmBuyDetail", {520, 120}, "Pay the shells for it?", kCream, kInk);
  platform::Canvas::refresh_all(e);
}

}  // namespace content
