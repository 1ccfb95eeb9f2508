#pragma once
// The few services the aliens reach through a stand-in until their owners are built: the
// portal's Close and the bubble effect's settings (the effects), a pet's death flag (the pets),
// and a hook on the one-shot sounds so that tests hear them. Templates come from the catalogue,
// or, while it has none, from templates registered here by name.
#include <functional>
#include <string_view>

#include "foundation/sound_type.hpp"
#include "platform/game_template.hpp"

namespace platform {
class GameObject;
}

namespace alien_seam {

// A one-shot sound at pitch 1 through the audio service, or to the hook when one is installed.
void PlaySound(SoundType sound);
void SetSoundHook(std::function<void(std::string_view)> hook);

// The catalogue's portal and bubble-effect templates; while the catalogue lacks them, the ones
// registered as "ChuanYueDoor" and "Bubbles".
const platform::GameTemplate* PortalTemplate();
const platform::GameTemplate* BubbleEffectTemplate();
void RegisterTemplate(platform::GameTemplate tmpl);
void ClearTemplates();

// The portal's Close: its closing animation, and it goes once that is over.
void ClosePortal(platform::GameObject& portal);
// The bubble effect's settings before it plays; a negative xscale keeps the template's.
void ConfigureBubbleEffect(platform::GameObject& effect, float minSpeed, float maxSpeed, float rateOverTime,
                           int maxParticles, float xscale);

// Marks an eaten pet dead; does nothing until the pets install it.
void SetAnimalDead(platform::GameObject& pet);
void SetAnimalDeadHook(std::function<void(platform::GameObject&)> hook);

}  // namespace alien_seam
