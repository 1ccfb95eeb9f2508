#pragma once
// The level screen's tadpole transformation panel "KDouBShengCanvas": the pets in three groups
// (left, bottom, right), each a button that shows its pet once the pet is hatched, a title and
// the cancel button. It starts hidden.
namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content {

platform::GameObject& BuildKDouBShengPanel(platform::Engine& e, platform::GameObject& gui);

}  // namespace content
