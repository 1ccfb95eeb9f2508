// Coins and other drops in a real level scene: worth, fall and lie, collection by tap and finger,
// one payment per flight, the black bomb, and the record.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../level/level_scene_fixture.hpp"
#include "content/jing_bi_templates.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/box_collider_2d.hpp"
#include "platform/physics/circle_collider_2d.hpp"
#include "platform/storage/record.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/pickups/jing_bi.hpp"

namespace leveltest {
namespace {

using platform::Vec2;

// Puts drops into a freshly loaded level straight from their templates, then steps frames and
// reads the result from money, shells, sounds and sprites. A drop falls, lies and fades, or it is
// collected and flies to the counter, where the payment is made on arrival. The tests therefore
// note the balance first and compare it after the flight. The black bomb has its own path,
// bursting on a fish or on the floor. After placing a drop the tests run at least one frame before
// using it.
class Coin : public LevelScene {
 protected:
  // One test also calls this halfway through to get a new tank, so everything a drop needs must be
  // set up here and not in the test body.
  void SetUp() override {
    LevelScene::SetUp();
    load();
    money().SetMoney(1000);
  }
  // The template and theType must name the same kind. The remaining fields are filled in before
  // the drop's first frame.
  JingBi& make(JingBiType type, Vec2 at, bool collectable = true) {
    platform::GameObject& go = engine.instantiate(content::JingBiTemplate(type), {at.x, at.y, 0});
    JingBi& j = *go.get_component<JingBi>();
    j.theType = type;
    j.isCanCollected = collectable;
    j.sortingLayer = 60;
    return j;
  }
  // Drops come to rest where screen height 100 lies in the world. The value comes from the main
  // camera, so it can be asked only once the level is loaded.
  float floor_line() { return platform::Camera::main()->screen_to_world_point({0, 100}).y; }
  // Counts live sound objects playing the clip of the given type. Finished sounds drop out and
  // other events may add some, so callers compare with a count taken just before.
  int sounds_of(SoundType type) {
    int n = 0;
    for (auto* go : engine.all_objects())
      if (go->name() == "Sound" && !go->destroying())
        if (auto* s = go->get_component<platform::AudioSource>(); s && s->clip() == AudioManager::GetSoundClip(type)) ++n;
    return n;
  }
  // Bubbles are known only by their sprite's name. Objects already being destroyed are left out,
  // so the count is of those still in the scene.
  std::vector<platform::GameObject*> bubbles() {
    std::vector<platform::GameObject*> out;
    for (auto* go : engine.all_objects())
      if (go->get_component<platform::SpriteRenderer>() && !go->destroying())
        if (auto* sr = go->get_component<platform::SpriteRenderer>(); sr->sprite && sr->sprite->name == "AlienDieQiPao")
          out.push_back(go);
    return out;
  }
  static bool active(const JingBi& j) { return j.game_object().active_self(); }
};

struct WorthRow {
  JingBiType type;
  int money;
  int shells;
  SoundType sound;
};

// Each row gives the money paid in a level and the shells paid in the aquarium, and a drop pays
// only one of the two.
const WorthRow kWorth[] = {
    {JingBiType::YinSe, 15, 1, SoundType::JinBiCollected},
    {JingBiType::JingSe, 35, 2, SoundType::JinBiCollected},
    {JingBiType::ZhuangShi, 200, 7, SoundType::ZhuanShiCollected},
    {JingBiType::ZhenZhu, 500, 10, SoundType::ZhengZhuCollected},
    {JingBiType::XingXing, 45, 3, SoundType::JinBiCollected},
    {JingBiType::BaoXiang, 2000, 20, SoundType::BaoXiangCollected},
    {JingBiType::GoldenBug, 150, 7, SoundType::JinBiCollected},
    {JingBiType::BlackBomb, 150, 7, SoundType::JinBiCollected},
    {JingBiType::Bti, 10, 1, SoundType::JinBiCollected},
};

TEST_F(Coin, EachKindPaysItsMoneyInALevelAndItsShellsInTheAquarium) {
  // The table runs longer than unfed fish live; the game-over panel would stop the clock. The
  // coins are collected directly, so the level's per-frame work can stay out of the way.
  gm().isLevelFail = true;
  for (const WorthRow& row : kWorth) {
    for (bool aquarium : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(row.type)) + (aquarium ? " aquarium" : " level"));
      JingBi& j = make(row.type, {1, 1});
      j.isInXNiLevel = aquarium;
      frames(1);
      // Both balances are read after the drop exists but before it is collected, so the
      // differences below hold this one payment and nothing from earlier rows.
      int money0 = money().GetMoney(), shells0 = DataManager::GetBKeValue();
      int heard = sounds_of(row.sound);
      j.SetCollected(true);
      EXPECT_EQ(sounds_of(row.sound), heard + 1);
      seconds(2);
      EXPECT_FALSE(active(j));
      // The purse that is not in use must stay at zero change. This catches a drop that pays both
      // money and shells.
      EXPECT_EQ(money().GetMoney() - money0, aquarium ? 0 : row.money);
      EXPECT_EQ(DataManager::GetBKeValue() - shells0, aquarium ? row.shells : 0);
    }
    // The reload replaces the scene, so no reference to a drop may be kept from one row to the
    // next.
    SetUp();  // a fresh tank: unfed fish starve, and a lost level stops the clock
  }
  // A number outside the set is worth a silver coin.
  EXPECT_EQ(JingBi::WorthOf(static_cast<JingBiType>(42)).money, 15);
}

TEST_F(Coin, FallsToTheHundredPixelLineLiesThenFades) {
  JingBi& j = make(JingBiType::JingSe, {0.5f, 2});
  frames(1);
  seconds(1);
  // At 0.45 units a second the coin goes from 2 to 1.55 in the first second. The tolerance of 0.02
  // leaves room for the extra frame, which is worth 0.0075.
  EXPECT_NEAR(j.transform().position().y, 2 - 0.45f, 0.02f);
  EXPECT_NEAR(j.transform().position().x, 0.5f, 1e-5f);
  float fall = 2 - 0.45f - floor_line();
  int n = 0;
  while (!j.isReachBottom && n < 2000) frames(1), ++n;
  // The frame count divided by 60 is the time taken, which must match the remaining distance over
  // the speed. The loop's limit of 2000 frames is about 33 s.
  EXPECT_NEAR(n / 60.f, fall / 0.45f, 0.05f);
  EXPECT_NEAR(j.transform().position().y, floor_line(), 0.006f);
  // The three waits reach 2.4, 2.6 and 2.75 s after landing: still lying, fading, and gone once
  // 2.5 + 0.2 s have passed.
  seconds(2.4);
  EXPECT_TRUE(active(j)) << "lies 2.5 s";
  seconds(0.2);
  EXPECT_TRUE(active(j)) << "then fades for 0.2 s";
  seconds(0.15);
  EXPECT_FALSE(active(j));
}

TEST_F(Coin, GoldenBugRisesToTheTopAndTheSneezeDropFadesAtOnce) {
  JingBi& bug = make(JingBiType::GoldenBug, {1, 0});
  // 0.003 above the line is less than one frame's fall of 0.0075, so the drop lands at once and
  // the test need not wait for it.
  JingBi& bti = make(JingBiType::Bti, {2, floor_line() + 0.003f});
  frames(1);
  EXPECT_FLOAT_EQ(bug.endPos.y, bug.availableSwimArea.y_max());
  EXPECT_GT(bug.endPos.y, 0);
  // Longer than the 0.2 s fade but far shorter than the 2.5 s lie, so a drop that is gone by now
  // cannot have lain first.
  seconds(0.3);
  EXPECT_TRUE(bti.isReachBottom);
  EXPECT_FALSE(active(bti)) << "a sneeze drop does not lie";
  // The bug starts at height 0, so the height of its goal over the speed is its whole travel time.
  // The earlier 0.3 s and the extra 0.1 s are slack.
  seconds(bug.endPos.y / 0.45f + 0.1f);
  EXPECT_TRUE(bug.isReachBottom);
  EXPECT_NEAR(bug.transform().position().y, bug.endPos.y, 0.006f);
}

TEST_F(Coin, ATapCollectsItAndItFliesOnTheGuiLayerToTheMoneyIcon) {
  JingBi& j = make(JingBiType::ZhuangShi, {1, 1});
  frames(2);
  int money0 = money().GetMoney();
  // The diamond has been falling for two frames, so the tap aims at where it is now and not where
  // it was placed.
  tap(screen_of({j.transform().position().x, j.transform().position().y}));
  EXPECT_TRUE(j.IsFlying());
  auto* sr = j.game_object().get_component<platform::SpriteRenderer>();
  EXPECT_EQ(sr->sorting_layer, "GUI");
  EXPECT_EQ(sr->sorting_order, JingBi::kFlightSortingOrder);
  // With both colliders off, nothing can touch the drop a second time during its flight.
  EXPECT_FALSE(j.game_object().get_component<platform::CircleCollider2D>()->enabled());
  EXPECT_FALSE(j.game_object().get_component<platform::BoxCollider2D>()->enabled());
  EXPECT_EQ(money().GetMoney(), money0) << "paid on arrival";
  platform::Vec3 mark = engine.find("Canvas/GUI/TopRightUILayout/MoneyBg/MoneyIconMark")->transform().position();
  platform::Vec3 last = j.transform().position();
  for (int i = 0; i < 120 && active(j); ++i) {
    // The position is noted before each frame, so after the loop it holds the last place where the
    // drop was still visible. That is the point compared with the icon.
    last = j.transform().position();
    frames(1);
  }
  EXPECT_FALSE(active(j));
  EXPECT_LT(platform::Vec3::distance(last, mark), 0.3f);
  EXPECT_EQ(money().GetMoney(), money0 + 200);
}

TEST_F(Coin, AHeldFingerDrawnOverADropCollectsIt) {
  JingBi& j = make(JingBiType::YinSe, {2, 0});
  frames(2);
  int money0 = money().GetMoney();
  // The press lands away from the coin, so only the later move of the held finger can collect it.
  // The pellet's price is why the sum below has a -5 in it.
  press(screen_of({0, 2}));  // a pellet in open water: 5 coins
  frames(1, {ev(platform::InputEvent::Type::PointerMove, screen_of({2, j.transform().position().y}))});
  EXPECT_TRUE(j.IsFlying());
  release(screen_of({2, 0}));
  seconds(2);
  EXPECT_EQ(money().GetMoney(), money0 - 5 + 15);
}

TEST_F(Coin, ADropInFlightIsPaidOnceWhateverTouchesIt) {
  // Collected just before its lie ends, so the lie's fade would have fallen in the flight.
  JingBi& j = make(JingBiType::JingSe, {-2, floor_line() + 0.002f});
  frames(2);
  ASSERT_TRUE(j.isReachBottom);
  // The lie ends 2.5 s after landing, so the collection comes just before it and the flight runs
  // across the moment at which the fade was due.
  seconds(2.45);
  int money0 = money().GetMoney();
  platform::Vec2 at = screen_of({j.transform().position().x, j.transform().position().y});
  j.SetCollected(true);
  j.SetCollected(true);    // a pet
  j.SetEated();            // a floor fish
  j.DrivedUpByAnimalBianbianFish();
  // The drop's colliders are off by now, so the press goes through to the water and buys a pellet.
  press(at);               // the finger, over where it was
  release(at);
  EXPECT_TRUE(active(j)) << "eating a drop in flight does not hide it";
  seconds(0.1);
  EXPECT_TRUE(active(j)) << "the lie fade no longer applies";
  seconds(2);
  EXPECT_FALSE(active(j));
  // One payment less the pellet is a gain of 30. A second payment of 35 would show at once.
  EXPECT_EQ(money().GetMoney(), money0 + 35 - 5);  // the press also dropped a pellet

  // A golden bug in flight is no food: its box is off and it reads as untouchable.
  JingBi& bug = make(JingBiType::GoldenBug, {1, 1});
  frames(2);
  EXPECT_TRUE(bug.IsTouchable());
  bug.SetCollected(true);
  EXPECT_FALSE(bug.IsTouchable());
  EXPECT_FALSE(bug.game_object().get_component<platform::BoxCollider2D>()->enabled());
}

TEST_F(Coin, ADropThePlayerMayNotCollectIgnoresTapsAndPets) {
  JingBi& j = make(JingBiType::XingXing, {1, 1}, false);
  frames(2);
  int money0 = money().GetMoney();
  // The direct call stands for a pet and the tap for the player. Both must be refused before
  // isCollected is set, not merely go unpaid.
  j.SetCollected(true);
  tap(screen_of({1, j.transform().position().y}));
  EXPECT_FALSE(j.isCollected);
  EXPECT_FALSE(j.IsFlying());
  EXPECT_EQ(money().GetMoney(), money0);
}

TEST_F(Coin, AReusedDropIsFreshAndItsOldTimersAreVoid) {
  JingBi& j = make(JingBiType::YinSe, {0, floor_line() + 0.002f});
  frames(2);
  // 2.5 s of lying and 0.2 s of fading are over by now, so the drop has hidden itself and can be
  // reused.
  seconds(2.8);
  ASSERT_FALSE(active(j));
  j.transform().set_position({1, 1, 0});
  j.ReUse(JingBiType::YinSe, true);
  EXPECT_FALSE(j.isReachBottom);
  EXPECT_FALSE(j.isCollected);
  int order = j.game_object().get_component<platform::SpriteRenderer>()->sorting_order;
  EXPECT_GE(order, 2);
  EXPECT_LT(order, 500);
  // A lie or fade timer left over from the first life would hide the drop or thin its colour
  // within this second.
  seconds(1);
  EXPECT_TRUE(active(j));
  EXPECT_NEAR(j.game_object().get_component<platform::SpriteRenderer>()->alpha(), 1, 1e-4f);
}

// A fish the bomb can meet: records its deaths.
class TargetFish : public JLFish {
 public:
  int deaths = 0;
  void Dead(bool sound, bool animate) override {
    // Only a death with both sound and animation counts, so a bomb that killed silently would
    // leave the count at 0 and fail the row.
    if (sound && animate) ++deaths;
    isDead = true;
  }
};

TEST_F(Coin, ABlackBombKillsTheFishItTouchesAndBursts) {
  struct Row {
    const char* name;
    const char* tag;
    bool boxCollider;
    bool alreadyDead;
    bool killed;
  };
  // The tag and the kind of collider decide together. A two-tongs fish dies when its box is
  // touched, while its circle only detects and must not set off the bomb.
  const Row rows[] = {
      {"player fish", "ZJFish", false, false, true},
      {"four-legged fish", "FourLeggedFish", true, false, true},
      {"two-tongs fish through its body box", "TwoTongsFish", true, false, true},
      {"two-tongs fish through its detection circle", "TwoTongsFish", false, false, false},
      {"a dead fish", "ZJFish", false, true, false},
      {"a pellet", "ShiWu", true, false, false},
  };
  // Each row moves one unit to the right, so a bomb cannot reach the fish left over from the rows
  // before.
  float x = -3;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    platform::GameObject& fishObject = engine.create_object("Fish");
    fishObject.set_tag(r.tag);
    fishObject.transform().set_position({x, 0, 0});
    if (r.boxCollider)
      fishObject.add_component<platform::BoxCollider2D>(Vec2{0.4f, 0.3f}).is_trigger = true;
    else
      fishObject.add_component<platform::CircleCollider2D>(0.2f).is_trigger = true;
    auto& fish = fishObject.add_component<TargetFish>();
    fish.isDead = r.alreadyDead;
    JingBi& bomb = make(JingBiType::BlackBomb, {x, 0.1f});
    frames(3);
    EXPECT_EQ(fish.deaths, r.killed ? 1 : 0);
    EXPECT_EQ(bomb.IsBursting(), r.killed);
    x += 1;
  }
}

TEST_F(Coin, ABombBurstsOnTheFloorIntoTwoBubblesAndIsNotSavedWhileBursting) {
  int money0 = money().GetMoney();
  int booms = sounds_of(SoundType::Explode1);
  JingBi& bomb = make(JingBiType::BlackBomb, {0, floor_line() + 0.002f});
  frames(2);
  ASSERT_TRUE(bomb.IsBursting());
  EXPECT_EQ(sounds_of(SoundType::Explode1), booms + 1);
  // A bursting bomb gives an empty record, so a restored level does not contain it at all.
  EXPECT_EQ(bomb.GetSaveData(), "") << "restored as collected it would pay 150";
  auto* spark = bomb.transform().find("BombSpark")->game_object().get_component<platform::SpriteRenderer>();
  EXPECT_EQ(spark->alpha(), 0);
  seconds(0.4);
  std::vector<platform::GameObject*> b = bubbles();
  ASSERT_EQ(b.size(), 2u);
  for (auto* go : b) {
    auto* sr = go->get_component<platform::SpriteRenderer>();
    EXPECT_EQ(sr->sorting_order, 200);
    EXPECT_GE(sr->alpha(), 0.2f);
    EXPECT_LE(sr->alpha(), 0.7f);
  }
  // The burst has already begun, so this call must change nothing. The unchanged balance at the
  // end shows that it did not pay.
  bomb.SetCollected(true);  // too late to collect a burst bomb
  seconds(0.7);
  EXPECT_FALSE(active(bomb));
  EXPECT_EQ(money().GetMoney(), money0);
}

TEST_F(Coin, ACoinSavedInFlightPaysOnceAfterTheRestore) {
  JingBi& j = make(JingBiType::ZhenZhu, {2, 1});
  JingBi& resting = make(JingBiType::YinSe, {-1, 2});
  frames(2);
  j.SetCollected(true);
  frames(3);
  // Both records are taken as text now, because loading the level again removes the drops they
  // describe.
  std::string flying = j.GetSaveData();
  std::string falling = resting.GetSaveData();
  ASSERT_FALSE(flying.empty());
  auto rec = platform::parse_record<JingBiDataObject>(flying);
  ASSERT_TRUE(rec);
  EXPECT_TRUE(rec->isCollected);
  // The record keeps the layer given by make, 60, and not the high order the sprite has while it
  // flies.
  EXPECT_EQ(rec->layerOrder, 60);

  // The level starts again from the record: its money as saved, the drops placed anew.
  load();
  // A balance unlike the starting 1000 shows that the payment is added to the restored money: 300
  // + 500 = 800.
  money().SetMoney(300);
  for (const std::string& text : {flying, falling}) {
    auto data = platform::parse_record<JingBiDataObject>(text);
    ASSERT_TRUE(data);
    // The drops are created at the origin on purpose, since their place has to come from the
    // record.
    platform::GameObject& go = engine.instantiate(content::JingBiTemplate(data->type), {0, 0, 0});
    go.get_component<JingBi>()->InitFromSavedData(*data);
  }
  frames(1);
  seconds(3);
  EXPECT_EQ(money().GetMoney(), 300 + 500);
  int lying = 0;
  for (auto* jb : engine.find_objects_of_type<JingBi>())
    if (jb->theType == JingBiType::YinSe && !jb->isCollected) ++lying;
  EXPECT_EQ(lying, 1) << "the falling coin is back, uncollected";
}

}  // namespace
}  // namespace leveltest
