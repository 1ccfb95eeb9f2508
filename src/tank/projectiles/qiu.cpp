/*
 * Flies a pet's ball at a chosen alien, bounces it off after one hit and removes it on the floor.
 * While isInvalid is false, on_update homes in and stores the offset to the aim in
 * lastFrameDirection; CheckContact sets isInvalid on a hit, and later frames move the ball back
 * along that stored offset. The ball also vanishes as soon as its target is gone or inactive, even
 * during the bounce. The target comes from SetTargetGJAlien or, for a saved ball, from a lookup
 * through the host.
 */
#include "tank/projectiles/qiu.hpp"

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/aliens/jl_alien.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {

// x and y of a uniform point inside the unit sphere: a disc sample weighted toward the centre.
Vec2 InsideUnitSphereXY() {
  // Points are drawn from the enclosing cube and rejected outside the sphere. The sphere fills
  // about 52% of the cube, so two rounds are enough on average.
  for (;;) {
    float x = platform::Random::range(-1.f, 1.f), y = platform::Random::range(-1.f, 1.f),
          z = platform::Random::range(-1.f, 1.f);
    if (x * x + y * y + z * z <= 1) return {x, y};
  }
}

}  // namespace

void Qiu::on_created() {
  platform::GameObject& go = game_object();
  if (AlienHost* h = AlienHost::Find(go.engine())) gameManager = dynamic_cast<platform::Component*>(h);
  animator = go.get_component<platform::Animator>();
  rb = go.get_component<platform::Rigidbody2D>();
  collider2d = go.get_component<platform::CircleCollider2D>();
}

AlienHost* Qiu::host() const { return hostOf_(gameManager.get()); }

void Qiu::on_start() {
  if (isInitFromSavedData && !targetAlien) game_object().set_active(false);
}

void Qiu::SetTargetGJAlien(AlienType alienType, platform::GameObject* target, const std::string& uniqueID) {
  targetAlienType = alienType;
  targetAlien = target;
  targetAlienUniqueID = uniqueID;
}

void Qiu::on_update() {
  if (Global::isGamePaused) return;
  platform::GameObject* target = targetAlien.get();
  if (!target || !target->active_in_hierarchy()) {
    game_object().set_active(false);
    return;
  }
  float dt = platform::Time::delta_time();
  platform::Transform& t = transform();
  Vec3 p3 = t.position();
  Vec2 p{p3.x, p3.y};
  if (isInvalid) {
    // No direction, or one too short to point (it met its target dead centre): a random one.
    Vec2 dir = lastFrameDirection.normalized();
    if (dir == Vec2{}) {
      // The random direction is stored, so the following frames continue along it; a new draw each
      // frame would make the ball jitter.
      lastFrameDirection = InsideUnitSphereXY();
      dir = lastFrameDirection.normalized();
    }
    // The stored offset points at the alien, so subtracting it sends the ball back the way it
    // came: after an approach to the right, dir is (1, 0) and the ball moves left.
    Vec2 away = p - dir * (kBounceSpeed * dt);
    t.set_position({away.x, away.y, 0});
    return;
  }
  Vec2 aim = targetAlienType == AlienType::LongBoneBoneSegment ? alien_seam::ObtainPowerHeadPositon(*target)
                                                                 : Vec2(target->transform().position());
  if (platform::Animator* a = animator.get()) a->set_float("direction", aim.x < p.x ? -1.f : 1.f);
  lastFrameDirection = aim - p;
  float step = kSpeed * dt;
  float d = lastFrameDirection.length();
  // Within one step the ball lands exactly on the aim, which also avoids dividing by a zero
  // distance.
  Vec2 next = d <= step ? aim : p + lastFrameDirection * (step / d);
  t.set_position({next.x, next.y, 0});
}

void Qiu::on_trigger_enter(platform::Collider2D& other) { CheckContact(other); }
void Qiu::on_trigger_stay(platform::Collider2D& other) { CheckContact(other); }

void Qiu::CheckContact(platform::Collider2D& other) {
  platform::GameObject& og = other.game_object();
  bool longBone = targetAlienType == AlienType::LongBoneBoneSegment;
  bool hit = false;
  if (!longBone) {
    hit = og.compare_tag("Alien") && &og == targetAlien.get();
  } else {
    // For this alien type a circle collider with one of the three tags counts, whether or not it
    // belongs to targetAlien; other types need the chosen object itself.
    hit = other.kind() == platform::ColliderKind::Circle &&
          (og.compare_tag("AlienLongBoneBoneSegment") || og.compare_tag("AlienLongBoneRoundHead") ||
           og.compare_tag("AlienLongBoneSharpHead"));
  }
  // Stay events go on during the overlap, and isInvalid limits the ball to a single hit.
  if (hit && !isInvalid) {
    if (JLAlien* alien = og.get_component<JLAlien>()) alien->HitByQiu();
    isInvalid = true;
  }
  // Tested apart from the hit, so a ball that is already bouncing ends on the floor too.
  if (og.compare_tag("Ground")) {
    game_object().set_active(false);
    isInvalid = true;
  }
}

std::string Qiu::GetSaveData() const {
  if (!game_object().active_in_hierarchy()) return "";
  QiuDataObject data;
  Vec3 p = transform().position();
  data.pos = {p.x, p.y};
  data.targetObjectUniqueID = targetAlienUniqueID;
  data.targetAlienType = targetAlienType;
  data.type = type;
  // With the flag and the direction in the record, a ball saved in mid-bounce resumes the bounce.
  data.isInvalid = isInvalid;
  data.lastFrameDirection = lastFrameDirection;
  return platform::write_record(data);
}

void Qiu::InitFromSavedData(const QiuDataObject* data) {
  if (!data) return;
  isInitFromSavedData = true;
  transform().set_position({data->pos.x, data->pos.y, 0});
  targetAlienUniqueID = data->targetObjectUniqueID;
  type = data->type;
  targetAlienType = data->targetAlienType;
  isInvalid = data->isInvalid;
  lastFrameDirection = data->lastFrameDirection;
  AlienHost* h = host();
  // The lookup needs the type and identifier restored above and the host found in on_created. If
  // it yields null, on_start switches the ball off.
  targetAlien = h ? h->GetAlienObjectByUniqueIDAndType(targetAlienType, targetAlienUniqueID) : nullptr;
}

void Qiu::describe(platform::DumpFields& out) const {
  out.add("type", static_cast<int>(type));
  out.add("isInvalid", isInvalid);
}
