#pragma once
// The pet templates of the catalogue, in pet order without the boss: each with its picture, its
// tag, a trigger circle around its body, its animation state machine and its class.
#include <memory>

#include "foundation/game_types.hpp"
#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_template.hpp"

class AssetManager;

namespace content {

void FillPetTemplates(AssetManager& am);
// Empty for a kind without a class yet.
platform::GameTemplate PetTemplate(AnimailType type);
std::shared_ptr<const platform::AnimatorController> PetAnimatorController(AnimailType type);

}  // namespace content
