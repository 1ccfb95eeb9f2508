/*
 * Opens the guide scene from the menu or directly and checks where it leads and how its pages
 * turn. A one-shot preference decides the mode: with the value 1 the guide offers Skip and goes on
 * into level 1, otherwise it offers Return to the menu. The scene removes that preference as it
 * starts, so it has to be set before each load.
 */
#include <string>

#include "frontend/help.hpp"
#include "main_menu_fixture.hpp"
#include "platform/ui/button.hpp"

namespace {

class Guide : public menutest::MainMenu {
 protected:
  // The flag must be in place before the scene loads, since that is when it is read and removed.
  // The two frames let the scene's objects start before anything is checked.
  void openGuide(bool onTheWayIntoLevelOne) {
    if (onTheWayIntoLevelOne) engine.prefs().set_int(Help::kGuideOneShotKey, 1);
    ASSERT_TRUE(engine.load_scene_now("Help"));
    frames(2);
  }
  // Also false when the object or its button component is missing, so a true result means that the
  // button exists and can be pressed.
  bool interactable(const char* name) {
    platform::GameObject* go = engine.find(std::string("Canvas/") + name);
    auto* b = go ? go->get_component<platform::Button>() : nullptr;
    return b && b->interactable();
  }
  // The one page and the one detail text shown, "" for none.
  std::string shownOf(std::initializer_list<const char*> names) {
    // Names are joined with commas, so two pages left on together give "Guide,Guide2" and fail
    // against a single expected name.
    std::string out;
    for (const char* n : names)
      if (shown(std::string("Canvas/") + n)) out += (out.empty() ? "" : ",") + std::string(n);
    return out;
  }
  std::string page() { return shownOf({"Guide", "Guide2", "Guide3", "Guide4"}); }
  std::string detail() { return shownOf({"TxtDetail", "TxtDetail2", "TxtDetail3"}); }
};

TEST_F(Guide, FirstAdventureStartGoesThroughTheGuideAndSkipLeadsIntoLevelOne) {
  makeProfile("Ann", "abcde");
  openMenu();
  // Nothing marks the guide as seen on this fresh store, so starting adventure mode is diverted
  // here instead of opening the level.
  click("Canvas/ModeBtns/BtnMaoXianMode");
  ASSERT_EQ(engine.scene_name(), "Help");
  frames(2);
  EXPECT_TRUE(shown("Canvas/BtnSkip"));
  EXPECT_FALSE(shown("Canvas/BtnReturn"));
  EXPECT_FALSE(engine.prefs().has(Help::kGuideOneShotKey)) << "the one-shot flag is gone once read";
  click("Canvas/BtnSkip");
  EXPECT_EQ(engine.scene_name(), "RiskLV1");

  // The device has seen the guide: the next start of level 1 goes straight in.
  ASSERT_TRUE(engine.load_scene_now("MainScene"));
  frames(2);
  click("Canvas/ModeBtns/BtnMaoXianMode");
  EXPECT_EQ(engine.scene_name(), "RiskLV1");
}

TEST_F(Guide, FromTheMenusGuideButtonItReturnsToTheMenu) {
  makeProfile("Ann", "abcde");
  openMenu();
  click("Canvas/StoreAndGuideBtns/BtnGuide");
  ASSERT_EQ(engine.scene_name(), "Help");
  frames(2);
  EXPECT_FALSE(shown("Canvas/BtnSkip"));
  EXPECT_TRUE(shown("Canvas/BtnReturn"));
  // Coming by this route leaves no flag behind that could turn a later visit into the way to level
  // 1.
  EXPECT_FALSE(engine.prefs().has(Help::kGuideOneShotKey));
  click("Canvas/BtnReturn");
  EXPECT_EQ(engine.scene_name(), "MainScene");
}

TEST_F(Guide, AFlagOtherThanOneIsNotGuideModeAndIsClearedToo) {
  // The mode needs exactly 1, not just a non-zero value. Removal does not depend on the value, so
  // a stray 2 cannot linger.
  engine.prefs().set_int(Help::kGuideOneShotKey, 2);
  // Passing false keeps the helper from overwriting the 2 with a 1.
  openGuide(false);
  EXPECT_TRUE(shown("Canvas/BtnReturn"));
  EXPECT_FALSE(shown("Canvas/BtnSkip"));
  EXPECT_FALSE(engine.prefs().has(Help::kGuideOneShotKey));
}

TEST_F(Guide, NextAndPreviousPageThroughFourPagesWithinTheirBounds) {
  openGuide(true);
  struct Step {
    const char* press;  // "" for the opening state
    const char* title;
    const char* page;
    const char* detail;
    bool prev, next;
  };
  // Each row gives a press and the state after it, and the rows build on one another, so their
  // order matters. Repeated presses at either end expect the same state again, which shows that
  // paging neither wraps round nor runs past page 1 or 4. The fourth page has no detail text.
  const Step steps[] = {
      {"", "HOW   TO   PLAY  (1/4)", "Guide", "TxtDetail", false, true},
      {"BtnNext", "HOW   TO   PLAY  (2/4)", "Guide2", "TxtDetail2", true, true},
      {"BtnNext", "HOW   TO   PLAY  (3/4)", "Guide3", "TxtDetail3", true, true},
      {"BtnNext", "HOW   TO   PLAY  (4/4)", "Guide4", "", true, false},
      {"BtnNext", "HOW   TO   PLAY  (4/4)", "Guide4", "", true, false},  // disabled: nothing moves
      {"BtnPrev", "HOW   TO   PLAY  (3/4)", "Guide3", "TxtDetail3", true, true},
      {"BtnPrev", "HOW   TO   PLAY  (2/4)", "Guide2", "TxtDetail2", true, true},
      {"BtnPrev", "HOW   TO   PLAY  (1/4)", "Guide", "TxtDetail", false, true},
      {"BtnPrev", "HOW   TO   PLAY  (1/4)", "Guide", "TxtDetail", false, true},
      {"BtnNext", "HOW   TO   PLAY  (2/4)", "Guide2", "TxtDetail2", true, true},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(std::to_string(i++) + " " + s.press);
    // The first row has no press, so it checks the state in which the guide opens.
    if (*s.press) click(std::string("Canvas/") + s.press);
    EXPECT_EQ(text("Canvas/TxtHowtoPlay"), s.title);
    EXPECT_EQ(page(), s.page);
    EXPECT_EQ(detail(), s.detail);
    EXPECT_EQ(interactable("BtnPrev"), s.prev);
    EXPECT_EQ(interactable("BtnNext"), s.next);
  }
  EXPECT_EQ(engine.scene_name(), "Help") << "paging never leaves the guide";
}

}  // namespace
