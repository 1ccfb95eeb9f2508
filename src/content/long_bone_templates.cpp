/*
 * Draws the long-bone alien and assembles it into a spawnable chain of segments. Shapes gathered
 * by the picture functions are turned into sprites by LongBoneSprite, sized by LookOf. Those
 * sprites are swapped in by the clips of LongBoneAnimatorController, whose states carry a segment
 * from facing the viewer, through a turn, into swimming. MakeSegment joins sprite, colliders, body
 * and animator on one child object, and LongBoneAlienTemplate calls it along the chain and hands
 * the results to AlienLongBone. Collider offsets repeat positions from the drawings, so art and
 * physics have to change together.
 */
#include "content/long_bone_templates.hpp"

#include <string>

#include "content/alien_templates.hpp"
#include "content/art_shapes.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alb_segment.hpp"
#include "tank/aliens/alien_long_bone.hpp"

namespace content {
namespace {

using art::ellipse;
using art::line;
using art::polygon;
using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::Color;
using platform::Vec2;

const Color kBone = Color::rgb(236, 226, 200);
const Color kBoneShade = Color::rgb(170, 150, 120);
const Color kBoneLine = Color::rgb(90, 60, 80);
const Color kFlesh = Color::rgb(150, 70, 160);
const Color kFleshDark = Color::rgb(80, 25, 95);

// Adds the eyeball and then the pupil over it. lookX slides the pupil by a fifth of the eye's
// size: with size 0.2 and lookX -1 it moves 0.04 to the left, and with 0 it stays centred and
// looks at the viewer.
void Eye(platform::SpriteArt& a, Vec2 c, float size, float lookX) {
  a.shapes.push_back(ellipse(c, {size, size}, Color::rgb(255, 240, 90), kBoneLine, 0.015f));
  a.shapes.push_back(ellipse({c.x + lookX * size * 0.2f, c.y}, {size * 0.25f, size * 0.7f}, Color::black()));
}

// A skull-like dome with a wide jaw on the left, where the mouth collider sits.
platform::SpriteArt RoundHeadSide() {
  platform::SpriteArt a;
  a.shapes.push_back(art::with_gradient(ellipse({0.05f, 0.06f}, {0.9f, 0.82f}, kBone, kBoneLine, 0.025f), kBoneShade));
  for (int i = 0; i < 3; ++i)  // ridges along the crown
    a.shapes.push_back(line({{-0.05f + 0.15f * float(i), 0.42f}, {0.02f + 0.15f * float(i), 0.28f}}, kBoneShade, 0.03f));
  // The open mouth. MakeSegment places the mouth collider at the same -0.26 and -0.12 fractions of
  // the head's size, so moving this ellipse means moving that offset too.
  a.shapes.push_back(ellipse({-0.26f, -0.12f}, {0.42f, 0.3f}, kFleshDark, kBoneLine, 0.02f));
  for (int i = 0; i < 4; ++i) {
    float x = -0.42f + 0.09f * float(i);
    // Upper tooth, tip down. The lower one is shifted 0.02 to the right and points up, so the two
    // rows do not line up exactly.
    a.shapes.push_back(polygon({{x, 0.0f}, {x + 0.035f, -0.09f}, {x + 0.07f, 0.0f}}, Color::white()));
    a.shapes.push_back(polygon({{x + 0.02f, -0.26f}, {x + 0.055f, -0.17f}, {x + 0.09f, -0.26f}}, Color::white()));
  }
  Eye(a, {-0.02f, 0.18f}, 0.2f, -1);
  return a;
}

platform::SpriteArt RoundHeadFront() {
  platform::SpriteArt a;
  a.shapes.push_back(art::with_gradient(ellipse({0, 0.04f}, {0.86f, 0.86f}, kBone, kBoneLine, 0.025f), kBoneShade));
  a.shapes.push_back(ellipse({0, -0.2f}, {0.42f, 0.22f}, kFleshDark, kBoneLine, 0.02f));
  for (int i = 0; i < 4; ++i) {
    float x = -0.16f + 0.09f * float(i);
    a.shapes.push_back(polygon({{x, -0.1f}, {x + 0.035f, -0.18f}, {x + 0.07f, -0.1f}}, Color::white()));
  }
  Eye(a, {-0.16f, 0.14f}, 0.2f, 0);
  Eye(a, {0.16f, 0.14f}, 0.2f, 0);
  return a;
}

// A bone lying across: a shaft with two knobs at each end and a purple joint in the middle.
platform::SpriteArt BoneSide() {
  platform::SpriteArt a;
  a.shapes.push_back(art::box({0, 0}, {0.7f, 0.34f}, 0.4f, kBone, kBoneLine, 0.04f));
  for (float x : {-0.36f, 0.36f})
    for (float y : {-0.2f, 0.2f}) a.shapes.push_back(ellipse({x, y}, {0.3f, 0.42f}, kBone, kBoneLine, 0.04f));
  // A second, smaller shaft without an outline goes over the inner edges of the knobs, so shaft
  // and knobs read as one piece of bone. It has to follow the knobs and precede the joint.
  a.shapes.push_back(art::box({0, 0}, {0.62f, 0.22f}, 0.4f, kBone));
  a.shapes.push_back(ellipse({0, 0}, {0.18f, 0.5f}, kFlesh, kFleshDark, 0.03f));
  return a;
}

// Seen end on: a ring of bone round the purple marrow.
platform::SpriteArt BoneFront() {
  platform::SpriteArt a;
  a.shapes.push_back(ellipse({0, 0}, {0.62f, 0.96f}, kBone, kBoneLine, 0.04f));
  a.shapes.push_back(ellipse({0, 0}, {0.3f, 0.46f}, kFlesh, kFleshDark, 0.03f));
  return a;
}

// A spear-like head pointing left, the sting at its tip.
platform::SpriteArt SharpHeadSide() {
  platform::SpriteArt a;
  a.shapes.push_back(art::with_gradient(
      polygon({{-0.5f, -0.02f}, {-0.12f, 0.3f}, {0.3f, 0.44f}, {0.46f, 0.1f}, {0.42f, -0.3f}, {0.1f, -0.4f}, {-0.18f, -0.26f}},
              kBone, kBoneLine, 0.03f),
      kBoneShade));
  a.shapes.push_back(polygon({{-0.5f, -0.02f}, {-0.3f, 0.1f}, {-0.3f, -0.12f}}, kFleshDark));
  a.shapes.push_back(line({{-0.05f, -0.28f}, {0.25f, -0.1f}}, kFleshDark, 0.04f));
  a.shapes.push_back(line({{0.05f, 0.32f}, {0.32f, 0.12f}}, kBoneShade, 0.03f));
  Eye(a, {0.06f, 0.08f}, 0.2f, -1);
  return a;
}

platform::SpriteArt SharpHeadFront() {
  platform::SpriteArt a;
  a.shapes.push_back(art::with_gradient(polygon({{0, 0.5f}, {0.34f, 0.05f}, {0, -0.5f}, {-0.34f, 0.05f}}, kBone, kBoneLine, 0.03f),
                                        kBoneShade));
  a.shapes.push_back(polygon({{0, -0.5f}, {0.08f, -0.3f}, {-0.08f, -0.3f}}, kFleshDark));
  Eye(a, {0, 0.06f}, 0.26f, 0);
  return a;
}

// What tells the segment types apart in art: name is the base of the sprite's name and also names
// the animator controller, and size scales both the picture and the head's colliders.
struct Look {
  const char* name;
  Vec2 size;
};

Look LookOf(ALBSegmentType type) {
  switch (type) {
    case ALBSegmentType::RoundHead: return {"LongBoneRoundHead", {1.0f, 0.9f}};
    case ALBSegmentType::SharpHead: return {"LongBoneSharpHead", {0.95f, 0.62f}};
    default: return {"LongBoneBone", {0.55f, 0.36f}};
  }
}

using KeyFn = std::function<void(platform::GameObject&)>;

// Makes a clip key that swaps the picture. It sets sprite and flip_x together, so no mirroring is
// left over from an earlier key, and it holds its own SpritePtr, which keeps the picture alive as
// long as the key. An object without a SpriteRenderer is left alone.
KeyFn ShowPicture(platform::SpritePtr picture, bool flipX) {
  return [picture, flipX](platform::GameObject& go) {
    if (auto* sr = go.get_component<platform::SpriteRenderer>()) {
      sr->sprite = picture;
      sr->flip_x = flipX;
    }
  };
}

// Builds one segment as a child of chain, at a position local to it, and returns the new object.
// The order argument is the sorting order within the "Game" layer.
platform::GameObject& MakeSegment(platform::GameObject& chain, ALBSegmentType type, const std::string& name,
                                  Vec2 at, int order) {
  platform::Engine& e = chain.engine();
  platform::GameObject& go = e.create_object(name, &chain);
  go.transform().set_local_position({at.x, at.y, 0});
  switch (type) {
    case ALBSegmentType::RoundHead: go.set_tag("AlienLongBoneRoundHead"); break;
    case ALBSegmentType::SharpHead: go.set_tag("AlienLongBoneSharpHead"); break;
    default: go.set_tag("AlienLongBoneBoneSegment"); break;
  }
  Look look = LookOf(type);
  auto& sr = go.add_component<platform::SpriteRenderer>();
  // Starts on the front picture, the same one the controller's Middle state shows.
  sr.sprite = LongBoneSprite(type, true);
  sr.sorting_layer = "Game";
  sr.sorting_order = order;
  // A head's body first and its mouth after it: where they overlap, a tap reports the mouth.
  if (type != ALBSegmentType::Bone) {
    // The box covers three quarters of the picture each way: 0.75 by 0.675 for the round head.
    auto& body = go.add_component<platform::BoxCollider2D>(Vec2{look.size.x * 0.75f, look.size.y * 0.75f});
    body.is_trigger = true;
  }
  // The mouth of a head, the landing sensor of every segment.
  float radius = type == ALBSegmentType::Bone ? 0.16f : look.size.y * 0.2f;
  // A bone's circle has a fixed radius of 0.16, while a head's follows its height: 0.9 * 0.2 =
  // 0.18 for the round head and 0.62 * 0.2 = 0.124 for the sharp one. A bone's circle stays
  // centred, as no offset is set for it below.
  auto& mouth = go.add_component<platform::CircleCollider2D>(radius);
  mouth.is_trigger = true;
  if (type == ALBSegmentType::RoundHead) mouth.offset = {-0.26f * look.size.x, -0.12f * look.size.y};
  // Towards the tip on the left of the side picture: 0.34 * 0.95 puts the circle 0.323 from the
  // centre.
  if (type == ALBSegmentType::SharpHead) mouth.offset = {-0.34f * look.size.x, 0};
  // Kinematic while chained; a broken segment's body turns dynamic and falls to the floor.
  go.add_component<platform::Rigidbody2D>(platform::RigidbodyType2D::Kinematic);
  // Segments of the same type share one controller object.
  go.add_component<platform::Animator>(LongBoneAnimatorController(type));
  if (type != ALBSegmentType::Bone) {
    // Only heads carry a health bar. The canvas is looked up after the bar is added and raised to
    // 0.7 above the head's centre; when none is found, this step is skipped.
    AddAlienHealthBar(go, 0.9f);
    if (platform::GameObject* canvas = go.find("Canvas")) canvas->transform().set_local_position({0, 0.7f, 0});
  }
  go.add_component<ALBSegment>().type = type;
  return go;
}

}  // namespace

platform::SpritePtr LongBoneSprite(ALBSegmentType type, bool front) {
  Look look = LookOf(type);
  platform::SpriteArt picture;
  switch (type) {
    case ALBSegmentType::RoundHead: picture = front ? RoundHeadFront() : RoundHeadSide(); break;
    case ALBSegmentType::SharpHead: picture = front ? SharpHeadFront() : SharpHeadSide(); break;
    default: picture = front ? BoneFront() : BoneSide(); break;
  }
  // The front picture gets the suffix "Front", so the two views of a type have different names,
  // such as LongBoneBone and LongBoneBoneFront.
  return art::sprite(std::string(look.name) + (front ? "Front" : ""), look.size, std::move(picture.shapes));
}

// The first call builds the controllers for all three types and later calls return the same ones.
// They are handed out as const because every segment of a type uses the same object.
std::shared_ptr<const platform::AnimatorController> LongBoneAnimatorController(ALBSegmentType type) {
  auto make = [](ALBSegmentType t) {
    using C = AnimatorCondition;
    platform::SpritePtr front = LongBoneSprite(t, true), side = LongBoneSprite(t, false);
    auto c = std::make_shared<platform::AnimatorController>(LookOf(t).name);
    // Direction starts at 0, which matches no transition out of Middle, so isTurn alone does not
    // start a turn; direction must be 1 or 2 as well.
    c->add_bool("isMove", false).add_bool("isTurn", false).add_bool("isBackward", false).add_int("direction", 0);

    AnimationClip middle("alb_middle", 1.0f, true);
    middle.add_key(0, ShowPicture(front, false));
    // Half-way through a turn from the middle the side picture shows, already facing its way.
    AnimationClip toRight("alb_middle_to_right", 0.3f, false);
    // The clip has no key at 0, so the front picture stays up for the first 0.15 seconds. The side
    // picture faces left, hence the flip for a turn to the right.
    toRight.add_key(0.15f, ShowPicture(side, true));
    toRight.add_end_event("Middle2RightAnimationDidFinish");
    AnimationClip toLeft("alb_middle_to_left", 0.3f, false);
    toLeft.add_key(0.15f, ShowPicture(side, false));
    toLeft.add_end_event("Middle2LeftAnimationDidFinish");
    // The swim clip puts the mirroring back on the scale as it begins.
    AnimationClip move("alb_move", 0.8f, true);
    // Clears the flip that Turn or Middle2Right left on the renderer. This key and the event below
    // both sit at time 0, so the mirroring passes from flip_x to the scale in one go; with only
    // one of them the segment would face the wrong way.
    move.add_key(0, ShowPicture(side, false));
    move.add_event(0, "CheckDirectAndFlipIfNeed");
    AnimationClip turn("alb_turn", 0.4f, false);
    // Half-way through, the picture is mirrored against the side it has been swimming on, and it
    // stays so until Move begins.
    turn.add_key(0.2f, ShowPicture(side, true));
    turn.add_end_event("ZhuangShengAnimationDidFinish");

    c->add_state("Middle", middle)
        .add_state("Middle2Right", toRight)
        .add_state("Middle2Left", toLeft)
        .add_state("Move", move)
        .add_state("Turn", turn);
    // The four rules exclude one another by direction and isBackward, so their order does not
    // matter. With direction 1 and isBackward off the head plays Middle2Right: its tip points
    // right while the rest of the chain turns left.
    if (t == ALBSegmentType::SharpHead) {
      // Trailing backwards its sting points away from the chain, against the way it goes.
      c->add_transition("Middle", {"Middle2Left", {C::when("isTurn"), C::equals("direction", 1), C::when("isBackward")}});
      c->add_transition("Middle", {"Middle2Right", {C::when("isTurn"), C::equals("direction", 2), C::when("isBackward")}});
      c->add_transition("Middle", {"Middle2Right", {C::when("isTurn"), C::equals("direction", 1), C::when_not("isBackward")}});
      c->add_transition("Middle", {"Middle2Left", {C::when("isTurn"), C::equals("direction", 2), C::when_not("isBackward")}});
    } else {
      c->add_transition("Middle", {"Middle2Left", {C::when("isTurn"), C::equals("direction", 1)}});
      c->add_transition("Middle", {"Middle2Right", {C::when("isTurn"), C::equals("direction", 2)}});
    }
    // A finished turn waits in its state until isMove is on and isTurn is off. If isTurn could
    // still be on here, Move would pass straight on to Turn through the transition below.
    for (const char* from : {"Middle2Right", "Middle2Left", "Turn"})
      c->add_transition(from, {"Move", {C::when("isMove"), C::when_not("isTurn")}});
    // No transition leads back to Middle, so once a segment has left it, the front picture does
    // not return.
    c->add_transition("Move", {"Turn", {C::when("isTurn")}});
    return std::shared_ptr<const platform::AnimatorController>(std::move(c));
  };
  static const std::shared_ptr<const platform::AnimatorController> round = make(ALBSegmentType::RoundHead);
  static const std::shared_ptr<const platform::AnimatorController> bone = make(ALBSegmentType::Bone);
  static const std::shared_ptr<const platform::AnimatorController> sharp = make(ALBSegmentType::SharpHead);
  switch (type) {
    case ALBSegmentType::RoundHead: return round;
    case ALBSegmentType::SharpHead: return sharp;
    default: return bone;
  }
}

platform::GameTemplate LongBoneAlienTemplate() {
  return {"AlienLongBone", [](platform::GameObject& root) {
            // Laid out across, round head on the left; the bones close enough to overlap a
            // little, about the spacing they keep while swimming.
            auto& chain = root.add_component<AlienLongBone>();
            // Counts down along the chain, so each segment is drawn over the one behind it: round
            // head 50, bones 49 to 44, sharp head 43.
            int order = 50;
            chain.roundHead = MakeSegment(root, ALBSegmentType::RoundHead, "AlienLongBoneRoundHead", {-1.25f, 0}, order--);
            // Bones sit 0.36 apart, from -0.72 to 1.08. Being 0.55 wide, neighbours overlap by
            // 0.19. They are added from the round head's end, so boneList runs in chain order.
            for (int i = 0; i < kLongBoneBoneCount; ++i)
              chain.boneList.emplace_back(MakeSegment(root, ALBSegmentType::Bone, "AlienLongBoneBone" + std::to_string(i + 1),
                                                      {-0.72f + 0.36f * float(i), 0}, order--));
            // One more bone step plus 0.2 for the longer head: -0.72 + 2.16 + 0.2 = 1.64. The
            // position follows kLongBoneBoneCount, so it moves along when the number of bones
            // changes.
            chain.sharpHead = MakeSegment(root, ALBSegmentType::SharpHead, "AlienLongBoneSharpHead",
                                          {-0.72f + 0.36f * float(kLongBoneBoneCount) + 0.2f, 0}, order--);
          }};
}

}  // namespace content
