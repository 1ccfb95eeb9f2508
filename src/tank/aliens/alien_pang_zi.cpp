/*
 * Feeds an alien until it bursts: here alienHealthValue counts up with each meal, and reaching
 * kBurstCount is death. on_update swims to the nearest food, CheckContact eats what is touched,
 * and AfterMeal sets isEating, which stops movement and further meals until the eat animation's
 * event clears it. CheckDead refreshes the bar and starts the death at most once. On the boss
 * level movement is left to the base class, while contacts still come through here.
 */
#include "tank/aliens/alien_pang_zi.hpp"

#include <algorithm>

#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"

using platform::Vec2;
using platform::Vec3;

namespace {

bool IsPetTag(const platform::GameObject& go) {
  return go.compare_tag("Animal") || go.compare_tag("AnimalZhengZhuBei") || go.compare_tag("AnimalFlashFish") ||
         go.compare_tag("AnimalQEi");
}

}  // namespace

int AlienPangZi::GainOf(ZJFishType type) {
  switch (type) {
    case ZJFishType::Little: return 2;
    case ZJFishType::Medium: return 3;
    case ZJFishType::biggest: return 4;
    case ZJFishType::Crown: return 4;
    case ZJFishType::XXFish: return 3;
    case ZJFishType::XiaoSRY: return 4;
    case ZJFishType::BigHead: return 4;
    case ZJFishType::LittleFishMom: return 2;
    case ZJFishType::MediumFishMom: return 3;
    case ZJFishType::BiggestFishMom: return 4;
    case ZJFishType::BigSRY: return 7;
    // A type not listed is still eaten but adds nothing to the count.
    default: return 0;
  }
}

int AlienPangZi::GainOf(ShiWuType type) {
  switch (type) {
    case ShiWuType::Little: return 1;
    case ShiWuType::Medium: return 2;
    case ShiWuType::biggest: return 3;
    case ShiWuType::yaoshui: return 3;
    case ShiWuType::JTui: return 4;
    case ShiWuType::BQL: return 4;
    case ShiWuType::Pisa: return 4;
  }
  return 0;
}

void AlienPangZi::on_created() {
  DriveableAlien::on_created();
  // The name must match the event in the eat animation. Without that event isEating would stay set
  // and the alien would neither move nor eat.
  add_event_handler("EatAnimationDidFinish", [this] { EatAnimationDidFinish(); });
}

// The calls in this class each set exactly one of the three flags, so the animator never gets two
// competing states from here.
void AlienPangZi::SetAnimation(bool move, bool turn, bool eat) {
  if (platform::Animator* a = animator.get()) {
    a->set_bool("isMove", move);
    a->set_bool("isTurn", turn);
    a->set_bool("isEat", eat);
  }
}

void AlienPangZi::on_update() {
  if (Global::isGamePaused || isDead || isEating) return;
  AlienHost* h = host();
  // On the boss level it takes taps and hunts pets like any alien.
  if (h && h->GetLevelType() == LevelType::LVBoss) {
    DriveableAlien::on_update();
    return;
  }
  if (isDelayToHunt) return;

  Vec3 p3 = transform().position();
  Vec2 p{p3.x, p3.y};
  Vec2 goal = h ? h->ObtainNearestEatablesForPangZiAlien(p) : Global::NO_POSITION;
  bool hunting = goal != Global::NO_POSITION;
  if (hunting) {
    targetpos = goal;
    // Stays true during a hunt, so losing the food leads to a new random goal at once.
    isReachTargetPos = true;
  } else if (isReachTargetPos) {
    isReachTargetPos = false;
    const platform::Rect& a = availableSwimArea;
    targetpos = {platform::Random::range(a.x_min(), a.x_min() + a.width),
                 platform::Random::range(a.y_min(), a.y_min() + a.height)};
  }

  if (Vec2::distance(p, targetpos) <= 0.07f) {
    isReachTargetPos = true;
  } else {
    // A turn under way is not started again, but the alien keeps moving during it.
    if (!isTurning) {
      bool behind = (targetpos.x < p.x && theDirection == Direction::Right) ||
                    (targetpos.x > p.x && theDirection == Direction::Left);
      if (behind) {
        SetAnimation(false, true, false);
        isTurning = true;
      }
    }
    float dt = platform::Time::delta_time();
    Vec2 next;
    if (hunting) {
      Vec2 to = targetpos - p;
      // Hunting goes at constant speed: with a step of 0.04 and food 0.5 away it covers 8% of the
      // way. A last short stretch lands exactly on the goal. The arrival test above keeps d over
      // 0.07, so the division is never by zero.
      float step = GetAlienMoveSpeed() * dt;
      float d = to.length();
      next = d <= step ? targetpos : p + to * (step / d);
    } else {
      // Wandering covers a share of the remaining distance, so it slows near the goal; a product
      // of 0.01 moves it 1% of the way. The clamp stops a long frame from overshooting.
      next = Vec2::lerp(p, targetpos, std::clamp(moveRandomSpeed * dt, 0.f, 1.f));
    }
    transform().set_position({next.x, next.y, 0});
  }
  LetAlienNotOverStepAvailableSwimArea();
}

void AlienPangZi::on_trigger_enter(platform::Collider2D& other) { CheckContact(other); }
// Food first touched during a meal or a turn was refused on entry; staying in contact gets it
// eaten afterwards.
void AlienPangZi::on_trigger_stay(platform::Collider2D& other) { CheckContact(other); }

void AlienPangZi::CheckContact(platform::Collider2D& other) {
  // A burst alien eats nothing more, even from contacts of the same step.
  if (isDead || isEating || isTurning) return;
  platform::GameObject& og = other.game_object();
  AlienHost* h = host();

  if (og.compare_tag("ZJFish")) {
    ZJFish* fish = og.get_component<ZJFish>();
    if (!fish || fish->isXNiLevelFish) return;
    // Something already dead or switched off can still report a contact in the same step, and must
    // not be counted twice.
    if (fish->isDead || !og.active_in_hierarchy()) return CheckDead();
    alienHealthValue += GainOf(fish->type);
    Vec3 at = og.transform().position();
    og.set_active(false);
    if (h) h->ShowFishBlood({at.x, at.y});
    alien_seam::PlaySound(SoundType::BigEat);
    return AfterMeal();
  }
  if (og.compare_tag("ShiWu")) {
    ShiWu* food = og.get_component<ShiWu>();
    if (!food || food->isEated || food->isExpire || !og.active_in_hierarchy()) return CheckDead();
    alienHealthValue += GainOf(food->type);
    food->SetEated();
    alien_seam::PlaySound(SoundType::SmallEat);
    return AfterMeal();
  }
  if (og.compare_tag("FourLeggedFish") || og.compare_tag("TwoTongsFish")) {
    JLFish* fish = og.get_component<JLFish>();
    if (!fish || fish->isXNiLevelFish) return;
    if (fish->isDead || !og.active_in_hierarchy()) return CheckDead();
    og.set_active(false);
    Vec3 at = transform().position();
    if (h) h->ShowFishBlood({at.x, at.y});
    alienHealthValue += 4;
    alien_seam::PlaySound(SoundType::BigEat);
    return AfterMeal();
  }
  if (IsPetTag(og)) {
    platform::CircleCollider2D* mouth = circleCollider2D.get();
    bool boss = h && h->GetLevelType() == LevelType::LVBoss;
    // A pet is eaten only on the boss level, and only when its circle collider touches the mouth
    // circle; other pet contacts just refresh the bar.
    if (boss && other.kind() == platform::ColliderKind::Circle && mouth && other.is_touching(*mouth)) {
      alien_seam::SetAnimalDead(og);
      og.set_active(false);
      h->AnimalKilledByAlienInBossLevel(og);
      DisableEatFishColliderForAWhile();
      alienHealthValue += 10;
      return AfterMeal();
    }
    return CheckDead();
  }
  CheckDead();
}

void AlienPangZi::AfterMeal() {
  isEating = true;
  SetAnimation(false, false, true);
  // Comes last, so a meal that reaches the limit bursts the alien at once, without waiting for the
  // animation.
  CheckDead();
}

void AlienPangZi::EatAnimationDidFinish() {
  // isEating stays set for another 0.06 s after the event, so the next meal cannot begin before
  // the move animation is requested.
  delay(0.06f, [this] {
    SetAnimation(true, false, false);
    isEating = false;
  });
}

void AlienPangZi::CheckDead() {
  if (isDead) return;
  SetHealthBarValue();
  if (alienHealthValue >= kBurstCount) {
    // Set before SetDead so that later contacts and updates already see a dead alien.
    isDead = true;
    SetDead();
  }
}

void AlienPangZi::SetHealthBarValue() {
  AlienHost* h = host();
  if (!canvasOb || !h || !h->IsHasAnimalWhiteHaiTun()) return;
  // The bar empties as the count rises: a quarter of kBurstCount leaves it 0.75 full.
  if (platform::Image* f = healthBarFillImg.get())
    f->set_fill_amount(1.f - float(alienHealthValue) / float(kBurstCount));
}

void AlienPangZi::HitByAnimal(AnimailType animalType) {
  DriveableAlien::HitByAnimal(animalType);
  // The base class handles the hit first, so this judges the count as the hit left it.
  CheckDead();
}
