/*
 * Drives a ball that chases its target until a tap turns it into a deflected shot along a straight
 * line. on_update steers by targetPos in both phases: the target's position while isTouched is
 * false, a fixed far point afterwards. Contacts from enter and stay meet in CheckContact, and a
 * floor hit, a kill or the end of the deflected flight leads to SetInvalid, which stops movement
 * and contacts. For a saved ball, InitFromSavedData restores only the target's identity, so
 * targetObject must be set before on_start runs.
 */
#include "tank/projectiles/energy_ball.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/global.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/projectiles/energy_ball_data_object.hpp"

using platform::Vec2;
using platform::Vec3;

void EnergyBall::on_created() {
  JLBomb::on_created();
  killCollider = game_object().get_component<platform::CapsuleCollider2D>();
  // Hidden until on_start, so a saved ball whose target is missing is switched off without being
  // seen.
  SetTransparent(true);
}

void EnergyBall::on_start() {
  BaseClass::on_start();
  speed = 1.85f;
  if (isInitFromSavedData) {
    if (!targetObject) {
      game_object().set_active(false);
      return;
    }
    DisplayTargetLock();
    // The record holds the direction but not the far point, so the point is worked out again and
    // the flight gets its full 15 units from the restored position.
    if (isTouched) SetFlightPointFromDirection();
  }
  SetTransparent(false);
}

void EnergyBall::on_update() {
  if (Global::isGamePaused || isInvalid) return;
  platform::Transform& t = transform();
  // A fixed turn per frame: the game runs at 60 frames a second.
  t.set_rotation_z(t.rotation_z() - 4.5f);
  float dt = platform::Time::delta_time();
  float step;
  if (!isTouched) {
    // A target that died some other way leaves the ball heading for where it was.
    if (IsTargetValid()) targetPos = targetObject->transform().position();
    step = speed * dt;
  } else {
    // At the default speed this is 2.5 * 1.85 = 4.625 units a second, so a deflected flight of 15
    // units lasts about 3.2 s.
    step = kTouchedSpeedFactor * speed * dt;
  }
  Vec3 p3 = t.position();
  Vec2 p{p3.x, p3.y};
  Vec2 to = targetPos - p;
  float d = to.length();
  // Snapping to the target within one step avoids overshoot, and also a division by zero when d is
  // 0.
  Vec2 next = d <= step ? targetPos : p + to * (step / d);
  t.set_position({next.x, next.y, 0});
  // A deflected ball that never met the floor ends at the far point of its flight, so that it
  // neither lingers in every saved record nor keeps its target locked for good.
  if (isTouched && d <= step) {
    DismissTargetLock();
    SetInvalid();
  }
}

void EnergyBall::SetTouched(Vec2 touchPoint) {
  isTouched = true;
  Vec3 p = transform().position();
  // The vector runs from the finger to the ball's centre. A ball at (1, 2) tapped at (1, 1.8) gets
  // (0, 0.2) and flies straight up to (1, 17); the length of the vector has no influence.
  theMoveDirectionAfterTouched = Vec2{p.x, p.y} - touchPoint;
  SetFlightPointFromDirection();
}

void EnergyBall::SetFlightPointFromDirection() {
  Vec3 p = transform().position();
  float angle = std::atan2(theMoveDirectionAfterTouched.y, theMoveDirectionAfterTouched.x);
  targetPos = {p.x + kFlightDistance * std::cos(angle), p.y + kFlightDistance * std::sin(angle)};
}

void EnergyBall::on_trigger_enter(platform::Collider2D& other) { CheckContact(other); }
void EnergyBall::on_trigger_stay(platform::Collider2D& other) { CheckContact(other); }

void EnergyBall::CheckContact(platform::Collider2D& other) {
  if (isInvalid) return;
  platform::CapsuleCollider2D* kill = killCollider.get();
  // The ball has circle colliders besides the kill capsule, and a contact counts only once the
  // capsule touches. That may come after the first overlap, which is why stay events are checked
  // too.
  if (!kill || !other.is_touching(*kill)) return;
  platform::GameObject& og = other.game_object();
  if (og.compare_tag("Ground")) {
    ShowExplodeSmoke();
    SetInvalid();
    DismissTargetLock();
    return;
  }
  if (og.compare_tag("Alien") && isTouched) {
    // Stay events repeat while the ball passes through an alien, so one already in the list is
    // skipped.
    for (auto& r : hitAliens_)
      if (r.get() == &og) return;
    hitAliens_.emplace_back(&og);
    if (JLAlien* alien = og.get_component<JLAlien>()) alien->HitByEnergyBall();
    return;
  }
  if (&og == targetObject.get() && IsTargetValid()) {
    KillTarget();
    ShowExplodeSmoke();
    SetInvalid();
  }
}

void EnergyBall::SetInvalid() {
  isInvalid = true;
  SetTransparent(true);
  platform::GameObject& go = game_object();
  for (platform::CircleCollider2D* c : go.get_components<platform::CircleCollider2D>()) c->set_enabled(false);
  if (platform::CapsuleCollider2D* c = killCollider.get()) c->set_enabled(false);
  // The hidden object stays for 4 s, well beyond the 0.6 s within which the smoke puffs start,
  // because they take their position from it.
  delay(4, [this] { game_object().set_active(false); });
}

std::string EnergyBall::GetSaveData() const {
  EnergyBallDataObject data;
  Vec3 p = transform().position();
  data.pos = {p.x, p.y};
  data.isTouched = isTouched;
  if (platform::GameObject* t = targetObject.get()) {
    if (IsBossLevel()) {
      data.targetAnimalType = alien_seam::GetAnimalType(*t);
    } else if (JLFish* fish = t->get_component<JLFish>()) {
      data.targetObjectUniqueString = fish->uniqueIDString;
    }
  }
  data.theMoveDirectionAfterTouched = theMoveDirectionAfterTouched;
  return platform::write_record(data);
}

void EnergyBall::InitFromSavedData(const std::string& data) {
  if (data.empty()) return;
  EnergyBallDataObject record;
  if (!platform::read_record(data, record)) return;
  isInitFromSavedData = true;
  transform().set_position({record.pos.x, record.pos.y, 0});
  isTouched = record.isTouched;
  theMoveDirectionAfterTouched = record.theMoveDirectionAfterTouched;
  targetFishUniqueID = record.targetObjectUniqueString;
  targetAnimalType = record.targetAnimalType;
}

void EnergyBall::describe(platform::DumpFields& out) const {
  out.add("isTouched", isTouched);
  out.add("isInvalid", isInvalid);
}
