#pragma once
// The adventure's first level opened in an engine, and a tank filled for it, as the level and
// drawing benchmarks play them.
#include "content/scene_catalogue.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "tank/fish/zj_fish_type.hpp"

namespace bench {

struct Tank {
  int fish = 0, coins = 0, pets = 0, aliens = 0;
};

// The level loaded and one frame played, unpaused, on a fresh memory store; false if it will
// not load.
inline bool OpenLevel(platform::Engine& engine) {
  Global::isGamePaused = false;
  platform::Random::seed(3);
  engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
  content::register_scenes();
  if (!engine.load_scene_now("RiskLV1")) return false;
  engine.step(1.0 / 60);
  return true;
}

// Swimmers of the kinds that eat pellets spread over the tank (no predators, so the count
// holds), coins, pets and aliens; the level plays on as in a game, without the first run's tips.
inline void FillTank(platform::Engine& engine, const Tank& tank) {
  GameManager& gm = *engine.find("GameManager")->get_component<GameManager>();
  gm.bottomPrompts.clear();
  if (gm.riskPlayingLevelDataObject) gm.riskPlayingLevelDataObject->isBeKeAwardMode = true;
  const ZJFishType kinds[] = {ZJFishType::Little, ZJFishType::Medium, ZJFishType::biggest, ZJFishType::Crown};
  for (int i = static_cast<int>(gm.zjFishList.size()); i < tank.fish; ++i)
    gm.CreateZJFish(kinds[i % 4], {-4.f + (i % 14) * 0.6f, -2.5f + (i / 14 % 8) * 0.6f}, Direction::Left, false,
                    false, 0, 0, {}, 50, 0, false, nullptr);
  for (int i = 0; i < tank.coins; ++i)
    gm.CreateJingBi(static_cast<JingBiType>(i % 3), {-3.f + (i % 10) * 0.6f, 1.f + (i / 10) * 0.4f}, 10 + i, true);
  const AnimailType pets[] = {AnimailType::Tortoise, AnimailType::ZhengZhuBei, AnimailType::WoLiu};
  for (int i = 0; i < tank.pets; ++i) gm.DisplayAnimal(pets[i % 3], false);
  for (int i = 0; i < tank.aliens; ++i) gm.ShowBlueAlien({-2.f + 4.f * i, 1.5f});
}

}  // namespace bench
