// The menu's free shells for a rewarded video and the shower that carries them to the counter,
// through the real menu and the ad wrapper on the scripted ad service.
#include <string>
#include <vector>

#include "frontend/main_menu_scene.hpp"
#include "services_fixture.hpp"

namespace {

using menutest::WithServices;
using Outcome = platform::ScriptedAdService::ShowOutcome;

class ShellShower : public WithServices {
 protected:
  MainMenuScene& menu() { return *engine.find("Canvas")->get_component<MainMenuScene>(); }
  int shellLabel() { return std::stoi(text("Canvas/BeKeValueBg/Text")); }
  // Watches the video through; the counter's values as they change, frame by frame, until the
  // shower is over.
  std::vector<int> watchAndFollowTheCounter() {
    frames(70);  // the button shows within a second of a video being ready
    EXPECT_TRUE(shown("Canvas/FreeGetBke"));
    click("Canvas/FreeGetBke");
    std::vector<int> seen{shellLabel()};
    for (int i = 0; i < 60 * 6; ++i) {
      frames(1);
      if (shellLabel() != seen.back()) seen.push_back(shellLabel());
    }
    return seen;
  }
  // From the old total to 500 more, upwards in steps of 25 (two shells may land in one frame).
  static void ExpectClimb(const std::vector<int>& seen, int from) {
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), from);
    EXPECT_EQ(seen.back(), from + 500);
    for (std::size_t i = 1; i < seen.size(); ++i) {
      EXPECT_GT(seen[i], seen[i - 1]);
      EXPECT_EQ((seen[i] - seen[i - 1]) % 25, 0);
    }
  }
};

TEST_F(ShellShower, AWatchedVideoStoresItsShellsAtOnceAndTheCounterClimbsToThem) {
  openMenuAs("Ann");
  const int before = DataManager::GetBKeValue();
  frames(70);
  click("Canvas/FreeGetBke");
  frames(3);  // the scripted video rewards and closes
  EXPECT_EQ(DataManager::GetBKeValue(), before + 500);
  EXPECT_EQ(shellLabel(), before);
  std::vector<int> seen{shellLabel()};
  bool darkened = false;
  for (int i = 0; i < 60 * 5; ++i) {
    frames(1);
    darkened = darkened || shown("Canvas/BlackBgPanel");
    if (shellLabel() != seen.back()) seen.push_back(shellLabel());
  }
  EXPECT_TRUE(darkened);
  EXPECT_FALSE(shown("Canvas/BlackBgPanel"));
  ExpectClimb(seen, before);
  EXPECT_EQ(menu().bkeList.size(), 20u);
  for (auto& shell : menu().bkeList) {
    ASSERT_TRUE(shell);
    EXPECT_FALSE(shell->active_self());  // each one went out at the counter
  }
  EXPECT_FLOAT_EQ(menu().soundPitch, 11);

  // A second shower in the same visit climbs another 500, its chimes going on from 11.
  ExpectClimb(watchAndFollowTheCounter(), before + 500);
  EXPECT_EQ(DataManager::GetBKeValue(), before + 1000);
  EXPECT_FLOAT_EQ(menu().soundPitch, 21);
}

TEST_F(ShellShower, AVideoNotWatchedToItsRewardPaysNothing) {
  for (Outcome o : {Outcome::CloseThenReward, Outcome::CloseOnly, Outcome::FailToOpen}) {
    SCOPED_TRACE(static_cast<int>(o));
    ads->script(platform::AdKind::Rewarded).show = o;
    openMenuAs("Ann");
    const int before = DataManager::GetBKeValue();
    std::vector<int> seen = watchAndFollowTheCounter();
    EXPECT_EQ(seen, std::vector<int>{before});
    EXPECT_EQ(DataManager::GetBKeValue(), before);
    EXPECT_TRUE(menu().bkeList.empty());
  }
}

TEST_F(ShellShower, TheShowerStandsStillWhileTheClockIsStopped) {
  openMenuAs("Ann");
  frames(70);
  click("Canvas/FreeGetBke");
  frames(45);
  ASSERT_TRUE(shown("Canvas/BlackBgPanel"));
  const int label = shellLabel();
  platform::Time::set_time_scale(0);
  frames(60 * 4);
  EXPECT_EQ(shellLabel(), label);
  EXPECT_TRUE(shown("Canvas/BlackBgPanel"));
  platform::Time::set_time_scale(1);
  frames(60 * 5);
  EXPECT_FALSE(shown("Canvas/BlackBgPanel"));
  EXPECT_EQ(shellLabel(), DataManager::GetBKeValue());
}

}  // namespace
