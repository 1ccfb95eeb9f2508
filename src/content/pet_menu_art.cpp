/*
 * Builds the pictures and templates that stand for the pets in the menus, from one table of names,
 * texts and colours indexed by pet number. PetMenuSprite is the common source: it takes the drawn
 * picture from PetSprite and falls back to a plain creature tinted with the table's colour. The
 * menu templates and the introduction cards both go through it, so a pet without a drawing still
 * gets a tile and a card. The boss has its own head here and no card. FillPetMenuTemplates stores
 * the templates in the asset manager in pet number order.
 */
#include "content/pet_menu_art.hpp"

#include <algorithm>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/pet_art.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"

namespace content {
namespace {

using namespace art;

// The description is split into two lines by hand, because the card draws each as a text shape of
// its own.
struct PetInfo {
  const char* name;
  const char* line1;
  const char* line2;
  Color colour;
};

// By pet number; 20 is the boss, 25 the bonus egg.
const PetInfo kPets[26] = {
    {"Snail", "Crawls the floor and", "picks up your coins.", Color::rgb(230, 150, 60)},
    {"Oyster", "Opens now and then:", "tap it for a pearl.", Color::rgb(180, 160, 210)},
    {"Swordfish", "Charges at aliens", "and stabs them.", Color::rgb(90, 160, 230)},
    {"Fish Mother", "Gives birth to", "a little fish.", Color::rgb(250, 140, 170)},
    {"Sea Horse", "Spits food to", "hungry fish.", Color::rgb(250, 200, 70)},
    {"Jellyfish", "Drifts to coins", "and collects them.", Color::rgb(230, 130, 220)},
    {"Fish Bone", "Drops a gold coin", "every few seconds.", Color::rgb(235, 235, 220)},
    {"Crab", "Pinches aliens", "from the floor.", Color::rgb(230, 80, 60)},
    {"Beauty Fish", "Sings, and every fish", "drops coins.", Color::rgb(255, 120, 190)},
    {"Whale", "Hides little fish", "in its mouth.", Color::rgb(80, 120, 200)},
    {"Tortoise", "Coins fall slowly", "while it swims.", Color::rgb(110, 170, 90)},
    {"Windup Shark", "Drops black bombs", "worth money.", Color::rgb(150, 150, 170)},
    {"Lamp Fish", "Leads the fish", "away from aliens.", Color::rgb(255, 230, 90)},
    {"White Dolphin", "Shows hunger, health", "and the shop.", Color::rgb(230, 240, 250)},
    {"Conch", "Lifts fish off", "the floor.", Color::rgb(240, 180, 140)},
    {"Flatfish", "Flips coins back up", "from the floor.", Color::rgb(200, 170, 120)},
    {"Flash Fish", "Charge it with taps", "for diamonds.", Color::rgb(120, 240, 255)},
    {"Red Shark", "Bites aliens hard;", "eats a little fish.", Color::rgb(220, 50, 60)},
    {"Revive Fish", "Brings dead fish", "back to life.", Color::rgb(120, 230, 150)},
    {"Tadpole", "Double tap: it turns", "into any pet.", Color::rgb(90, 90, 110)},
    {"", "", "", Color::rgb(150, 60, 160)},
    {"Elephant Fish", "Eats pellets and", "gives stars.", Color::rgb(160, 170, 200)},
    {"Sneezer", "Sneezes aliens away.", "", Color::rgb(255, 200, 150)},
    {"Ball Koala", "Throws balls", "at aliens.", Color::rgb(180, 140, 110)},
    {"Boxing Penguin", "Tap it to punch", "aliens away.", Color::rgb(60, 70, 90)},
    {"", "", "", Color::rgb(250, 240, 220)},
};

const Color kInk = Color::rgb(40, 30, 30);

// A number outside 0 to 25 gets row 25, whose texts are empty, so callers never index past the
// table.
const PetInfo& Info(AnimailType type) {
  const int n = static_cast<int>(type);
  return kPets[n >= 0 && n <= 25 ? n : 25];
}

// A round sea creature with fins and a big eye, facing left like every pet picture.
platform::SpritePtr PlainCreature(AnimailType type) {
  const Color c = Info(type).colour;
  // Tail and fin take the body colour moved 35% towards black, so a pet needs only one colour in
  // the table.
  const Color dark = Color::lerp(c, Color::black(), 0.35f);
  return sprite("AnimalMenu" + std::to_string(static_cast<int>(type)), {0.8f, 0.6f},
                {polygon({{0.3f, 0}, {0.5f, 0.3f}, {0.5f, -0.3f}}, dark, kInk, 0.02f),
                 ellipse({-0.05f, 0}, {0.75f, 0.8f}, c, kInk, 0.025f),
                 polygon({{-0.05f, 0.3f}, {0.15f, 0.5f}, {0.2f, 0.25f}}, dark),
                 ellipse({-0.22f, 0.12f}, {0.16f, 0.2f}, Color::white(), kInk, 0.02f),
                 ellipse({-0.25f, 0.12f}, {0.07f, 0.09f}, kInk),
                 line({{-0.35f, -0.15f}, {-0.22f, -0.2f}}, kInk, 0.025f)});
}

// The boss as the menus show it: a purple horned head.
platform::SpritePtr BossMenuSprite() {
  const Color c = Color::rgb(150, 60, 160);
  return sprite("bossForMenu", {1.0f, 0.9f},
                {polygon({{-0.35f, 0.2f}, {-0.45f, 0.5f}, {-0.15f, 0.3f}}, Color::rgb(240, 230, 200), kInk, 0.02f),
                 polygon({{0.35f, 0.2f}, {0.45f, 0.5f}, {0.15f, 0.3f}}, Color::rgb(240, 230, 200), kInk, 0.02f),
                 ellipse({0, -0.05f}, {0.9f, 0.85f}, c, kInk, 0.03f),
                 ellipse({-0.18f, 0.08f}, {0.2f, 0.16f}, Color::rgb(255, 230, 60), kInk, 0.02f),
                 ellipse({0.18f, 0.08f}, {0.2f, 0.16f}, Color::rgb(255, 230, 60), kInk, 0.02f),
                 polygon({{-0.25f, -0.2f}, {0.25f, -0.2f}, {0.15f, -0.35f}, {-0.15f, -0.35f}}, kInk)});
}

platform::GameTemplate MenuTemplate(AnimailType type) {
  platform::SpritePtr pic = type == AnimailType::BOSS ? BossMenuSprite() : PetMenuSprite(type);
  const std::string name = type == AnimailType::KDou   ? "kdouForMenu"
                           : type == AnimailType::BOSS ? "bossForMenu"
                                                       : "AnimalForMenu" + std::to_string(static_cast<int>(type));
  // The picture is fetched once and captured, so the objects made from one template share it.
  return {name, [pic](platform::GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = pic;
            sr.sorting_layer = "GUI";
          }};
}

// A card of 360 x 200 canvas units: picture on the left, name and two lines on the right.
platform::SpritePtr Card(const std::string& spriteName, AnimailType type, const std::string& extra) {
  const PetInfo& info = Info(type);
  std::vector<ArtShape> s{with_gradient(box({0, 0}, {1, 1}, 0.12f, Color::rgb(255, 244, 214), Color::rgb(120, 70, 30), 0.02f),
                                        Color::rgb(240, 220, 175)),
                          ellipse({-0.3f, 0.02f}, {0.34f, 0.6f}, Color::rgb(120, 200, 240), Color::rgb(40, 130, 220), 0.01f)};
  // A picture that carries no shapes leaves the round window empty; the texts are drawn all the
  // same.
  if (platform::SpritePtr pic = PetMenuSprite(type); pic && pic->art) {
    // The pet's own shapes, shrunk into the round window on the left.
    const float k = 0.3f / std::max(pic->size.x, pic->size.y);
    // Each shape is taken by value: placing it on the card must not move it in the pet's own
    // picture.
    for (ArtShape a : pic->art->shapes) {
      // Shape coordinates are fractions of their sprite, so they are scaled to the picture's size
      // and then to the card's. The 1.8 is the card's width of 3.6 over its height of 2.0. A 0.8 x
      // 0.6 picture gives k = 0.375 and fills 0.3 of the width and 0.405 of the height, which is
      // 1.08 x 0.81 units: still 4 to 3.
      auto place = [&](Vec2 p) { return Vec2{-0.3f + p.x * pic->size.x * k, 0.02f + p.y * pic->size.y * k * 1.8f}; };
      a.center = place(a.center);
      a.size = {a.size.x * pic->size.x * k, a.size.y * pic->size.y * k * 1.8f};
      for (Vec2& p : a.points) p = place(p);
      // Outlines shrink by the height factor alone: 0.025 on that 0.6 high picture becomes about
      // 0.01.
      a.outline_width *= pic->size.y * k * 1.8f;
      s.push_back(a);
    }
  }
  s.push_back(text({0.18f, 0.28f}, {0.56f, 0.2f}, Color::rgb(150, 60, 20), info.name));
  s.push_back(text({0.18f, 0.02f}, {0.58f, 0.13f}, kInk, info.line1));
  s.push_back(text({0.18f, -0.16f}, {0.58f, 0.13f}, kInk, info.line2));
  // An empty extra text adds no shape, so the ordinary cards leave this space free.
  if (!extra.empty()) s.push_back(text({0.18f, -0.36f}, {0.58f, 0.14f}, Color::rgb(30, 120, 200), extra));
  return sprite(spriteName, {3.6f, 2.0f}, std::move(s));
}

}  // namespace

platform::SpritePtr PetMenuSprite(AnimailType type) {
  if (platform::SpritePtr s = PetSprite(type)) return s;
  return PlainCreature(type);
}

std::string PetDisplayName(AnimailType type) { return Info(type).name; }

void FillPetMenuTemplates(AssetManager& am) {
  // Emptied first, so that a second call rebuilds the list instead of doubling it.
  am.animalMenuTemplates.clear();
  // The boss keeps its place in this list, so an index here equals the pet number.
  for (int i = 0; i <= 24; ++i) am.animalMenuTemplates.push_back(MenuTemplate(static_cast<AnimailType>(i)));
}

// Null for the boss and for numbers outside 0 to 24, so a caller must check the result before
// using it.
platform::SpritePtr PetIntroSprite(AnimailType type) {
  const int n = static_cast<int>(type);
  if (n < 0 || n > 24 || type == AnimailType::BOSS) return nullptr;
  return Card("PetIntro" + std::to_string(n), type, "");
}

platform::SpritePtr KDouIntroWithAwardSprite() { return Card("kdouIntroWithBKeAward", AnimailType::KDou, "+5000 shells!"); }

// The text comes from the table, so the boss and the bonus egg would get a plate with no name on
// it.
platform::SpritePtr PetNameSprite(AnimailType type) {
  return sprite("PetName" + std::to_string(static_cast<int>(type)), {1.3f, 0.28f},
                {box({0, 0}, {1, 1}, 0.4f, Color::rgb(40, 90, 150), Color::rgb(20, 50, 90), 0.04f),
                 text({0, 0}, {0.9f, 0.7f}, Color::white(), Info(type).name)});
}

}  // namespace content
