#include "modes/adventure/alien_wave_hook.hpp"

#include <string>

#include "foundation/asset_manager.hpp"
#include "level/game_manager.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/random.hpp"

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
    gm.GameManager::ShowAlien(false);
    gm.isAlienWillComeAfter4Seconds = true;
    if (onWarned) onWarned();
    gm.alienCountThisTime = n;
    gm.InitAlienComeOutPosition(n);
    gm.DisplayRadarForAlien();
    wait = kWarningSeconds;
  }
  GameManager* self = &gm;
  const AlienWaveDef* wave = &def;
  gm.Delay(wait, [self, wave] {
    if (self->isAlienScaredAwayByAnimalBZi) {
      if (animalBZiSneezeToShakeScreen) animalBZiSneezeToShakeScreen(*self);
      self->PlayLevelBgMusic();
      self->Delay(kScaredRetrySeconds, [self] { self->ShowAlien(false); });
      return;
    }
    self->isAlienWillComeAfter4Seconds = false;
    ComeOut(*self, *wave);
  });
}

void AlienWaveHook::ComeOut(GameManager& gm, const AlienWaveDef& def) {
  const int range = def.DrawRange();
  const WavePick pick = def.Pick(range > 1 ? platform::Random::range(0, range) : 0);
  const auto& points = gm.alienComeOutPositionList;
  if (!points.empty()) ShowAlienOfKind(gm, pick.first, points[0]);
  if (points.size() > 1 && pick.second != WaveAlien::None) ShowAlienOfKind(gm, pick.second, points[1]);
  if (def.countFromController) gm.alienCountThisTime = 2;
}

// The catalogue lists the wave aliens in this order (Blue first, long-bone seventh). Until the
// controller has its own spawn operation per kind, the hook makes and lists them itself, as
// those operations do: the long-bone alien is held apart from the alien list.
void AlienWaveHook::ShowAlienOfKind(GameManager& gm, WaveAlien kind, platform::Vec2 at) {
  if (kind == WaveAlien::None) return;
  const int index = static_cast<int>(kind) - 1;
  const auto& templates = AssetManager::GetAssetManager().alienTemplates;
  if (index < 0 || index >= static_cast<int>(templates.size()) || !templates[static_cast<std::size_t>(index)]) {
    platform::Log::error("no alien template for wave kind " + std::to_string(static_cast<int>(kind)));
    return;
  }
  platform::GameObject& go = gm.game_object().engine().instantiate(templates[static_cast<std::size_t>(index)], {at.x, at.y, 0});
  if (kind == WaveAlien::LongBone) {
    gm.alienLongBone = &go;
  } else {
    gm.alienList.emplace_back(&go);
  }
}
