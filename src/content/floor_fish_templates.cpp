/*
 * Builds the two floor fish from nothing but code: shapes become a sprite per pose, sprites become
 * key frames of an animator controller, and a template hangs renderer, triggers, animator and
 * behaviour on an empty root object. The calls run from the end back to the start: filling the
 * list asks for the templates, a template's setup function asks for the controller, and the
 * controller asks for the sprites. Each of these is kept in a function-local static, so it is made
 * on first use and shared by every later fish. States, parameters and events are tied together by
 * plain strings, so a renamed one must change everywhere at once.
 */
#include "content/floor_fish_templates.hpp"

#include "content/fish_catalogue.hpp"

#include <array>
#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/collision_layers.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/four_legged_fish.hpp"
#include "tank/fish/two_tongs_fish.hpp"

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorTransition;
using platform::ArtShape;
using platform::Color;
using platform::Vec2;

namespace content {
namespace {

using art::ellipse;
using art::line;
using art::polygon;
using art::with_gradient;

// Width and height of the finished pictures; the shapes themselves are placed in fractions of
// them, from -0.5 to 0.5. The four-legged size also sets that fish's trigger, push point and name
// height, so changing it moves those too, while the two-tongs triggers are fixed numbers.
constexpr Vec2 kFourLeggedSize{1.1f, 0.95f};
constexpr Vec2 kTwoTongsSize{0.95f, 0.85f};
// Positions in the shared fish list. The list is grown to fit the two-tongs entry, so that one has
// to stay the higher of the two.
constexpr int kFourLeggedTemplate = 10;
constexpr int kTwoTongsTemplate = 11;

// Averages the channels and squeezes the result into 0.1 to 0.9, so black turns dark grey and
// white turns light grey and neither is lost against the outlines. Alpha is kept.
Color Grey(Color c) {
  float g = (c.r + c.g + c.b) / 3 * 0.8f + 0.1f;
  return {g, g, g, c.a};
}

// Side view, facing left: a plump fish body held up on four jointed legs, a foot at each end.
// The two steps swing the front and back pairs the opposite way; a dead one lies on its back.
std::vector<ArtShape> DrawFourLegged(FloorFishPose pose) {
  const bool dead = pose == FloorFishPose::Dead;
  // Negates y for the dead pose, so hips at -0.08 come out at 0.08 and the legs point up. x is
  // untouched, so the fish still faces left.
  auto P = [dead](float x, float y) { return Vec2{x, dead ? -y : y}; };
  auto tone = [dead](Color c) { return dead ? Grey(c) : c; };
  const Color body = tone(Color::rgb(120, 170, 90)), belly = tone(Color::rgb(200, 225, 150));
  const Color fin = tone(Color::rgb(80, 130, 60)), leg = tone(Color::rgb(70, 105, 50));
  // Ink does not go through tone, so the outlines keep their colour when the fish is grey.
  const Color foot = tone(Color::rgb(230, 170, 60)), ink = Color::rgb(30, 40, 25);
  std::vector<ArtShape> s;
  const float swing = pose == FloorFishPose::StepA ? 0.07f : pose == FloorFishPose::StepB ? -0.07f : 0.f;
  const float hips[] = {-0.26f, -0.1f, 0.1f, 0.26f};
  for (int i = 0; i < 4; ++i) {
    // Legs 0 and 2 move with the swing and legs 1 and 3 against it, so neighbours part and close.
    // On StepA the first leg, with its hip at -0.26, has its knee at -0.23 and its ankle at
    // -0.148.
    float sw = (i % 2 == 0) ? swing : -swing;
    Vec2 hip = P(hips[i], -0.08f), knee = P(hips[i] + sw - 0.04f, -0.28f), ankle = P(hips[i] + sw * 1.6f, -0.44f);
    s.push_back(line({hip, knee, ankle}, leg, 0.06f));
    s.push_back(ellipse(P(ankle.x - 0.03f, dead ? 0.46f : -0.46f), {0.1f, 0.05f}, foot, ink, 0.01f));
  }
  // Tail, dorsal fin, body and belly.
  s.push_back(polygon({P(0.36f, 0.14f), P(0.5f, 0.34f), P(0.46f, 0.14f), P(0.5f, -0.04f)}, fin, ink, 0.02f));
  s.push_back(polygon({P(-0.1f, 0.38f), P(0.08f, 0.47f), P(0.2f, 0.34f)}, fin, ink, 0.02f));
  // Later shapes cover earlier ones. The body comes after the tail and back fin to hide their
  // roots, and before the belly, spots, eye and mouth, which would vanish beneath it.
  s.push_back(with_gradient(ellipse(P(0, 0.14f), {0.8f, 0.56f}, body, ink, 0.03f), fin));
  s.push_back(ellipse(P(-0.04f, 0.02f), {0.52f, 0.2f}, belly));
  // Spots along the back.
  for (float x : {-0.02f, 0.12f, 0.24f}) s.push_back(ellipse(P(x, 0.28f), {0.06f, 0.05f}, fin));
  // The eye centre has already been through P, so the shapes around it use it directly; a second
  // pass would flip it back.
  const Vec2 eye = P(-0.24f, 0.22f);
  if (dead) {
    s.push_back(line({{eye.x - 0.05f, eye.y - 0.05f}, {eye.x + 0.05f, eye.y + 0.05f}}, ink, 0.03f));
    s.push_back(line({{eye.x - 0.05f, eye.y + 0.05f}, {eye.x + 0.05f, eye.y - 0.05f}}, ink, 0.03f));
  } else {
    s.push_back(ellipse(eye, {0.13f, 0.15f}, Color::white(), ink, 0.02f));
    s.push_back(ellipse({eye.x - 0.02f, eye.y}, {0.06f, 0.08f}, ink));
  }
  s.push_back(line({P(-0.39f, 0.1f), P(-0.32f, 0.07f)}, ink, 0.02f));
  return s;
}

// Side view, facing left: a squat orange fish on short legs with two tongs raised above its
// head, their pincers open upward; the jump opens them wide and tucks the legs in.
std::vector<ArtShape> DrawTwoTongs(FloorFishPose pose) {
  const bool dead = pose == FloorFishPose::Dead, jump = pose == FloorFishPose::Jump;
  // The dead pose mirrors about y = -0.05 rather than 0: the body centre moves only from -0.06 to
  // -0.04, while leg ends at -0.46 land at 0.36.
  auto P = [dead](float x, float y) { return Vec2{x, dead ? -y - 0.1f : y}; };
  auto tone = [dead](Color c) { return dead ? Grey(c) : c; };
  const Color body = tone(Color::rgb(240, 140, 70)), belly = tone(Color::rgb(255, 210, 150));
  const Color dark = tone(Color::rgb(150, 70, 25)), tong = tone(Color::rgb(205, 45, 35));
  const Color ink = Color::rgb(50, 25, 10);
  std::vector<ArtShape> s;
  // Legs: three short pairs, swinging with the step.
  const float swing = pose == FloorFishPose::StepA ? 0.05f : pose == FloorFishPose::StepB ? -0.05f : 0.f;
  const float legsDown = jump ? -0.36f : -0.46f;
  for (int i = 0; i < 3; ++i) {
    // Legs stand at -0.16, 0 and 0.16, and the middle one swings against the outer two.
    float x = -0.16f + 0.16f * float(i), sw = (i % 2 == 0) ? swing : -swing;
    s.push_back(line({P(x, -0.22f), P(x + sw - 0.03f, legsDown)}, dark, 0.05f));
  }
  // The two tongs: an arm from the back of the head, a pincer of two jaws at the top.
  const float open = jump ? 0.1f : 0.04f;
  // Both tongs are the same drawing shifted sideways, so each elbow bends to the left of its base.
  for (float base : {-0.22f, 0.08f}) {
    Vec2 shoulder = P(base, 0.05f), elbow = P(base - 0.07f, 0.22f), wrist = P(base - 0.03f, 0.31f);
    // A line has a single colour, so the outline is made by laying the red arm, 0.07 wide, over an
    // ink one 0.1 wide; 0.015 of ink shows on each side.
    s.push_back(line({shoulder, elbow, wrist}, ink, 0.1f));
    s.push_back(line({shoulder, elbow, wrist}, tong, 0.07f));
    // Each jaw is a hooked blade; the gap between them is where a little fish is caught.
    const float wx = base - 0.03f;
    // The two jaws mirror each other about wx and share the point at 0.33. The opening pushes the
    // tips outward: they are 0.18 apart when walking and 0.30 in the jump. The tips already reach
    // 0.5, the top edge of the picture.
    s.push_back(polygon({P(wx - 0.03f, 0.29f), P(wx - 0.09f - open, 0.42f), P(wx - 0.05f - open, 0.5f),
                         P(wx - 0.02f - open * 0.5f, 0.44f), P(wx, 0.33f)},
                        tong, ink, 0.02f));
    s.push_back(polygon({P(wx + 0.03f, 0.29f), P(wx + 0.09f + open, 0.42f), P(wx + 0.05f + open, 0.5f),
                         P(wx + 0.02f + open * 0.5f, 0.44f), P(wx, 0.33f)},
                        tong, ink, 0.02f));
  }
  // Tail, body, belly, eye on a short stalk, mouth.
  s.push_back(polygon({P(0.3f, -0.06f), P(0.48f, 0.1f), P(0.44f, -0.06f), P(0.48f, -0.22f)}, dark, ink, 0.02f));
  s.push_back(with_gradient(ellipse(P(0, -0.06f), {0.7f, 0.42f}, body, ink, 0.03f), dark));
  s.push_back(ellipse(P(-0.04f, -0.16f), {0.46f, 0.14f}, belly));
  const Vec2 eye = P(-0.26f, 0.08f);
  if (dead) {
    s.push_back(line({{eye.x - 0.05f, eye.y - 0.05f}, {eye.x + 0.05f, eye.y + 0.05f}}, ink, 0.03f));
    s.push_back(line({{eye.x - 0.05f, eye.y + 0.05f}, {eye.x + 0.05f, eye.y - 0.05f}}, ink, 0.03f));
  } else {
    // The stalk goes in before the eye so that the eye covers its upper end.
    s.push_back(line({P(-0.22f, -0.02f), eye}, dark, 0.03f));
    s.push_back(ellipse(eye, {0.13f, 0.15f}, Color::white(), ink, 0.02f));
    s.push_back(ellipse({eye.x - 0.02f, eye.y}, {0.06f, 0.08f}, ink));
  }
  s.push_back(line({P(-0.35f, -0.1f), P(-0.28f, -0.13f)}, ink, 0.02f));
  return s;
}

// An object without a sprite renderer is left as it is, and the same holds for SetTint.
void SetSprite(platform::GameObject& go, const platform::SpritePtr& sprite) {
  if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->sprite = sprite;
}

// Replaces only red, green and blue. The alpha is read back from the renderer, so a fade in
// progress is not undone by a change of state.
void SetTint(platform::GameObject& go, Color c) {
  if (auto* sr = go.get_component<platform::SpriteRenderer>()) sr->set_color(c.with_alpha(sr->alpha()));
}

const Color kHungryTint = Color::rgb(200, 225, 170);

// A walking loop that changes step every quarter second, in the tint of its state.
AnimationClip WalkClip(const char* name, platform::SpritePtr a, platform::SpritePtr b, Color tint) {
  // The tint is set only by the key at 0. The key at 0.25 swaps the picture and leaves the colour
  // standing.
  return AnimationClip(name, 0.5f, true)
      .add_key(0, [a, tint](platform::GameObject& g) {
        SetSprite(g, a);
        SetTint(g, tint);
      })
      .add_key(0.25f, [b](platform::GameObject& g) { SetSprite(g, b); });
}

// Both floor fish die untinted and come back to life on their first step.
AnimationClip DieClip(platform::SpritePtr dead) {
  // The colour is reset because a fish may die out of the hungry walk, and its green tint would
  // otherwise stay on the grey picture.
  return AnimationClip("Die", 0.4f).add_key(0, [dead](platform::GameObject& g) {
    SetTint(g, Color::white());
    SetSprite(g, dead);
  });
}

// The dead picture stays for the first 0.3 of the 0.6 seconds, then the fish is back on its feet,
// and the event fires at the end. No tint is set, since DieClip has already left it white.
AnimationClip RelifeClip(platform::SpritePtr firstStep) {
  return AnimationClip("Relife", 0.6f)
      .add_key(0.3f, [firstStep](platform::GameObject& g) { SetSprite(g, firstStep); })
      .add_end_event("RelifeAnimationDidFinish");
}

// Fills in only the target and the conditions; everything else in the transition keeps its
// default.
AnimatorTransition When(std::string to, std::vector<AnimatorCondition> conds) {
  AnimatorTransition t;
  t.to = std::move(to);
  t.conditions = std::move(conds);
  return t;
}

std::shared_ptr<const AnimatorController> BuildFourLeggedController() {
  using C = AnimatorCondition;
  auto c = std::make_shared<AnimatorController>("FourLeggedFish");
  for (const char* p : {"isDead", "isStarveState", "isRelife"}) c->add_bool(p);
  auto a = FourLeggedFishSprite(FloorFishPose::StepA), b = FourLeggedFishSprite(FloorFishPose::StepB);
  auto dead = FourLeggedFishSprite(FloorFishPose::Dead);
  c->add_state("Walk", WalkClip("Walk", a, b, Color::white()));
  c->add_state("HungryWalk", WalkClip("HungryWalk", a, b, kHungryTint));
  c->add_state("Dead", DieClip(dead));
  c->add_state("Relife", RelifeClip(a));
  // These two test the same bool in opposite senses, so only one can hold at a time and the fish
  // does not flicker between the walks.
  c->add_transition("Walk", When("HungryWalk", {C::when("isStarveState")}));
  c->add_transition("HungryWalk", When("Walk", {C::when_not("isStarveState")}));
  // The isRelife test keeps a fish that is being revived from being sent back to Dead while isDead
  // is still set.
  for (const char* s : {"Walk", "HungryWalk"}) c->add_transition(s, When("Dead", {C::when("isDead"), C::when_not("isRelife")}));
  c->add_transition("Dead", When("Relife", {C::when("isRelife")}));
  // Clearing isDead without isRelife puts the fish straight back to walking, without the revival
  // clip.
  c->add_transition("Dead", When("Walk", {C::when_not("isDead")}));
  // Both bools must be cleared before the fish walks again. A fish that is still hungry passes
  // through Walk and goes on to HungryWalk from there.
  c->add_transition("Relife", When("Walk", {C::when_not("isRelife"), C::when_not("isDead")}));
  return c;
}

std::shared_ptr<const AnimatorController> BuildTwoTongsController() {
  using C = AnimatorCondition;
  auto c = std::make_shared<AnimatorController>("TwoTongsFish");
  for (const char* p : {"isStarveState", "isYouYong", "isJump", "isDead", "isRelife"}) c->add_bool(p);
  c->add_float("direction", -1);
  auto a = TwoTongsFishSprite(FloorFishPose::StepA), b = TwoTongsFishSprite(FloorFishPose::StepB);
  auto jump = TwoTongsFishSprite(FloorFishPose::Jump), dead = TwoTongsFishSprite(FloorFishPose::Dead);
  // The state and its clip have different names here, and transitions go by the state's name.
  c->add_state("YouYong", WalkClip("Walk", a, b, Color::white()));
  c->add_state("JiEYouYong", WalkClip("HungryWalk", a, b, kHungryTint));
  // The jump sets no tint, so a hungry fish leaps in its hungry colour. The end of the clip only
  // raises the event; leaving the state still takes a change of the bools.
  c->add_state("Jump", AnimationClip("Jump", 0.5f)
                           .add_key(0, [jump](platform::GameObject& g) { SetSprite(g, jump); })
                           .add_end_event("JumpAnimationDidFinish"));
  c->add_state("Dead", DieClip(dead));
  c->add_state("Relife", RelifeClip(a));
  c->add_transition("YouYong", When("JiEYouYong", {C::when("isStarveState")}));
  c->add_transition("JiEYouYong", When("YouYong", {C::when_not("isStarveState")}));
  // Jump is in this list so that a fish can also die in the middle of a leap.
  for (const char* s : {"YouYong", "JiEYouYong", "Jump"})
    c->add_transition(s, When("Dead", {C::when("isDead"), C::when_not("isRelife")}));
  for (const char* s : {"YouYong", "JiEYouYong"}) c->add_transition(s, When("Jump", {C::when("isJump")}));
  // Landing needs isYouYong set as well as isJump cleared; with only one of them changed the fish
  // stays in Jump.
  c->add_transition("Jump", When("YouYong", {C::when("isYouYong"), C::when_not("isJump")}));
  c->add_transition("Dead", When("Relife", {C::when("isRelife")}));
  c->add_transition("Dead", When("YouYong", {C::when_not("isDead")}));
  c->add_transition("Relife", When("YouYong", {C::when_not("isRelife"), C::when_not("isDead")}));
  return c;
}

platform::GameTemplate MakeFourLeggedTemplate() {
  return {"FourLeggedFish", [](platform::GameObject& root) {
            root.set_tag("FourLeggedFish");
            root.set_layer(CollisionLayers::Fish);
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = FourLeggedFishSprite(FloorFishPose::StepA);
            sr.sorting_layer = "Game";
            sr.sorting_order = 50;
            // The body reaches up past the drops' floor line, so the stars lying there are in reach.
            auto& body = root.add_component<platform::BoxCollider2D>(Vec2{kFourLeggedSize.x * 0.82f, kFourLeggedSize.y});
            body.is_trigger = true;
            // With this offset the trigger runs from 0.355 below the root to 0.595 above it, and
            // is 0.902 wide.
            body.offset = {0, 0.12f};
            root.add_component<platform::Animator>(FourLeggedFishAnimatorController());
            // A child of the fish, so it moves along with it, 0.38 above the centre.
            platform::GameObject& push = root.engine().create_object("PushZhuanShiPosition", &root);
            push.transform().set_local_position({0, kFourLeggedSize.y * 0.4f, 0});
            AddFishNameCanvas(root, kFourLeggedSize.y * 0.65f);
            // Added after the renderer, trigger, animator and children, so they all exist by then.
            // normalSprite is assigned only once add_component has returned, so it is not yet set
            // while the component is being added.
            auto& fish = root.add_component<FourLeggedFish>();
            fish.normalSprite = sr.sprite;
          }};
}

platform::GameTemplate MakeTwoTongsTemplate() {
  return {"TwoTongsFish", [](platform::GameObject& root) {
            root.set_tag("TwoTongsFish");
            root.set_layer(CollisionLayers::FishHunter);
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = TwoTongsFishSprite(FloorFishPose::StepA);
            sr.sorting_layer = "Game";
            // Ten above the four-legged fish on the same layer, so the two-tongs fish is drawn in
            // front when they cross.
            sr.sorting_order = 60;
            // Mouth and body: the whole fish, tongs included.
            auto& mouth = root.add_component<platform::BoxCollider2D>(Vec2{0.7f, 0.7f});
            mouth.is_trigger = true;
            // The column of water above it where prey sets off a jump; it starts above the
            // mouth, so a fish level with the mouth is eaten, not jumped at.
            auto& detect = root.add_component<platform::CapsuleCollider2D>(Vec2{0.6f, 3.0f},
                                                                          platform::CapsuleDirection2D::Vertical);
            detect.is_trigger = true;
            // Half the capsule's height is 1.5, so the column runs from 0.4 to 3.4 above the root.
            // The mouth ends at 0.35, which leaves a gap of 0.05 between the two triggers.
            detect.offset = {0, 0.4f + 1.5f};
            root.add_component<platform::Animator>(TwoTongsFishAnimatorController());
            AddFishNameCanvas(root, 0.5f);
            root.add_component<TwoTongsFish>();
          }};
}

}  // namespace

platform::SpritePtr FourLeggedFishSprite(FloorFishPose pose) {
  static std::array<platform::SpritePtr, 4> sprites;
  // The pose's number is the index into both the cache and the name table, so a new pose needs
  // room in each, in the order of the enum.
  auto& s = sprites[std::size_t(pose)];
  if (!s) {
    static const char* names[] = {"FourLeggedFishStepA", "FourLeggedFishStepB", "FourLeggedFishStepA", "FourLeggedFishDead"};
    s = art::sprite(names[std::size_t(pose)], kFourLeggedSize, DrawFourLegged(pose));
  }
  return s;
}

platform::SpritePtr TwoTongsFishSprite(FloorFishPose pose) {
  static std::array<platform::SpritePtr, 4> sprites;
  auto& s = sprites[std::size_t(pose)];
  if (!s) {
    static const char* names[] = {"TwoTongsFishStepA", "TwoTongsFishStepB", "TwoTongsFishJump", "TwoTongsFishDead"};
    s = art::sprite(names[std::size_t(pose)], kTwoTongsSize, DrawTwoTongs(pose));
  }
  return s;
}

// Built on the first call, which also draws the poses it needs. All fish of the kind share this
// one const controller.
std::shared_ptr<const AnimatorController> FourLeggedFishAnimatorController() {
  static std::shared_ptr<const AnimatorController> c = BuildFourLeggedController();
  return c;
}

std::shared_ptr<const AnimatorController> TwoTongsFishAnimatorController() {
  static std::shared_ptr<const AnimatorController> c = BuildTwoTongsController();
  return c;
}

// Making the template only stores a name and a setup function; nothing is drawn until that
// function first runs on an object.
const platform::GameTemplate& FourLeggedFishTemplate() {
  static const platform::GameTemplate t = MakeFourLeggedTemplate();
  return t;
}

const platform::GameTemplate& TwoTongsFishTemplate() {
  static const platform::GameTemplate t = MakeTwoTongsTemplate();
  return t;
}

void FillFloorFishTemplates(AssetManager& am) {
  // Only ever grows the list: with 10 entries it becomes 12, and a longer one keeps its length.
  // Without this the two assignments below could write past the end.
  if (am.zjFishTemplates.size() <= std::size_t(kTwoTongsTemplate)) am.zjFishTemplates.resize(kTwoTongsTemplate + 1);
  am.zjFishTemplates[kFourLeggedTemplate] = FourLeggedFishTemplate();
  am.zjFishTemplates[kTwoTongsTemplate] = TwoTongsFishTemplate();
}

}  // namespace content
