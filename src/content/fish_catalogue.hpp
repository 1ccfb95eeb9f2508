#pragma once
// The player fish as the catalogue serves them: a template per kind, the swimming and dead
// pictures drawn from shapes, the shared swim/turn/eat/die animator and the hunger icon.
#include <memory>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"
#include "tank/fish/zj_fish_type.hpp"

namespace platform {
class GameObject;
}
class AssetManager;

namespace content {

// Puts the fish templates and pictures into the catalogue, in its own order of kinds.
void FillFishCatalogue(AssetManager& am);

// The template of a kind; an empty template for None and for numbers outside the set.
const platform::GameTemplate& FishTemplate(ZJFishType type);
platform::SpritePtr FishSprite(ZJFishType type, bool dead);
std::shared_ptr<const platform::AnimatorController> FishAnimatorController();
const platform::GameTemplate& HungerIconTemplate();
// The child "Canvas" at `height` above the fish with its hidden name label "Name", which an
// aquarium fish fills and shows.
void AddFishNameCanvas(platform::GameObject& root, float height);

}  // namespace content
