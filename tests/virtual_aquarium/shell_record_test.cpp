// The aquarium's shells as its tank record restores them: a flood of saved shells comes back up to
// a bound, and numbers from a damaged save come back in range and inside the tank.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "aquarium_fixture.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/records/bke_data_object.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/storage/record.hpp"
#include "tank/pickups/bke.hpp"
#include "tank/pickups/bke_manager.hpp"

namespace xnitest {
namespace {

TEST_F(Aquarium, SavedShellsComeBackBoundedAndInsideTheTank) {
  BKeDataObject shell;
  shell.type = BKeType::Blue;
  shell.pos = {12345.5f, 0.5f};  // turned into a number no float holds, below
  shell.sortingLayerName = "Game";
  shell.sortingOrder = INT_MAX;
  std::string damaged = platform::write_record(shell);
  damaged.replace(damaged.find("12345.5"), 7, "1e39");
  shell.pos = {0.2f, 0.4f};
  shell.sortingOrder = 40;
  const std::string fine = platform::write_record(shell);
  GameManagerDataObject r;
  r.allBKeDataString = damaged;
  for (int i = 0; i < 499; ++i) r.allBKeDataString += "|" + fine;
  DataManager::KeepGameManagerData(GameMode::XNi, platform::write_record(r));

  load();
  const auto& shells = level().bkeManager->bkeList;
  EXPECT_EQ(shells.size(), 100u);
  ASSERT_FALSE(shells.empty());
  BKe& first = *shells.front()->get_component<BKe>();
  platform::Camera* cam = platform::Camera::main();
  const platform::Vec3 low = cam->screen_to_world_point({0, 0});
  const platform::Vec3 high = cam->screen_to_world_point({1280, 720});
  const platform::Vec3 p = first.transform().position();
  EXPECT_TRUE(p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y) << p.x << " " << p.y;
  ASSERT_NE(first.Sprite(), nullptr);
  EXPECT_LE(std::abs(first.Sprite()->sorting_order), 32000);
}

}  // namespace
}  // namespace xnitest
