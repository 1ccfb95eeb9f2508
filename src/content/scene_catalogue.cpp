#include "content/scene_catalogue.hpp"

#include "content/asset_catalogue.hpp"
#include "content/level_scene.hpp"
#include "platform/camera.hpp"
#include "platform/engine.hpp"
#include "platform/scene_manager.hpp"

namespace content {
namespace {

// Every scene shows the tank through one orthographic camera.
void add_main_camera(platform::Engine& engine) {
  platform::GameObject& cam = engine.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.add_component<platform::Camera>();
}

void build_main_scene(platform::Engine& engine) { add_main_camera(engine); }

}  // namespace

void register_scenes() {
  AssetCatalogue::install();
  platform::SceneManager::register_builder("MainScene", build_main_scene);
  register_level_scenes();
}

}  // namespace content
