#pragma once
// What the virtual aquarium's tank scene "XNiScene" has beside the level screen: the menu bar on
// the left (with its six buttons, the swim-area mark, the first-visit tip and the feed panel)
// and the two places where the ornaments stand.
namespace platform {
class Engine;
class GameObject;
}

namespace content {

class XNiSceneParts {
 public:
  static constexpr float kMenuBarWidth = 130;
  // Under "Canvas/GUI"; topBarHeight is the level screen's top bar.
  static void AddMenuBar(platform::Engine& e, platform::GameObject& gui, float topBarHeight);
  // "X1/CSMPlaceHolder" and "X1/PPQPlaceHolder" on the tank floor.
  static void AddOrnamentPlaces(platform::Engine& e);
};

}  // namespace content
