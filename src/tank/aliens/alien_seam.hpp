#pragma once
// Stand-ins for the shared services the aliens need before they exist in foundation/ and in the
// effects: one-shot sounds by name, the swim rectangle and flip of the behaviour base, the
// portal and the bubble effect of the catalogue, and a pet's death flag. Each goes once the real
// service is there; tests install hooks to hear what happened.
#include <functional>
#include <string>
#include <string_view>

#include "platform/game_template.hpp"
#include "platform/math.hpp"

namespace platform {
class GameObject;
}

namespace alien_seam {

// A one-shot sound at pitch 1; silent until a hook is installed (the audio service).
void PlaySound(std::string_view sound);
void SetSoundHook(std::function<void(std::string_view)> hook);

// The rectangle, shrunk by half the object's own sprite, in which its centre may move: from the
// shop bar's top-left mark to the right of the safe area and the bottom of the screen.
platform::Rect InitAvailableSwimArea(const platform::GameObject& object);
// Mirrors the object (x scale negative when isFlip) but not its children.
void Flip(platform::GameObject& object, bool isFlip);

// The catalogue's portal and bubble-effect templates, by their names "ChuanYueDoor" and
// "Bubbles", until the asset catalogue holds them.
void RegisterTemplate(platform::GameTemplate tmpl);
const platform::GameTemplate* FindTemplate(std::string_view name);
void ClearTemplates();
// The portal's Close: its closing animation, and it goes once that is over.
void ClosePortal(platform::GameObject& portal);
// The bubble effect's settings before it plays; a negative xscale keeps the template's.
void ConfigureBubbleEffect(platform::GameObject& effect, float minSpeed, float maxSpeed, float rateOverTime,
                           int maxParticles, float xscale);

// Marks an eaten pet dead; does nothing until the pets exist.
void SetAnimalDead(platform::GameObject& pet);
void SetAnimalDeadHook(std::function<void(platform::GameObject&)> hook);

}  // namespace alien_seam
