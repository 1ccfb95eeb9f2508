/*
 * Steers the chain by writing a target and a step into each segment every frame; the segments do
 * the moving. Start-up either lays out a saved chain or grows a new one out of a portal, and
 * isReady holds movement back until that is done. Hits arrive through ReduceALBAlienHealthValue,
 * which lowers the shared health, refreshes the leading head's bar and may switch heads or end the
 * chain. powerType and the order of allList must agree, since one names the leader and the other
 * decides who follows whom. InitFromSavedData has to run before on_start, which picks between the
 * two start-ups.
 */
#include "tank/aliens/alien_long_bone.hpp"

#include <algorithm>

#include "foundation/global.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/core/time.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/aliens/alb_segment.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {

constexpr int kHalfHealth = 40;  // the round head's share; the sharp head's too

Vec2 Pos2(const platform::GameObject& go) {
  Vec3 p = go.transform().position();
  return {p.x, p.y};
}

void SetPos2(platform::GameObject& go, Vec2 p) { go.transform().set_position({p.x, p.y, 0}); }

}  // namespace

AlienHost* AlienLongBone::host() const { return hostOf_(gameManager.get()); }

ALBSegment* AlienLongBone::SegmentOf(const platform::Ref<platform::GameObject>& go) const {
  platform::GameObject* o = go.get();
  return o ? o->get_component<ALBSegment>() : nullptr;
}

ALBSegment* AlienLongBone::ObtainPowerHead() const {
  return SegmentOf(powerType == PowerSourceType::SharpHead ? sharpHead : roundHead);
}

Vec2 AlienLongBone::ObtainPowerHeadPositon() const {
  // With no live leading head the controller's own position stands in.
  if (ALBSegment* head = ObtainPowerHead()) return Pos2(head->game_object());
  return Pos2(game_object());
}

// --- creation and start-up

void AlienLongBone::on_created() {
  // AlienHost is not a component type itself, so a cross cast yields the component that the handle
  // can hold.
  if (AlienHost* h = AlienHost::Find(game_object().engine())) gameManager = dynamic_cast<platform::Component*>(h);
}

void AlienLongBone::on_start() {
  BaseClass::on_start();
  // Makes the first update without prey pick a random goal.
  isReachTargetPos = true;
  allList.clear();
  // Order matters: on_update takes the entry before a segment as the one it follows.
  allList.push_back(roundHead);
  for (auto& bone : boneList) allList.push_back(bone);
  allList.push_back(sharpHead);
  if (ALBSegment* sharp = SegmentOf(sharpHead)) sharp->isBackward = true;

  if (isInitFromSavedData)
    RestoreFromSavedData();
  else
    EnterThroughPortal();
  // Comes after both branches because each of them settles the health and the power type that the
  // bar depends on.
  SetHeadHealthBarValue(alienALBHealthValue);
  isStarted_ = true;
}

void AlienLongBone::RestoreFromSavedData() {
  isReady = true;
  // The controller is placed before the segments, because moving it afterwards would carry the
  // placed ones along.
  SetPos2(game_object(), savedData.pos);
  alienALBHealthValue = savedData.healthValue;
  powerType = savedData.powerType;
  if (powerType == PowerSourceType::RoundHead) {
    if (platform::GameObject* r = roundHead.get()) SetPos2(*r, savedData.roundHeadPos);
    if (platform::GameObject* s = sharpHead.get()) SetPos2(*s, savedData.sharpHeadPos);
    const auto& bones = savedData.boneSegmentPosList;
    // Positions are matched by index, so a list of another length is ignored as a whole and the
    // bones stay where the template put them.
    if (!bones.empty() && bones.size() == boneList.size())
      for (std::size_t i = 0; i < bones.size(); ++i)
        if (platform::GameObject* b = boneList[i].get()) SetPos2(*b, bones[i]);
    if (ALBSegment* r = SegmentOf(roundHead)) r->DisplayHealthBar();
  } else {
    if (platform::GameObject* r = roundHead.get()) r->set_active(false);
    if (platform::GameObject* s = sharpHead.get()) SetPos2(*s, savedData.sharpHeadPos);
    // Puts the sharp head at the front of allList, which on_start has just filled with the round
    // head first.
    ChangePowerSourceToSharpHead();
    if (ALBSegment* s = SegmentOf(sharpHead)) s->DisplayHealthBar();
  }
}

void AlienLongBone::EnterThroughPortal() {
  alienALBHealthValue = Global::ALIEN_LONGBONE_TOTAL_HEALTH;
  powerType = PowerSourceType::RoundHead;
  platform::Transform& t = transform();
  Vec3 p = t.position();
  if (const platform::GameTemplate* portal = alien_seam::PortalTemplate()) {
    platform::GameObject& door = game_object().engine().instantiate(*portal, Vec3{p.x, p.y, 0});
    if (auto* sr = door.get_component<platform::SpriteRenderer>()) sr->sorting_order = 0;
    chuanYueDoor = door;
  }
  if (ALBSegment* r = SegmentOf(roundHead)) r->DisplayHealthBar();
  // Only the sign of the x scale survives, so a mirrored chain stays mirrored: -1.3 ends as -1.
  float sign = t.local_scale().x < 0 ? -1.f : 1.f;
  t.set_local_scale({0.001f, 0.001f, 1});
  // The chain becomes ready 0.45 + 0.75 = 1.2 s after the start; until then on_update returns
  // early and hits cause no colour flash.
  platform::Tweens::scale(t, Vec3{sign, 1, 1}, 0.75f).set_delay(0.45f).on_complete([this] {
    if (platform::GameObject* door = chuanYueDoor.get()) alien_seam::ClosePortal(*door);
    // The segments measured their swim areas while the chain was still tiny.
    for (auto& ref : allList)
      if (ALBSegment* s = SegmentOf(ref)) s->InitAvailableSwimArea();
    isReady = true;
  });
  alien_seam::PlaySound(SoundType::AlienLongBonesOut);
}

// --- the chain's movement

void AlienLongBone::on_update() {
  if (Global::isGamePaused || !isReady || isAlienLongBonesAllDead || allList.empty()) return;
  ALBSegment* lead = ObtainPowerHead();
  if (!lead) return;
  Vec2 leadPos = Pos2(lead->game_object());

  AlienHost* h = host();
  // Prey is measured from the leading head, as the controller object stays where the chain came
  // out.
  Vec2 prey = h ? h->GetClosestPositonOfSomethingToEatForAlien(leadPos) : Global::NO_POSITION;
  if (prey != Global::NO_POSITION) {
    // Kept true while there is prey, so that once the prey is gone a new random goal is drawn
    // instead of swimming on to its last position.
    isReachTargetPos = true;
    targetPos = prey;
  } else if (isReachTargetPos) {
    isReachTargetPos = false;
    const platform::Rect& a = availableSwimArea;
    targetPos = {platform::Random::range(a.x_min() + 0.2f, a.x_min() + a.width - 0.2f),
                 platform::Random::range(a.y_min() + 0.2f, a.y_min() + a.height - 0.2f)};
  }
  // Arrived: the trailing segments keep last frame's steps.
  if (Vec2::distance(leadPos, targetPos) <= 0.05f) {
    isReachTargetPos = true;
    return;
  }

  float dt = platform::Time::delta_time();
  lead->isReady = isReady;
  // A head that is being driven away keeps its own target; only its step is refreshed.
  if (!lead->isDrivingAway) lead->targetpos = targetPos;
  lead->t = dt * speed;
  for (std::size_t i = 1; i < allList.size(); ++i) {
    ALBSegment* seg = SegmentOf(allList[i]);
    ALBSegment* prev = SegmentOf(allList[i - 1]);
    if (!seg || !prev) continue;
    Vec2 to = Pos2(prev->game_object());
    float d = Vec2::distance(Pos2(seg->game_object()), to);
    seg->targetpos = to;
    // The step grows with the gap. With dt 0.02 and speed 1.5, a gap of 0.13 gives 0.03, the same
    // as the lead's step, and a gap of 0.26 gives 0.06. The cap of 0.5 limits the step after a
    // long frame or a wide gap.
    seg->t = std::min(d * dt / segDistance * speed, 0.5f);
    seg->isReady = true;
  }
}

// --- hits and health

void AlienLongBone::ChangeALBColorWhenHit() {
  if (!isReady) return;
  for (auto& ref : allList)
    if (ALBSegment* s = SegmentOf(ref))
      if (auto* sr = s->spriteRenderer()) sr->set_color({0.6f, 0.6f, 0.6f, 0.9f});
  // Back to white for the segments that flashed, even when the hit broke one off; a landed one
  // stays transparent.
  delay(0.08f, [this, flashed = allList] {
    for (auto& ref : flashed)
      if (ALBSegment* s = SegmentOf(ref))
        if (auto* sr = s->spriteRenderer(); sr && sr->color().a > 0) sr->set_color(platform::Color::white());
  });
}

void AlienLongBone::DelayTheAnimalHit() {
  // This only sets the flag. ReduceALBAlienHealthValue does not look at it, so the caller has to
  // check it before passing on a hit.
  isCanHitByAnimal = false;
  delay(0.5f, [this] { isCanHitByAnimal = true; });
}

void AlienLongBone::SetHeadHealthBarValue(int healthValue) {
  if (powerType == PowerSourceType::RoundHead) {
    // The round head's bar shows just the health above the sharp head's share: 55 in all shows as
    // 15.
    if (ALBSegment* r = SegmentOf(roundHead)) r->SetALBHeadHealthBarValue(healthValue - kHalfHealth);
  } else if (ALBSegment* s = SegmentOf(sharpHead)) {
    s->SetALBHeadHealthBarValue(healthValue);
  }
}

void AlienLongBone::ReduceALBAlienHealthValue(int power) {
  // A chain already dead takes no more: a ball still homing on a falling head would kill it twice.
  if (isAlienLongBonesAllDead) return;
  alienALBHealthValue -= power;
  SetHeadHealthBarValue(alienALBHealthValue);
  // Exactly 40 already switches heads. One hit can pass both this test and the one for death: 45
  // less 50 is -5, so the heads switch and then the chain dies. The switch changes powerType, so
  // this branch is not entered again.
  if (powerType == PowerSourceType::RoundHead && alienALBHealthValue <= kHalfHealth) {
    // Runs before the round head is thrown off and takes it out of allList, so SetDead does not
    // throw it a second time.
    ChangePowerSourceToSharpHead();
    if (ALBSegment* r = SegmentOf(roundHead)) {
      r->isBroken = true;
      r->AddRandomForeToBody();
    }
  }
  if (alienALBHealthValue <= 0) SetDead();
}

void AlienLongBone::SetDead() {
  // Set first: from here on updates stop, further hits are ignored and GetSaveData returns an
  // empty string.
  isAlienLongBonesAllDead = true;
  platform::GameObject& go = game_object();
  // The 10 s delay keeps this object alive for the bubble callbacks below, which use it up to 1.6
  // s from now.
  go.engine().destroy(&go, 10);
  for (auto& ref : allList) {
    if (ALBSegment* s = SegmentOf(ref)) {
      s->isBroken = true;
      s->AddRandomForeToBody();
    }
  }
  alien_seam::PlaySound(SoundType::AlienDead);
  if (AlienHost* h = host()) h->LongBonesAlienDidDead();
  // At the controller's place, where the chain came out: the segments move, the controller not.
  for (int i = 0; i < 4; ++i) {
    delay(platform::Random::range(0.f, 1.6f), [this] {
      Vec2 p = Pos2(game_object());
      Vec2 at{p.x + platform::Random::range(-0.7f, 0.7f), p.y + platform::Random::range(-0.7f, 0.7f)};
      if (AlienHost* hh = host()) hh->ShowAlienDieQiPao(at, 200);
    });
  }
}

// Used both by a hit that reaches half health and by restoring a chain whose sharp head already
// led. It rebuilds allList, so nothing may hold on to an index into the old list.
void AlienLongBone::ChangePowerSourceToSharpHead() {
  isReady = false;
  if (ALBSegment* r = SegmentOf(roundHead)) r->isBroken = true;
  powerType = PowerSourceType::SharpHead;
  allList.clear();
  allList.push_back(sharpHead);
  for (auto& bone : boneList) allList.push_back(bone);
  if (ALBSegment* s = SegmentOf(sharpHead)) {
    s->isBackward = false;
    if (auto* sr = s->spriteRenderer()) sr->sorting_order = 50;
    s->DisplayHealthBar();
    if (platform::Image* b = s->borderImg.get()) b->sorting_order = 50;
    if (platform::Image* f = s->healthBarFillImg.get()) f->sorting_order = 51;
  }
  // Drawing order falls along the chain: the sharp head has 50, the next segment 49, the one after
  // 48. A segment nearer the head therefore covers the one behind it.
  int order = 49;
  for (std::size_t i = 1; i < allList.size(); ++i, --order)
    if (ALBSegment* seg = SegmentOf(allList[i]))
      if (auto* sr = seg->spriteRenderer()) sr->sorting_order = order;
  // Drops the random goal chosen for the round head, so the new leader gets one of its own.
  isReachTargetPos = true;
  isReady = true;
  alien_seam::PlaySound(SoundType::AlienLongBonesOut);
  // The sharp head's bar starts from the health now, not from a full template bar.
  SetHeadHealthBarValue(alienALBHealthValue);
}

// --- record

std::string AlienLongBone::GetSaveData() const {
  if (isAlienLongBonesAllDead) return "";
  // Before the start-up the chain is not laid out yet: a restored one writes what it was restored
  // from, a new one nothing (its health would come back at 0).
  if (!isStarted_) return isInitFromSavedData ? platform::write_record(savedData) : "";
  AlienLongBoneDataObject data;
  data.pos = Pos2(game_object());
  data.healthValue = alienALBHealthValue;
  data.powerType = powerType;
  if (platform::GameObject* r = roundHead.get()) data.roundHeadPos = Pos2(*r);
  if (platform::GameObject* s = sharpHead.get()) data.sharpHeadPos = Pos2(*s);
  // A bone that no longer exists is left out, which makes the list shorter than boneList;
  // restoring then ignores all bone positions.
  for (auto& bone : boneList)
    if (platform::GameObject* b = bone.get()) data.boneSegmentPosList.push_back(Pos2(*b));
  return platform::write_record(data);
}

void AlienLongBone::InitFromSavedData(const std::string& data) {
  if (data.empty()) return;
  // Read into a local record, so text that fails to parse leaves savedData and the start-up choice
  // untouched.
  AlienLongBoneDataObject record;
  if (!platform::read_record(data, record)) return;
  // A damaged record still gives a living chain with a head that may lead at that health.
  record.healthValue = std::clamp(record.healthValue, 1, Global::ALIEN_LONGBONE_TOTAL_HEALTH);
  if (record.powerType != PowerSourceType::RoundHead && record.powerType != PowerSourceType::SharpHead)
    record.powerType = PowerSourceType::RoundHead;
  // Comes after the type check so that health has the last word. A record with 30 health and the
  // round head leading would otherwise show -10 on that head's bar.
  if (record.healthValue <= kHalfHealth) record.powerType = PowerSourceType::SharpHead;
  savedData = std::move(record);
  isInitFromSavedData = true;
  alienALBHealthValue = savedData.healthValue;
}

void AlienLongBone::describe(platform::DumpFields& out) const {
  out.add("health", alienALBHealthValue);
  out.add("powerType", static_cast<int>(powerType));
  out.add("isAlienLongBonesAllDead", isAlienLongBonesAllDead);
}
