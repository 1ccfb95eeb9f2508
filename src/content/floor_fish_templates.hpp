#pragma once
// The two floor fish as the catalogue serves them: a four-legged walker and a crab-like fish
// with two tongs raised, their drawn poses and their animators.
#include <memory>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"

class AssetManager;

namespace content {

// Puts the four-legged (entry 10) and two-tongs (entry 11) templates into the fish list; call
// after the player fish are in.
void FillFloorFishTemplates(AssetManager& am);

const platform::GameTemplate& FourLeggedFishTemplate();
const platform::GameTemplate& TwoTongsFishTemplate();
std::shared_ptr<const platform::AnimatorController> FourLeggedFishAnimatorController();
std::shared_ptr<const platform::AnimatorController> TwoTongsFishAnimatorController();

// Poses: 0 and 1 walking, 2 jumping (two-tongs only), 3 dead.
enum class FloorFishPose { StepA = 0, StepB, Jump, Dead };
platform::SpritePtr FourLeggedFishSprite(FloorFishPose pose);
platform::SpritePtr TwoTongsFishSprite(FloorFishPose pose);

}  // namespace content
