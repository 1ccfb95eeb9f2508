#pragma once
// The alien templates of the catalogue: drawn pictures, mouth and body colliders, the shared
// swim-and-turn animator, and the hidden health bar.
#include <memory>
#include <vector>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"
#include "tank/aliens/alien_type.hpp"

namespace content {

// Parameters "isMove" and "isTurn"; the move clip calls CheckDirectAndFlipIfNeed as it begins,
// the turn clip plays once and calls ZhuangShengAnimationDidFinish at its end.
std::shared_ptr<const platform::AnimatorController> AlienAnimatorController();

// The stone man's adds "isFire" and a throw clip calling FireAnimationDidFinish at its end.
std::shared_ptr<const platform::AnimatorController> StoneManAnimatorController();
// The fat alien's adds "isEat" and an eat clip calling EatAnimationDidFinish at its end.
std::shared_ptr<const platform::AnimatorController> PangZiAnimatorController();
// "isYouYong", "isZhuanSheng", "isTurnToXiuXi", "isTurnToZC" and "isXiuXiState"; the turn calls
// ECFZhuanShengAnimationDidFinish, the changes into and out of the rest TurnStateAniationDidFinish.
std::shared_ptr<const platform::AnimatorController> EgihtClawFishAnimatorController();

platform::SpritePtr AlienSprite(AlienType type);
// The hidden bar "Canvas/HealthBar/Border/Fill" of the given width, 1.8 above the root.
void AddAlienHealthBar(platform::GameObject& root, float width);
// The template of a kind made here (all but the long-bone alien); an empty one for the rest.
platform::GameTemplate AlienTemplate(AlienType type);
// Puts the kinds made here at their places in the catalogue's list of ten alien templates.
void FillAlienTemplates(std::vector<platform::GameTemplate>& alienTemplates);

}  // namespace content
