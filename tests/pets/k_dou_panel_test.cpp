// The tadpole's transformation panel: the buttons the hatched pets make usable, its cancel and
// its choice, its right group at the safe area, and the taps that open it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/scene_catalogue.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "level/game_manager.hpp"
#include "level/tip_recharging.hpp"
#include "pets/animal_k_dou.hpp"
#include "pets/animal_q_ei.hpp"
#include "pets/k_dou_b_sheng_panel.hpp"
#include "pets/k_dou_bs_item.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/input/input_event.hpp"
#include "platform/services/scripted_ad_service.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/ui/button.hpp"

namespace {

// Runs the panel inside a loaded level scene, stepped by hand at 60 frames a second. Each test
// stores the hatched and picked pets first and then loads the scene. It shows the panel with
// Display() or by taps, and sends presses and releases through the engine's input. Results are
// read back from the panel's active flag, the game manager's record of the made pet and the ad
// service's call log.
constexpr const char* kPanel = "Canvas/GUI/KDouBShengCanvas";

class KDouPanel : public ::testing::Test {
 protected:
  platform::Engine engine;
  // Points at the service the engine's services hold, so it is good only while the engine lives.
  platform::ScriptedAdService* ads = nullptr;

  void SetUp() override {
    // This flag is global and outlives the engine, so it is reset on both sides of a test.
    Global::isGamePaused = false;
    platform::Random::seed(5);
    // A new in-memory store for each test keeps one test's hatched list from reaching the next.
    engine.set_prefs(std::make_shared<platform::MemoryPrefStore>());
    ads = &platform::Services::of(engine).use_ads<platform::ScriptedAdService>();
    content::register_scenes();
  }
  void TearDown() override { Global::isGamePaused = false; }
  // A failed assertion in here returns from open() only, not from the calling test. Tests that use
  // tadpole() rely on the default picks to bring one into the level.
  void open(const std::string& hatched, const std::string& picks = "19") {
    DataManager::KeepHasFuHuaAnimalsList(hatched);
    DataManager::KeepPickedAnimalsData(GameMode::Risk, picks);
    ASSERT_TRUE(engine.load_scene_now("RiskLV3"));
    frames(3);
  }
  // The events go into the first step only, so a press is not repeated on later frames.
  void frames(int n, std::vector<platform::InputEvent> first = {}) {
    for (int i = 0; i < n; ++i) engine.step(1.0 / 60, i == 0 ? first : std::vector<platform::InputEvent>{});
  }
  // Adding a half rounds to the nearest frame, so a product such as 17.999 becomes 18 frames
  // instead of 17.
  void seconds(double s) { frames(static_cast<int>(s * 60 + 0.5)); }
  GameManager& gm() { return *engine.find("GameManager")->get_component<GameManager>(); }
  KDouBShengPanel& panel() { return *engine.find(kPanel)->get_component<KDouBShengPanel>(); }
  bool shown() { return engine.find(kPanel)->active_self(); }
  // One tap takes two frames, press then release. The screen point is worked out once, before the
  // press, so a target that moves can slip away from it; the tests hold pets still for this.
  void tapAt(const platform::GameObject& go) {
    const platform::Vec2 s = platform::Camera::main()->world_to_screen_point(go.transform().position());
    for (auto type : {platform::InputEvent::Type::PointerDown, platform::InputEvent::Type::PointerUp}) {
      platform::InputEvent e;
      e.type = type;
      e.position = s;
      frames(1, {e});
    }
  }
  // Press and release on a button through the level's own input.
  void click(const std::string& path) {
    platform::GameObject* go = engine.find(path);
    ASSERT_NE(go, nullptr) << path;
    tapAt(*go);
  }
  // Walks the pet types by number, so the names come out in that order and not in the order of the
  // hatched list. Types with no item path, or whose item is absent, are skipped.
  std::vector<std::string> usable() {
    std::vector<std::string> out;
    for (int v = 0; v <= static_cast<int>(AnimailType::BonusAnimal); ++v) {
      const char* path = KDouBShengPanel::ItemPathOf(static_cast<AnimailType>(v));
      if (!path) continue;
      platform::GameObject* item = engine.find(std::string(kPanel) + "/" + path);
      if (!item) continue;
      const bool on = item->get_component<platform::Button>()->interactable();
      // Starts false for a childless item, because "all children active" would otherwise hold with
      // nothing to check. An item counts as lit only when every child is active; one inactive
      // child is enough for unlit.
      bool childrenOn = !item->transform().children().empty();
      for (platform::Transform* c : item->transform().children()) childrenOn = childrenOn && c->game_object().active_self();
      EXPECT_EQ(on, childrenOn) << path;
      if (on) out.push_back(item->name());
    }
    return out;
  }
  // Gives the first tadpole in the picked list, or null. It does not look at the active flag, so a
  // tadpole that has been switched off is still found.
  JLAnimal* tadpole() {
    for (auto& ref : gm().pickedAnimalList)
      if (JLAnimal* a = JLAnimal::Of(ref.get()); a && a->GetAnimalType() == AnimailType::KDou) return a;
    return nullptr;
  }
};

struct HatchedCase {
  const char* hatched;
  std::vector<std::string> usable;
};

TEST_F(KDouPanel, OnlyTheHatchedPetsButtonsBecomeUsable) {
  // The last list mixes in a letter, an empty part, a negative, a large number, a repeat and a
  // trailing space: the bad parts must neither light a button nor stop the good ones from being
  // read.
  for (const HatchedCase& c : {HatchedCase{"19*0*5", {"WLiuItem", "WaterMotherItem", "KDouItem"}}, HatchedCase{"", {}},
                               HatchedCase{"20*x*3*99**-1*3 ", {"FishMotherItem"}}}) {
    SCOPED_TRACE(c.hatched);
    open(c.hatched);
    panel().Display();
    frames(1);  // its start
    EXPECT_EQ(usable(), c.usable);
  }
}

TEST_F(KDouPanel, CancelHidesItAndBringsTheBannerBackWithoutAChoice) {
  open("19*9");
  int chosen = 0;
  panel().onKDouBShengDidSelectedItemEvent.add_listener([&](AnimailType) { ++chosen; });
  panel().Display();
  frames(2);
  EXPECT_TRUE(shown());
  // Counted after the panel is up, so the difference of one belongs to the cancel alone.
  const int banners = ads->count_calls("banner aquarium-banner at 120,0");
  click(std::string(kPanel) + "/TopPanel/BtnCancel");
  EXPECT_FALSE(shown());
  EXPECT_EQ(ads->count_calls("banner aquarium-banner at 120,0"), banners + 1);
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(gm().theAnimalFromKDouBSheng.get(), nullptr);
}

TEST_F(KDouPanel, AChoiceHidesThePanelFirstThenTheTadpoleChanges) {
  open("19*9");
  bool hiddenWhenTold = false;
  // Looks at the panel while the event is being raised. A check after the click would pass
  // whichever of the two came first.
  panel().onKDouBShengDidSelectedItemEvent.add_listener([&](AnimailType) { hiddenWhenTold = !shown(); });
  panel().Display();
  frames(2);
  click(std::string(kPanel) + "/BottomPanel/Items/WhaleItem");
  EXPECT_TRUE(hiddenWhenTold);
  JLAnimal* made = JLAnimal::Of(gm().theAnimalFromKDouBSheng.get());
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->GetAnimalType(), AnimailType::Whale);
  // The tadpole is switched off, not taken out of the picked list, which is why tadpole() can
  // still return it here.
  EXPECT_FALSE(tadpole()->game_object().active_self());
}

TEST_F(KDouPanel, TheRightGroupKeepsToTheRightEdgeOfTheSafeArea) {
  // Set before the scene loads, so the level sees this area from its first frame.
  engine.screen().safe_area = {90, 0, 1100, 720};
  open("19");
  platform::GameObject* right = engine.find(std::string(kPanel) + "/RightPanel");
  const float y = right->transform().position().y;
  panel().Display();
  frames(1);
  // The area's right edge is 90 + 1100 = 1190 pixels; a further 90 / 2.5 = 36 puts the group at
  // 1226, which is then turned into world units.
  const float expected = platform::Camera::main()->screen_to_world_point({90 + 1100 + 90 / 2.5f, 360}).x;
  EXPECT_NEAR(right->transform().position().x, expected, 1e-3f);
  EXPECT_FLOAT_EQ(right->transform().position().y, y);
}

// A double tap on the tadpole opens the panel; on a tadpole-made pet it opens the panel once the
// pet has recharged, and shows the recharging tip before. A single tap on a made penguin still
// punches, a quarter second later.
TEST_F(KDouPanel, DoubleTapsOpenThePanelFromTheTadpoleAndARechargedMadePet) {
  open("19*24");
  JLAnimal* t = tadpole();
  ASSERT_NE(t, nullptr);
  // With its component off the tadpole stays where the test puts it, so both taps land on it.
  t->set_enabled(false);
  t->transform().set_position({0, 0, 0});
  frames(1);
  tapAt(t->game_object());
  EXPECT_FALSE(shown());
  tapAt(t->game_object());
  EXPECT_TRUE(shown());
  click(std::string(kPanel) + "/RightPanel/Items/QEiItem");
  auto* penguin = dynamic_cast<AnimalQEi*>(JLAnimal::Of(gm().theAnimalFromKDouBSheng.get()));
  ASSERT_NE(penguin, nullptr);
  frames(1);
  penguin->set_enabled(false);  // where it is put; its recharge goes on
  penguin->transform().set_position({0, 0, 0});
  seconds(0.5);
  EXPECT_TRUE(engine.find_objects_of_type<TipRecharging>().empty());
  tapAt(penguin->game_object());
  frames(2);
  tapAt(penguin->game_object());
  EXPECT_FALSE(shown());
  EXPECT_EQ(engine.find_objects_of_type<TipRecharging>().size(), 1u);  // not recharged yet
  // Longer than the quarter second a single tap waits, so a punch left pending would have shown by
  // now.
  seconds(0.5);
  EXPECT_FALSE(penguin->isFire) << "the double tap cancelled the punch";
  // Fills the recharge directly instead of waiting for it, so from here on a double tap may open
  // the panel.
  penguin->kdouBShengProgressBarValue = 1;
  tapAt(penguin->game_object());
  seconds(0.3);
  EXPECT_TRUE(penguin->isFire) << "a single tap punches after the wait";
  // Leaves a long gap, so the lone tap above cannot pair with the first of the next two.
  seconds(1);
  tapAt(penguin->game_object());
  frames(2);
  tapAt(penguin->game_object());
  EXPECT_TRUE(shown());
}

}  // namespace
