#pragma once
// The wave hook of the levels that bring their own aliens (adventure, time and challenge
// levels): the announcement with its 4 s warning or an at-once wave, the sneezing pet's scare,
// and the aliens of the level's wave row at the prepared entry points.
#include <functional>

#include "modes/levels/alien_wave_def.hpp"
#include "platform/core/math.hpp"

class GameManager;

class AlienWaveHook {
 public:
  static constexpr float kWarningSeconds = 4;
  static constexpr float kScaredRetrySeconds = 8;

  // `onWarned` runs inside the announcement of a warned wave (the first-wave dialogs).
  static void ShowAlien(GameManager& gm, const AlienWaveDef& def, bool alienComeOutAtOnce,
                        const std::function<void()>& onWarned = {});
  // The wave itself at the prepared points: the first alien at the first point, a second one
  // only when a second point was prepared.
  static void ComeOut(GameManager& gm, const AlienWaveDef& def);
  static void ShowAlienOfKind(GameManager& gm, WaveAlien kind, platform::Vec2 at);

  // Whether a sneezing pet scares the wave away, and its sneeze: the controller's pet powers
  // (a test may put its own in their place).
  static std::function<bool(GameManager&)> isAnimalBZiScareAwayTheAlien;
  static std::function<void(GameManager&)> animalBZiSneezeToShakeScreen;
};
