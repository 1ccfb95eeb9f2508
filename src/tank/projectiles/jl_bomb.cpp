/*
 * Supplies what the missile and the energy ball share: finding the host, judging and killing the
 * target, the lock marker and the smoke. The level type picks the path: on the boss level targets
 * go through alien_seam as pets, elsewhere through JLFish. Subclasses ask IsTargetValid before
 * they follow or kill, because KillTarget itself checks only that the object exists.
 */
#include "tank/projectiles/jl_bomb.hpp"

#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/fish/jl_fish.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

void JLBomb::on_created() {
  // AlienHost is cast across to Component so that a Ref can hold it; the cast yields null if there
  // is no such component. host() gets the interface back through hostOf_.
  if (AlienHost* h = AlienHost::Find(game_object().engine())) gameManager = dynamic_cast<platform::Component*>(h);
}

AlienHost* JLBomb::host() const { return hostOf_(gameManager.get()); }

bool JLBomb::IsBossLevel() const {
  AlienHost* h = host();
  // Without a host the level counts as an ordinary one.
  return h && h->GetLevelType() == LevelType::LVBoss;
}

platform::SpriteRenderer* JLBomb::spriteRenderer() const {
  return game_object().get_component<platform::SpriteRenderer>();
}

void JLBomb::SetTargetObject(GameObject* target) {
  targetObject = target;
  if (!target) return;
  // A null target or one that is no fish leaves the earlier identifier in place.
  if (JLFish* fish = target->get_component<JLFish>()) targetFishUniqueID = fish->uniqueIDString;
}

bool JLBomb::IsTargetValid() const {
  GameObject* t = targetObject.get();
  if (!t || !t->active_in_hierarchy()) return false;
  if (IsBossLevel()) return !alien_seam::IsAnimalDead(*t);
  JLFish* fish = t->get_component<JLFish>();
  if (!fish || fish->isDead) return false;
  // An empty identifier accepts any live fish; otherwise a reused object that now carries another
  // identifier is refused.
  return targetFishUniqueID.empty() || fish->uniqueIDString == targetFishUniqueID;
}

void JLBomb::SetTransparent(bool transparent) {
  if (platform::SpriteRenderer* sr = spriteRenderer()) SetColorTransparent(*sr, transparent);
}

void JLBomb::KillTarget() {
  GameObject* t = targetObject.get();
  if (!t) return;
  if (IsBossLevel()) {
    alien_seam::SetAnimalDead(*t);
    t->set_active(false);
    if (AlienHost* h = host()) h->AnimalKilledByAlienInBossLevel(*t);
  } else if (JLFish* fish = t->get_component<JLFish>()) {
    fish->Dead(true, true);
  }
}

void JLBomb::DisplayTargetLock() {
  if (GameObject* t = targetObject.get())
    if (auto* b = t->get_component<BaseClass>()) b->DisplayLockOfGuidedBomb();
}

void JLBomb::DismissTargetLock() {
  if (GameObject* t = targetObject.get())
    if (auto* b = t->get_component<BaseClass>()) b->DismissLockOfGuidedBomb();
}

void JLBomb::ShowExplodeSmoke(GameObject* target) {
  alien_seam::PlaySound(GetBombType() == BombType::EnergyBall ? SoundType::Explode2 : SoundType::Explode4);
  // The callbacks run up to 0.6 s later, when the target may be gone, so they hold a Ref and test
  // it again.
  platform::Ref<GameObject> above = target;
  for (int i = 0; i < 3; ++i) {
    delay(platform::Random::range(0.f, 0.6f), [this, above] {
      AlienHost* h = host();
      if (!h) return;
      // The position is read when the puff appears, not when the explosion began, and each puff is
      // shifted by up to 0.15 on both axes.
      Vec3 p = transform().position();
      Vec2 at{p.x + platform::Random::range(-0.15f, 0.15f), p.y + platform::Random::range(-0.15f, 0.15f)};
      GameObject* puff = h->ShowAlienDieQiPao(at, 120);
      auto* sr = puff ? puff->get_component<platform::SpriteRenderer>() : nullptr;
      if (!sr) return;
      sr->set_alpha(platform::Random::range(0.2f, 0.6f));
      if (GameObject* t = above.get())
        if (auto* tsr = t->get_component<platform::SpriteRenderer>()) sr->sorting_order = tsr->sorting_order + 1;
    });
  }
}
