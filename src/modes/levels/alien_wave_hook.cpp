/*
 * Runs a level's wave from its announcement to its aliens. ShowAlien settles the scare, the count
 * and the entry points, then delays a step that either starts the announcement over or passes to
 * ComeOut. ComeOut draws a row of the def, and ShowAlienOfKind turns each kind into a spawn call
 * on the controller.
 */
#include "modes/levels/alien_wave_hook.hpp"

#include "level/game_manager.hpp"
#include "platform/core/random.hpp"

std::function<bool(GameManager&)> AlienWaveHook::isAnimalBZiScareAwayTheAlien = [](GameManager& gm) {
  return gm.IsAnimalBZiScareAwayTheAlien();
};
std::function<void(GameManager&)> AlienWaveHook::animalBZiSneezeToShakeScreen = [](GameManager& gm) {
  gm.AnimalBZiSneezeToShakeScreen();
};

void AlienWaveHook::ShowAlien(GameManager& gm, const AlienWaveDef& def, bool alienComeOutAtOnce,
                              const std::function<void()>& onWarned) {
  if (gm.isLevelPassThrough) return;
  gm.isAlienScaredAwayByAnimalBZi = isAnimalBZiScareAwayTheAlien && isAnimalBZiScareAwayTheAlien(gm);
  // The last level keeps the controller's count (1 after the scene starts, 2 after a spawn).
  const int n = def.countFromController ? gm.alienCountThisTime : def.aliensPerWave;
  float wait = 0;
  if (alienComeOutAtOnce) {
    gm.alienCountThisTime = n;
    gm.InitAlienComeOutPosition(n);
  } else {
    // The qualified call runs the controller's own version. A virtual call would land in
    // RowLevel's override, which leads back here without end.
    gm.GameManager::ShowAlien(false);
    gm.isAlienWillComeAfter4Seconds = true;
    if (onWarned) onWarned();
    gm.alienCountThisTime = n;
    gm.InitAlienComeOutPosition(n);
    gm.DisplayRadarForAlien();
    wait = kWarningSeconds;
  }
  GameManager* self = &gm;
  // The delayed step holds the address of the def, not a copy, so the row must outlive the wait.
  // Rows of the static level tables do.
  const AlienWaveDef* wave = &def;
  gm.Delay(wait, [self, wave] {
    if (self->isAlienScaredAwayByAnimalBZi) {
      if (animalBZiSneezeToShakeScreen) animalBZiSneezeToShakeScreen(*self);
      self->PlayLevelBgMusic();
      // The retry is virtual, so it comes back through the level's override, with a fresh scare
      // test and another warning.
      self->Delay(kScaredRetrySeconds, [self] { self->ShowAlien(false); });
      return;
    }
    self->isAlienWillComeAfter4Seconds = false;
    ComeOut(*self, *wave);
  });
}

// The second alien of a row is dropped when one point was prepared: the last level's first wave
// has count 1, so the row {LongBone, Yellow} brings LongBone alone.
void AlienWaveHook::ComeOut(GameManager& gm, const AlienWaveDef& def) {
  const int range = def.DrawRange();
  const WavePick pick = def.Pick(range > 1 ? platform::Random::range(0, range) : 0);
  const auto& points = gm.alienComeOutPositionList;
  if (!points.empty()) ShowAlienOfKind(gm, pick.first, points[0]);
  if (points.size() > 1 && pick.second != WaveAlien::None) ShowAlienOfKind(gm, pick.second, points[1]);
  if (def.countFromController) gm.alienCountThisTime = 2;
}

void AlienWaveHook::ShowAlienOfKind(GameManager& gm, WaveAlien kind, platform::Vec2 at) {
  switch (kind) {
    case WaveAlien::None: return;
    case WaveAlien::Blue: gm.ShowBlueAlien(at); return;
    case WaveAlien::Yellow: gm.ShowYellowAlien(at); return;
    case WaveAlien::Pangzi: gm.ShowPangZiAlien(at); return;
    case WaveAlien::MissleCar: gm.ShowMissleCar(at); return;
    case WaveAlien::EgihtClawFish: gm.ShowEgihtClawFish(at); return;
    case WaveAlien::StoneMan: gm.ShowStoneMan(at); return;
    case WaveAlien::LongBone: gm.ShowLongBoneAlien(at); return;
  }
}
