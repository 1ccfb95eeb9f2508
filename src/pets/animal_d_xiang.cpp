/*
 * Chases pellets, eats on contact and pays out by the number of meals. Eat is reached from both
 * trigger callbacks; it closes canEat for 2 s, which also makes on_update stop looking for
 * pellets, and raises isEatedTheShiWu. The next update answers that flag with a target ahead of
 * the pet, so it swims on the way it faces. eatedShiWuCnt decides what PushOut creates and is
 * saved, so the count towards the next drop goes on after a load.
 */
#include "pets/animal_d_xiang.hpp"

#include <algorithm>

#include "foundation/audio_manager.hpp"
#include "pets/pet_host.hpp"
#include "pets/animal_d_xiang_data_object.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/animation/tweens.hpp"
#include "tank/pickups/shi_wu.hpp"

void AnimalDXiang::on_created() {
  JLAnimal::on_created();
  circleCollider = game_object().get_component<platform::CircleCollider2D>();
  pushJinBiPosMark = game_object().find("PushJinBiPosMark");
  AddTurnEndHandler("ZShengAnimationDidFinished", 0.06f, "isYouYong", "isZSheng");
}

void AnimalDXiang::on_start() {
  JLAnimal::on_start();
  isReachTargetPos = true;
  speed = 0.3f;
  PlaceByPattern();
}

void AnimalDXiang::InitMoveRandomTargetPositionToKeepSameDirectionAfterEatShiWu() {
  if (!isReachTargetPos) return;
  const platform::Rect& a = availableSwimArea;
  const platform::Vec2 p = Position2();
  auto between = [](float lo, float hi) {
    return lo <= hi ? platform::Random::range(lo, hi) : platform::Random::range(hi, lo);
  };
  // In an area from (-3, -2) to (3, 2), a pet at (1, 0) facing left gets x from -3 to 1 and y from
  // -2 to 0; facing right, x from 1 to 3 and y from 0 to 2.
  if (theDirection == Direction::Left) targetPosition = {between(a.x, p.x), between(a.y, p.y)};
  else targetPosition = {between(p.x, a.x + a.width), between(p.y, a.y + a.height)};
  isReachTargetPos = false;
}

void AnimalDXiang::on_update() {
  // This pet goes on at the paused flag alone (a time-mode end): only a zero time scale stops it.
  ShiWu* pellet = canEat && GM() ? GM()->ObtainClosestShiwu(Position2(), false, false, ShiWuType::Little) : nullptr;
  if (pellet) {
    const platform::Vec3 p = pellet->transform().position();
    targetPosition = {p.x, p.y};
    // The draw after a meal returns at once unless the former target counts as reached, so the
    // chase marks it here.
    isReachTargetPos = true;
    speed = kChaseSpeed;
    if (isEatedTheShiWu) {
      isEatedTheShiWu = false;
      InitMoveRandomTargetPositionToKeepSameDirectionAfterEatShiWu();
    }
  } else if (isEatedTheShiWu) {
    isEatedTheShiWu = false;
    InitMoveRandomTargetPositionToKeepSameDirectionAfterEatShiWu();
  } else {
    speed = 0.22f;
    InitMoveRandomTargetPosition();
  }
  if (DistanceToTarget() <= kReach) {
    isReachTargetPos = true;
    return;
  }
  StartTurnIfBehind("isYouYong", "isZSheng");
  if (pellet) MoveStraight(kChaseSpeed);
  else MoveEasing(speed);
}

void AnimalDXiang::on_trigger_enter(platform::Collider2D& other) {
  JLAnimal::on_trigger_enter(other);
  Eat(other);
}

void AnimalDXiang::Eat(platform::Collider2D& other) {
  if (!canEat || !other.game_object().compare_tag("ShiWu")) return;
  // The trigger may come from another collider of the pet; only a touch of the circle counts as a
  // bite.
  if (!circleCollider || !circleCollider->is_touching(other)) return;
  ShiWu* pellet = other.game_object().get_component<ShiWu>();
  if (!pellet || pellet->isEated || !other.game_object().active_in_hierarchy()) return;
  pellet->SetEated();
  canEat = false;
  isEatedTheShiWu = true;
  ++eatedShiWuCnt;
  AudioManager::PlaySound(SoundType::SmallEat, 1);
  Delay(2, [this] { canEat = true; });
  // 15 is tested first because it also divides by 3: meals 3, 6, 9 and 12 give a star, while meal
  // 15 gives the other drop alone.
  if (eatedShiWuCnt % 15 == 0)
    PushOut(platform::Random::range(0, 2) == 1 ? JingBiType::ZhenZhu : JingBiType::ZhuangShi);
  else if (eatedShiWuCnt % 3 == 0)
    PushOut(JingBiType::XingXing);
}

void AnimalDXiang::PushOut(JingBiType type) {
  if (!GM()) return;
  platform::Vec3 m = pushJinBiPosMark ? pushJinBiPosMark->transform().position() : transform().position();
  const platform::SpriteRenderer* sr = Sprite();
  platform::GameObject* drop = GM()->CreateJingBi(type, {m.x, m.y}, sr ? sr->sorting_order : 0, true);
  if (!drop) return;
  const float yMax = availableSwimArea.y + availableSwimArea.height;
  // The drop rises 1.5 to 3 but not past the top of the swim area: from y 1 with the top at 2, a
  // rise of 2.5 ends at 2.
  const platform::Vec3 to{m.x, std::min(m.y + platform::Random::range(1.5f, 3.f), yMax), 0};
  // The divisor is a speed of 1.1 to 1.6, so a way of 2.2 takes 2 s at the slowest.
  const float duration = platform::Vec3::distance(m, to) / (platform::Random::range(0.1f, 0.6f) + 1);
  platform::Tweens::move(drop->transform(), to, duration).set_ease(platform::Ease::OutSine);
}

std::string AnimalDXiang::GetSaveData() const {
  AnimalDXiangDataObject data;
  data.theDirection = theDirection;
  data.pos = Position2();
  data.eatedShiWuCnt = eatedShiWuCnt;
  return platform::write_record(data);
}

void AnimalDXiang::InitFromSavedData(const std::string& text) {
  AnimalDXiangDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  theDirection = SafeDirection(data.theDirection);
  SetPosition2(data.pos);
  eatedShiWuCnt = RestoredCount(data.eatedShiWuCnt);
}
