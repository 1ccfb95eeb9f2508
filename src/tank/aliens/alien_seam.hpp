#pragma once
// The few services the aliens reach beyond their host: the catalogue's portal and bubble effect
// and their settings, a pet's death flag and kind (installed by the pets, which sit beside the
// tank), the long-bone alien's leading head, and a hook on the one-shot sounds so that tests
// hear them.
#include <functional>
#include <string_view>

#include "foundation/game_types.hpp"
#include "foundation/sound_type.hpp"
#include "platform/core/game_template.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
}

namespace alien_seam {

// A one-shot sound at pitch 1 through the audio service, or to the hook when one is installed.
void PlaySound(SoundType sound);
void SetSoundHook(std::function<void(std::string_view)> hook);

// The catalogue's portal and bubble-effect templates, or none.
const platform::GameTemplate* PortalTemplate();
const platform::GameTemplate* BubbleEffectTemplate();

// The portal's Close: its closing animation, and it goes once that is over.
void ClosePortal(platform::GameObject& portal);
// The bubble effect's settings before it plays; a negative xscale keeps the template's.
void ConfigureBubbleEffect(platform::GameObject& effect, float minSpeed, float maxSpeed, float rateOverTime,
                           int maxParticles, float xscale);

// Marks an eaten pet dead; does nothing until the pets install it.
void SetAnimalDead(platform::GameObject& pet);
void SetAnimalDeadHook(std::function<void(platform::GameObject&)> hook);
// A pet's isDead and its kind (GetAnimalType), as the pets answer them; until they install the
// hooks a pet reads as alive and of kind 0.
bool IsAnimalDead(const platform::GameObject& pet);
AnimailType GetAnimalType(const platform::GameObject& pet);
void SetAnimalQueryHooks(std::function<bool(const platform::GameObject&)> isDead,
                         std::function<AnimailType(const platform::GameObject&)> typeOf);

// The long-bone alien's leading-head position (its ObtainPowerHeadPositon) for a ball aimed at
// it; an object without the alien gives its own position.
platform::Vec2 ObtainPowerHeadPositon(const platform::GameObject& longBone);

}  // namespace alien_seam
