/*
 * Adds timed missile launches to a walking alien. A one-second tick raises isNeedLaunchBomb and
 * on_update uses it up, so a launch that falls due during a pause waits for the first update after
 * it. The early launch skips the flag and calls LaunchGuidedBomb directly.
 */
#include "tank/aliens/alien_missle_car.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_seam.hpp"
#include "tank/projectiles/guided_bomb.hpp"

void AlienMissleCar::on_created() {
  DriveableAlien::on_created();
  leftLaunchPositionOb = game_object().find("LeftLaunchGuidedBombPlaceHolder");
  rightLaunchPositionOb = game_object().find("RightLaunchGuidedBombPlaceHolder");
}

void AlienMissleCar::on_start() {
  DriveableAlien::on_start();
  AlienHost* h = host();
  // Only a car at full health in a scene without missiles gets the early launch.
  if ((!h || h->IsGuidedBombListEmpty()) && alienHealthValue == GetAlienHealthValue())
    delay(3, [this] { LaunchGuidedBomb(); });
  repeat(1, 1, [this] {
    if (isDead) return;
    ++timerCounter;
    // Ticks 8, 16, 24 and so on raise the flag. Being a bool, it yields one launch however many
    // ticks fell due before the next update.
    if (timerCounter % 8 == 0) isNeedLaunchBomb = true;
  });
}

void AlienMissleCar::on_update() {
  if (Global::isGamePaused) return;
  DriveableAlien::on_update();
  if (isNeedLaunchBomb) {
    isNeedLaunchBomb = false;
    LaunchGuidedBomb();
  }
}

void AlienMissleCar::LaunchGuidedBomb() {
  // The delayed early launch may fire after the car has died.
  if (isDead) return;
  AlienHost* h = host();
  if (!h) return;
  bool boss = h->GetLevelType() == LevelType::LVBoss;
  // The boss level aims at pets, other levels at fish.
  std::vector<platform::GameObject*> targets = boss ? h->ObtainAnimalsForGuideBomb() : h->ObtainFishesForGuideBomb();
  // The car's own template, else the catalogue's: both are the one missile template.
  const platform::GameTemplate* tmpl = guidedBombTemplate ? &guidedBombTemplate : nullptr;
  if (!tmpl && AssetManager::GetAssetManager().guidedBombTemplate) tmpl = &AssetManager::GetAssetManager().guidedBombTemplate;
  platform::GameObject* launch =
      theDirection == Direction::Left ? leftLaunchPositionOb.get() : rightLaunchPositionOb.get();
  platform::Vec3 at = launch ? launch->transform().position() : transform().position();
  for (platform::GameObject* target : targets) {
    if (!target) continue;
    if (auto* b = target->get_component<BaseClass>()) b->DisplayLockOfGuidedBomb();
    if (!tmpl) continue;
    platform::GameObject& go = game_object().engine().instantiate(*tmpl, {at.x, at.y, 0});
    if (auto* bomb = go.get_component<GuidedBomb>()) bomb->SetTargetObject(target);
    // Once listed, a missile makes IsGuidedBombListEmpty false for a host that tracks the list,
    // which denies a car starting later its early launch.
    h->AddToGuidedBombList(go);
  }
  if (!targets.empty()) alien_seam::PlaySound(SoundType::DaodanLaunch);
}
