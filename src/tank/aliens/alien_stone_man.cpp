/*
 * Adds a timed throw to the self-driving alien. A one-second tick only raises isNeedFire;
 * on_update turns that flag into a throw once no turn is running, and the balls leave after a
 * short wind-up. Walking stays with the base update, so the animator flags set here choose the
 * clip and do not stop the movement.
 */
#include "tank/aliens/alien_stone_man.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/projectiles/energy_ball.hpp"

void AlienStoneMan::on_created() {
  DriveableAlien::on_created();
  FirePositionOb = game_object().find("FirePosition");
  add_event_handler("FireAnimationDidFinish", [this] { FireAnimationDidFinish(); });
}

void AlienStoneMan::on_start() {
  DriveableAlien::on_start();
  if (!isInitFromSavedData) SetDirection(theDirection);
  delay(3, [this] {
    FireEnergyBall();
    repeat(1, 1, [this] {
      if (isDead) return;
      // The count is kept in the alien's record, so one loaded at 5 has its next tick-driven throw
      // after three more ticks, at 8.
      ++timerCounter;
      if (timerCounter % 8 == 0) isNeedFire = true;
    });
  });
}

void AlienStoneMan::on_update() {
  if (Global::isGamePaused) return;
  DriveableAlien::on_update();
  if (!isTurning && isNeedFire) {
    isNeedFire = false;
    FireEnergyBall();
  }
}

std::vector<platform::GameObject*> AlienStoneMan::Targets() const {
  AlienHost* h = host();
  if (!h) return {};
  return h->GetLevelType() == LevelType::LVBoss ? h->ObtainAnimalsForGuideBomb() : h->ObtainFishesForGuideBomb();
}

void AlienStoneMan::FireEnergyBall() {
  if (isDead) return;
  // With no targets there is no clip or sound, and as on_update has already cleared the flag, the
  // next try waits for another eight ticks.
  if (Targets().empty()) return;
  if (platform::Animator* a = animator.get()) {
    a->set_bool("isMove", false);
    a->set_bool("isTurn", false);
    a->set_bool("isFire", true);
  }
  alien_seam::PlaySound(SoundType::EnergyBallFire);
  delay(0.25f, [this] {
    // A stone man killed during its wind-up (it sinks for 1.5 s) throws nothing.
    if (isDead) return;
    const platform::GameTemplate& tmpl = AssetManager::GetAssetManager().energyBallTemplate;
    if (!tmpl) return;
    AlienHost* h = host();
    platform::GameObject* fire = FirePositionOb.get();
    platform::Vec3 at = fire ? fire->transform().position() : transform().position();
    // Drawn again because a target seen at the start of the wind-up may be gone 0.25 s later. Five
    // targets give two balls, one gives one.
    std::vector<platform::GameObject*> targets = Targets();
    for (std::size_t i = 0; i < targets.size() && i < 2; ++i) {
      platform::GameObject* target = targets[i];
      if (!target) continue;
      platform::GameObject& go = game_object().engine().instantiate(tmpl, {at.x, at.y, 0});
      if (auto* b = target->get_component<BaseClass>()) b->DisplayLockOfGuidedBomb();
      if (auto* ball = go.get_component<EnergyBall>()) ball->SetTargetObject(target);
      if (h) h->AddToEnergyBallList(go);
    }
  });
}

void AlienStoneMan::FireAnimationDidFinish() {
  delay(0.08f, [this] {
    if (platform::Animator* a = animator.get()) {
      a->set_bool("isMove", true);
      a->set_bool("isTurn", false);
      a->set_bool("isFire", false);
    }
  });
}
