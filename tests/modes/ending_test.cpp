// The credits: the content rises and frees the fish once, the fish's three passes with their
// turns and drops, the pets it touches appearing, and the way back to the menu.
#include <cmath>

#include "modes/ending/eccs_manager.hpp"
#include "modes/ending/relife_fish_for_eccs.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "scene_flow_fixture.hpp"

namespace {

using flowtest::SceneFlow;

constexpr const char* kEnding = "EndingCurtainCallScene";
constexpr const char* kFish = "Canvas/ContentBg/PetsBg/RelifeFishForECCS";

class Ending : public SceneFlow {
 protected:
  ECCSManager& credits() { return *component<ECCSManager>("ECCSManager"); }
  RelifeFishForECCS& fish() { return *component<RelifeFishForECCS>(kFish); }
  platform::Transform& content() { return engine.find("Canvas/ContentBg")->transform(); }
  void contentAt(float y) {
    platform::Vec3 p = content().position();
    p.y = y;
    content().set_position(p);
  }
  float alphaOf(const std::string& path) { return component<platform::SpriteRenderer>(path)->alpha(); }
};

TEST_F(Ending, TheTitleAndStoryAreShownTurnedRound) {
  open(kEnding);
  EXPECT_EQ(text("Canvas/ContentBg/TxtZhuHe"), "CONGRATULATIONS");
  const std::string story = text("Canvas/ContentBg/TxtConent");
  EXPECT_EQ(story.substr(0, 30), "\nThe boss is gone, and the tan");
  EXPECT_EQ(story.substr(story.size() - 18), "full of bubbles.\n\n");
}

TEST_F(Ending, TheFishSetsOffOnTheFirstFrameTheContentIsHighEnoughAndOnlyOnce) {
  open(kEnding);
  const float startY = content().position().y;
  seconds(1);
  EXPECT_NEAR(content().position().y - startY, 0.5f, 0.02f);
  EXPECT_FALSE(fish().isCanMove);
  contentAt(ECCSManager::kReleaseFishAtY - 0.01f);
  frames(1);
  EXPECT_FALSE(credits().isAnimalRelifeFishShoundMoveOut);
  frames(1);
  EXPECT_TRUE(credits().isAnimalRelifeFishShoundMoveOut);
  EXPECT_TRUE(fish().isCanMove);
  fish().isCanMove = false;
  contentAt(ECCSManager::kReleaseFishAtY - 0.01f);
  frames(3);
  EXPECT_FALSE(fish().isCanMove);  // never released a second time
}

TEST_F(Ending, ThreePassesEachTwoLowerWithTheTurnAtTheFadeAndThePetsLitOnTheWay) {
  open(kEnding);
  contentAt(ECCSManager::kReleaseFishAtY);
  frames(2);
  RelifeFishForECCS& f = fish();
  ASSERT_TRUE(f.isCanMove);
  const float passLength = f.begPos.x - f.endpos.x;
  for (int pass = 1; pass <= 3; ++pass) {
    SCOPED_TRACE(pass);
    const float localY = f.transform().local_position().y;
    int n = 0;
    while (f.isCanMove && n < 60 * 10) {
      frames(1);
      ++n;
    }
    EXPECT_NEAR(static_cast<float>(n) / 60.f, passLength / RelifeFishForECCS::kSpeed, 0.1f);
    EXPECT_EQ(f.line, pass + 1);
    const float scaleBefore = f.transform().local_scale().x;
    seconds(0.2);
    EXPECT_EQ(f.transform().local_scale().x, scaleBefore);  // turns when the fade-out ends
    seconds(0.1);
    EXPECT_EQ(f.transform().local_scale().x > 0, pass == 2);
    seconds(0.25);
    if (pass < 3) {
      EXPECT_TRUE(f.isCanMove);
      // Two world units lower, in the rising content's own space.
      const float drop = (localY - f.transform().local_position().y) * std::fabs(f.transform().lossy_scale().y) /
                         std::fabs(f.transform().local_scale().y);
      EXPECT_NEAR(drop, RelifeFishForECCS::kPassDrop, 0.05f);
    }
  }
  EXPECT_EQ(f.line, 4);
  seconds(2);
  EXPECT_FALSE(f.isCanMove);
  EXPECT_FLOAT_EQ(f.sr->alpha(), 0);
  // Every pet of the three rows was touched once or more and stays in full view.
  for (int type : {0, 7, 8, 15, 16, 24}) EXPECT_FLOAT_EQ(alphaOf("Canvas/ContentBg/PetsBg/Pet" + std::to_string(type)), 1) << type;
}

TEST_F(Ending, ReturnGoesToTheMenu) {
  open(kEnding);
  ASSERT_TRUE(click("Canvas/BtnReturn"));
  EXPECT_EQ(routed(kEnding), "MainScene");
}

}  // namespace
