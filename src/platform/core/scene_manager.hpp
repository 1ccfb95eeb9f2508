#pragma once
// Scenes are builders registered by name. A load is deferred to the end of the frame, so the code
// after the call still runs in the old scene; "Scenes/X" names the same scene as "X".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  static void register_builder(std::string name, Builder builder);
  static bool has_builder(std::string_view name);
  static std::vector<std::string> builder_names();
  static std::string normalize(std::string_view name);

  // Deferred to the end of this frame; an unknown name is logged and the scene goes on.
  static bool load_scene(std::string_view name);
  static void reload_current();
  static std::string active_scene_name();

  static const Builder* find_builder(std::string_view name);
};

}  // namespace platform
