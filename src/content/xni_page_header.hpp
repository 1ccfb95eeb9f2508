#pragma once
// The top of the virtual aquarium's own screens (the fish list, the tank settings, the fish
// shop), drawn alike on each: the gold title in the middle, the red "BACK" button in the top-left
// corner and the shell plate in the top-right one.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content::xni_page {

// "Title" at the top centre of parent.
void title(platform::Engine& e, platform::GameObject& parent, const char* text);
// "BtnReturn" in the top-left corner of parent.
platform::GameObject& back_button(platform::Engine& e, platform::GameObject& parent);
// A blue plate `width` wide in the top-right corner of parent, the shell icon "Icon" at its
// left; the screen puts its number (and any button) beside the icon.
platform::GameObject& shells_plate(platform::Engine& e, platform::GameObject& parent, const char* name, float width);

}  // namespace content::xni_page
