/*
 * Steers a missile by physics: on_fixed_update turns the body toward the target and drives it
 * along its own nose, so it flies curves instead of heading straight at the target. CheckContact
 * ends the flight on the target or the floor and DestroyByTouch ends it on a tap; these paths meet
 * in SetInvalid, and isInvalid keeps a second contact or tap from exploding it again. A saved
 * missile gets its target's identity from InitFromSavedData and needs targetObject set before
 * on_start.
 */
#include "tank/projectiles/guided_bomb.hpp"

#include <cmath>

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/capsule_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/projectiles/dao_dan_save_object.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {
constexpr float kDegToRad = 3.14159265358979f / 180.f;
}

void GuidedBomb::on_created() {
  JLBomb::on_created();
  platform::GameObject& go = game_object();
  sr = go.get_component<platform::SpriteRenderer>();
  assetManager = &AssetManager::GetAssetManager();
  rb = go.get_component<platform::Rigidbody2D>();
  explosedCollider = go.get_component<platform::CapsuleCollider2D>();
  SetTransparent(true);
}

void GuidedBomb::on_start() {
  if (isInitFromSavedData) {
    // A restored missile whose target was not found is switched off while still transparent, so it
    // never shows.
    if (!targetObject) {
      game_object().set_active(false);
      return;
    }
    DisplayTargetLock();
  }
  SetTransparent(false);
}

void GuidedBomb::on_fixed_update() {
  platform::Rigidbody2D* body = rb.get();
  if (!body) return;
  // Paused with the clock still running (the end of a timed level): the missile stands still.
  if (Global::isGamePaused) {
    // Both velocities are cleared because the body would otherwise keep the values of the last
    // step and drift on.
    body->velocity = {};
    body->angular_velocity = 0;
    return;
  }
  Vec3 p = transform().position();
  // Once the target is no longer valid, direction keeps its last value and the missile goes on
  // turning toward that heading.
  if (IsTargetValid()) {
    Vec3 t = targetObject->transform().position();
    Vec2 to{t.x - p.x, t.y - p.y};
    // A vector this short has no usable direction; zero makes the turn below zero as well.
    direction = to.length() < 0.00001f ? Vec2{} : to.normalized();
  }
  float a = transform().rotation_z() * kDegToRad;
  // Rotation 0 points the nose up and 90 degrees points it left, to (-1, 0).
  Vec2 up{-std::sin(a), std::cos(a)};
  // The bracket is the sine of the angle between nose and target. With the nose at (0, 1) and the
  // target to the right at (1, 0) it is 1, giving -350, a full clockwise turn; 30 degrees to the
  // right gives 0.5 and -175. The turn thus eases off as the nose comes round.
  body->angular_velocity = -rotateSpeed * (direction.x * up.y - direction.y * up.x);
  body->velocity = up * speed;
}

void GuidedBomb::on_trigger_enter(platform::Collider2D& other) { CheckContact(other); }
void GuidedBomb::on_trigger_stay(platform::Collider2D& other) { CheckContact(other); }

void GuidedBomb::CheckContact(platform::Collider2D& other) {
  if (isInvalid) return;
  platform::CapsuleCollider2D* warhead = explosedCollider.get();
  platform::GameObject& og = other.game_object();
  if (&og == targetObject.get() && warhead && other.is_touching(*warhead)) {
    // A target that is already dead (a sinking fish) is not killed twice.
    if (!IsTargetValid()) return;
    KillTarget();
    ShowExplodeSmoke();
    SetInvalid();
  } else if (og.compare_tag("Ground")) {
    // The target keeps its marker; the controller's save clears stale markers.
    ShowExplodeSmoke();
    SetInvalid();
  }
}

void GuidedBomb::SetInvalid() {
  isInvalid = true;
  SetTransparent(true);
  platform::GameObject& go = game_object();
  if (auto* box = go.get_component<platform::BoxCollider2D>()) box->set_enabled(false);
  // The warhead too: an invisible missile must neither be tapped nor block the tap beneath it.
  if (platform::CapsuleCollider2D* c = explosedCollider.get()) c->set_enabled(false);
  if (platform::GameObject* smoke = go.find("SmokeParticle")) smoke->set_active(false);
  // The delay outlasts the 0.6 s in which the puffs of ShowExplodeSmoke start, since they read
  // this object's position.
  delay(3, [this] { game_object().set_active(false); });
}

void GuidedBomb::DestroyByTouch() {
  if (isInvalid) return;
  ShowExplodeSmoke();
  DismissTargetLock();
  SetInvalid();
}

std::string GuidedBomb::GetSaveData() const {
  DaoDanSaveObject data;
  Vec3 p = transform().position();
  // Rotation and heading are not recorded; a restored missile aims afresh from its target's
  // position.
  data.pos = {p.x, p.y};
  if (platform::GameObject* t = targetObject.get()) {
    if (IsBossLevel()) {
      data.targetAnimalType = alien_seam::GetAnimalType(*t);
    } else if (JLFish* fish = t->get_component<JLFish>()) {
      data.targetFishUniqueID = fish->uniqueIDString;
    }
  }
  return platform::write_record(data);
}

void GuidedBomb::InitFromSavedData(const std::string& data) {
  if (data.empty()) return;
  DaoDanSaveObject record;
  if (!platform::read_record(data, record)) return;
  transform().set_position({record.pos.x, record.pos.y, 0});
  isInitFromSavedData = true;
  targetFishUniqueID = record.targetFishUniqueID;
  targetAnimalType = record.targetAnimalType;
}

void GuidedBomb::describe(platform::DumpFields& out) const {
  out.add("isInvalid", isInvalid);
  out.add("hasTarget", static_cast<bool>(targetObject));
}
