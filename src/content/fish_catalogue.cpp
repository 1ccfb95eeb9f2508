/*
 * Draws the swimming fish from a table of looks and turns each kind into sprites and an object
 * template, which are then listed in the asset manager's catalogue. Sprites, templates and the one
 * animator controller are made on first request and kept in function-local statics, so later
 * requests share them. A built fish gets its live sprite, mouth trigger, animator and name label.
 * From then on the animator's clips change its sprite and tint through the fish's own type and
 * colour.
 */
#include "content/fish_catalogue.hpp"

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

#include <array>
#include <string>

#include "content/art_shapes.hpp"
#include "content/collision_layers.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/zj_fish.hpp"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorTransition;
using platform::ArtShape;
using platform::Color;
using platform::SpriteArt;
using platform::Vec2;

namespace content {
namespace {

using art::ellipse;
using art::line;
using art::polygon;

// How each kind looks: size in world units, body and fin colours, and what sets it apart.
struct FishLook {
  // Goes into both generated names: "Little" gives the sprites "ZCLittleFish" and "DeadLittleFish"
  // and the template "LittleZJFish".
  const char* name;
  // Also scales the mouth trigger and the height of the name label, so changing it changes how the
  // fish collides as well as how it looks.
  Vec2 size;
  // Table rows are filled by position, so the flags below must keep their order; a new field
  // belongs at the end or every row needs checking.
  Color body, belly, fin;
  // Besides adding the crown, this lowers and flattens the body to make room for it.
  bool crown = false;
  bool teeth = false;
  bool star = false;
  bool bow = false;  // the mothers wear a bow
  // Widens the whole body ellipse rather than a separate head, up to a cap set in DrawFish.
  float headScale = 1;
};

// Rows are looked up by casting ZJFishType to an index, so they must stand in the order of the
// enum's values, which is not the order of the catalogue lists. A new kind needs its row here and
// larger caches in FishSprite and FishTemplate.
const std::array<FishLook, 11>& Looks() {
  static const std::array<FishLook, 11> looks{{
      {"Little", {0.55f, 0.40f}, Color::rgb(120, 200, 90), Color::rgb(200, 240, 160), Color::rgb(70, 150, 60)},
      {"Medium", {0.80f, 0.58f}, Color::rgb(240, 170, 40), Color::rgb(255, 225, 140), Color::rgb(200, 120, 20)},
      {"biggest", {1.10f, 0.80f}, Color::rgb(230, 80, 60), Color::rgb(255, 180, 150), Color::rgb(170, 40, 40)},
      {"Crown", {1.15f, 0.95f}, Color::rgb(150, 90, 220), Color::rgb(220, 190, 255), Color::rgb(100, 50, 170), true},
      {"XXFish", {1.05f, 0.80f}, Color::rgb(250, 230, 70), Color::rgb(255, 250, 190), Color::rgb(240, 160, 30), false,
       false, true},
      {"XiaoSRY", {0.70f, 0.48f}, Color::rgb(90, 110, 140), Color::rgb(220, 80, 70), Color::rgb(60, 70, 100), false,
       true},
      {"BigHead", {0.95f, 0.82f}, Color::rgb(60, 170, 190), Color::rgb(190, 240, 240), Color::rgb(30, 110, 140), false,
       false, false, false, 1.4f},
      {"LittleFishMom", {0.60f, 0.44f}, Color::rgb(250, 140, 190), Color::rgb(255, 210, 230), Color::rgb(210, 90, 150),
       false, false, false, true},
      {"MediumFishMom", {0.85f, 0.62f}, Color::rgb(240, 110, 170), Color::rgb(255, 200, 225), Color::rgb(190, 70, 130),
       false, false, false, true},
      {"BiggestFishMom", {1.12f, 0.82f}, Color::rgb(220, 80, 150), Color::rgb(255, 185, 215), Color::rgb(170, 40, 110),
       false, false, false, true},
      {"BigSRY", {1.45f, 0.92f}, Color::rgb(60, 70, 95), Color::rgb(200, 50, 50), Color::rgb(35, 40, 60), false, true},
  }};
  return looks;
}

// Averages the channels and squeezes the result into 0.1 to 0.9, so white becomes 0.9 and black
// 0.1 and a dead fish still stands out from its dark outline. Alpha is kept.
Color Grey(Color c) {
  float g = (c.r + c.g + c.b) / 3 * 0.8f + 0.1f;
  return {g, g, g, c.a};
}




// The fish faces left: head and eye on the left, tail on the right. A dead fish is grey, lies
// belly up and has crossed eyes.
std::shared_ptr<SpriteArt> DrawFish(const FishLook& l, bool dead) {
  // Shapes are laid out in a box from -0.5 to 0.5 on each axis, with the sprite's size giving the
  // real proportions. They are added from back to front, so moving a push_back changes what covers
  // what.
  auto art = std::make_shared<SpriteArt>();
  float flipY = dead ? -1.f : 1.f;
  // Turns the fish belly up by negating y only, so it still faces left. A point that should turn
  // over with a dead fish has to go through here.
  auto P = [flipY](float x, float y) { return Vec2{x, y * flipY}; };
  Color body = dead ? Grey(l.body) : l.body, belly = dead ? Grey(l.belly) : l.belly, fin = dead ? Grey(l.fin) : l.fin;
  Color ink = Color::rgb(30, 30, 40);
  // For a crowned fish the body is 0.62 high around y -0.08, so its top is at 0.23, just under the
  // crown's base at 0.24.
  float bodyTop = l.crown ? 0.30f : 0.40f;  // room for the crown
  float bodyH = l.crown ? 0.62f : 0.72f;
  float cy = l.crown ? -0.08f : 0.f;
  // Tail and fins behind the body.
  art->shapes.push_back(polygon({P(0.22f, cy), P(0.5f, cy + 0.28f), P(0.42f, cy), P(0.5f, cy - 0.28f)}, fin, ink, 0.02f));
  art->shapes.push_back(polygon({P(-0.12f, cy + bodyTop - 0.08f), P(0.05f, cy + bodyTop + 0.08f), P(0.18f, cy + bodyTop - 0.12f)},
                                fin, ink, 0.02f));
  art->shapes.push_back(polygon({P(-0.02f, cy - bodyTop + 0.1f), P(0.1f, cy - bodyTop - 0.04f), P(0.14f, cy - bodyTop + 0.14f)},
                                fin, ink, 0.02f));
  // The width is capped at 0.8 to keep a wide head inside the box: a scale of 1.4 asks for 0.924
  // and gets 0.8, while a scale of 1 gives 0.66.
  art->shapes.push_back(ellipse(P(-0.05f, cy), {0.66f * l.headScale > 0.8f ? 0.8f : 0.66f * l.headScale, bodyH}, body, ink, 0.03f));
  art->shapes.push_back(ellipse(P(-0.08f, cy - 0.12f), {0.44f, bodyH * 0.4f}, belly));
  if (l.star && !dead)
    art->shapes.push_back(polygon({P(0.02f, cy + 0.14f), P(0.05f, cy + 0.05f), P(0.14f, cy + 0.04f), P(0.07f, cy - 0.02f),
                                   P(0.09f, cy - 0.11f), P(0.02f, cy - 0.05f), P(-0.05f, cy - 0.11f), P(-0.03f, cy - 0.02f),
                                   P(-0.10f, cy + 0.04f), P(-0.01f, cy + 0.05f)},
                                  Color::rgb(255, 140, 0)));
  // Eye near the head.
  Vec2 eye = P(-0.24f, cy + 0.08f);
  if (dead) {
    // The eye's centre has already been flipped, so the cross is built around it directly; it
    // looks the same either way up.
    art->shapes.push_back(line({{eye.x - 0.05f, eye.y - 0.05f}, {eye.x + 0.05f, eye.y + 0.05f}}, ink, 0.03f));
    art->shapes.push_back(line({{eye.x - 0.05f, eye.y + 0.05f}, {eye.x + 0.05f, eye.y - 0.05f}}, ink, 0.03f));
  } else {
    art->shapes.push_back(ellipse(eye, {0.14f, 0.18f}, Color::white(), ink, 0.02f));
    art->shapes.push_back(ellipse({eye.x - 0.02f, eye.y}, {0.07f, 0.09f}, ink));
  }
  // Teeth are a white zigzag in place of the plain mouth line, so a fish has one or the other.
  if (l.teeth)
    art->shapes.push_back(polygon({P(-0.37f, cy - 0.04f), P(-0.33f, cy - 0.12f), P(-0.3f, cy - 0.04f), P(-0.27f, cy - 0.12f),
                                   P(-0.24f, cy - 0.04f)},
                                  Color::white(), ink, 0.01f));
  else
    art->shapes.push_back(line({P(-0.37f, cy - 0.06f), P(-0.30f, cy - 0.09f)}, ink, 0.02f));
  // The outline crosses itself near the first point, which makes two triangles meeting at a knot.
  // A dead mother keeps her bow, greyed and turned over with her.
  if (l.bow)
    art->shapes.push_back(polygon({P(-0.12f, cy + 0.36f), P(-0.22f, cy + 0.44f), P(-0.22f, cy + 0.3f), P(-0.02f, cy + 0.44f),
                                   P(-0.02f, cy + 0.3f)},
                                  dead ? Grey(Color::rgb(255, 60, 120)) : Color::rgb(255, 60, 120), ink, 0.01f));
  // Drawn only on a live fish, which is why these points skip the flip.
  if (l.crown && !dead)
    art->shapes.push_back(polygon({{-0.24f, 0.24f}, {-0.24f, 0.46f}, {-0.16f, 0.34f}, {-0.08f, 0.49f}, {0.0f, 0.34f},
                                   {0.08f, 0.46f}, {0.08f, 0.24f}},
                                  Color::rgb(255, 210, 40), Color::rgb(170, 120, 0), 0.02f));
  return art;
}

// Does no range check and no caching; FishSprite does both before calling it.
platform::SpritePtr MakeSprite(ZJFishType type, bool dead) {
  const FishLook& l = Looks()[std::size_t(type)];
  auto s = std::make_shared<platform::Sprite>();
  s->name = std::string(dead ? "Dead" : "ZC") + l.name + "Fish";
  s->size = l.size;
  s->art = DrawFish(l, dead);
  return s;
}

// Asks FishSprite by the fish's current type, so the dead look of a Crown or XXFish is swapped in
// here as well. Does nothing if either component is absent.
void SetSprite(platform::GameObject& go, bool dead) {
  auto* sr = go.get_component<platform::SpriteRenderer>();
  auto* fish = go.get_component<ZJFish>();
  if (sr && fish) sr->sprite = FishSprite(fish->type, dead);
}

// The state's tint over the colour an aquarium fish was bought with.
void SetTint(platform::GameObject& go, Color c) {
  // Channels are multiplied, so a fish with a white material tint shows the state's colour
  // unchanged, and an object without ZJFish takes that colour as it is.
  if (auto* fish = go.get_component<ZJFish>()) {
    const Color m = fish->xniMaterialTint;
    c = {c.r * m.r, c.g * m.g, c.b * m.b, c.a};
  }
  // The renderer's present alpha wins over the one in the given colour, so a state change does not
  // undo a fade.
  if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->set_color(c.with_alpha(sr->alpha()));
}

// The states are driven by six bools that the fish's code sets, while end events report by name
// when a timed clip is over. Those names and the bool names are plain strings, so renaming one
// here means renaming it wherever it is set or handled.
std::shared_ptr<const AnimatorController> BuildController() {
  auto c = std::make_shared<AnimatorController>("ZJFish");
  for (const char* p : {"isYouYong", "isZhuanSheng", "isEat", "isDead", "isStarveState", "isRelife"}) c->add_bool(p);
  Color hungry = Color::rgb(190, 230, 170);
  c->add_state("ZCYouYong", AnimationClip("Swim", 1.f, true).add_key(0, [](platform::GameObject& g) {
    SetTint(g, Color::white());
  }));
  c->add_state("JiEYouYong", AnimationClip("HungrySwim", 1.f, true).add_key(0, [hungry](platform::GameObject& g) {
    SetTint(g, hungry);
  }));
  // The turn clip leaves the mirroring to the fish at its end.
  c->add_state("ZhuanShen", AnimationClip("Turn", 0.3f).add_end_event("ZhuanShenAnimationDidFinish"));
  // Neither this clip nor the turn sets a tint, so the fish keeps the colour of the swim state it
  // came from.
  c->add_state("Eat", AnimationClip("Eat", 0.35f).add_end_event("EatAnimationDidFinish"));
  // Resets the tint first so that hunger's green does not colour the grey sprite; the bought
  // colour still applies. With no end event, the fish stays in this state until isRelife is set.
  c->add_state("Dead", AnimationClip("Die", 0.4f).add_key(0, [](platform::GameObject& g) {
    SetTint(g, Color::white());
    SetSprite(g, true);
  }));
  // The live sprite returns halfway through, at 0.3 of 0.6 seconds; the tint is set again on
  // entering ZCYouYong.
  c->add_state("Relife", AnimationClip("Relife", 0.6f)
                             .add_key(0.3f, [](platform::GameObject& g) { SetSprite(g, false); })
                             .add_end_event("RelifeAnimationDidFinish"));
  // No transition leads into or out of this state, so the bools alone never reach it and its end
  // event is what hands control back.
  c->add_state("DieInToLand", AnimationClip("DieInToLand", 0.4f)
                                  .add_key(0, [](platform::GameObject& g) { SetSprite(g, true); })
                                  .add_end_event("DieInToLandAnimationDidFinish"));
  auto when = [](std::string to, std::vector<AnimatorCondition> conds) {
    AnimatorTransition t;
    t.to = std::move(to);
    t.conditions = std::move(conds);
    return t;
  };
  using C = AnimatorCondition;
  // Hunger only swaps one swim state for the other. Turning and eating both return to ZCYouYong,
  // from where a fish that is still hungry moves on to JiEYouYong.
  c->add_transition("ZCYouYong", when("JiEYouYong", {C::when("isStarveState"), C::when("isYouYong")}));
  c->add_transition("JiEYouYong", when("ZCYouYong", {C::when_not("isStarveState")}));
  // Requiring isRelife to be off keeps a fish being revived from dying again at once. It also
  // means isDead has to be cleared by the time isRelife is, or the fish goes back to Dead from its
  // first swim state.
  for (const char* s : {"ZCYouYong", "JiEYouYong", "ZhuanShen", "Eat"})
    c->add_transition(s, when("Dead", {C::when("isDead"), C::when_not("isRelife")}));
  for (const char* s : {"ZCYouYong", "JiEYouYong", "Eat"}) c->add_transition(s, when("ZhuanShen", {C::when("isZhuanSheng")}));
  for (const char* s : {"ZCYouYong", "JiEYouYong", "ZhuanShen"}) c->add_transition(s, when("Eat", {C::when("isEat")}));
  c->add_transition("ZhuanShen", when("ZCYouYong", {C::when("isYouYong"), C::when_not("isZhuanSheng")}));
  c->add_transition("Eat", when("ZCYouYong", {C::when("isYouYong"), C::when_not("isEat")}));
  c->add_transition("Dead", when("Relife", {C::when("isRelife")}));
  // Needs isRelife off as well as isYouYong on, so the end of the clip alone does not release the
  // fish.
  c->add_transition("Relife", when("ZCYouYong", {C::when("isYouYong"), C::when_not("isRelife")}));
  return c;
}

// The type must already be known to have a row in the table; FishTemplate checks this. The build
// function holds its own copies of the type and look and runs once for each fish made.
platform::GameTemplate MakeTemplate(ZJFishType type) {
  const FishLook& l = Looks()[std::size_t(type)];
  platform::GameTemplate t;
  t.name = std::string(l.name) + "ZJFish";
  t.build = [type, l](platform::GameObject& root) {
    root.set_tag("ZJFish");
    bool hunter = type == ZJFishType::XiaoSRY || type == ZJFishType::BigSRY;
    // The two SRY kinds go on a separate collision layer from the other fish, so any new hunting
    // kind has to be added to this test.
    root.set_layer(hunter ? CollisionLayers::FishHunter : CollisionLayers::Fish);
    auto& sr = root.add_component<platform::SpriteRenderer>();
    sr.sprite = FishSprite(type, false);
    sr.sorting_layer = "Game";
    // The mouth, at the front of the head; mirrored with the fish.
    auto& mouth = root.add_component<platform::CircleCollider2D>(l.size.y * 0.3f);
    // A trigger reports overlaps without pushing things apart. For Little, 0.55 by 0.40, the
    // circle has radius 0.12 and sits 0.165 left of centre.
    mouth.is_trigger = true;
    mouth.offset = {-l.size.x * 0.3f, 0};
    root.add_component<platform::Animator>(FishAnimatorController());
    AddFishNameCanvas(root, l.size.y * 0.6f);
    auto& fish = root.add_component<ZJFish>();
    // Clips that change the sprite read this field, so it must match the sprite chosen above.
    fish.type = type;
  };
  return t;
}

}  // namespace

// Returns null for a type without a template, and that test must stay ahead of the array access.
// The sprites are shared by all fish of a kind, so altering a returned sprite alters every one of
// them.
platform::SpritePtr FishSprite(ZJFishType type, bool dead) {
  if (!IsZJFishTypeWithTemplate(int(type))) return nullptr;
  // The crown and star fish lie dead as a biggest fish does.
  if (dead && (type == ZJFishType::Crown || type == ZJFishType::XXFish)) type = ZJFishType::biggest;
  // Two slots for each of 11 kinds, live then dead: type 3 uses 6 and 7, and the last, type 10,
  // uses 20 and 21.
  static std::array<platform::SpritePtr, 22> sprites;
  auto& s = sprites[std::size_t(type) * 2 + (dead ? 1 : 0)];
  if (!s) s = MakeSprite(type, dead);
  return s;
}

// One controller serves every fish, so it must hold nothing that belongs to a single fish; that
// state stays in each Animator.
std::shared_ptr<const AnimatorController> FishAnimatorController() {
  static std::shared_ptr<const AnimatorController> c = BuildController();
  return c;
}

// An unknown type gets an empty template rather than an error, so callers should test the result
// before building from it. The reference stays valid because both the cache and the empty template
// are static.
const platform::GameTemplate& FishTemplate(ZJFishType type) {
  static const platform::GameTemplate none{};
  static std::array<platform::GameTemplate, 11> templates;
  if (!IsZJFishTypeWithTemplate(int(type))) return none;
  auto& t = templates[std::size_t(type)];
  if (!t) t = MakeTemplate(type);
  return t;
}

// The height is measured from the root's origin in its local units; MakeTemplate passes 0.6 of the
// fish's height, just above its upper edge at 0.5.
void AddFishNameCanvas(platform::GameObject& root, float height) {
  platform::GameObject& canvas = root.engine().create_object("Canvas", &root);
  canvas.transform().set_local_position({0, height, 0});
  platform::GameObject& name = root.engine().create_object("Name", &canvas);
  // Drawn in the tank's world space: sizes are world units.
  name.add_component<platform::RectTransform>().set_size_delta({2.4f, 0.28f});
  auto& text = name.add_component<platform::Text>();
  text.font_size = 0.2f;
  text.wrap = false;  // one line, smaller for a long name
  text.fit = platform::TextFit::Shrink;
  text.min_font_size = 0.1f;
  text.bold = true;
  text.sorting_layer = "Game";
  text.set_color(Color::rgb(255, 250, 225));
  // Starts hidden and without text; whoever names the fish has to set the text and activate this
  // object.
  name.set_active(false);
}

// The three lists have different orders and lengths, so an index from one must not be used in
// another: BigSRY is at 12 among the templates, 10 among the normal sprites and 8 among the dead
// ones.
void FillFishCatalogue(AssetManager& am) {
  using T = ZJFishType;
  // The catalogue lists the kinds in its own order; the floor fish fill 10 and 11 (floor_fish_templates).
  const T templateOrder[] = {T::Little,        T::Medium,         T::biggest, T::Crown, T::XiaoSRY, T::XXFish, T::BigHead,
                             T::LittleFishMom, T::MediumFishMom,  T::BiggestFishMom};
  // Clearing lets the function run again without doubling entries, but it also drops the floor
  // fish, so they must be filled in after this call.
  am.zjFishTemplates.clear();
  for (T t : templateOrder) am.zjFishTemplates.push_back(FishTemplate(t));
  // These two empty places hold 10 and 11 and keep BigSRY at 12.
  am.zjFishTemplates.emplace_back();
  am.zjFishTemplates.emplace_back();
  am.zjFishTemplates.push_back(FishTemplate(T::BigSRY));
  const T spriteOrder[] = {T::Little,  T::Medium,        T::biggest,       T::Crown,          T::XiaoSRY, T::XXFish,
                           T::BigHead, T::LittleFishMom, T::MediumFishMom, T::BiggestFishMom, T::BigSRY};
  am.zjFishNormalSprites.clear();
  for (T t : spriteOrder) am.zjFishNormalSprites.push_back(FishSprite(t, false));
  // Crown and XXFish are left out because their dead sprite is the one already listed for biggest.
  const T deadOrder[] = {T::Little,        T::Medium,        T::biggest,        T::XiaoSRY, T::BigHead,
                         T::LittleFishMom, T::MediumFishMom, T::BiggestFishMom, T::BigSRY};
  am.zjFishDeadSprites.clear();
  for (T t : deadOrder) am.zjFishDeadSprites.push_back(FishSprite(t, true));
  am.hungerIconTemplate = HungerIconTemplate();
}

// Each icon built gets a sprite of its own, unlike the fish, which share theirs.
const platform::GameTemplate& HungerIconTemplate() {
  static const platform::GameTemplate t{"JiEIcon", [](platform::GameObject& root) {
                                          auto& sr = root.add_component<platform::SpriteRenderer>();
                                          auto s = std::make_shared<platform::Sprite>();
                                          s->name = "JiEIcon";
                                          s->size = {0.22f, 0.22f};
                                          auto art = std::make_shared<SpriteArt>();
                                          art->shapes.push_back(ellipse({0, 0}, {0.95f, 0.95f}, Color::rgb(255, 240, 200),
                                                                        Color::rgb(200, 80, 40), 0.08f));
                                          ArtShape txt;
                                          txt.kind = ArtShape::Kind::Text;
                                          txt.text = "!";
                                          txt.fill = Color::rgb(200, 60, 30);
                                          // Added after the disc so that the mark is drawn on top
                                          // of it.
                                          art->shapes.push_back(txt);
                                          s->art = art;
                                          sr.sprite = s;
                                          sr.sorting_layer = "Game";
                                        }};
  return t;
}

}  // namespace content
