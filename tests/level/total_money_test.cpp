// The coin counter: its arithmetic on the label and the one-at-a-time warning blink.
#include <gtest/gtest.h>

#include "level_scene_fixture.hpp"
#include "platform/core/time.hpp"

namespace leveltest {
namespace {

// Loads a level before each test and exposes the label, so the text can be compared with the
// number behind it.
class CoinCounter : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load();
  }
  platform::Text& label() { return *money().txt; }
};

TEST_F(CoinCounter, FreshLevelShowsTheDefaultMoney) {
  EXPECT_EQ(money().GetMoney(), 200);
  EXPECT_EQ(label().text(), "200");
}

TEST_F(CoinCounter, ArithmeticRewritesTheLabel) {
  money().SetMoney(195);
  money().AddMoney(5);
  EXPECT_EQ(label().text(), "200");
  money().DecreaseMoney(200);
  EXPECT_EQ(label().text(), "0");
  EXPECT_EQ(money().GetMoney(), 0);
  money().SetMoney(350);
  EXPECT_EQ(label().text(), "350");
}

// Warnings come at 0, 0.5 and 1.0 s. The blink must be over at about 1.55 s; had the later ones
// restarted it, it would last until 2.0 or 2.5 s.
TEST_F(CoinCounter, WarningsDuringABlinkDoNotRestartIt) {
  money().NotEnoughMoneyWarn();
  seconds(0.5);
  money().NotEnoughMoneyWarn();
  seconds(0.5);
  money().NotEnoughMoneyWarn();
  EXPECT_TRUE(money().isBlinkNoMoney);
  seconds(0.55);  // 1.5 s from the first warning, plus a frame
  EXPECT_FALSE(money().isBlinkNoMoney);
  EXPECT_EQ(label().color(), platform::Color::white());
}

TEST_F(CoinCounter, BlinkStandsStillWhileTimeIsStopped) {
  money().NotEnoughMoneyWarn();
  seconds(0.6);
  platform::Time::set_time_scale(0);
  // These three seconds pass at time scale zero and must not count. The blink has used 0.6 s and
  // ends during the last second, at 1.5 s of game time.
  seconds(3);
  EXPECT_TRUE(money().isBlinkNoMoney);
  platform::Time::set_time_scale(1);
  seconds(1);
  EXPECT_FALSE(money().isBlinkNoMoney);
  EXPECT_EQ(label().color(), platform::Color::white());
}

}  // namespace
}  // namespace leveltest
