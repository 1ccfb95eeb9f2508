/*
 * Sets up the collision layers and the asset catalogue, then ties each scene name to the function
 * that builds it. Builders are handed over as functions and are not called here, so a scene is
 * built only when it is asked for by name.
 */
#include "content/scene_catalogue.hpp"

#include "content/asset_catalogue.hpp"
#include "content/bke_drop_round_scene_builder.hpp"
#include "content/bonus_result_scene_builder.hpp"
#include "content/collision_layers.hpp"
#include "content/ending_scene_builder.hpp"
#include "content/fu_hua_scene_builder.hpp"
#include "content/help_scene_builder.hpp"
#include "content/level_picker_scene_builder.hpp"
#include "content/level_scene.hpp"
#include "content/main_menu_scene_builder.hpp"
#include "content/stories_scene_builder.hpp"
#include "content/xni_config_scene_builders.hpp"
#include "content/xni_shop_scene_builder.hpp"
#include "platform/core/scene_manager.hpp"

namespace content {

// The two setup calls come first, so both are in place before any scene can be built through these
// names.
void register_scenes() {
  CollisionLayers::configure();
  AssetCatalogue::install();
  platform::SceneManager::register_builder("MainScene", MainMenuSceneBuilder::build);
  platform::SceneManager::register_builder("Help", HelpSceneBuilder::build);
  // Scenes are looked up by these exact strings, so the spelling must match the one used to load
  // the scene.
  platform::SceneManager::register_builder("StroiesScene", StoriesSceneBuilder::build);
  platform::SceneManager::register_builder("AnimalFuHuaAndXuanZeScene", FuHuaSceneBuilder::build);
  platform::SceneManager::register_builder("BKeDropRoundScene", BKeDropRoundSceneBuilder::build);
  platform::SceneManager::register_builder("BonusResultScene", BonusResultSceneBuilder::build);
  platform::SceneManager::register_builder("EndingCurtainCallScene", EndingSceneBuilder::build);
  // One builder class serves both level pickers through two entry points.
  platform::SceneManager::register_builder("SJianModeLevelPickerScene", LevelPickerSceneBuilder::build_time);
  platform::SceneManager::register_builder("TZhanMDLevelPickerScene", LevelPickerSceneBuilder::build_challenge);
  platform::SceneManager::register_builder("XNiFishEmporiumScene", XNiShopSceneBuilder::build);
  platform::SceneManager::register_builder("XNiFishesConfigScene", XNiConfigSceneBuilders::build_fish_list);
  platform::SceneManager::register_builder("XNiLevelSettingScene", XNiConfigSceneBuilders::build_settings);
  // The level scenes register themselves separately.
  register_level_scenes();
}

}  // namespace content
