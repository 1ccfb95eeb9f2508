#pragma once
// Stand-ins for the shared services this folder needs before they exist in foundation/: one-shot
// sounds by name, the swim rectangle of an object and the catalogue's templates by name. Each
// goes once the real service is there.
#include <string>
#include <string_view>

#include "platform/game_template.hpp"
#include "platform/math.hpp"

namespace platform {
class GameObject;
}

namespace seam {

// A one-shot sound of that name at a pitch; silent until the audio service exists.
void PlaySound(std::string_view sound, float pitch);
// The rectangle, shrunk by half the object's own sprite, in which its centre may move: from the
// shop bar's top-left mark to the right of the safe area and the bottom of the screen.
platform::Rect InitAvailableSwimArea(const platform::GameObject& object);
// The catalogue's templates by name, until the asset catalogue holds them.
void RegisterTemplate(platform::GameTemplate tmpl);
const platform::GameTemplate* FindTemplate(std::string_view name);

}  // namespace seam
