/*
 * Builds the templates from which the pets in the tank are made, and the animator controllers that
 * drive them. A controller is a set of clips entered from any state by named parameters; its keys
 * change the picture, flip or scale, and its events report back to the pet's class by handler
 * name. PetAnimatorController builds one controller per kind and keeps it, and PetTemplate joins
 * it with picture, tag, collider, children and the pet's class. FillPetTemplates runs this for the
 * whole catalogue, after installing the hooks of the pet classes, and adds the change bubble.
 */
#include "content/pet_templates.hpp"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/pet_art.hpp"
#include "content/pet_menu_art.hpp"
#include "foundation/asset_manager.hpp"
#include "pets/animal_b_zi.hpp"
#include "pets/animal_beauty_fish.hpp"
#include "pets/animal_bian_bian_fish.hpp"
#include "pets/animal_conch.hpp"
#include "pets/animal_fish_mother.hpp"
#include "pets/animal_flash_fish.hpp"
#include "pets/animal_k_dou.hpp"
#include "pets/animal_lamp_fish.hpp"
#include "pets/animal_relife_fish.hpp"
#include "pets/animal_sea_horse.hpp"
#include "pets/animal_whale.hpp"
#include "pets/animal_white_hai_tun.hpp"
#include "pets/animal_d_xiang.hpp"
#include "pets/animal_da_zha_xie.hpp"
#include "pets/animal_fish_bone.hpp"
#include "pets/animal_jian_fish.hpp"
#include "pets/animal_q_ei.hpp"
#include "pets/animal_red_shark.hpp"
#include "pets/animal_xkl.hpp"
#include "pets/animal_tortoise.hpp"
#include "pets/animal_water_mother.hpp"
#include "pets/animal_windup_shark.hpp"
#include "pets/animal_wo_liu.hpp"
#include "pets/animal_zheng_zhu_bei.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/physics/polygon_collider_2d.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace content {
namespace {

using platform::AnimationClip;
using platform::AnimatorCondition;
using platform::AnimatorController;
using platform::AnimatorTransition;
using C = AnimatorCondition;
using platform::Vec2;

// Bundles a target state with its conditions. The controllers below list a parameter in one
// transition and its negation in another to keep states apart, so the conditions of one transition
// are meant to hold together.
AnimatorTransition To(std::string state, std::vector<AnimatorCondition> conditions) {
  AnimatorTransition t;
  t.to = std::move(state);
  t.conditions = std::move(conditions);
  return t;
}

// The turn clip leaves the picture facing the new way: it flips the drawing at its end, before
// its end event tells the pet, which then only stores its new facing.
AnimationClip TurnClip(const std::string& handler) {
  // The flip sits at 0.4, the very end of the clip, so the pet is seen facing the old way during
  // the whole turn. The handler is passed in because the pets' classes use different names for it,
  // such as ZSAnimationDidFinish and ZhuanShengAnimationDidFinish.
  return AnimationClip("Turn", 0.4f)
      .add_key(0.4f,
               [](platform::GameObject& g) {
                 // Toggled, not set: a completed turn always reverses the current facing, and the
                 // clip needs no direction parameter. A turn cut off before its last key leaves
                 // the facing as it was.
                 if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->flip_x = !sr->flip_x;
               })
      .add_end_event(handler);
}

// Swim and turn, each state entered by its own pose parameter.
std::shared_ptr<const AnimatorController> SwimTurn(const std::string& name, const std::string& swim, const std::string& turn,
                                                   const std::string& handler) {
  // The parameter names come from the caller, since each pet's class switches its own. Swim starts
  // on, so a new pet swims at once.
  auto c = std::make_shared<AnimatorController>(name);
  c->add_bool(swim, true).add_bool(turn);
  c->add_state("Swim", AnimationClip("Swim", 1, true));
  c->add_state("Turn", TurnClip(handler));
  c->add_any_state_transition(To("Turn", {C::when(turn)}));
  // Swim also asks for the turn parameter to be off. With both on, only Turn fits, so a pet may
  // leave its swim parameter on while it turns.
  c->add_any_state_transition(To("Swim", {C::when(swim), C::when_not(turn)}));
  return c;
}

// The snail's four states, each named after its parameter. Withdrawing and coming out work by
// scaling the object's height, not by changing the picture.
std::shared_ptr<const AnimatorController> Snail() {
  auto c = std::make_shared<AnimatorController>("AnimalWoLiu");
  c->add_bool("isMove", true).add_bool("isTurn").add_bool("isSuoQi").add_bool("isShengChu");
  c->add_state("Move", AnimationClip("Move", 1, true));
  c->add_state("Turn", TurnClip("TurnAnimationDidFinish"));
  // Withdrawn: the body shrinks into the shell.
  c->add_state("SuoQi", AnimationClip("SuoQi", 0.3f).add_key(0.3f, [](platform::GameObject& g) {
    // Only the height changes; the current x scale is read back and kept. Neither Move nor Turn
    // touches the scale, so the body stays at 0.7 until ShengChu has played to its end.
    g.transform().set_local_scale({g.transform().local_scale().x, 0.7f, 1});
  }));
  c->add_state("ShengChu", AnimationClip("ShengChu", 0.4f)
                               .add_key(0.4f,
                                        [](platform::GameObject& g) {
                                          // Restores the full height at the end of the clip, the
                                          // counterpart of the 0.7 set by SuoQi.
                                          g.transform().set_local_scale({g.transform().local_scale().x, 1, 1});
                                        })
                               .add_end_event("WoLiuShengChuTouAnimationDidFinish"));
  // Dropping the first two letters of a parameter gives its state: isSuoQi leads to SuoQi. A
  // parameter added here needs a state of that name. The conditions do not exclude one another, so
  // more than one transition can fit at a time; keep isMove, which starts on, last in the list.
  for (const char* p : {"isSuoQi", "isShengChu", "isTurn", "isMove"})
    c->add_any_state_transition(To(std::string(p) == "isMove" ? "Move" : std::string(p).substr(2), {C::when(p)}));
  return c;
}

// Changes the picture only and leaves flip and scale alone, so a pet keeps its facing when its
// look changes. An object without a renderer is left as it is.
void SetSprite(platform::GameObject& g, platform::SpritePtr s) {
  if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->sprite = std::move(s);
}

// The taps and contacts recognise the oyster, the flash fish and the boxing pet by their tags.
const char* TagOf(AnimailType type) {
  switch (type) {
    case AnimailType::ZhengZhuBei: return "AnimalZhengZhuBei";
    case AnimailType::FlashFish: return "AnimalFlashFish";
    case AnimailType::QEi: return "AnimalQEi";
    // The other kinds share one tag, so code that must tell them apart cannot do it by tag.
    default: return "Animal";
  }
}

// The oyster rests closed, opens with its pearl, shows itself empty once the pearl is gone, and
// closes in one of two ways. It has no turn. Opening and closing swap the picture partway through
// their clips, and the handlers then report the end.
std::shared_ptr<const AnimatorController> Oyster() {
  auto c = std::make_shared<AnimatorController>("AnimalZhengZhuBei");
  c->add_bool("isHuXi", true);
  for (const char* p : {"isOpen", "isCloseNoZhengzhu", "isCloseWithZhengzhu", "isZZCollected", "isOpenMaxWithZZState"})
    c->add_bool(p);
  // Shared by the resting state and both closing clips, so that each of them ends up with the same
  // closed picture.
  auto closed = [](platform::GameObject& g) { SetSprite(g, PetSprite(AnimailType::ZhengZhuBei)); };
  // The closed picture is set at the start of the clip, so the oyster is shut on entering this
  // state even if a closing clip was cut short.
  c->add_state("HuXi", AnimationClip("HuXi", 1.5f, true).add_key(0, closed));
  // The shell looks closed for the first half of the 0.6 seconds and open for the second; the
  // handler is told at the end.
  c->add_state("Open", AnimationClip("Open", 0.6f)
                           .add_key(0.3f, [](platform::GameObject& g) { SetSprite(g, OysterOpenSprite(true)); })
                           .add_end_event("ZhengzhubeiOpenAnimationDidFinish"));
  c->add_state("OpenEmpty", AnimationClip("OpenEmpty", 0.2f).add_key(0, [](platform::GameObject& g) {
    SetSprite(g, OysterOpenSprite(false));
  }));
  // Both closing clips look the same and report to the same handler, so the event alone does not
  // say whether the pearl is still inside.
  for (const char* s : {"CloseNoZhengzhu", "CloseWithZhengzhu"})
    c->add_state(s, AnimationClip(s, 0.5f).add_key(0.25f, closed).add_end_event("ZhengzhubeiCloseAnimationDidFinish"));
  // Open and OpenEmpty differ by isZZCollected. Switching it on while isOpen is on therefore
  // exchanges the pearl picture for the empty one, without closing the shell first.
  c->add_any_state_transition(To("OpenEmpty", {C::when("isOpen"), C::when("isZZCollected")}));
  c->add_any_state_transition(To("Open", {C::when("isOpen"), C::when_not("isZZCollected")}));
  c->add_any_state_transition(To("CloseNoZhengzhu", {C::when("isCloseNoZhengzhu")}));
  c->add_any_state_transition(To("CloseWithZhengzhu", {C::when("isCloseWithZhengzhu")}));
  c->add_any_state_transition(To("HuXi", {C::when("isHuXi")}));
  return c;
}

// A single looping state with no parameters and no transitions. The clip has no keys either, so
// this controller never turns the pet or changes its picture.
std::shared_ptr<const AnimatorController> Drift() {
  auto c = std::make_shared<AnimatorController>("AnimalWaterMother");
  c->add_state("Drift", AnimationClip("Drift", 1.2f, true));
  return c;
}

// Makes a key action that shows the plain or the other look of a kind. Kind and choice are
// captured by value, and the picture is asked for when the key plays, so the controllers hold no
// pictures themselves.
std::function<void(platform::GameObject&)> Look(AnimailType type, bool pose) {
  return [type, pose](platform::GameObject& g) { SetSprite(g, pose ? PetPoseSprite(type) : PetSprite(type)); };
}

// Swimming, swimming in its attack look while "isGJ" is on, and the turn.
std::shared_ptr<const AnimatorController> SwordFish() {
  // The Turn clip has no picture key, so a fish that turns while attacking keeps its attack look
  // through the turn.
  auto c = std::make_shared<AnimatorController>("AnimalJianFish");
  c->add_bool("isYouYong", true).add_bool("isTurn").add_bool("isGJ");
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(AnimailType::JianFish, false)));
  c->add_state("SwimGJ", AnimationClip("SwimGJ", 0.5f, true).add_key(0, Look(AnimailType::JianFish, true)));
  c->add_state("Turn", TurnClip("ZhuanShengAnimationDidFinish"));
  c->add_any_state_transition(To("Turn", {C::when("isTurn")}));
  // The three transitions exclude one another: isTurn rules out both ways of swimming, and isGJ
  // decides between those two. Switching isGJ in mid-swim thus changes the look at once, with no
  // clip in between.
  c->add_any_state_transition(To("SwimGJ", {C::when("isYouYong"), C::when("isGJ"), C::when_not("isTurn")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong"), C::when_not("isGJ"), C::when_not("isTurn")}));
  return c;
}

// Walking either way ("Direction" -1 left, 1 right) and pinching, once per cycle of the clip.
std::shared_ptr<const AnimatorController> Crab() {
  // The starting direction of -1 agrees with the pictures, which are drawn facing left.
  auto c = std::make_shared<AnimatorController>("AnimalDaZhaXie");
  c->add_float("Direction", -1).add_bool("isMove", true).add_bool("isAttack");
  // Sets the flip to a fixed value instead of toggling it, so the facing always follows the
  // walking state. That is why the crab needs no turn clip.
  auto facing = [](bool right) {
    return [right](platform::GameObject& g) {
      if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->flip_x = right;
    };
  };
  // Both keys sit at time 0: one puts the plain look back after a pinch, the other sets the
  // facing.
  c->add_state("WalkLeft", AnimationClip("WalkLeft", 0.6f, true).add_key(0, Look(AnimailType::DaZhaXie, false)).add_key(0, facing(false)));
  c->add_state("WalkRight", AnimationClip("WalkRight", 0.6f, true).add_key(0, Look(AnimailType::DaZhaXie, false)).add_key(0, facing(true)));
  // The claws show from 0 to 0.3 and the plain look from there to 0.5, so a repeated pinch is seen
  // as separate snaps. No key touches the flip, so the crab pinches the way it last walked.
  c->add_state("Attack", AnimationClip("Attack", 0.5f, true)
                             .add_key(0, Look(AnimailType::DaZhaXie, true))
                             .add_key(0.3f, Look(AnimailType::DaZhaXie, false))
                             .add_end_event("AttackAnimationDidFinish"));
  c->add_any_state_transition(To("Attack", {C::when("isAttack")}));
  // A Direction of exactly 0 fits neither walk, so the crab stays in the state it is in.
  c->add_any_state_transition(To("WalkLeft", {C::when("isMove"), C::when_not("isAttack"), C::less("Direction", 0)}));
  c->add_any_state_transition(To("WalkRight", {C::when("isMove"), C::when_not("isAttack"), C::greater("Direction", 0)}));
  return c;
}

// Swim, turn and a single bite that does not loop. The three transitions have no excluding
// conditions, so with isMove left on during a bite two of them fit; the bite is listed first and
// swimming last, and that order should stay.
std::shared_ptr<const AnimatorController> RedShark() {
  auto c = std::make_shared<AnimatorController>("AnimalRedShark");
  c->add_bool("isMove", true).add_bool("isTurn").add_bool("isGJ");
  // Setting the plain look on entry also cleans up after a bite that was left before its key at
  // 0.4.
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(AnimailType::RedShark, false)));
  c->add_state("Turn", TurnClip("ZhuanShengAnimationDidFinish"));
  // The bite look lasts from 0 to 0.4, so the plain picture is back shortly before the handler
  // hears of the end at 0.45.
  c->add_state("Attack", AnimationClip("Attack", 0.45f)
                             .add_key(0, Look(AnimailType::RedShark, true))
                             .add_key(0.4f, Look(AnimailType::RedShark, false))
                             .add_end_event("AttackAnimationDidFinish"));
  c->add_any_state_transition(To("Attack", {C::when("isGJ")}));
  c->add_any_state_transition(To("Turn", {C::when("isTurn")}));
  c->add_any_state_transition(To("Swim", {C::when("isMove")}));
  return c;
}

// The ball thrower's two postures, the changes between them, the throw and the turn.
std::shared_ptr<const AnimatorController> Seal() {
  // isGJState says which posture the pet is in; isTurnToGJ and isTurnToZC play the change from one
  // to the other. The change clips only alter the picture: the pet's class has to keep isGJState
  // in step, since the swimming state is chosen by it.
  auto c = std::make_shared<AnimatorController>("AnimalXKL");
  c->add_bool("isGJState").add_bool("isFire").add_bool("isZSheng").add_bool("isYouYong", true);
  c->add_bool("isTurnToGJ").add_bool("isTurnToZC");
  const AnimailType t = AnimailType::XiaoKL;
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(t, false)));
  c->add_state("SwimGJ", AnimationClip("SwimGJ", 1, true).add_key(0, Look(t, true)));
  // The look changes at 0.2, a little past the middle of the 0.35 seconds. Both changes report to
  // the same handler, which has to know by itself which one was running.
  c->add_state("TurnToGJ", AnimationClip("TurnToGJ", 0.35f).add_key(0.2f, Look(t, true)).add_end_event("StateChangeAnimationDidFinised"));
  c->add_state("TurnToZC", AnimationClip("TurnToZC", 0.35f).add_key(0.2f, Look(t, false)).add_end_event("StateChangeAnimationDidFinised"));
  // The throw goes through the plain look and returns to the attack look at 0.45. The event at
  // 0.25, halfway through the clip, comes before the end event, so the release and the end of the
  // throw reach the pet as two separate calls.
  c->add_state("Fire", AnimationClip("Fire", 0.5f)
                           .add_key(0, Look(t, false))
                           .add_event(0.25f, "FireQiuAnimationPointReach")
                           .add_key(0.45f, Look(t, true))
                           .add_end_event("FireQiuAnimationDidFinised"));
  c->add_state("Turn", TurnClip("ZShengAnimationDidFinish"));
  c->add_any_state_transition(To("TurnToGJ", {C::when("isTurnToGJ")}));
  c->add_any_state_transition(To("TurnToZC", {C::when("isTurnToZC")}));
  c->add_any_state_transition(To("Fire", {C::when("isFire")}));
  c->add_any_state_transition(To("Turn", {C::when("isZSheng")}));
  // isYouYong alone does not pick a state; isGJState splits it in two. The four transitions above
  // carry no such guard, so they can fit while the pet is also set to swim, and they are listed
  // ahead of it.
  c->add_any_state_transition(To("SwimGJ", {C::when("isYouYong"), C::when("isGJState")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong"), C::when_not("isGJState")}));
  return c;
}

// The penguin's turn does not flip the drawing: its code mirrors the whole body at the turn's
// end, so that the fist flies the way it faces.
std::shared_ptr<const AnimatorController> Penguin() {
  // None of these clips has a key: they only give the states their length and their end events.
  // The fist's movement comes from the glove's own animator, built by Fist().
  auto c = std::make_shared<AnimatorController>("AnimalQEi");
  c->add_bool("isYouYong", true).add_bool("isZSheng").add_bool("isZZui");
  c->add_state("Swim", AnimationClip("Swim", 1, true));
  c->add_state("Turn", AnimationClip("Turn", 0.4f).add_end_event("ZShengAnimationDidFinished"));
  c->add_state("Punch", AnimationClip("Punch", 0.4f).add_end_event("FireQuanTouAnimationDidFinished"));
  c->add_any_state_transition(To("Punch", {C::when("isZZui")}));
  c->add_any_state_transition(To("Turn", {C::when("isZSheng")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong")}));
  return c;
}

// The fist's own clip: out and back; the penguin's punch time is half of it.
std::shared_ptr<const AnimatorController> Fist() {
  // The animator with this clip sits on a child of the glove and moves its parent. The keys write
  // the glove's local position, so the path is relative to the penguin's body.
  auto c = std::make_shared<AnimatorController>("QT");
  AnimationClip punch("Punch", 0.5f);
  for (int i = 0; i <= 10; ++i) {
    const float t = 0.05f * static_cast<float>(i);
    // A straight way out and back with the turning point at 0.25 seconds. At 0 the glove is at
    // -0.25, at 0.1 at -0.49, at 0.25 at -0.85, and at 0.5 at -0.25 again. The path always goes to
    // the left in local terms, so mirroring the whole body turns it round.
    const float x = -0.25f - 0.6f * (i <= 5 ? t / 0.25f : (0.5f - t) / 0.25f);
    punch.add_key(t, [x](platform::GameObject& g) {
      if (platform::GameObject* glove = g.parent()) glove->transform().set_local_position({x, -0.05f, 0});
    });
  }
  // The only state, with no parameter leading to it.
  c->add_state("Punch", std::move(punch));
  return c;
}

// Swimming, turning, and one pose of its own that plays once (a clip of the given length that
// shows the pet's other look and ends with its handler).
std::shared_ptr<const AnimatorController> SwimTurnPose(AnimailType type, const std::string& name, const std::string& swim,
                                                      const std::string& turn, const std::string& turnHandler,
                                                      const std::string& pose, float length,
                                                      const std::string& poseHandler) {
  // The swim, turn and pose arguments are parameter names; the states have fixed names. So
  // whatever the pose parameter is called, it leads to the state "Pose".
  auto c = std::make_shared<AnimatorController>(name);
  c->add_bool(swim, true).add_bool(turn).add_bool(pose);
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(type, false)));
  c->add_state("Turn", TurnClip(turnHandler));
  // The plain look returns at the clip's last moment, together with the end event, so the other
  // look is seen for the full length.
  c->add_state("Pose", AnimationClip("Pose", length)
                           .add_key(0, Look(type, true))
                           .add_key(length, Look(type, false))
                           .add_end_event(poseHandler));
  // No transition rules out another, so the pose is listed ahead of the turn and the turn ahead of
  // swimming, which starts on.
  c->add_any_state_transition(To("Pose", {C::when(pose)}));
  c->add_any_state_transition(To("Turn", {C::when(turn)}));
  c->add_any_state_transition(To("Swim", {C::when(swim)}));
  return c;
}

std::shared_ptr<const AnimatorController> FishMother() {
  auto c = std::make_shared<AnimatorController>("AnimalFishMother");
  const AnimailType t = AnimailType::FishMother;
  c->add_bool("isYouYong", true).add_bool("isZhuanSheng").add_bool("isBabying").add_bool("isBabyed");
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(t, false)));
  c->add_state("Turn", TurnClip("ZhuanShengAnimationDidFinish"));
  c->add_state("Babying", AnimationClip("Babying", 1.2f).add_key(0, Look(t, true)).add_end_event("BabyingAnimationDidFinish"));
  c->add_state("Babyed", AnimationClip("Babyed", 0.5f).add_key(0, Look(t, false)).add_end_event("BabyedAnimationDidFinish"));
  c->add_any_state_transition(To("Babying", {C::when("isBabying")}));
  c->add_any_state_transition(To("Babyed", {C::when("isBabyed")}));
  c->add_any_state_transition(To("Turn", {C::when("isZhuanSheng")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong")}));
  return c;
}

// Spitting repeats while "isSpit" is on: one pellet in the middle of each cycle.
std::shared_ptr<const AnimatorController> SeaHorse() {
  // The spitting look lasts from 0 to 0.3, so the pellet event at 0.25 falls while it is still
  // shown. The plain look for the remaining 0.2 seconds sets one spit apart from the next.
  auto c = std::make_shared<AnimatorController>("AnimalSeaHorse");
  const AnimailType t = AnimailType::SeaHorse;
  c->add_bool("isYouYong", true).add_bool("isZhuanSheng").add_bool("isSpit");
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(t, false)));
  c->add_state("Turn", TurnClip("ZhuanShengAnimationDidFinish"));
  c->add_state("Spit", AnimationClip("Spit", 0.5f, true)
                           .add_key(0, Look(t, true))
                           .add_event(0.25f, "SpitShiWu")
                           .add_key(0.3f, Look(t, false))
                           .add_end_event("SpitShiWuAnimationDidFinish"));
  c->add_any_state_transition(To("Spit", {C::when("isSpit")}));
  c->add_any_state_transition(To("Turn", {C::when("isZhuanSheng")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong")}));
  return c;
}

// Crawling either way ("direction" 1 left, -1 right) and rearing up to push.
std::shared_ptr<const AnimatorController> Conch() {
  // Mind the sign: this "direction" is 1 for left, the opposite of the crab's "Direction", which
  // is -1 for left. The starting value of 1 agrees with the pictures, which face left.
  auto c = std::make_shared<AnimatorController>("AnimalConch");
  const AnimailType t = AnimailType::Conch;
  c->add_float("direction", 1).add_bool("isMove", true).add_bool("isDriveAway");
  // A fixed flip for each crawling state, as with the crab, so no turn clip is needed. DriveAway
  // has no such key and keeps the last facing.
  auto facing = [](bool right) {
    return [right](platform::GameObject& g) {
      if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->flip_x = right;
    };
  };
  c->add_state("MoveLeft", AnimationClip("MoveLeft", 1, true).add_key(0, Look(t, false)).add_key(0, facing(false)));
  c->add_state("MoveRight", AnimationClip("MoveRight", 1, true).add_key(0, Look(t, false)).add_key(0, facing(true)));
  c->add_state("DriveAway", AnimationClip("DriveAway", 0.4f).add_key(0, Look(t, true)).add_key(0.4f, Look(t, false)).add_end_event(
                                "DriveUpAnimationDidFinish"));
  c->add_any_state_transition(To("DriveAway", {C::when("isDriveAway")}));
  // Greater than 0 is left here. At exactly 0 neither crawl fits and the current state goes on.
  c->add_any_state_transition(To("MoveLeft", {C::when("isMove"), C::when_not("isDriveAway"), C::greater("direction", 0)}));
  c->add_any_state_transition(To("MoveRight", {C::when("isMove"), C::when_not("isDriveAway"), C::less("direction", 0)}));
  return c;
}

// Its glow follows the charge ("state" 0 to 3).
std::shared_ptr<const AnimatorController> FlashFish() {
  // One swimming state for each charge, so a change of "state" alone moves the fish to another
  // glow without an event. The Turn clip has no picture key, so the glow shown last stays during a
  // turn.
  auto c = std::make_shared<AnimatorController>("AnimalFlashFish");
  c->add_bool("isMove", true).add_bool("isTurn").add_int("state");
  // For k = 2 this makes the state Swim2, which shows FlashFishSprite(2). The loop further down
  // must cover the same numbers, or a charge would have no way into its state; a value outside 0
  // to 3 fits no swimming state at all.
  for (int k = 0; k <= 3; ++k) {
    const std::string name = "Swim" + std::to_string(k);
    c->add_state(name, AnimationClip(name, 1, true).add_key(0, [k](platform::GameObject& g) { SetSprite(g, FlashFishSprite(k)); }));
  }
  c->add_state("Turn", TurnClip("ZSAnimationDidFinish"));
  c->add_any_state_transition(To("Turn", {C::when("isTurn")}));
  for (int k = 0; k <= 3; ++k)
    c->add_any_state_transition(To("Swim" + std::to_string(k), {C::when("isMove"), C::when_not("isTurn"), C::equals("state", k)}));
  return c;
}

// The mouth opens (its event comes when it is fully open), stays, and closes.
std::shared_ptr<const AnimatorController> Whale() {
  // No looping state holds the mouth open. OpenMouth plays once and has no key that closes the
  // mouth again, so its last picture stays until another state sets a new one.
  auto c = std::make_shared<AnimatorController>("AnimalWhale");
  const AnimailType t = AnimailType::Whale;
  c->add_bool("isYouYong", true).add_bool("isTurn").add_bool("isOpenMouth").add_bool("isCloseMouth");
  // Swimming sets the closed look on entry, so a return to this state shuts the mouth without the
  // closing clip.
  c->add_state("Swim", AnimationClip("Swim", 1.5f, true).add_key(0, Look(t, false)));
  c->add_state("Turn", TurnClip("WhaleZSAnimationDidFinish"));
  // The picture opens halfway, at 0.25, but the handler is told only at 0.5, so there is a short
  // time in which the mouth looks open and the pet has not yet been told.
  c->add_state("OpenMouth", AnimationClip("OpenMouth", 0.5f).add_key(0.25f, Look(t, true)).add_end_event("WhaleOpenMouthAnimationDidFinish"));
  c->add_state("CloseMouth",
               AnimationClip("CloseMouth", 0.5f).add_key(0.25f, Look(t, false)).add_end_event("WhaleCloseMouthAnimationDidFinish"));
  c->add_any_state_transition(To("OpenMouth", {C::when("isOpenMouth")}));
  c->add_any_state_transition(To("CloseMouth", {C::when("isCloseMouth")}));
  c->add_any_state_transition(To("Turn", {C::when("isTurn")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong")}));
  return c;
}

// Dark or lit, each with its own turn.
std::shared_ptr<const AnimatorController> Lamp() {
  // Two parameters choose among four states: isZhuanSheng or isYouYong for the movement,
  // isLighting for the look.
  auto c = std::make_shared<AnimatorController>("AnimalLampFish");
  const AnimailType t = AnimailType::LampFish;
  c->add_bool("isYouYong", true).add_bool("isZhuanSheng").add_bool("isLighting");
  c->add_state("Swim", AnimationClip("Swim", 1, true).add_key(0, Look(t, false)));
  c->add_state("SwimLit", AnimationClip("SwimLit", 1, true).add_key(0, Look(t, true)));
  // The picture key at 0 is added to the shared turn clip, whose flip at 0.4 stays. Both turns
  // name the same handler, so the pet's class need not care which of them ran.
  c->add_state("Turn", TurnClip("ZSAnimationDidFinish").add_key(0, Look(t, false)));
  c->add_state("TurnLit", TurnClip("ZSAnimationDidFinish").add_key(0, Look(t, true)));
  c->add_any_state_transition(To("TurnLit", {C::when("isZhuanSheng"), C::when("isLighting")}));
  c->add_any_state_transition(To("Turn", {C::when("isZhuanSheng"), C::when_not("isLighting")}));
  c->add_any_state_transition(To("SwimLit", {C::when("isYouYong"), C::when("isLighting")}));
  c->add_any_state_transition(To("Swim", {C::when("isYouYong"), C::when_not("isLighting")}));
  return c;
}

// Makes a new controller on each call; PetAnimatorController is the one that keeps them. The names
// handed to SwimTurn differ between kinds (isTurn, isZSheng, isZS, isZhuanSheng) and belong to
// each pet's class, so they cannot be unified here alone. Null for the boss and for any kind not
// listed.
std::shared_ptr<const AnimatorController> Build(AnimailType type) {
  switch (type) {
    case AnimailType::WoLiu: return Snail();
    case AnimailType::ZhengZhuBei: return Oyster();
    case AnimailType::WaterMother: return Drift();
    case AnimailType::FishBone: return SwimTurn("AnimalFishBone", "isYouYong", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::WindupShark: return SwimTurn("AnimalWindupShark", "isYouYong", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::DXiang: return SwimTurn("AnimalDXiang", "isYouYong", "isZSheng", "ZShengAnimationDidFinished");
    case AnimailType::BianBianFish: return SwimTurn("AnimalBianBianFish", "isMove", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::Tortoise: return SwimTurn("AnimalTortoise", "isMove", "isZS", "ZSAnimationDidFinish");
    case AnimailType::JianFish: return SwordFish();
    case AnimailType::DaZhaXie: return Crab();
    case AnimailType::RedShark: return RedShark();
    case AnimailType::XiaoKL: return Seal();
    case AnimailType::QEi: return Penguin();
    case AnimailType::FishMother: return FishMother();
    case AnimailType::SeaHorse: return SeaHorse();
    case AnimailType::BeautyFish:
      return SwimTurnPose(type, "AnimalBeautyFish", "isYouYong", "isZhuanSheng", "ZSAnimationDidFinish", "isChangGe", 2.0f,
                          "ChanGeAnimationDidFinish");
    case AnimailType::Conch: return Conch();
    case AnimailType::FlashFish: return FlashFish();
    case AnimailType::RelifeFish: return SwimTurn("AnimalRelifeFish", "isYouYong", "isTurn", "ZSAnimationDidFinish");
    case AnimailType::WhiteHaiTun: return SwimTurn("AnimalWhiteHaiTun", "isYouYong", "isZhuanSheng", "ZSAnimationDidFinish");
    case AnimailType::KDou: return SwimTurn("AnimalKDou", "isYouYong", "isZSheng", "ZShengAnimationDidFinish");
    case AnimailType::Whale: return Whale();
    case AnimailType::LampFish: return Lamp();
    case AnimailType::BZi: return SwimTurn("AnimalBZi", "isMove", "isZSheng", "ZSAnimationDidFinish");
    default: return nullptr;
  }
}

// Wraps the adding of one pet class in a plain function. All these functions have the same
// signature, so PetTemplate can pick a class by kind, hold it as a function pointer and call it
// later.
template <class Pet>
void AddPet(platform::GameObject& root) {
  root.add_component<Pet>();
}

// Creates an empty named object below the parent, at a position relative to it. The position marks
// use it as it is; ChildSprite adds a picture.
platform::GameObject& Child(platform::GameObject& root, const char* name, Vec2 local) {
  platform::GameObject& go = root.engine().create_object(name, &root);
  go.transform().set_local_position({local.x, local.y, 0});
  return go;
}

// The order decides what covers what within the "Game" layer. The pet's body is at 30, so the
// glove at 31 and the sleep mark at 32 lie in front of it.
platform::GameObject& ChildSprite(platform::GameObject& root, const char* name, Vec2 local, platform::SpritePtr picture,
                                  int order) {
  platform::GameObject& go = Child(root, name, local);
  auto& sr = go.add_component<platform::SpriteRenderer>();
  sr.sprite = std::move(picture);
  sr.sorting_layer = "Game";
  sr.sorting_order = order;
  return go;
}

// The name shown under a tadpole-made pet, its green filling the recharge bar; hidden on every
// other pet.
void AddNameCanvas(platform::GameObject& root, AnimailType type, Vec2 s) {
  platform::Engine& e = root.engine();
  // Nine tenths of the picture's width, but never under 1.0 so the name stays readable: a picture
  // 0.8 wide gets 1.0, one 2.0 wide gets 1.8.
  const Vec2 size{std::max(1.0f, s.x * 0.9f), 0.28f};
  platform::GameObject& canvas = e.create_object("KDouNameCanvas", &root);
  auto& back = canvas.add_component<platform::Image>();
  back.sorting_layer = "Game";
  // Like the other two images of the plate it takes no raycasts, so the plate does not catch taps
  // in front of the pet.
  back.raycast_target = false;
  back.set_color(platform::Color::rgb(20, 40, 60, 200));
  back.rect_transform().set_size_delta(size);
  platform::GameObject& green = e.create_object("GreenKDouName", &canvas);
  auto& fill = green.add_component<platform::Image>();
  fill.sorting_layer = "Game";
  fill.sorting_order = 1000;
  fill.raycast_target = false;
  // A horizontally filled image can show a part of its width, which is how the green can stand for
  // a part of the recharge.
  fill.type = platform::Image::Type::Filled;
  fill.fill_method = platform::DrawItem::Fill::Horizontal;
  fill.set_color(platform::Color::rgb(90, 210, 110));
  // Smaller than the plate by 0.04 each way, which leaves a dark rim of 0.02 on every side.
  fill.rect_transform().set_size_delta({size.x - 0.04f, size.y - 0.04f});
  platform::GameObject& name = e.create_object("Name", &canvas);
  auto& label = name.add_component<platform::Image>();
  label.sprite = PetNameSprite(type);
  label.sorting_layer = "Game";
  // One above the green, so the name stays visible however far the bar is filled.
  label.sorting_order = 1001;
  label.raycast_target = false;
  label.rect_transform().set_size_delta({size.x - 0.06f, size.y - 0.04f});
  // Half the picture's height plus half the plate's own 0.28 puts the plate's top edge at the
  // picture's bottom edge. For a picture 0.6 high the centre lies at -0.44.
  canvas.transform().set_local_position({0, -s.y / 2 - 0.14f, 0});
  // Every pet gets the plate, but it starts switched off.
  canvas.set_active(false);
}

// The colliders and children a kind adds to the shared template (picture size s).
void AddKindExtras(AnimailType type, platform::GameObject& root, Vec2 s) {
  // Kinds not listed keep just the shared parts. The offsets are fractions of the picture size, so
  // most marks and reaches follow when a drawing changes size.
  switch (type) {
    case AnimailType::Conch: {
      // It pushes fish that swim low above its floor line: its reach goes up to about -1.8.
      auto& reach = root.add_component<platform::BoxCollider2D>(Vec2{s.x * 0.7f, 1.6f});
      // A box 1.6 high with its centre at 0.75 reaches from 0.05 below the pet's centre to 1.55
      // above it.
      reach.offset = {0, 0.75f};
      reach.is_trigger = true;
      break;
    }
    case AnimailType::BZi:
      Child(root, "BubblePosition", {-s.x * 0.45f, 0});
      break;
    case AnimailType::SeaHorse:
      // The flip keeps children unmirrored, so each facing spits from its own side of the snout.
      Child(root, "LeftSpitFoodPlaceHolder", {-s.x * 0.5f, s.y * 0.28f});
      Child(root, "RightSpitFoodPlaceHolder", {s.x * 0.5f, s.y * 0.28f});
      break;
    case AnimailType::WoLiu:
    case AnimailType::BianBianFish: {
      // The floor pets crawl below the line where drops come to lie: a reach upward lets them
      // touch what lies or sinks above them.
      auto& reach = root.add_component<platform::BoxCollider2D>(Vec2{s.x * 0.6f, 1.3f});
      // A box 1.3 high with its centre at 0.6 reaches from 0.05 below the pet's centre to 1.25
      // above it. It comes in addition to the round body collider.
      reach.offset = {0, 0.6f};
      reach.is_trigger = true;
      break;
    }
    case AnimailType::DXiang:
      // Where valuables come out: the tip of the trunk.
      Child(root, "PushJinBiPosMark", {-s.x * 0.45f, -s.y * 0.25f});
      break;
    case AnimailType::JianFish: {
      // The sword, from the snout to the tip.
      auto& sword = root.add_component<platform::PolygonCollider2D>(std::vector<Vec2>{
          {-s.x * 0.5f, 0}, {-s.x * 0.2f, s.y * 0.08f}, {-s.x * 0.2f, -s.y * 0.08f}});
      // A trigger like the body circle. Both sit on the same object, the sword as a narrow
      // triangle with its point at the left edge of the picture.
      sword.is_trigger = true;
      break;
    }
    case AnimailType::XiaoKL:
      // The flip keeps children unmirrored, so each side has its own release point.
      Child(root, "LeftFirePos", {-s.x * 0.38f, s.y * 0.3f});
      Child(root, "RightFirePos", {s.x * 0.38f, s.y * 0.3f});
      break;
    case AnimailType::QEi: {
      // Starts where the fist's clip begins and ends, so the glove does not jump when the punch
      // sets in.
      platform::GameObject& glove = ChildSprite(root, "QuanTou", {-0.25f, -0.05f}, BoxingGloveSprite(), 31);
      // The animator goes on a child, not on the glove itself: the clip moves the parent of the
      // object it plays on.
      Child(glove, "QT", {0, 0}).add_component<platform::Animator>(Fist());
      // Hidden at first, as is the sleep mark below.
      glove.set_active(false);
      auto mark = art::sprite("QEiSleepMark", {0.3f, 0.2f}, {art::text({0, 0}, {1, 1}, art::Color::rgb(240, 240, 255), "Zz")});
      ChildSprite(root, "QEiSleepMark", {0.15f, s.y * 0.55f}, mark, 32).set_active(false);
      // The fist's tip at full reach: the hit box slides out 0.83 from the body.
      Child(root, "QTMaxOffsetMark", {-0.83f - 0.15f, 0});
      // The hit box belongs to the pet's own object, not to the glove, so the glove's clip does
      // not carry it along. Its half width of 0.15 is the same 0.15 added to the mark above, which
      // puts that mark at -0.98.
      auto& fist = root.add_component<platform::BoxCollider2D>(Vec2{0.3f, 0.3f});
      fist.is_trigger = true;
      // Off at first, so the resting penguin touches things with its body circle alone.
      fist.set_enabled(false);
      break;
    }
    default: break;
  }
}

// The change bubble: a ring of water that swells around the pet and bursts.
platform::GameTemplate ChangeBubbleTemplate() {
  auto ring = art::sprite("KDouBShengBubble", {1.4f, 1.4f},
                          {art::ellipse({0, 0}, {0.96f, 0.96f}, art::Color::rgb(200, 235, 255).with_alpha(0.25f),
                                        art::Color::rgb(230, 250, 255), 0.04f),
                           art::ellipse({-0.22f, 0.22f}, {0.18f, 0.12f}, art::Color::rgb(255, 255, 255).with_alpha(0.8f))});
  auto controller = std::make_shared<AnimatorController>("KDouBShengBubble");
  AnimationClip pop("Pop", 0.8f);
  // Nine keys, 0.1 seconds apart, that grow the ring and fade it out in step. At 0 the scale is
  // 0.4 and the alpha 1, at 0.4 they are 1.0 and 0.5, at 0.8 they are 1.6 and 0.
  for (int i = 0; i <= 8; ++i) {
    const float t = 0.1f * static_cast<float>(i);
    pop.add_key(t, [t](platform::GameObject& g) {
      const float k = 0.4f + 1.2f * t / 0.8f;
      g.transform().set_local_scale({k, k, 1});
      if (auto* sr = g.get_component<platform::SpriteRenderer>()) sr->set_alpha(1 - t / 0.8f);
    });
  }
  // The bubble removes itself, so whoever creates it need not keep track of it. This key shares
  // its time with the last one of the loop and is added after it.
  pop.add_key(0.8f, [](platform::GameObject& g) { g.engine().destroy(&g); });
  controller->add_state("Pop", std::move(pop));
  // Turned into a pointer to const before it is captured: all bubbles share this one controller
  // and none may change it.
  std::shared_ptr<const AnimatorController> shared = controller;
  return {"KDouBShengBubble", [ring, shared](platform::GameObject& root) {
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = ring;
            sr.sorting_layer = "Game";
            root.add_component<platform::Animator>(shared);
          }};
}

}  // namespace

std::shared_ptr<const AnimatorController> PetAnimatorController(AnimailType type) {
  // Keeps one controller per kind for the life of the program, built on first request. Pets of a
  // kind share it, which is why it is handed out as const. A null result is stored too, so a kind
  // without a controller is not tried again.
  static std::map<AnimailType, std::shared_ptr<const AnimatorController>> built;
  auto it = built.find(type);
  if (it == built.end()) it = built.emplace(type, Build(type)).first;
  return it->second;
}

// Returns an empty template for the boss and for any other kind without a class in the switch. A
// new pet needs a case here, one in Build for its controller, and a picture from PetSprite.
platform::GameTemplate PetTemplate(AnimailType type) {
  void (*addPet)(platform::GameObject&) = nullptr;
  switch (type) {
    case AnimailType::WoLiu: addPet = AddPet<AnimalWoLiu>; break;
    case AnimailType::ZhengZhuBei: addPet = AddPet<AnimalZhengZhuBei>; break;
    case AnimailType::WaterMother: addPet = AddPet<AnimalWaterMother>; break;
    case AnimailType::FishBone: addPet = AddPet<AnimalFishBone>; break;
    case AnimailType::WindupShark: addPet = AddPet<AnimalWindupShark>; break;
    case AnimailType::BianBianFish: addPet = AddPet<AnimalBianBianFish>; break;
    case AnimailType::Tortoise: addPet = AddPet<AnimalTortoise>; break;
    case AnimailType::DXiang: addPet = AddPet<AnimalDXiang>; break;
    case AnimailType::JianFish: addPet = AddPet<AnimalJianFish>; break;
    case AnimailType::DaZhaXie: addPet = AddPet<AnimalDaZhaXie>; break;
    case AnimailType::RedShark: addPet = AddPet<AnimalRedShark>; break;
    case AnimailType::XiaoKL: addPet = AddPet<AnimalXKL>; break;
    case AnimailType::QEi: addPet = AddPet<AnimalQEi>; break;
    case AnimailType::FishMother: addPet = AddPet<AnimalFishMother>; break;
    case AnimailType::SeaHorse: addPet = AddPet<AnimalSeaHorse>; break;
    case AnimailType::BeautyFish: addPet = AddPet<AnimalBeautyFish>; break;
    case AnimailType::Conch: addPet = AddPet<AnimalConch>; break;
    case AnimailType::FlashFish: addPet = AddPet<AnimalFlashFish>; break;
    case AnimailType::RelifeFish: addPet = AddPet<AnimalRelifeFish>; break;
    case AnimailType::WhiteHaiTun: addPet = AddPet<AnimalWhiteHaiTun>; break;
    case AnimailType::KDou: addPet = AddPet<AnimalKDou>; break;
    case AnimailType::Whale: addPet = AddPet<AnimalWhale>; break;
    case AnimailType::LampFish: addPet = AddPet<AnimalLampFish>; break;
    case AnimailType::BZi: addPet = AddPet<AnimalBZi>; break;
    default: return {};
  }
  // A kind listed above must have a picture: its name and size are read directly, without the
  // fallback that PetMenuSprite has.
  platform::SpritePtr picture = PetSprite(type);
  auto controller = PetAnimatorController(type);
  // The template takes the picture's name. The function runs for each pet made, while picture and
  // controller are fetched once and shared by all of them.
  return {picture->name, [type, picture, controller, addPet](platform::GameObject& root) {
            root.set_tag(TagOf(type));
            auto& sr = root.add_component<platform::SpriteRenderer>();
            sr.sprite = picture;
            sr.sorting_layer = "Game";
            sr.sorting_order = 30;
            if (type == AnimailType::FlashFish) {
              // Its body is its box, the one a tap hits: switched off for a moment after a tap,
              // nothing else on it may take the next tap meanwhile.
              auto& box = root.add_component<platform::BoxCollider2D>(Vec2{picture->size.x * 0.85f, picture->size.y * 0.8f});
              // This kind gets the box instead of the circle, not in addition to it.
              box.is_trigger = true;
            } else {
              // The radius is 0.45 of the height, so a picture 0.6 high gets 0.27. The width plays
              // no part: on a long pet the snout and tail reach beyond the circle.
              auto& body = root.add_component<platform::CircleCollider2D>(picture->size.y * 0.45f);
              body.is_trigger = true;
            }
            root.add_component<platform::Animator>(controller);
            AddKindExtras(type, root, picture->size);
            AddNameCanvas(root, type, picture->size);
            // The pet's class comes last, when renderer, collider, animator, marks and name plate
            // are already in place for it to find.
            addPet(root);
          }};
}

void FillPetTemplates(AssetManager& am) {
  // The hooks shared by the pets and the fist's contact are installed before any template is
  // stored, so they are there before a pet can be made from this list.
  JLAnimal::InstallSeams();
  AnimalQEi::InstallFistContact();
  am.kdouBShengBubbleTemplate = ChangeBubbleTemplate();
  // Emptied first, so a second call does not append the pets again.
  am.animalTemplates.clear();
  for (int v = 0; v <= static_cast<int>(AnimailType::QEi); ++v) {
    // The boss is left out here, unlike in the menu list. From there on the index is one less than
    // the pet number: pet 19 is at index 19, but pet 21 at index 20. The two lists must not be
    // read with the same index.
    if (v == static_cast<int>(AnimailType::BOSS)) continue;
    am.animalTemplates.push_back(PetTemplate(static_cast<AnimailType>(v)));
  }
}

}  // namespace content
