/*
 * Checks the stories scene from the outside: which story it shows, which of its buttons respond
 * and what it writes back, for a given saved list and entry order. Both are stored before the
 * scene loads, since entry decides from them whether to browse or to unlock a story. The saved
 * list is text, story numbers parted by "*", and the scene walks it in numeric order whatever the
 * stored order. Results are read from canvas objects by path and from the saved data.
 */
#include <string>

#include "frontend/stories_scene.hpp"
#include "main_menu_fixture.hpp"
#include "platform/ui/button.hpp"

namespace {

class Stories : public menutest::MainMenu {
 protected:
  // A failed assertion in here returns from this helper alone; the calling test still runs its own
  // checks.
  void open(const std::string& stored, int order) {
    makeProfile("Ann", "abcde");
    DataManager::KeepUnlockStoriesData(stored);
    DataManager::SetEnterStorySceneNeedUnlockRandomIndex(order);
    ASSERT_TRUE(engine.load_scene_now("StroiesScene"));
    frames(2);
  }
  // The stories on show, joined with ","; "" for none.
  std::string shownStories() {
    std::string out;
    // Tries each number up to the count, so two stories on show at once would read "1,3" and fail
    // the comparison.
    for (int n = 1; n <= StoriesScene::kStoryCount; ++n)
      if (shown("SubCanvas/" + std::to_string(n))) out += (out.empty() ? "" : ",") + std::to_string(n);
    return out;
  }
  // A missing object, or one without a Button, reads as false, the same as a disabled button.
  bool interactable(const char* path) {
    platform::GameObject* go = engine.find(path);
    auto* b = go ? go->get_component<platform::Button>() : nullptr;
    return b && b->interactable();
  }
  bool prevOn() { return interactable("SubCanvas/TopBar/BtnPrev"); }
  bool nextOn() { return interactable("SubCanvas/TopBar/BtnNext"); }
  std::string label() { return text("SubCanvas/TopBar/TextIndexInfo"); }
};

// joined(1, 3) gives "1*2*3".
std::string joined(int from, int to) {
  std::string out;
  for (int n = from; n <= to; ++n) out += (out.empty() ? "" : "*") + std::to_string(n);
  return out;
}

TEST_F(Stories, EntryShowsTheFirstOrANewlyUnlockedStory) {
  struct Case {
    const char* what;
    std::string stored;
    int order;
    std::string shown, label;
    bool prev, next;
    std::string storedAfter;
  };
  // With 31 stories unlocked the random pick has one candidate, 32, so its result is fixed. In the
  // damaged text the empty parts, "x", 40, 0 and the second 7 drop out, which leaves a single
  // story and both buttons off.
  const Case cases[] = {
      {"browse, stored out of order", "3*1", 0, "1", "1 of 32", false, true, "3*1"},
      {"unlock the last locked one", joined(1, 31), 1, "32", "32 of 32", true, false, joined(1, 31) + "*32"},
      {"unlock with all unlocked", joined(1, 32), 1, "1", "1 of 32", false, true, joined(1, 32)},
      {"browse with nothing unlocked", "", 0, "", "", true, true, ""},
      {"a single story", "1", 0, "1", "1 of 32", false, false, "1"},
      {"damaged parts are skipped", "*7**x*40*0*7*", 0, "7", "7 of 32", false, false, "*7**x*40*0*7*"},
      {"an order other than 1 browses", "4*9", 2, "4", "4 of 32", false, true, "4*9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    open(c.stored, c.order);
    EXPECT_EQ(shownStories(), c.shown);
    EXPECT_EQ(label(), c.label);
    EXPECT_EQ(prevOn(), c.prev);
    EXPECT_EQ(nextOn(), c.next);
    EXPECT_EQ(DataManager::ObtainUnlockStoriesData(), c.storedAfter);
    EXPECT_EQ(DataManager::GetEnterStorySceneNeedUnlockRandomIndex(), c.order) << "the entry order is the caller's to clear";
  }
}

TEST_F(Stories, EachUnlockingEntryAddsOneLockedStoryAndShowsItInOrder) {
  open("2*30", 1);
  const std::string stored = DataManager::ObtainUnlockStoriesData();
  ASSERT_EQ(stored.rfind("2*30*", 0), 0u) << stored;
  // "2*30*" is five characters long, so the new number starts at index 5.
  const int added = std::stoi(stored.substr(5));
  EXPECT_NE(added, 2);
  EXPECT_NE(added, 30);
  EXPECT_EQ(shownStories(), std::to_string(added));
  EXPECT_EQ(label(), StoriesScene::IndexInfoOf(added));
  // 2 and 30 are the ends of the old list: an added 17 has neighbours on both sides, 1 has none
  // before it and 31 none after it.
  EXPECT_EQ(prevOn(), added > 2);
  EXPECT_EQ(nextOn(), added < 30);

  // Entering again with the order still set unlocks one more, never a repeat.
  ASSERT_TRUE(engine.load_scene_now("StroiesScene"));
  frames(2);
  EXPECT_EQ(StoriesScene::ParseUnlockedList(DataManager::ObtainUnlockStoriesData()).size(), 4u);

  // From an empty list the first unlock is stored without a leading mark.
  open("", 1);
  const std::string first = DataManager::ObtainUnlockStoriesData();
  EXPECT_EQ(first.find('*'), std::string::npos);
  EXPECT_EQ(shownStories(), first);
  EXPECT_FALSE(prevOn());
  EXPECT_FALSE(nextOn());
}

TEST_F(Stories, NextAndPreviousMoveThroughTheUnlockedStoriesOneAtATime) {
  // Walked as 2, 5, 9, starting at 2; each step goes on from the story the previous one left.
  open("9*2*5", 0);
  struct Step {
    const char* press;
    const char* shown;
    bool prev, next;
  };
  const Step steps[] = {
      {"SubCanvas/TopBar/BtnNext", "5", true, true},
      {"SubCanvas/TopBar/BtnNext", "9", true, false},
      {"SubCanvas/TopBar/BtnPrev", "5", true, true},
      {"SubCanvas/TopBar/BtnPrev", "2", false, true},
  };
  for (const Step& s : steps) {
    click(s.press);
    EXPECT_EQ(shownStories(), s.shown) << s.press;
    EXPECT_EQ(label(), std::string(s.shown) + " of 32");
    EXPECT_EQ(prevOn(), s.prev);
    EXPECT_EQ(nextOn(), s.next);
  }
  click("SubCanvas/BtnReturnBack");
  EXPECT_EQ(engine.scene_name(), "MainScene");
}

TEST_F(Stories, AnInterstitialIsAskedForOnceAfterOneSecondOfRealTime) {
  int shows = 0;
  // The hook is static and the lambda refers to a local, so it has to be cleared before the test
  // returns.
  StoriesScene::displayInterstitialAd = [&shows] { ++shows; };
  platform::Time::set_time_scale(0);  // real time: the wait runs even with the game clock stopped
  open("1", 0);
  // With the two frames run by open, 52 frames have passed at this check and 72 at the next; the
  // second runs out between them.
  frames(50);
  EXPECT_EQ(shows, 0);
  frames(20);
  EXPECT_EQ(shows, 1);
  frames(120);
  EXPECT_EQ(shows, 1);
  StoriesScene::displayInterstitialAd = {};
}

}  // namespace
