/*
 * Builds the whole fish shop: header, seven cards in a sideways scroller, dialogs, and the scene
 * component that runs them. Each card gets every picture it might ever show, stacked in one place
 * and mostly hidden, so the shop can change its offer by switching objects on and off. Tips and
 * dialog texts are drawn as sprites here and handed to XNiFishEmporiumScene through its fields.
 * The component is added after the cards and dialogs, and its fields are filled straight after
 * that.
 */
#include "content/xni_shop_scene_builder.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/dialog_panel_builder.hpp"
#include "content/menu_widgets.hpp"
#include "content/pickup_templates.hpp"
#include "content/store_panel_builder.hpp"
#include "content/xni_fish_art.hpp"
#include "content/xni_page_header.hpp"
#include "content/xni_templates.hpp"
#include "foundation/global.hpp"
#include "foundation/material.hpp"
#include "platform/core/engine.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font_metrics.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/text_layout.hpp"
#include "virtual_aquarium/name_fish_dialog_panel.hpp"
#include "virtual_aquarium/xni_fish_emporium_scene.hpp"

namespace content {
namespace {

using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::SpritePtr;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

// Default colour for the words in tips and dialogs.
const Color kInk = Color::rgb(60, 35, 10);
const Color kCream = Color::rgb(255, 244, 214);
// The step is the card width plus a gap of 8.
constexpr float kCardWidth = 168, kCardHeight = 500, kCardStep = 176;

// A tip picture: a title over up to three short lines, each drawn to fit its width.
// The height (a fraction of the picture's) at which every line fits a box of that width (a fraction
// of the picture's), at most the height asked: the picture draws a text at its box's height and
// shrinks only a line too wide for it, so lines given this one height come out at one size.
float EvenLineHeight(const std::vector<std::string>& lines, Vec2 picture, float width, float height) {
  // Height of one line per unit of font size, needed to turn a box height into the size at which a
  // text is drawn.
  const float lineHeight = platform::FontMetrics::shared().line_height();
  float h = height;
  for (const std::string& line : lines) {
    const float ems = platform::text_width(line, 100, false) / 100;  // the line's width per unit of size
    // Drawn at height * picture.y / lineHeight, it must stay within width * picture.x (a pixel spare).
    if (ems > 0) h = std::min(h, 0.97f * width * picture.x * lineHeight / (ems * picture.y));
  }
  // The widest line decides. With no lines at all, the height asked comes back unchanged.
  return h;
}

SpritePtr Tip(const std::string& name, const std::string& title, std::vector<std::string> lines,
              Color accent = Color::rgb(40, 110, 180)) {
  // A hundredth of the 156 by 130 box that AddCard gives the tip; keep the two in step.
  const Vec2 size{1.56f, 1.3f};
  // There is room for three lines, at y = 0.08, -0.14 and -0.36; a fourth would fall below the
  // picture's edge at -0.5, so extra lines are dropped.
  if (lines.size() > 3) lines.resize(3);
  std::vector<platform::ArtShape> s{a::box({0, 0}, {1, 1}, 0.12f, Color::rgb(255, 252, 238), Color::rgb(190, 150, 90), 0.02f)};
  s.push_back(a::text({0, 0.34f}, {0.9f, 0.2f}, accent, title));
  // Worked out over the lines together and not one by one, so a long line shrinks its neighbours
  // too and the tip keeps one text size. The title is fitted separately.
  const float h = EvenLineHeight(lines, size, 0.9f, 0.15f);
  for (std::size_t i = 0; i < lines.size(); ++i)
    s.push_back(a::text({0, 0.08f - 0.22f * static_cast<float>(i)}, {0.9f, h}, kInk, lines[i]));
  return a::sprite(name, size, std::move(s));
}

// A dialog title or detail picture.
SpritePtr Words(const std::string& name, Vec2 size, std::vector<std::string> lines, Color c = kInk) {
  std::vector<platform::ArtShape> s;
  // Shares the middle 90% of the height equally among the lines. There must be at least one line,
  // since this divides by their number.
  const float h = 0.9f / static_cast<float>(lines.size());
  // Each text may use 80% of its share, which leaves space between lines. Two lines get shares of
  // 0.45, centred at 0.225 and -0.225, and ask for a height of 0.36.
  const float textHeight = EvenLineHeight(lines, size, 0.96f, h * 0.8f);
  for (std::size_t i = 0; i < lines.size(); ++i)
    s.push_back(a::text({0, 0.45f - h * (static_cast<float>(i) + 0.5f)}, {0.96f, textHeight}, c, lines[i]));
  return a::sprite(name, size, std::move(s));
}

SpritePtr SoldOutStamp() {
  // The white backing is slightly transparent (0.85), so the card still shows faintly through the
  // stamp.
  return a::sprite("SoldOutStamp", {1.5f, 0.7f},
                   {a::box({0, 0}, {0.96f, 0.9f}, 0.2f, Color{1, 1, 1, 0.85f}, Color::rgb(200, 40, 40), 0.06f),
                    a::text({0, 0}, {0.84f, 0.6f}, Color::rgb(200, 40, 40), "SOLD OUT")});
}

SpritePtr BiggerFoodPicture() {
  const SpritePtr big = ShiWuSprite(ShiWuType::biggest);
  // A copy of the pellet's shapes, so the scaling below leaves the pellet in the tank as it is. A
  // sprite without art would leave just the arrow.
  std::vector<platform::ArtShape> s = big->art ? big->art->shapes : std::vector<platform::ArtShape>{};
  for (auto& shape : s) {
    // Shrinks the pellet to 60% and moves it left: a centre at x = 0.5 lands on 0.15, which is
    // where the arrow begins.
    shape.center = {shape.center.x * 0.6f - 0.15f, shape.center.y * 0.6f};
    shape.size = shape.size * 0.6f;
  }
  s.push_back(a::polygon({{0.15f, -0.05f}, {0.35f, -0.05f}, {0.35f, -0.2f}, {0.5f, 0.05f}, {0.35f, 0.3f}, {0.35f, 0.15f},
                          {0.15f, 0.15f}},
                         Color::rgb(90, 190, 90), Color::rgb(30, 90, 30), 0.02f));
  return a::sprite("BiggerFoodForMenu", {1.2f, 0.8f}, std::move(s));
}

// Colours the image on the card and not the sprite, because the same sprite may be shown on
// several cards. A colour without a material leaves the image as it was.
void WearColour(platform::Image& image, ZJFishColorType colour) {
  if (const Material* m = Global::GetColorMatericalByType(colour)) {
    image.hue_shift = m->hue_shift;
    image.set_color(m->tint);
  }
}

GameObject& Picture(Engine& e, GameObject& card, const char* name, SpritePtr pic, bool active = false) {
  // Every picture of a card gets this same spot near the top, so no more than one of them should
  // be active at a time.
  GameObject& go = ui(e, name, card, {0.5f, 1}, {0.5f, 0.5f}, {0, -82}, {148, 108});
  picture(go, std::move(pic)).preserve_aspect = true;
  // Hidden unless the caller asks otherwise; the cards whose offer changes start with no picture
  // showing.
  go.set_active(active);
  return go;
}

// name serves both as the card object's name and as the ending of its face's name, so it has to be
// unique among the cards.
struct Card {
  const char* name;
  Color top, bottom;
};

GameObject& AddCard(Engine& e, GameObject& content, int index, const Card& c, const std::string& price, SpritePtr tip) {
  // index sets the place from the left: card 0 starts at x = 8 and card 6 at 1064, ending at 1232.
  GameObject& card = ui(e, c.name, content, {0, 0.5f}, {0, 0.5f}, {8 + kCardStep * static_cast<float>(index), 0},
                        {kCardWidth, kCardHeight});
  picture(card, face(std::string("ShopCard") + c.name, {kCardWidth, kCardHeight}, c.top, c.bottom, Color::rgb(110, 70, 30)));
  // The tip picture at its own size; the shop sets the changing slots' own.
  GameObject& intro = ui(e, "ImgIntro", card, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {156, 130});
  picture(intro, tip).set_native_size();
  // Cards E, F and Update pass no tip, so theirs stays hidden until the shop supplies one.
  intro.set_active(tip != nullptr);
  GameObject& buy = button(e, "BtnBuy", card, {0.5f, 0}, {0.5f, 0}, {0, 14}, {150, 62},
                           face("ShopBuyFace", {150, 62}, Color::rgb(130, 220, 110), Color::rgb(50, 150, 60), Color::rgb(20, 80, 30)));
  picture(ui(e, "Shell", buy, {0, 0.5f}, {0.5f, 0.5f}, {24, 0}, {32, 32}), shell_icon());
  // An empty price leaves the label blank for the shop to fill in; A and B are given theirs when
  // built.
  GameObject& money = ui(e, "money", buy, {0.5f, 0.5f}, {0.5f, 0.5f}, {14, 0}, {104, 40});
  label(money, price, 26, Color::white());
  // Lies across the upper part of the tip: the stamp covers 5 to 75 above the card's middle, while
  // the tip reaches up to 55.
  GameObject& sold = centred(e, "soldout", card, {0, 40}, {150, 70});
  picture(sold, SoldOutStamp());
  sold.set_active(false);
  return card;
}

void AddNameDialog(Engine& e, GameObject& dialogs) {
  GameObject& panel = stretch(e, "NameFishDialogPanel", dialogs);
  // Switched off before anything is put inside, so the dialog is never up when the shop opens.
  panel.set_active(false);
  // Covers the whole dialog layer with half-transparent black and carries the Button tag, like the
  // other backgrounds meant to catch presses.
  GameObject& back = stretch(e, "Backdrop", panel);
  back.set_tag("Button");
  back.add_component<platform::Image>().set_color(Color{0, 0, 0, 0.55f});
  GameObject& bg = centred(e, "bg", panel, {0, 0}, {560, 340});
  picture(bg, face("NameFishPanelFace", {560, 340}, kCream, Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)), true);
  label(ui(e, "Title", bg, {0.5f, 1}, {0.5f, 1}, {0, -18}, {480, 50}), "NAME YOUR FISH", 34, kInk);
  GameObject& sub = ui(e, "SubTitle", bg, {0.5f, 1}, {0.5f, 1}, {0, -66}, {480, 32});
  // The 16 is typed into the text, while the field below takes its limit from kMaxNameCharacters;
  // change them together.
  label(sub, "Up to 16 letters, without | @ *", 22, Color::rgb(120, 90, 60), false);
  name_field(e, bg, {0, 10}, {440, 66}, "Type a name", 30, NameFishDialogPanel::kMaxNameCharacters);
  GameObject& err = ui(e, "ErrorImg", bg, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -46}, {440, 34});
  // The message is a picture, so showing the error is a matter of switching this object on. Its
  // 4.4 by 0.34 matches the 440 by 34 box.
  picture(err, Words("NameFishError", {4.4f, 0.34f}, {"Please type a name for your fish."}, Color::rgb(200, 40, 40)));
  err.set_active(false);
  const SpritePtr ok = face("OkFace", {170, 64}, Color::rgb(120, 210, 110), Color::rgb(50, 150, 60), Color::rgb(20, 80, 30));
  const SpritePtr grey = face("GreyFace", {170, 64}, Color::rgb(230, 230, 230), Color::rgb(170, 170, 175), Color::rgb(80, 80, 90));
  caption(e, button(e, "BtnCancel", bg, {0.5f, 0}, {0.5f, 0}, {-110, 22}, {170, 64}, grey), "CANCEL", 28, kInk);
  caption(e, button(e, "BtnOK", bg, {0.5f, 0}, {0.5f, 0}, {110, 22}, {170, 64}, ok), "OK", 30, Color::white());
  // Added once the field, the error and both buttons exist.
  panel.add_component<NameFishDialogPanel>();
}

}  // namespace

void XNiShopSceneBuilder::build(Engine& e) {
  // Everything below hangs from this canvas, and the scene component ends up on it too.
  GameObject& canvasObject = open_menu_scene(e, "ShopSea");

  xni_page::title(e, canvasObject, "FISH SHOP");
  xni_page::back_button(e, canvasObject);
  GameObject& shells = xni_page::shells_plate(e, canvasObject, "BeKeValueBg", 260);
  // A placeholder "0" until the real number of shells is written in.
  label(ui(e, "Text", shells, {0.5f, 0.5f}, {0.5f, 0.5f}, {-4, 0}, {130, 44}), "0", 30, Color::white());
  GameObject& add = button(e, "Button", shells, {1, 0.5f}, {1, 0.5f}, {-8, 0}, {48, 48},
                           face("ShopAddFace", {48, 48}, Color::rgb(130, 220, 110), Color::rgb(50, 150, 60), Color::rgb(20, 80, 30)));
  caption(e, add, "+", 34, Color::white());

  GameObject& scroll = ui(e, "ScrollView", canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1248, 520});
  // Wide enough for seven cards: 176 * 7 + 8 = 1240, just under the 1248 of the view. An eighth
  // card needs a larger factor here, or it would stick out of the content.
  GameObject& content = ui(e, "Content", scroll, {0, 0.5f}, {0, 0.5f}, {0, 0}, {kCardStep * 7 + 8, 520});
  auto& sv = scroll.add_component<platform::ScrollRect>();
  sv.horizontal = true;
  sv.vertical = false;
  // The scroller moves this rectangle, so the cards have to be children of Content and not of
  // ScrollView.
  sv.content = content.get_component<platform::RectTransform>();

  const Color sea = Color::rgb(200, 235, 255), seaDeep = Color::rgb(120, 190, 240);
  // Listed from left to right; the position in this list is also the index passed to AddCard.
  const Card cards[] = {{"A", sea, seaDeep}, {"B", sea, seaDeep},
                        {"C", Color::rgb(220, 255, 210), Color::rgb(140, 215, 130)},
                        {"D", Color::rgb(220, 255, 210), Color::rgb(140, 215, 130)},
                        {"E", Color::rgb(255, 236, 200), Color::rgb(240, 190, 120)},
                        {"F", Color::rgb(250, 215, 255), Color::rgb(205, 150, 235)},
                        {"Update", Color::rgb(255, 250, 190), Color::rgb(240, 205, 90)}};
  using K = XNiFishType;
  // Tips A to D are kept in variables because each is used twice, on its card now and in the
  // scene's fields at the end.
  const SpritePtr tipA = Tip("TipSlotA", "LITTLE FISH", {"Eats the food", "you drop.", "Drops shells."});
  const SpritePtr tipB = Tip("TipSlotB", "SMALL PIRANHA", {"Hunts little fish", "from the feed panel."});
  const SpritePtr tipC = Tip("TipSlotC", "COLOURED FISH", {"A little fish in", "a colour of today.", "Stays at its biggest."});
  const SpritePtr tipD = Tip("TipSlotD", "COLOURED PIRANHA", {"A small piranha in", "a colour of today."});
  GameObject& slotA = AddCard(e, content, 0, cards[0], "25", tipA);
  // The pictures of A to D are active from the start, since these cards always show the same kind
  // of fish.
  Picture(e, slotA, "WuPin", XNiFishArt::MenuSprite(K::LitterZJFish), true);
  GameObject& slotB = AddCard(e, content, 1, cards[1], "100", tipB);
  Picture(e, slotB, "WuPin", XNiFishArt::MenuSprite(K::XiaoSRY), true);
  // C and D look like A and B at first: same sprites, but no price yet and no colour applied here.
  GameObject& slotC = AddCard(e, content, 2, cards[2], "", tipC);
  Picture(e, slotC, "WuPin", XNiFishArt::MenuSprite(K::LitterZJFish), true);
  GameObject& slotD = AddCard(e, content, 3, cards[3], "", tipD);
  Picture(e, slotD, "WuPin", XNiFishArt::MenuSprite(K::XiaoSRY), true);
  GameObject& slotE = AddCard(e, content, 4, cards[4], "", nullptr);
  GameObject& slotF = AddCard(e, content, 5, cards[5], "", nullptr);
  GameObject& slotU = AddCard(e, content, 6, cards[6], "", nullptr);

  struct Child { const char* name; K kind; };
  // Card E's possible fish, one hidden picture each. The names are what the pictures can be found
  // by, and two bone fish are among them.
  const Child eKinds[] = {{"FourLeggedFishForMenu", K::FourLegged}, {"TwoTongsFishForMenu", K::TwoTongs},
                          {"BigHeadFishForMenu", K::BigHead},       {"LitterFishMomForMenu", K::LitterZJFishMM},
                          {"BigSRYForMenu", K::DaSRY},              {"GuTouYuanFishForMenu", K::GuTouYuanFish},
                          {"GuTouJianFishForMenu", K::GuTouJianFish}, {"WiffleBallYuForMenu", K::WiffleBallYu},
                          {"XiaoAlienBlueFishForMenu", K::XiaoBlueAlienFish}};
  for (const Child& c : eKinds) Picture(e, slotE, c.name, XNiFishArt::MenuSprite(c.kind));
  // Fish that can stand on both F and Update. Their sprites come from MenuSprite's cache, so the
  // second card draws nothing new.
  const Child fKinds[] = {{"LittleZJFish", K::LitterZJFish},
                          {"XiaoSRY", K::XiaoSRY},
                          {"TwoTongsFishForMenu", K::TwoTongs},
                          {"BigHeadFishForMenu", K::BigHead},
                          {"FourLeggedFishForMenu", K::FourLegged},
                          {"LitterFishMomForMenu", K::LitterZJFishMM},
                          {"BigSRYForMenu", K::DaSRY},
                          {"PreNamePelllarVForMenu", K::PreNamePelllarV},
                          {"PreNameTessaalyForMenu", K::PreNameTessaaly},
                          {"PreNameMooorvantForMenu", K::PreNameMooorvant},
                          {"PreNameGraaavoForMenu", K::PreNameGraaavo},
                          {"PreNameHollinnForMenu", K::PreNameHollinn}};
  for (GameObject* slot : {&slotF, &slotU})
    for (const Child& c : fKinds) {
      // The picture is kept in a variable so that its image can be coloured; kinds whose colour is
      // None keep the sprite's own look.
      GameObject& pic = Picture(e, *slot, c.name, XNiFishArt::MenuSprite(c.kind));
      // The pre-named fish wear their own colours.
      if (ZJFishColorType colour = XNiFishEmporiumData::GetFPositionFishColorType(c.kind); colour != ZJFishColorType::None)
        WearColour(*pic.get_component<platform::Image>(), colour);
    }
  // Kinds that Update can show and F cannot.
  for (const Child& c : {Child{"GuTouJianFishForMenu", K::GuTouJianFish}, Child{"GuTouYuanFishForMenu", K::GuTouYuanFish},
                         Child{"WiffleBallYuForMenu", K::WiffleBallYu}, Child{"XiaoAlienBlueFishForMenu", K::XiaoBlueAlienFish}})
    Picture(e, slotU, c.name, XNiFishArt::MenuSprite(c.kind));
  // A layer as large as the card, so Picture puts these four in the same spot as the fish. Each
  // starts hidden while the layer itself is active.
  GameObject& items = stretch(e, "UpdateItems", slotU);
  Picture(e, items, "PPQ", PPQiSprite());
  Picture(e, items, "AlienCSM", AlienCSMSprite());
  Picture(e, items, "BiggestShiWu", BiggerFoodPicture());
  Picture(e, items, "BigHeadFishPreNameCoookie", XNiFishArt::MenuSprite(K::PreNameCookie));

  // Created after the scroller, and the dialogs share it as their parent.
  GameObject& dialogs = stretch(e, "DialogCanvas", canvasObject);
  DialogPanelBuilder::build(e, dialogs);
  AddNameDialog(e, dialogs);
  StorePanelBuilder::build(e, dialogs);

  // The fields below are set after add_component returns, so nothing that runs while the component
  // is being created may count on them.
  auto& shop = canvasObject.add_component<XNiFishEmporiumScene>();
  shop.aPositionTip = tipA;
  shop.bPositionTip = tipB;
  shop.cPositionTip = tipC;
  shop.dPositionTip = tipD;
  // Tips for what card E can offer. The two bone fish have a single tip between them.
  shop.ePositionFourLeggedTip = Tip("TipFourLegged", "FOUR-LEGGED FISH", {"Walks the floor", "and eats stars."});
  shop.ePositionTwoTongsTip = Tip("TipTwoTongs", "TWO-TONGS FISH", {"Jumps at little", "fish above it."});
  shop.ePositionZJBigHeadTip = Tip("TipBigHead", "BIG-HEAD FISH", {"Eats golden bugs", "from the feed panel."});
  shop.ePositionZJFishMMTip = Tip("TipFishMom", "FISH MOTHER", {"Grows and has", "babies; the first", "takes her name."});
  shop.ePositionZJDaSRYTip = Tip("TipBigSRY", "BIG PIRANHA", {"Hunts small", "piranhas. Drops", "bags of shells."});
  shop.ePositionGuTouFishTip = Tip("TipGuTou", "BONE FISH", {"Hunts little fish.", "Never grows."});
  shop.ePositionWiffleBallYuTip = Tip("TipWiffle", "BALL FISH", {"Eats exotic food", "and grows into", "bigger balls."});
  shop.ePositionXiaoAlienBlueFishTip = Tip("TipBlueAlien", "BLUE ALIEN FISH", {"Hunts piranhas and", "grows huge."});
  const Color gold = Color::rgb(190, 110, 20);
  // Tips for the pre-named fish, told apart by their gold titles.
  shop.fPositionPreNameGraaavoTip = Tip("TipGravo", "GRAVO", {"A famous hunter", "of big piranhas."}, gold);
  shop.fPositionPreNameMoooorvantTip = Tip("TipMorvant", "MORVANT", {"A singing piranha."}, gold);
  shop.fPositionPreNamePeeellarVTip = Tip("TipPellar", "PELLAR V", {"A rainbow piranha", "mad about pizza."}, gold);
  shop.fPositionPreNameTeeessaalyTip = Tip("TipTessaly", "TESSALY", {"A singing", "big piranha."}, gold);
  shop.fPositionPreNameHoollinTip = Tip("TipHollin", "HOLLIN", {"Grows up in", "two meals."}, gold);
  const Color violet = Color::rgb(130, 60, 190);
  // These describe a trait and not a kind of fish; violet titles set them apart.
  shop.fPositionMusicPropertyTip = Tip("TipMusical", "MUSICAL", {"Sings a tune", "every fifth meal."}, violet);
  shop.fPositionSpeedPropertyTip = Tip("TipSpeedy", "SPEEDY", {"Darts round", "the tank."}, violet);
  shop.fPositionSwimBackwardsPropertyTip = Tip("TipBackward", "BACKWARD", {"Swims tail first."}, violet);
  shop.fPositionMeatLikePropertyTip = Tip("TipMeatLike", "MEAT LOVER", {"Eats other fish."}, violet);
  shop.fPositionExoticFoodPropertyTip = Tip("TipExotic", "EXOTIC FOOD", {"Eats pizza, drumsticks", "or greens only."}, violet);
  const Color red = Color::rgb(190, 60, 40);
  // Tips for the Update card, in red. The 20 is part of the drawn text and does not follow the
  // tank's real limit.
  shop.updatePositionPPQTip = Tip("TipPPQ", "BUBBLE MACHINE", {"Bubbles in the tank.", "Room for 20 fish."}, red);
  shop.updatePositionAlienCSMTip = Tip("TipCSM", "ALIEN PORTAL", {"Aliens come out.", "Fight them off!"}, red);
  shop.updatePositionLargeShiWuTip = Tip("TipLargeShiWu", "BIGGER FOOD", {"Taps drop the", "biggest pellets."}, red);
  // Its first line is the longest, so it sets the size of all three.
  shop.updatePositionCoookieTip = Tip("TipCookie", "COOKIE", {"A big-head fish that", "drops food after", "each meal."}, red);
  // From here on come the dialog pictures. Their numbers (10, 20 and 20000) are drawn words, so a
  // change to the limits or prices has to be repeated here by hand.
  shop.aquariumFullTitleImg = Words("AquariumFullTitle", {4, 0.6f}, {"YOUR TANK IS FULL"});
  shop.aquariumFullAndTipPPQ = Words("AquariumFullDetail", {5.4f, 1.4f},
                                     {"The tank holds 10 fish.", "Buy the bubble machine", "to keep 20."});
  shop.notEnoughBkeTitleImg = Words("NotEnoughBKeTitle", {4, 0.6f}, {"NOT ENOUGH SHELLS"});
  // Details are 5.4 wide and 1.2 high for two lines, 1.4 for three. A line may then be up to 0.36
  // * 1.2 = 0.43 high in the first case and 0.24 * 1.4 = 0.34 in the second, less if it is too
  // wide.
  shop.notEnoughBKeToGMFishDetialImg = Words("NotEnoughBKeDetail", {5.4f, 1.2f},
                                             {"You need more shells.", "Get shells with the + button."});
  shop.confirmPurchaseImg = Words("ConfirmPurchaseTitle", {4, 0.6f}, {"BUY IT?"});
  // Each thing sold for 20000 has its own question, so the shop must pick the picture that matches
  // the offer.
  shop.areSureToBuyPPQImg = Words("SureToBuyPPQ", {5.4f, 1.2f}, {"Buy the bubble machine", "for 20000 shells?"});
  shop.areSureToBuyAlienCSMImg = Words("SureToBuyCSM", {5.4f, 1.4f},
                                       {"Buy the alien portal", "for 20000 shells?", "Aliens will come out of it!"});
  shop.areSureToUpdateFishShiWuImg = Words("SureToUpdateShiWu", {5.4f, 1.2f}, {"Buy bigger food", "for 20000 shells?"});
}

}  // namespace content
