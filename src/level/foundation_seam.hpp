#pragma once
// Stand-ins until the level code is moved onto the audio service and the asset catalogue:
// one-shot sounds by name and templates by name.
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
// The catalogue's templates by name, until the asset catalogue holds them.
void RegisterTemplate(platform::GameTemplate tmpl);
const platform::GameTemplate* FindTemplate(std::string_view name);

}  // namespace seam
