#include "content/scene_catalogue.hpp"

#include "content/asset_catalogue.hpp"
#include "content/collision_layers.hpp"
#include "content/fu_hua_scene_builder.hpp"
#include "content/help_scene_builder.hpp"
#include "content/level_scene.hpp"
#include "content/main_menu_scene_builder.hpp"
#include "content/stories_scene_builder.hpp"
#include "platform/core/scene_manager.hpp"

namespace content {

void register_scenes() {
  CollisionLayers::configure();
  AssetCatalogue::install();
  platform::SceneManager::register_builder("MainScene", MainMenuSceneBuilder::build);
  platform::SceneManager::register_builder("Help", HelpSceneBuilder::build);
  platform::SceneManager::register_builder("StroiesScene", StoriesSceneBuilder::build);
  platform::SceneManager::register_builder("AnimalFuHuaAndXuanZeScene", FuHuaSceneBuilder::build);
  register_level_scenes();
}

}  // namespace content
