/*
 * Checks the shared helpers in Global: time formatting, reversing stored text, random names, the
 * list of hatched animals, colour material names and lookup of inactive objects. The text and
 * colour helpers run without an engine, while the list is kept through DataManager and so needs
 * the fixture's store. Tests of random strings fix the seed or queue exact draws, which keeps
 * their results repeatable.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "platform/core/engine.hpp"
#include "platform/storage/memory_pref_store.hpp"
#include "platform/core/random.hpp"

namespace {

struct GlobalTest : ::testing::Test {
  platform::Engine engine;
  GlobalTest() { engine.set_prefs(std::make_shared<platform::MemoryPrefStore>()); }
};

TEST(GlobalText, FormatTime) {
  // Hours appear only from 3600 seconds on: 3725 is 1 hour, 2 minutes and 5 seconds. They do not
  // roll over into days, so 90000 gives 25 hours, and a negative time reads as zero.
  const std::pair<int, const char*> cases[] = {{59, "00:59"},      {300, "05:00"},     {3599, "59:59"},
                                               {3600, "01:00:00"}, {3725, "01:02:05"}, {0, "00:00"},
                                               {-5, "00:00"},      {90000, "25:00:00"}};
  for (auto [seconds, text] : cases) EXPECT_EQ(Global::FormatTime(seconds), text) << seconds;
}

TEST(GlobalText, HandleStringReadsBackwardsKeepingSpaces) {
  // Text is stored backwards and turned round for display. The whole string is reversed, not word
  // by word, so double and leading spaces are kept and a leading one ends up last.
  const std::pair<const char*, const char*> cases[] = {
      {"!spoO", "Oops!"},
      {"a  b", "b  a"},
      {" ab", "ba "},
      {"", ""},
      {"!DEID EVAH HSIF RUOY FO LLA !spoO", "Oops! ALL OF YOUR FISH HAVE DIED!"},
  };
  for (auto [stored, shown] : cases) EXPECT_EQ(Global::HandleString(stored), shown) << stored;
}

TEST(GlobalText, ReversalIsByCharacterOnMixedText) {
  // Two-, three- and four-byte characters among ASCII, and a space between words.
  EXPECT_EQ(Global::HandleString("a£∞b 🐟é"), "é🐟 b∞£a");
  EXPECT_EQ(Global::Reverse("£∞•xy"), "yx•∞£");
  // A stray continuation byte stays a byte of its own instead of swallowing a neighbour.
  const std::string broken = std::string("a\x80") + "é";
  // The two bytes of é stay together while the lone \x80 moves as one unit. Reversing byte by byte
  // would split the é.
  EXPECT_EQ(Global::Reverse(broken), std::string("é\x80") + "a");
  // Reversing twice must give back the input even when it is not valid UTF-8, so no byte may be
  // dropped or replaced.
  EXPECT_EQ(Global::Reverse(Global::Reverse(broken)), broken);
}

TEST(GlobalText, RandomStringsUseTheAlphabetAndTheLengths) {
  platform::Random::seed(7);
  EXPECT_EQ(Global::GLYPHS.size(), 62u);
  std::set<std::size_t> lengths;
  for (int i = 0; i < 3000; ++i) {
    std::string s = Global::GetRandomString();
    lengths.insert(s.size());
    ASSERT_EQ(s.find_first_not_of(Global::GLYPHS), std::string::npos);
    ASSERT_EQ(Global::GetShortRandomString().size(), 5u);
  }
  // Lengths run from 8 to 17, both included, which makes 10 different ones. Three thousand draws
  // are enough for each to turn up.
  EXPECT_EQ(*lengths.begin(), 8u);
  EXPECT_EQ(*lengths.rbegin(), 17u);
  EXPECT_EQ(lengths.size(), 10u);
}

TEST(GlobalText, AShortRandomStringIsNeverOneAlreadyTaken) {
  // A source that keeps drawing the same characters: the answer steps past every taken string.
  std::vector<float> zeros(5 * 40, 0.f);
  // Enough for 40 strings of 5 characters. Each zero picks the first glyph, 'a', so every string
  // drawn is "aaaaa" and drawing again can never find a free one.
  for (float z : zeros) platform::Random::queue_values({z});
  EXPECT_EQ(Global::GetShortRandomStringNotIn({"aaaaa", "aaaab"}), "aaaac");
  // Zeros left in the queue would otherwise feed later draws.
  platform::Random::clear_queue();
  // The last character wraps into the one before it.
  for (float z : zeros) platform::Random::queue_values({z});
  EXPECT_EQ(Global::GetShortRandomStringNotIn({"aaaaa"}), "aaaab");
  platform::Random::clear_queue();
  platform::Random::seed(5);
  const std::string first = Global::GetShortRandomString();
  platform::Random::seed(5);
  // Seeding with 5 again makes the first candidate equal to the string just taken, so it has to be
  // passed over.
  EXPECT_NE(Global::GetShortRandomStringNotIn({first}), first);
}

TEST_F(GlobalTest, HatchedListHasNoDuplicatesAndNeverTheBoss) {
  EXPECT_EQ(Global::GetHasFuHuaAnimalCount(), 0);
  Global::AddAnimalToHasFuHuaAnimalList(AnimailType::FishMother);
  Global::AddAnimalToHasFuHuaAnimalList(AnimailType::FishMother);
  Global::AddAnimalToHasFuHuaAnimalList(AnimailType::BOSS);
  // The list holds enum numbers joined by '*'. FishMother is 3 and goes in once, and the boss is
  // left out without any error.
  EXPECT_EQ(DataManager::ObtainHasFuHuaAnimalsList(), "3");
  Global::AddAnimalToHasFuHuaAnimalList(AnimailType::WoLiu);
  EXPECT_EQ(DataManager::ObtainHasFuHuaAnimalsList(), "3*0");
  EXPECT_EQ(Global::GetHasFuHuaAnimalCount(), 2);
  // Entries are numbers: a padded or empty entry neither duplicates nor counts wrongly.
  DataManager::KeepHasFuHuaAnimalsList("03**7*x");
  // "03" reads as 3, so FishMother is already present and the text is left as it was, padding
  // included. The count takes 03 and 7 and skips the empty entry and the x, giving 2.
  Global::AddAnimalToHasFuHuaAnimalList(AnimailType::FishMother);
  EXPECT_EQ(DataManager::ObtainHasFuHuaAnimalsList(), "03**7*x");
  EXPECT_EQ(Global::GetHasFuHuaAnimalCount(), 2);
  DataManager::KeepHasFuHuaAnimalsList("1*2*4*5");
  EXPECT_EQ(Global::GetHasFuHuaAnimalCount(), 4);
}

TEST(GlobalColour, MaterialNamesAtTheTableEdges) {
  // The rows sit on both sides of each change of name family, such as 13 to 14 and 16 to 17. 32 is
  // the last value with its own name; anything above it or below 0 falls back to the first name.
  const std::pair<int, const char*> cases[] = {
      {0, "zjColorMat01"},          {13, "zjColorMat14"},      {14, "zjColorMatCaihong"},
      {16, "zjColorMatHollin"},     {17, "xiaoSRYColorMat01"}, {28, "xiaoSRYColorMat12"},
      {29, "xiaoSRYColorMatCaihong"}, {30, "xiaoSRYColorMatPelarCaihong"},
      {31, "xiaoSRYColorMatMrovant"}, {32, "bigSRYColorMatTessaaalyy"}, {33, "zjColorMat01"},
      {99, "zjColorMat01"},         {-1, "zjColorMat01"}};
  for (auto [n, name] : cases)
    EXPECT_STREQ(Global::GetColorMatericalNameByType(static_cast<ZJFishColorType>(n)), name) << n;
}

TEST_F(GlobalTest, FindInActiveObjectByNameFindsInactiveObjects) {
  auto& parent = engine.create_object("Panel");
  auto& child = engine.create_object("Hidden", &parent);
  // Switching off the parent hides the child as well, though the child's own flag is untouched.
  // The search has to reach it all the same.
  parent.set_active(false);
  EXPECT_EQ(Global::FindInActiveObjectByName("Hidden"), &child);
  EXPECT_EQ(Global::FindInActiveObjectByName("Nothing"), nullptr);
}

}  // namespace
