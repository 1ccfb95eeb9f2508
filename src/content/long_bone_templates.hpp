#pragma once
// The long-bone alien's catalogue template: the controller with its chain of segments (round
// head, bones, sharp head), each with its own name, tag, mouth circle, body, animator and art.
#include <memory>

#include "platform/animation/animator_controller.hpp"
#include "platform/core/game_template.hpp"
#include "platform/graphics/sprite.hpp"
#include "tank/aliens/long_bone_types.hpp"

namespace content {

inline constexpr int kLongBoneBoneCount = 6;

// Bools "isMove", "isTurn", "isBackward" and int "direction". A segment faces the viewer until
// "isTurn" with a "direction" (1 left, 2 right; for the sharp head the two swap while
// "isBackward" is off) plays a turn from the middle that ends in Middle2Left- or
// Middle2RightAnimationDidFinish; then the swim clip calls CheckDirectAndFlipIfNeed as it
// begins and a side turn ends in ZhuangShengAnimationDidFinish.
std::shared_ptr<const platform::AnimatorController> LongBoneAnimatorController(ALBSegmentType type);

// The side picture faces left unflipped, as every alien's does; the front one faces the viewer.
platform::SpritePtr LongBoneSprite(ALBSegmentType type, bool front);

platform::GameTemplate LongBoneAlienTemplate();

}  // namespace content
