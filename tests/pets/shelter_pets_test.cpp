// The shelter pets: the whale's mouth, the lamp fish's flight and the sneezing pet's drop,
// shake and bubbles.
#include <cmath>
#include <string>

#include "pet_fixture.hpp"
#include "pets/animal_b_zi.hpp"
#include "pets/animal_lamp_fish.hpp"
#include "pets/animal_whale.hpp"
#include "platform/animation/animator.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/effects/bubble_manager.hpp"
#include "tank/fish/zj_fish.hpp"

namespace pettest {
namespace {

class ShelterPets : public PetScene {
 protected:
  void SetUp() override {
    PetScene::SetUp();
    for (auto& ref : gm().zjFishList) engine.destroy(ref.get());
    gm().zjFishList.clear();
    frames(1);
  }
  ZJFish& fish(ZJFishType type, platform::Vec2 where) {
    platform::GameObject* go = gm().CreateZJFish(type, where, Direction::Left, false, false, 0, 0, {}, 50, 0, false, nullptr);
    return *go->get_component<ZJFish>();
  }
  // An alien that has entered and then holds still, its mouth shut: a fish that wanders or is
  // pulled past it is not bitten.
  platform::GameObject* stillAlien(AlienType type, platform::Vec2 where) {
    platform::GameObject* a = alien(type, where);
    frames(2);
    a->get_component<JLAlien>()->set_enabled(false);
    a->get_component<JLAlien>()->circleCollider2D->set_enabled(false);
    a->transform().set_position({where.x, where.y, 0});
    return a;
  }
  int held() {
    int n = 0;
    for (auto& ref : gm().zjFishList)
      if (ZJFish* f = ref->get_component<ZJFish>(); f && f->isSafeKeepByAnimalJingYu && !ref->active_self()) ++n;
    return n;
  }
};

TEST_F(ShelterPets, TheWhaleShelterSmallFishWhileAnAlienLivesAndFreesThemAfter) {
  ZJFish* small[3];
  for (int i = 0; i < 3; ++i) small[i] = &fish(ZJFishType::Little, {-2.f + i, 1});
  ZJFish& big = fish(ZJFishType::biggest, {2, 1});
  auto& whale = pet<AnimalWhale>(AnimailType::Whale);
  platform::GameObject* a = stillAlien(AlienType::Blue, {4, 2});
  seconds(2.05);  // the first check
  EXPECT_TRUE(whale.animator->get_bool("isOpenMouth"));
  EXPECT_EQ(held(), 0);
  seconds(0.5);  // the pull starts half a second after the check
  for (ZJFish* f : small) EXPECT_TRUE(f->isSafeKeepByAnimalJingYu);
  EXPECT_FALSE(big.isSafeKeepByAnimalJingYu);
  seconds(3);
  EXPECT_EQ(held(), 3);
  seconds(1.5);  // 3 s after the mouth is fully open it closes; the fish stay inside
  EXPECT_FALSE(whale.isOpeningMouth);
  EXPECT_EQ(held(), 3);
  a->get_component<JLAlien>()->isDead = true;
  double freedAfter = -1;
  for (int i = 0; i < 60 * 3 && freedAfter < 0; ++i) {
    frames(1);
    if (held() == 0) freedAfter = (i + 1) / 60.0;
  }
  ASSERT_GE(freedAfter, 0);
  EXPECT_LE(freedAfter, 2.05);
  for (ZJFish* f : small) {
    EXPECT_TRUE(f->game_object().active_self());
    EXPECT_LT((at(f->game_object()) - at(whale.game_object())).length(), 0.5f);
  }
}

TEST_F(ShelterPets, ATadpoleMadeWhaleOpensButLeavesTheFishToAPickedWhale) {
  fish(ZJFishType::Little, {-2, 1});
  auto& picked = pet<AnimalWhale>(AnimailType::Whale);
  picked.set_enabled(false);  // a whale that does not check
  platform::GameObject* go = gm().DisplayAnimal(AnimailType::Whale, true);
  gm().theAnimalFromKDouBSheng = go;
  auto& made = *go->get_component<AnimalWhale>();
  stillAlien(AlienType::Blue, {4, 2});
  seconds(3);
  EXPECT_TRUE(made.isOpeningMouth);
  EXPECT_EQ(held(), 0);
  for (auto& ref : gm().zjFishList) EXPECT_FALSE(ref->get_component<ZJFish>()->isSafeKeepByAnimalJingYu);
}

// Targets in the lamp fish's own swim area, a corner by its first letters.
struct FleeCase {
  const char* name;
  const char* lampAt;  // "mid", "midRight", "TL"
  AlienType first;
  float firstDegrees;  // the angle from the alien to the lamp fish, or NAN to use firstAt
  platform::Vec2 firstAt;
  bool secondInQuadrant3;
  const char* expected;  // "TL", "TR", "BL", "left5", "keep"
};

class LampFishFlees : public ShelterPets, public ::testing::WithParamInterface<FleeCase> {};

TEST_P(LampFishFlees, ByTheRules) {
  const FleeCase& c = GetParam();
  auto& lamp = pet<AnimalLampFish>(AnimailType::LampFish);
  frames(1);
  lamp.set_enabled(false);  // held where the case puts it
  const platform::Rect a = lamp.availableSwimArea;
  const float xMin = a.x, xMax = a.x + a.width, yMin = a.y, yMax = a.y + a.height;
  platform::Vec2 me{0.5f, -0.2f};
  if (std::string(c.lampAt) == "TL") me = {xMin + 0.1f, yMax - 0.1f};
  lamp.transform().set_position({me.x, me.y, 0});
  const platform::Vec2 keep{1.25f, -0.75f};
  lamp.targetPosition = keep;
  platform::Vec2 alienAt = c.firstAt;
  if (!std::isnan(c.firstDegrees)) {
    const float r = c.firstDegrees * 3.14159265f / 180;
    alienAt = me - platform::Vec2{std::cos(r), std::sin(r)};
  }
  stillAlien(c.first, alienAt);
  if (c.secondInQuadrant3) stillAlien(AlienType::Blue, {xMin + 0.5f, yMin + 0.3f});
  const platform::Vec2 got = lamp.GetLampFishTargetPosFleeFromAlien();
  const std::string want = c.expected;
  platform::Vec2 expected = keep;
  if (want == "TL") expected = {xMin, yMax};
  if (want == "TR") expected = {xMax, yMax};
  if (want == "BL") expected = {xMin, yMin};
  if (want == "left5") expected = me - platform::Vec2{5, 0};
  EXPECT_NEAR(got.x, expected.x, 0.02f) << c.name;
  EXPECT_NEAR(got.y, expected.y, 0.02f) << c.name;
  EXPECT_EQ(lamp.isMoveToCornerFromOneToAnother, want == "BL" || (want == "TR" && std::string(c.lampAt) == "TL"))
      << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Pets, LampFishFlees,
    ::testing::Values(
        FleeCase{"StoneManLowerLeft", "mid", AlienType::StoneMan, NAN, {-2, -2.9f}, false, "TL"},
        FleeCase{"StoneManLowerRight", "mid", AlienType::StoneMan, NAN, {2, -2.9f}, false, "TR"},
        FleeCase{"StraightAway", "mid", AlienType::Blue, 180, {}, false, "left5"},
        FleeCase{"CornerHopDown", "TL", AlienType::Blue, 150, {}, false, "BL"},
        FleeCase{"CornerHopAcross", "TL", AlienType::Blue, 120, {}, false, "TR"},
        FleeCase{"CornerBlocked", "TL", AlienType::Blue, 150, {}, true, "keep"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LampFishGeometry, QuadrantsSplitAtTheWorldsCentreLineAndCornersWithinTheirReach) {
  const platform::Rect area{-4, -2, 8, 4};  // x -4..4, y -2..2, mid 0
  EXPECT_EQ(AnimalLampFish::Quadrant({-1, 1}, area), 1);
  EXPECT_EQ(AnimalLampFish::Quadrant({1, 1}, area), 2);
  EXPECT_EQ(AnimalLampFish::Quadrant({-1, -1}, area), 3);
  EXPECT_EQ(AnimalLampFish::Quadrant({1, -1}, area), 4);
  EXPECT_EQ(AnimalLampFish::Quadrant({-4, 1}, area), 0);  // the upper left excludes the left edge
  EXPECT_EQ(AnimalLampFish::Quadrant({-4, -1}, area), 3);  // the lower left includes it
  EXPECT_EQ(AnimalLampFish::Quadrant({0, 1}, area), 1);  // the centre line goes to the left first
  EXPECT_EQ(AnimalLampFish::Quadrant({5, 0}, area), 0);
  EXPECT_EQ(AnimalLampFish::Corner({-3.8f, 1.8f}, area, 0.35f), 1);
  EXPECT_EQ(AnimalLampFish::Corner({-3.8f, -1.8f}, area, 0.35f), 2);
  EXPECT_EQ(AnimalLampFish::Corner({3.8f, 1.8f}, area, 0.35f), 3);
  EXPECT_EQ(AnimalLampFish::Corner({3.8f, -1.8f}, area, 0.35f), 4);
  EXPECT_EQ(AnimalLampFish::Corner({0, 0}, area, 0.35f), 0);
}

TEST_F(ShelterPets, TheLampFishLightsWhileAliensLiveAndTheFishFollowIt) {
  ZJFish& f = fish(ZJFishType::Little, {-3, 1});
  auto& lamp = pet<AnimalLampFish>(AnimailType::LampFish);
  frames(1);
  EXPECT_FALSE(lamp.isLighting);
  platform::GameObject* a = stillAlien(AlienType::Blue, {4, 2});
  frames(1);
  EXPECT_TRUE(lamp.isLighting);
  EXPECT_TRUE(lamp.animator->get_bool("isLighting"));
  EXPECT_EQ(gm().ObtainAnimalLampFish(), &lamp.game_object());
  seconds(4);
  EXPECT_LT((at(f.game_object()) - at(lamp.game_object())).length(), 1.0f);  // the fish followed
  a->get_component<JLAlien>()->isDead = true;
  frames(1);
  EXPECT_FALSE(lamp.isLighting);
}

TEST_F(ShelterPets, TheSneezingPetsDropTurnsAStarvingFishIntoAnotherSneezingPet) {
  auto& sneezer = pet<AnimalBZi>(AnimailType::BZi);
  frames(1);
  sneezer.set_enabled(false);  // it stays put; its counter runs on
  const platform::Vec2 p = at(sneezer.game_object());
  const std::size_t drops = gm().jingbiList.size();
  seconds(11.9);
  EXPECT_EQ(gm().jingbiList.size(), drops);
  seconds(0.2);
  ASSERT_EQ(gm().jingbiList.size(), drops + 1);
  platform::GameObject* drop = gm().jingbiList.back().get();
  EXPECT_EQ(drop->get_component<JingBi>()->theType, JingBiType::Bti);
  EXPECT_NEAR(at(*drop).y, p.y - 0.2f, 0.05f);
  EXPECT_EQ(drop->get_component<platform::SpriteRenderer>()->sorting_order,
            sneezer.game_object().get_component<platform::SpriteRenderer>()->sorting_order - 1);
  ZJFish& hungry = fish(ZJFishType::Medium, {0, 1});
  ZJFish& fed = fish(ZJFishType::Little, {0, 0});
  frames(1);  // both have started
  // A fish touches with its mouth (off while it turns): the drop is held at the fed fish's
  // mouth for a second, then at the starving one's. The other starves only then: wandering by,
  // it could touch the drop first.
  auto holdAtMouth = [&](ZJFish& f, int n) {
    for (int i = 0; i < n && drop->active_self(); ++i) {
      const platform::Rect r = f.game_object().get_component<platform::CircleCollider2D>()->bounds();
      drop->transform().set_position({r.x + r.width / 2, r.y + r.height / 2, 0});
      frames(1);
    }
  };
  holdAtMouth(fed, 60);
  EXPECT_TRUE(gm().animalBZiThatFromZJFishList.empty());
  hungry.isStarveState = true;
  holdAtMouth(hungry, 90);
  ASSERT_EQ(gm().animalBZiThatFromZJFishList.size(), 1u);
  EXPECT_FALSE(hungry.game_object().active_self());
  EXPECT_TRUE(fed.game_object().active_self());
  EXPECT_FALSE(drop->active_self());
  JLAnimal* made = JLAnimal::Of(gm().animalBZiThatFromZJFishList[0].get());
  frames(1);
  EXPECT_LT((at(made->game_object()) - at(hungry.game_object())).length(), 0.1f);  // where the fish was
}

TEST_F(ShelterPets, TheSneezingPetShakesForAMomentAndBlowsThreeBigBubbles) {
  auto& sneezer = pet<AnimalBZi>(AnimailType::BZi);
  frames(1);
  sneezer.ShakeMe();
  EXPECT_TRUE(sneezer.isShaking);
  seconds(0.3);
  EXPECT_TRUE(sneezer.isShaking);
  seconds(0.1);
  EXPECT_FALSE(sneezer.isShaking);
  sneezer.DisplayDaPengTiBubbles();
  BubbleManager* burst = nullptr;
  for (BubbleManager* b : engine.find_objects_of_type<BubbleManager>())
    if (b->maxParticles == 3) burst = b;
  ASSERT_NE(burst, nullptr);
  EXPECT_FLOAT_EQ(burst->rateOverTime, 3);
  EXPECT_FLOAT_EQ(burst->xscale, 0.06f);
  EXPECT_LT((at(burst->game_object()) - at(*sneezer.game_object().find("BubblePosition"))).length(), 0.01f);
}

}  // namespace
}  // namespace pettest
