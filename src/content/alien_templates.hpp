#pragma once
// The alien templates of the catalogue: drawn pictures, mouth and body colliders, the shared
// swim-and-turn animator, and the hidden health bar.
#include <memory>
#include <vector>

#include "platform/animator_controller.hpp"
#include "platform/game_template.hpp"
#include "platform/sprite.hpp"
#include "tank/aliens/alien_type.hpp"

namespace content {

// Parameters "isMove" and "isTurn"; the move clip calls CheckDirectAndFlipIfNeed as it begins,
// the turn clip plays once and calls ZhuangShengAnimationDidFinish at its end.
std::shared_ptr<const platform::AnimatorController> AlienAnimatorController();

platform::SpritePtr AlienSprite(AlienType type);
// The template of a kind made here (Blue, Yellow, Boss, SmallBlue); an empty one for the rest.
platform::GameTemplate AlienTemplate(AlienType type);
// Puts the kinds made here at their places in the catalogue's list of ten alien templates.
void FillAlienTemplates(std::vector<platform::GameTemplate>& alienTemplates);

}  // namespace content
