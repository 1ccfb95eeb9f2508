#pragma once
// The catalogue templates of the projectiles and the weapon hits: the guided missile, the energy
// ball, the three pet balls and the six weapon-hit effects, drawn from code.
#include <memory>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_template.hpp"
#include "tank/projectiles/bomb_type.hpp"

class AssetManager;

namespace content {

platform::GameTemplate GuidedBombTemplate();
platform::GameTemplate EnergyBallTemplate();
platform::GameTemplate BallTemplate(QiuType type);
// Kinds 0 to 5 (type1 .. type6): bigger and spikier with the kind.
platform::GameTemplate WeaponHitTemplate(int kind);

// State "Hit" (the default), float "speed"; the clip calls WeaponHitAnimationWillBegin as it
// starts and WeaponHitAnimationDidFinish at its end.
std::shared_ptr<const platform::AnimatorController> WeaponHitAnimatorController();
// Float "direction", -1 rolling left, 1 rolling right.
std::shared_ptr<const platform::AnimatorController> BallAnimatorController();

// The guided missile, energy ball, ball and weapon-hit entries of the catalogue.
void FillProjectileTemplates(AssetManager& am);

}  // namespace content
