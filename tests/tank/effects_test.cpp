// Effects and background life: the bubble emitter's settings, blood that puts itself away and
// is shown again, the portal door, the alien death bubble, musical notes, schools of background
// fish and picture flipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "../level/level_scene_fixture.hpp"
#include "content/asset_catalogue.hpp"
#include "content/effect_templates.hpp"
#include "foundation/asset_manager.hpp"
#include "platform/animation/animator.hpp"
#include "platform/ui/image.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/graphics/particle_system.hpp"
#include "platform/physics/rigidbody_2d.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/effects/alien_die_qi_pao.hpp"
#include "tank/effects/bubble_manager.hpp"
#include "tank/effects/chuan_yue_door.hpp"
#include "tank/effects/fish_blood.hpp"
#include "tank/effects/fish_group.hpp"
#include "tank/effects/fish_group_manager.hpp"
#include "tank/effects/image_animation.hpp"
#include "tank/effects/musical_note.hpp"
#include "tank/fish/zj_fish.hpp"

namespace effects_test {
namespace {

using platform::GameObject;
using platform::Vec2;
// One simulated frame. The helper seconds() multiplies by 60, so the two must change together.
constexpr double kFrame = 1.0 / 60.0;

// Runs the effects on a bare engine with only a camera, for code that needs no level around it.
// Each test gets its own engine, but the statics reset in SetUp are shared by the whole program.
class Effects : public ::testing::Test {
 protected:
  platform::Engine engine;

  void SetUp() override {
    // A static outlives the fixture, so a pause left behind by an earlier test would otherwise
    // carry over into this one.
    Global::isGamePaused = false;
    // A fixed seed makes the random picks (schools, routes, fade targets) repeat from run to run.
    // The tests still check ranges, not the values this seed happens to give.
    platform::Random::seed(3);
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    content::AssetCatalogue::install();
    AssetManager::Unload();
    GameObject& cam = engine.create_object("Main Camera");
    cam.set_tag("MainCamera");
    cam.add_component<platform::Camera>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(kFrame);
  }
  // Adding a half before the cut to int rounds to the nearest frame: 4.1 s gives 246.5, cut to
  // 246. Without it, a product a hair under a whole number would lose a frame.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  const AssetManager& am() { return AssetManager::GetAssetManager(); }
  GameObject& make(const platform::GameTemplate& t, Vec2 at = {}) { return engine.instantiate(t, {at.x, at.y, 0}); }
  // Objects already marked for destruction can still be listed by the engine, so they are left out
  // of the count.
  int named(std::string_view name) {
    int n = 0;
    for (GameObject* go : engine.all_objects())
      if (go->name() == name && !go->destroying()) ++n;
    return n;
  }
};

// One setup of the emitter: configure changes its fields before the first frame, and duration and
// loop are what the particle system must show afterwards.
struct BubbleRow {
  const char* name;
  void (*configure)(BubbleManager&);
  float duration;
  bool loop;
};

// The expected duration is maxParticles / rateOverTime + 0.25. The defaults give 10 / 0.5 + 0.25 =
// 20.25, and the second row 4 / 3 + 0.25, about 1.58. The third row sets a duration by hand, and
// it comes through as it is, with nothing added.
const BubbleRow kBubbleRows[] = {
    {"defaults", [](BubbleManager&) {}, 20.25f, false},
    {"rate 3, at most 4", [](BubbleManager& b) { b.rateOverTime = 3, b.maxParticles = 4; }, 4.f / 3 + 0.25f, false},
    {"its own duration, looping", [](BubbleManager& b) { b.duration = 1, b.isLoop = true; }, 1, true},
};

TEST_F(Effects, BubbleEmitterPutsItsSettingsIntoTheParticlesAtStart) {
  for (const BubbleRow& r : kBubbleRows) {
    SCOPED_TRACE(r.name);
    GameObject& go = make(*AssetManager::At(am().particleTemplates, 0));
    BubbleManager& b = *go.get_component<BubbleManager>();
    // All settings have to be made between creating the object and its first frame, because the
    // emitter hands them to the particles when it starts.
    r.configure(b);
    b.xscale = 0.24f;
    b.orderInLayer = 30000;
    b.newMaterial = am().blueBubbleMaterial;
    frames(1);
    auto& ps = *go.get_component<platform::ParticleSystem>();
    EXPECT_NEAR(ps.duration, r.duration, 1e-4f);
    EXPECT_EQ(ps.looping, r.loop);
    // Compared with the emitter's own fields, so rows that keep the defaults need not repeat them.
    EXPECT_EQ(ps.rate_over_time, b.rateOverTime);
    EXPECT_EQ(ps.max_particles, b.maxParticles);
    EXPECT_EQ(ps.start_speed.min, 0.8f);
    EXPECT_EQ(ps.start_speed.max, 2.2f);
    EXPECT_EQ(ps.start_size.min, 0.2f);
    EXPECT_EQ(ps.start_size.max, 0.35f);
    EXPECT_EQ(ps.shape_scale.x, 0.24f);
    EXPECT_EQ(ps.sorting_order, 30000);
    EXPECT_EQ(ps.sorting_layer, "GUI");
    EXPECT_EQ(ps.color(), am().blueBubbleMaterial->tint);
    EXPECT_TRUE(ps.is_playing());
    engine.destroy(&go);
  }
}

TEST_F(Effects, DefaultEmitterStopsEmittingAfterItsDuration) {
  GameObject& go = make(*AssetManager::At(am().particleTemplates, 0));
  go.get_component<BubbleManager>()->rateOverTime = 2;  // 10 / 2 + 0.25 = 5.25 s
  // At 5 s the 5.25 s duration is still running; the half second added below takes the time to 5.5
  // s, past its end.
  seconds(5);
  auto& ps = *go.get_component<platform::ParticleSystem>();
  EXPECT_TRUE(ps.is_emitting());
  EXPECT_GT(ps.particle_count(), 0);
  seconds(0.5);
  EXPECT_FALSE(ps.is_emitting());
}

TEST_F(Effects, PortalStaysOpenUntilClosedThenGoesAtTheEndOfItsClosing) {
  GameObject& door = make(am().portalTemplate, {1, 1});
  // Three seconds without a call to Close() show that the door does not shut by itself.
  seconds(3);
  EXPECT_TRUE(door.active_self());
  EXPECT_TRUE(door.get_component<platform::Animator>()->is_in_state("Swirl"));
  // The door is destroyed during this test. The Ref then turns false, while the plain reference
  // would dangle, so nothing may touch door after the last wait.
  platform::Ref<GameObject> ref(&door);
  door.get_component<ChuanYueDoor>()->Close();
  frames(2);
  EXPECT_TRUE(door.get_component<platform::Animator>()->is_in_state("Close"));
  EXPECT_TRUE(door.active_self());
  seconds(0.4);
  EXPECT_FALSE(ref) << "closed and gone";
}

TEST_F(Effects, DeathBubbleTurnsSeeThroughAtTheEndOfItsAnimation) {
  GameObject& go = make(*AssetManager::At(am().alienTemplates, 9), {0, 0});
  ASSERT_NE(go.get_component<AlienDieQiPao>(), nullptr);
  auto& sr = *go.get_component<platform::SpriteRenderer>();
  // 0.6 differs from both full and zero alpha, so the check halfway shows that the animation has
  // left the value alone until its end.
  sr.set_alpha(0.6f);
  seconds(0.6);
  EXPECT_FLOAT_EQ(sr.alpha(), 0.6f);
  EXPECT_GT(go.transform().position().y, 0) << "it drifts up";
  seconds(0.7);
  EXPECT_EQ(sr.alpha(), 0);
  EXPECT_TRUE(go.active_self()) << "its creator removes it";
}

TEST_F(Effects, NoteRisesToJustUnderTheTopFadesAndGoes) {
  GameObject& note = make(am().musicalNoteTemplate, {0, 2});
  platform::Ref<GameObject> ref(&note);
  // The first frame runs the note's start, which works out endposY; before it there is no target
  // to compare with.
  frames(1);
  const float half = note.get_component<platform::SpriteRenderer>()->world_bounds().height / 2;
  // The note's position is its middle, so it stops half its height below the view's top edge at
  // 3.6 for the whole picture to stay visible.
  const float top = 3.6f - half;
  EXPECT_FLOAT_EQ(note.get_component<MusicalNote>()->endposY, top);
  const double rise = (top - 2) / MusicalNote::kRiseSpeed;
  // Distance over speed gives the time of the rise, and 0.05 s, three frames, is spare for the
  // start and for rounding.
  seconds(rise + 0.05);
  EXPECT_NEAR(note.transform().position().y, top, 1e-3f);
  seconds(0.6);
  EXPECT_EQ(note.get_component<platform::SpriteRenderer>()->alpha(), 0);
  EXPECT_TRUE(ref);
  // Since the end of the rise 0.05 + 0.6 + 1.5 = 2.15 s have now passed, just over the 2 s after
  // which the note is destroyed.
  seconds(1.5);
  EXPECT_FALSE(ref) << "destroyed 2 s after the move";
}

TEST_F(Effects, PicturesFlipEverySixFramesAndTheLastPassMayRemoveTheObject) {
  GameObject& go = engine.create_object("Anim");
  auto& image = go.add_component<platform::Image>();
  auto& anim = go.add_component<ImageAnimation>();
  for (int i = 0; i < 3; ++i) {
    auto s = std::make_shared<platform::Sprite>();
    s->name = "P" + std::to_string(i);
    anim.sprites.push_back(s);
  }
  platform::Ref<GameObject> ref(&go);
  std::string seen;
  for (int f = 1; f <= 36; ++f) {
    frames(1);
    // Sampled on frames 6, 12, 18 and so on. The first picture is set only on the sixth frame, and
    // a dash would show that none was set by then.
    if (f % 6 == 0) seen += image.sprite ? image.sprite->name : "-";
  }
  EXPECT_EQ(seen, "P0P1P2P0P1P2") << "wraps while looping";
  anim.destroyOnEnd = true;
  // Three pictures of six frames each make one pass of 18 frames, so the object must be gone by
  // now even though it had been looping before.
  frames(18);
  EXPECT_FALSE(ref) << "removed at the end of a pass";

  // Without pictures it changes nothing and never fails.
  GameObject& empty = engine.create_object("Empty");
  empty.add_component<platform::Image>();
  empty.add_component<ImageAnimation>();
  frames(20);
  EXPECT_EQ(empty.get_component<platform::Image>()->sprite, nullptr);
}

// Adds the boat that the school manager moves between two sorting orders. start() does not hand
// the boat over: the manager has to find it by itself, so SetUp builds it under "Bg" before any
// manager exists.
class Schools : public Effects {
 protected:
  FishGroupManager* manager = nullptr;
  platform::SpriteRenderer* boat = nullptr;

  void SetUp() override {
    Effects::SetUp();
    GameObject& bg = engine.create_object("Bg");
    GameObject& b = engine.create_object("boat", &bg);
    boat = &b.add_component<platform::SpriteRenderer>();
    boat->sprite = content::BoatSprite();
    boat->sorting_layer = "Background";
    // 1000 lies between the two orders the boat takes later, 999 and 1002, and equals neither, so
    // even its first change can be seen.
    boat->sorting_order = 1000;
  }
  // Keeps the first few templates of the catalogue. The list must be filled before the frame
  // below, in which the manager starts and sends its first schools. A count above the catalogue's
  // size would pad the list with default-made entries.
  void start(std::size_t templates) {
    GameObject& go = engine.create_object("FishGroupManager");
    manager = &go.add_component<FishGroupManager>();
    auto all = content::FishGroupTemplates();
    all.resize(templates);
    manager->fishGroupTemplateList = all;
    frames(1);
  }
  // The pointers hold only until a school is destroyed, so ask again after running frames instead
  // of keeping the list.
  std::vector<FishGroup*> schools() {
    std::vector<FishGroup*> out;
    for (GameObject* go : engine.all_objects())
      if (auto* g = go->get_component<FishGroup>(); g && !go->destroying()) out.push_back(g);
    return out;
  }
};

TEST_F(Schools, OneTemplateStillSendsSchoolsAndTheyFadeIn) {
  start(1);
  frames(1);  // the schools start
  EXPECT_EQ(manager->routes.size(), 17u);
  EXPECT_EQ(manager->routes[12].p1.x, 8.087f);
  std::vector<FishGroup*> now = schools();
  ASSERT_GE(now.size(), 1u);
  ASSERT_LE(now.size(), 2u);
  EXPECT_EQ(manager->routeCnt, static_cast<int>(now.size()));
  FishGroup& g = *now[0];
  std::vector<platform::SpriteRenderer*> fish;
  g.game_object().get_components_in_children(fish);
  ASSERT_FALSE(fish.empty());
  EXPECT_EQ(fish[0]->alpha(), 0);
  // A route can be swum both ways: a school facing left begins at p1, one facing right at p2.
  EXPECT_EQ(platform::Vec2(g.begPos), g.theDirection == Direction::Left ? g.routeInfo.p1 : g.routeInfo.p2);
  // The pictures face left, so a school heading right is mirrored by a negative x scale.
  EXPECT_EQ(g.transform().local_scale().x < 0, g.theDirection == Direction::Right);
  seconds(4.1);
  // Each fish fades in to a see-through alpha somewhere from 0.45 to 0.9, not to full.
  EXPECT_GE(fish[0]->alpha(), 0.45f);
  EXPECT_LE(fish[0]->alpha(), 0.9f);
}

TEST_F(Schools, AFinishedSchoolSwimsOffFadesAndIsReplacedWhileTheBoatChangesSides) {
  start(3);
  // One school that stays on the screen and finishes its curve.
  for (FishGroup* g : schools()) engine.destroy(&g->game_object());
  // The schools were destroyed from outside the manager, so its count is set by hand to match, and
  // again after the new school is made.
  manager->routeCnt = 0;
  // As the only route, it is the one the random pick must take. Its points lie within one unit of
  // the middle, so the school is still on the screen when the curve ends.
  manager->routes = {{{1, 0}, {0.5f, 0.5f}, {-1, 0}, {-0.5f, 0.5f}}};
  FishGroup* g = manager->InitRandomFishGroup();
  ASSERT_NE(g, nullptr);
  manager->routeCnt = 1;
  platform::Ref<GameObject> school(&g->game_object());
  // 2500 steps of 0.0004 bring t to about 1, the end of the curve, without passing it. The five
  // frames further down carry it over.
  frames(2500);
  EXPECT_TRUE(school);
  EXPECT_FALSE(g->isRouteFinish) << "t grows 0.0004 a frame";
  // Read before the curve ends, because the boat changes its order in the same few frames.
  const int boatBefore = boat->sorting_order;
  frames(5);
  ASSERT_TRUE(school);
  EXPECT_TRUE(g->isRouteFinish);
  auto* rb = g->game_object().get_component<platform::Rigidbody2D>();
  // Along its up side as it left the curve (the body may still be turning since).
  EXPECT_NEAR(rb->velocity.length(), g->speed, 1e-4f);
  // The dot product with the up side above 0.8 of the speed allows a turn of up to about 37
  // degrees since the school left the curve.
  EXPECT_GT(rb->velocity.x * g->Up().x + rb->velocity.y * g->Up().y, 0.8f * g->speed);
  EXPECT_NE(boat->sorting_order, boatBefore);
  EXPECT_TRUE(boat->sorting_order == 999 || boat->sorting_order == 1002);
  // The last school's fade brought one or two new ones.
  EXPECT_GE(manager->routeCnt, 1);
  seconds(2.2);
  EXPECT_FALSE(school) << "faded over 1 s and gone 1 s later";
}

TEST_F(Schools, BubbleColumnsRiseNowAndThenAndLastTenSeconds) {
  start(2);
  // Columns come and go, so the highest count over 16 s is kept; a single look at the end could
  // fall into a gap.
  int most = 0;
  for (int s = 0; s < 16 * 60; ++s) {
    frames(1);
    most = std::max(most, named("Bubbles"));
  }
  EXPECT_GE(most, 1);
  for (GameObject* go : engine.all_objects()) {
    if (go->name() != "Bubbles") continue;
    auto& b = *go->get_component<BubbleManager>();
    EXPECT_EQ(b.maxParticles, 3);
    EXPECT_EQ(b.rateOverTime, 4);
    EXPECT_EQ(b.xscale, 0.1f);
    EXPECT_TRUE(b.orderInLayer == 998 || b.orderInLayer == 1002);
    EXPECT_EQ(b.newMaterial, am().blueBubbleMaterial);
    // The columns begin 0.2 above the bottom edge of the view, at -3.4.
    EXPECT_NEAR(go->transform().position().y, 0.2f - 3.6f, 1e-4f);
  }
  seconds(21);  // no column lives longer than 10 s, and the next ones come within 7 s + 5 s
  EXPECT_LE(named("Bubbles"), 3);
}

}  // namespace
}  // namespace effects_test

namespace leveltest {
namespace {

using platform::GameObject;
using platform::Vec2;

class BloodInLevel : public LevelScene {};

TEST_F(BloodInLevel, BloodPutsItselfAwayAfterItsPuffAndIsShownAgain) {
  load();
  // Marking the level as failed beforehand keeps the starving fish from ending it while the blood
  // is watched.
  gm().isLevelFail = true;
  gm().ShowFishBlood({1, 1});
  ASSERT_EQ(gm().fishBloodList.size(), 1u);
  // A plain pointer is enough here: blood is switched off after its puff and not destroyed, so the
  // same object can be shown again.
  GameObject* blood = gm().fishBloodList[0].get();
  ASSERT_NE(blood->get_component<FishBlood>(), nullptr);
  frames(1);
  EXPECT_TRUE(blood->active_self());
  seconds(0.6);
  EXPECT_FALSE(blood->active_self()) << "the end of its animation";
  gm().ShowFishBlood({-2, 0});
  EXPECT_EQ(gm().fishBloodList.size(), 1u);
  EXPECT_TRUE(blood->active_self());
  EXPECT_EQ(platform::Vec2(blood->transform().position()), (Vec2{-2, 0}));
  frames(1);
  EXPECT_TRUE(blood->get_component<platform::Animator>()->is_in_state("Blood"));
  // The first blood is active again and cannot be taken, so the list grows to two.
  gm().ShowFishBlood({0, 0});
  EXPECT_EQ(gm().fishBloodList.size(), 2u) << "a second one while the first still shows";
  seconds(0.6);
  EXPECT_FALSE(blood->active_self());
}

TEST_F(BloodInLevel, BottomBubblesRiseAcrossTheWholeTank) {
  load();
  BubbleManager* bottom = nullptr;
  for (GameObject* go : engine.all_objects())
    if (go->name() == "BottomBubbles") bottom = go->get_component<BubbleManager>();
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->rateOverTime, 0.2f);
  // At 0.2 bubbles a second, one every 5 s, this cap is out of reach, so the rate alone decides
  // how many there are.
  EXPECT_EQ(bottom->maxParticles, 100000);
  EXPECT_TRUE(bottom->isLoop);
  EXPECT_EQ(bottom->duration, 1);
  EXPECT_NEAR(bottom->xscale, 12.8f, 1e-3f);
  EXPECT_EQ(bottom->newMaterial, AssetManager::GetAssetManager().whiteBubbleMaterial);
}

class EffectsInLevel : public LevelScene {
 protected:
  void SetUp() override {
    LevelScene::SetUp();
    load("RiskLV5");
    money().SetMoney(1000);
  }
  std::vector<GameObject*> alive_named(std::string_view name) {
    std::vector<GameObject*> out;
    for (GameObject* go : engine.all_objects())
      if (go->name() == name && !go->destroying()) out.push_back(go);
    return out;
  }
  // Needs at least one fish in the level's list; there is no check for an empty one.
  ZJFish& a_fish() { return *gm().zjFishList[0]->get_component<ZJFish>(); }
};

// Every kind of level scene: the adventure, its boss, the time and challenge modes, the aquarium.
TEST_F(EffectsInLevel, EveryLevelSceneHasItsSchoolsAndTheBoat) {
  for (const char* scene : {"RiskLV5", "BossLevel", "SJianModeLevel1", "TZhanMDLevel4", "XNiScene"}) {
    SCOPED_TRACE(scene);
    load(scene);
    GameObject* boat = engine.find("Bg/boat");
    ASSERT_NE(boat, nullptr);
    ASSERT_NE(boat->get_component<platform::SpriteRenderer>(), nullptr);
    EXPECT_NE(boat->get_component<platform::SpriteRenderer>()->sprite, nullptr);
    FishGroupManager* manager = nullptr;
    for (GameObject* go : engine.all_objects())
      if (auto* m = go->get_component<FishGroupManager>(); m && !go->destroying()) {
        EXPECT_EQ(manager, nullptr) << "one manager a scene";
        manager = m;
      }
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->boat.get(), boat->get_component<platform::SpriteRenderer>());
    EXPECT_EQ(manager->routes.size(), 17u);
    EXPECT_GE(manager->routeCnt, 1);
    int schools = 0;
    // Each test adds 0 or 1, so this counts the live schools, which must agree with the manager's
    // own routeCnt.
    for (GameObject* go : engine.all_objects()) schools += go->get_component<FishGroup>() != nullptr && !go->destroying();
    EXPECT_EQ(schools, manager->routeCnt);
  }
}

// Each drop-in ends with a little column of bubbles, set up by whoever drops in.
TEST_F(EffectsInLevel, LandingBubblesCarryTheSettingsOfWhoeverDropsIn) {
  // drop starts the arrival and returns what it made; after is long enough for the landing to have
  // produced its bubbles. The last two fields are what that column must carry.
  struct Row {
    const char* name;
    std::function<GameObject*(GameManager&)> drop;
    double after;  // seconds from the start of the drop
    int maxParticles;
    float xscale;
  };
  const Row rows[] = {
      {"little fish",
       [](GameManager& g) {
         return g.CreateZJFish(ZJFishType::Little, {0, 0}, Direction::Left, true, false, 0, 0, {}, 50, 0, false, nullptr);
       },
       0.45, 4, 0.24f},
      {"big piranha",
       [](GameManager& g) {
         return g.CreateZJFish(ZJFishType::BigSRY, {0, 0}, Direction::Left, true, false, 0, 0, {}, 50, 0, false, nullptr);
       },
       0.45, 6, 1},
      {"four-legged fish", [](GameManager& g) { return g.CreateFourLeggedFish(true); }, 2.05, 5, 1},
      {"two-tongs fish", [](GameManager& g) { return g.MakeTwoTongsFish(true); }, 1.05, 5, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Objects made from now on come later in creation order than any made before.
    const std::uint64_t since = engine.create_object("Mark").serial();
    row.drop(gm());
    seconds(row.after);
    // Columns from the background share the name "Bubbles" but have a rate of 4, so a rate of 3
    // together with a later serial picks out the landing's own column.
    BubbleManager* made = nullptr;
    for (GameObject* go : alive_named("Bubbles"))
      if (go->serial() > since)
        if (auto* bm = go->get_component<BubbleManager>(); bm && bm->rateOverTime == 3) made = bm;
    ASSERT_NE(made, nullptr);
    frames(1);  // its start puts the settings into the particles
    auto* ps = made->game_object().get_component<platform::ParticleSystem>();
    EXPECT_EQ(ps->max_particles, row.maxParticles);
    EXPECT_FLOAT_EQ(ps->rate_over_time, 3);
    EXPECT_FLOAT_EQ(ps->shape_scale.x, row.xscale);
  }
}

TEST_F(EffectsInLevel, APotionBurstsBlueOnTheFloorAndInTheFishItKills) {
  // On the floor: dropped half a unit above the pellets' floor line, away from the fish.
  const platform::Rect& a = gm().availableSwimArea;
  const float floorLine = platform::Camera::main()->screen_to_world_point({0, 20}).y;
  // The fish go to the upper left while the potion falls at the lower right, so none of them can
  // eat it before it lands.
  for (auto& ref : gm().zjFishList) ref->transform().set_position({a.x_min() + 1, a.y_max() - 1, 0});
  gm().CreateShiWu(ShiWuType::yaoshui, {a.x_max() - 0.5f, floorLine + 0.5f}, false);
  seconds(1.2);
  std::vector<GameObject*> bursts = alive_named("BlueCircleExplosion");
  ASSERT_EQ(bursts.size(), 1u);
  const platform::Vec3 b = bursts[0]->transform().position();
  EXPECT_GT(b.y, floorLine);
  EXPECT_LT(b.y, floorLine + 0.5f) << "where it met the sand";
  platform::Ref<GameObject> burst(bursts[0]);
  // The burst appeared at some point in the 1.2 s before, so 5 s from here is past its end. It
  // also has to be gone for the count of one below to hold.
  seconds(5);
  EXPECT_FALSE(burst) << "gone 5 s later";

  // In a little fish: it eats the potion and dies in a blue burst.
  ZJFish& fish = a_fish();
  const Vec2 mouth = fish.transform().position();
  gm().CreateShiWu(ShiWuType::yaoshui, mouth, false);
  // Waits at most 180 frames, 3 s, and stops at the death itself, while the burst is still there
  // and close to the fish.
  for (int i = 0; i < 180 && !fish.IsDead(); ++i) frames(1);
  ASSERT_TRUE(fish.IsDead());
  bursts = alive_named("BlueCircleExplosion");
  ASSERT_EQ(bursts.size(), 1u);
  EXPECT_LT(Vec2::distance(bursts[0]->transform().position(), fish.transform().position()), 0.5f);
}

}  // namespace
}  // namespace leveltest
