// The level's one connectivity probe and the no-network panel that holds the level until a probe
// connects, on the real level scene with the scripted probe.
#include <string>

#include "foundation/data_manager.hpp"
#include "frontend/no_network_tip_panel.hpp"
#include "level_scene_fixture.hpp"
#include "platform/core/time.hpp"
#include "platform/services/scripted_connectivity_probe.hpp"
#include "platform/services/services.hpp"
#include "platform/ui/button.hpp"

namespace leveltest {
namespace {

using Answer = platform::ScriptedConnectivityProbe::Answer;

class NoNetwork : public LevelScene {
 protected:
  platform::ScriptedConnectivityProbe* probe = nullptr;
  const std::string panelPath = "Canvas/GUI/SubCanvas/NoNetworkTipPanel";

  void SetUp() override {
    LevelScene::SetUp();
    probe = &platform::Services::of(engine).use_probe<platform::ScriptedConnectivityProbe>();
  }
  void TearDown() override {
    platform::Time::set_time_scale(1);
    LevelScene::TearDown();
  }
  bool shown(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    return go && go->active_in_hierarchy();
  }
  void click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    ASSERT_TRUE(go && go->active_in_hierarchy()) << path;
    go->get_component<platform::Button>()->perform_click();
  }
  NoNetworkTipPanel& panel() { return *engine.find(panelPath)->get_component<NoNetworkTipPanel>(); }
  float spinnerAngle() { return engine.find(panelPath + "/Bg/LoadingIcon")->transform().local_rotation_z(); }
  // Plays the level until the panel comes up, at most the longest wait; the seconds it took.
  double untilThePanel() {
    for (int i = 1; i <= 12 * 60; ++i) {
      frames(1);
      if (shown(panelPath)) return i / 60.0;
    }
    return -1;
  }
};

TEST_F(NoNetwork, AFailedProbeHoldsTheLevelAndATryThatConnectsLetsItGo) {
  probe->set_answer(Answer::NotConnected);
  load("RiskLV2");
  const double at = untilThePanel();
  EXPECT_GE(at, 6);
  EXPECT_LE(at, 11.1);
  EXPECT_EQ(probe->checks(), 1);
  EXPECT_EQ(platform::Time::time_scale(), 0);
  EXPECT_FALSE(Global::isGamePaused);
  EXPECT_NE(DataManager::ObtainGameManagerData(GameMode::Risk), "");

  // A try that fails brings the button back; one that connects hides the panel and the level runs.
  probe->queue_answer(Answer::NotConnected);
  probe->queue_answer(Answer::Connected);
  for (bool connects : {false, true}) {
    SCOPED_TRACE(connects);
    frames(35);  // popped in
    click(panelPath + "/Bg/BtnTry");
    EXPECT_FALSE(shown(panelPath + "/Bg/BtnTry"));
    EXPECT_TRUE(shown(panelPath + "/Bg/LoadingIcon"));
    frames(2);
    EXPECT_EQ(shown(panelPath), !connects);
    EXPECT_EQ(platform::Time::time_scale(), connects ? 1 : 0);
    if (!connects) {
      EXPECT_TRUE(shown(panelPath + "/Bg/BtnTry"));
      EXPECT_FALSE(shown(panelPath + "/Bg/LoadingIcon"));
    }
  }
  EXPECT_EQ(probe->checks(), 3);
  seconds(12);
  EXPECT_EQ(probe->checks(), 3);  // the level probes once
}

TEST_F(NoNetwork, NoPanelWhenConnectedAndNoProbeWithAdsRemoved) {
  struct Row {
    const char* name;
    Answer answer;
    bool adsRemoved;
    int checks;
  };
  const Row rows[] = {
      {"connected", Answer::Connected, false, 1},
      {"ads removed", Answer::NotConnected, true, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    engine.prefs().delete_key("RemovedAD");
    if (r.adsRemoved) DataManager::KeepRemovedADData();
    probe->set_answer(r.answer);
    const int before = probe->checks();
    load("RiskLV2");
    EXPECT_LT(untilThePanel(), 0);
    EXPECT_EQ(probe->checks() - before, r.checks);
  }
}

TEST_F(NoNetwork, TheSpinnerStepsOnRealTimeAtMostOnceAFrame) {
  probe->set_answer(Answer::NotConnected);
  load("RiskLV2");
  ASSERT_GT(untilThePanel(), 0);
  probe->set_answer(Answer::Never);
  frames(35);
  click(panelPath + "/Bg/BtnTry");
  // Long frames: one 9 degree step each, never two.
  float last = spinnerAngle();
  for (int i = 0; i < 5; ++i) {
    engine.step(0.1);
    EXPECT_FLOAT_EQ(last - spinnerAngle(), 9) << i;
    last = spinnerAngle();
  }
  // Short frames: a step every third one (0.06 s), with the game clock stopped all along.
  int steps = 0;
  for (int i = 0; i < 30; ++i) {
    engine.step(0.02);
    if (spinnerAngle() != last) ++steps;
    last = spinnerAngle();
  }
  EXPECT_EQ(steps, 10);
  EXPECT_EQ(platform::Time::time_scale(), 0);
  // A probe that never answers keeps spinning; the way back stays open and restarts the clock.
  click(panelPath + "/Bg/BtnReturn");
  frames(1);
  EXPECT_EQ(engine.scene_name(), "MainScene");
  EXPECT_EQ(platform::Time::time_scale(), 1);
}

}  // namespace
}  // namespace leveltest
