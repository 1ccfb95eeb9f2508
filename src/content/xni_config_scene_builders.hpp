#pragma once
// The virtual aquarium's fish list "XNiFishesConfigScene" and tank settings
// "XNiLevelSettingScene", in the menu's style.
namespace platform {
class Engine;
}

namespace content {

class XNiConfigSceneBuilders {
 public:
  static void build_fish_list(platform::Engine& e);
  static void build_settings(platform::Engine& e);
};

}  // namespace content
