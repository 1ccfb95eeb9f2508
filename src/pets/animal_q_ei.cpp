/*
 * Lets the pet swim about and throw punches. After FireQuanTou two things run side by side:
 * on_update slides the hit box out, and the animation event ends the punch after a short delay. A
 * punch is refused while isFire, isTurning or isSleep is set, and isFire also holds back a turn.
 * Saved data must be loaded before on_start, which reads isInitDataFromSaved to choose between the
 * stored place and a random one.
 */
#include "pets/animal_q_ei.hpp"

#include <cmath>
#include <vector>

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "pets/animal_q_ei_data_object.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/storage/record.hpp"

// The function captures nothing and reads the penguin's state at each call, so one installation
// serves every penguin. A collider whose object has no AnimalQEi yields no contact.
void AnimalQEi::InstallFistContact() {
  BaseClass::quanTouContactOf = [](platform::Collider2D& collider) -> std::optional<QuanTouContact> {
    const AnimalQEi* penguin = collider.game_object().get_component<AnimalQEi>();
    if (!penguin) return std::nullopt;
    QuanTouContact c;
    c.tag = collider.game_object().tag();
    c.isBoxCollider = collider.kind() == platform::ColliderKind::Box;
    c.isFire = penguin->isFire;
    // Without the mark object the penguin's own position stands in for the fist's reach.
    const platform::GameObject* mark = penguin->qtMaxOffsetTransfrom.get();
    c.fistMarkX = (mark ? mark->transform() : penguin->transform()).position().x;
    c.theDirection = penguin->theDirection;
    return c;
  };
}

void AnimalQEi::on_created() {
  JLAnimal::on_created();
  quantouOB = game_object().find("QuanTou");
  sleepingMark = game_object().find("QEiSleepMark");
  qtMaxOffsetTransfrom = game_object().find("QTMaxOffsetMark");
  qtCollider = game_object().get_component<platform::BoxCollider2D>();
  add_event_handler("FireQuanTouAnimationDidFinished", [this] { FireQuanTouAnimationDidFinished(); });
  add_event_handler("ZShengAnimationDidFinished", [this] { ZShengAnimationDidFinished(); });
}

void AnimalQEi::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.22f;
  if (isInitDataFromSaved) {
    SetDirection(theDirection);
    if (isSleep) {
      ShowSleepingMark(true);
      Delay(3.5f, [this] { ShowSleepingMark(false); });
      isSleep = false;
    }
  } else if (!isComeKDouBSheng) {
    theDirection = GetRandomDirection();
    SetPosition2(GetRandomPosition());
    SetDirection(theDirection);
  }
  // The fist travels for half its clip.
  quantouFireOutDuration = 0;
  // 0.125 * 4 is one half, so a first clip of 0.6 s gives 0.3 s.
  if (platform::GameObject* qt = quantouOB ? quantouOB->find("QT") : nullptr)
    if (auto* a = qt->get_component<platform::Animator>()) {
      const auto clips = a->clips();
      if (!clips.empty()) quantouFireOutDuration = clips.front().length * 0.125f * 4;
    }
  // The negated comparison catches NaN as well as zero and negative values. The result is a
  // divisor in MoveQuanTouBoxColliderOut, so it must be positive and finite.
  if (!(quantouFireOutDuration > 0) || !std::isfinite(quantouFireOutDuration))
    quantouFireOutDuration = kFallbackFireOutDuration;
}

void AnimalQEi::on_update() {
  if (Global::isGamePaused) return;
  MoveQuanTouBoxColliderOut();
  InitMoveRandomTargetPosition();
  if (DistanceToTarget() > 0.08f) {
    // A turn ends by mirroring the body, which would swing the fist and its hit box round in the
    // middle of a punch.
    if (!isTurning && !isFire) StartTurnIfBehind("isYouYong", "isZSheng");
    MoveEasing(speed);
  } else {
    isReachTargetPos = true;
  }
}

void AnimalQEi::FireQuanTou() {
  if (isSleep || isTurning || isFire) return;
  isFire = true;
  SetPose({"isZZui"}, {"isYouYong", "isZSheng"});
  if (quantouOB) quantouOB->set_active(true);
  AudioManager::PlaySound(SoundType::QuanTouHit, 1);
  if (qtCollider) {
    qtCollider->offset = {0, 0};
    qtCollider->set_enabled(true);
    isNeedMoveQTCollider = true;
  }
  // The fifth punch still flies, because isSleep is set after it has started and only stops later
  // calls. The mark follows 0.65 s later.
  if (++fireQuanTouTimes >= kPunchesBeforeSleep) {
    isSleep = true;
    fireQuanTouTimes = 0;
    Delay(0.65f, [this] { ShowSleepingMark(true); });
    Delay(kSleepSeconds, [this] {
      isSleep = false;
      ShowSleepingMark(false);
    });
  }
}

void AnimalQEi::MoveQuanTouBoxColliderOut() {
  if (!isNeedMoveQTCollider) return;
  platform::BoxCollider2D* box = qtCollider.get();
  const float dt = platform::Time::delta_time();
  // A frame with no elapsed time is skipped and the slide goes on later; a missing box ends it for
  // good.
  if (!box || dt <= 0) {
    if (!box) isNeedMoveQTCollider = false;
    return;
  }
  // Local x always runs negative, and the mirrored body gives it its side. With a duration of 0.25
  // s the speed is 1.2 * 0.83 / 0.25, about 3.98 per second, so full reach comes after about 0.21
  // s.
  box->offset.x -= 1.2f * QTColliderMaxOffset / quantouFireOutDuration * dt;
  box->offset.y = 0;
  if (std::fabs(box->offset.x) >= QTColliderMaxOffset) {
    isNeedMoveQTCollider = false;
    box->offset = {0, 0};
    box->set_enabled(false);
  }
}

void AnimalQEi::FireQuanTouAnimationDidFinished() {
  if (quantouOB) quantouOB->set_active(false);
  Delay(0.06f, [this] {
    SetPose({"isYouYong"}, {"isZZui", "isZSheng"});
    isFire = false;
  });
}

void AnimalQEi::ZShengAnimationDidFinished() {
  Delay(0.06f, [this] {
    SetPose({"isYouYong"}, {"isZZui", "isZSheng"});
    isTurning = false;
    // Its turn clip does not flip the drawing: the mirror turns the body, the fist and its hit
    // box together, so the fist always flies the way the penguin faces.
    SetDirection(theDirection == Direction::Right ? Direction::Left : Direction::Right);
  });
}

void AnimalQEi::ShowSleepingMark(bool on) {
  if (sleepingMark) sleepingMark->set_active(on);
}

void AnimalQEi::Flip(bool isFlip) {
  platform::Transform& t = transform();
  std::vector<platform::Transform*> kept;
  for (const char* name : {"QEiSleepMark", "KDouNameCanvas"})
    if (platform::GameObject* child = game_object().find(name)) kept.push_back(&child->transform());
  // The two children are taken off before the scale changes and put back after it; left attached,
  // they would be mirrored with the body.
  for (auto* c : kept) c->set_parent(nullptr, true);
  const platform::Vec3 s = t.local_scale();
  // Taking the absolute value first makes repeated calls harmless: 0.5 and -0.5 both become -0.5
  // when flipped.
  t.set_local_scale({isFlip ? -std::fabs(s.x) : std::fabs(s.x), s.y, s.z});
  for (auto* c : kept) c->set_parent(&t, true);
}

std::string AnimalQEi::GetSaveData() const {
  AnimalQEiDataObject data;
  data.theDirection = theDirection;
  data.pos = Position2();
  data.isSleep = isSleep;
  data.fireQuanTouTimes = fireQuanTouTimes;
  return platform::write_record(data);
}

void AnimalQEi::InitFromSavedData(const std::string& text) {
  AnimalQEiDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
  isSleep = data.isSleep;
  // FireQuanTou leaves a count of 0 to 4, since the fifth punch resets it, hence the limit of 4.
  fireQuanTouTimes = RestoredCount(data.fireQuanTouTimes, kPunchesBeforeSleep - 1);
}
