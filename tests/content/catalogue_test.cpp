// The game's catalogue is whole: every list as long as the kinds it serves, no empty slot, every
// single template and picture present. An empty slot is a kind the game silently cannot make.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/asset_catalogue.hpp"
#include "foundation/asset_manager.hpp"

namespace {

// Gives the positions of the unnamed templates rather than a count, so a failed comparison with an
// empty vector prints which slots are empty.
std::vector<std::size_t> EmptyTemplates(const std::vector<platform::GameTemplate>& list) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].name.empty()) out.push_back(i);
  return out;
}

// The same for lists of pointers; being a template, it serves both the sprite and the material
// lists.
template <class Ptr>
std::vector<std::size_t> NullEntries(const std::vector<Ptr>& list) {
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (!list[i]) out.push_back(i);
  return out;
}

TEST(Catalogue, EveryListIsWholeAndEveryEntryIsThere) {
  content::AssetCatalogue::install();
  AssetManager::Unload();
  const AssetManager& a = AssetManager::GetAssetManager();

  // The lists are held by reference, so the checks read the manager's own vectors. The size is
  // written by hand: adding a kind to a list means raising its number here too.
  struct TemplateList {
    const char* name;
    const std::vector<platform::GameTemplate>& list;
    std::size_t size;
  };
  // Lengths of related lists differ, such as 24 pets and 25 in the pet menu, so one count cannot
  // be taken from the other.
  const TemplateList templateLists[] = {
      {"fish", a.zjFishTemplates, 13},       {"food", a.shiWuTemplates, 7},
      {"drops", a.jingBiTemplates, 9},       {"particles", a.particleTemplates, 3},
      {"pets", a.animalTemplates, 24},       {"pet menu", a.animalMenuTemplates, 25},
      {"weapon hits", a.weaponHitTemplates, 6}, {"aliens", a.alienTemplates, 10},
      {"shells", a.bkeTemplates, 5},         {"balls", a.ballTemplates, 3},
      {"aquarium", a.xniTemplates, 9},       {"aquarium menu", a.xniMenuTemplates, 18},
  };
  // EXPECT lets the loop go on after a failure, so one run reports each list that fails, and the
  // trace names it.
  for (const TemplateList& t : templateLists) {
    SCOPED_TRACE(t.name);
    EXPECT_EQ(t.list.size(), t.size);
    // Length and slots are separate checks: 13 fish templates with slot 4 unnamed pass the first
    // and fail this one with 4.
    EXPECT_EQ(EmptyTemplates(t.list), std::vector<std::size_t>{});
  }

  struct SpriteList {
    const char* name;
    const std::vector<platform::SpritePtr>& list;
    std::size_t size;
  };
  // There are 11 fish pictures but 9 dead ones, so an index that fits the first list may be past
  // the end of the second.
  const SpriteList spriteLists[] = {
      {"fish pictures", a.zjFishNormalSprites, 11}, {"dead fish pictures", a.zjFishDeadSprites, 9},
      {"eggs", a.eggSprites, 3},                    {"weapon pictures", a.wqTypeSpriteList, 11},
      {"round backgrounds", a.roundBackgrounds, 4},
  };
  for (const SpriteList& s : spriteLists) {
    SCOPED_TRACE(s.name);
    EXPECT_EQ(s.list.size(), s.size);
    EXPECT_EQ(NullEntries(s.list), std::vector<std::size_t>{});
  }
  EXPECT_EQ(a.fishColorMaterials.size(), 33u);
  EXPECT_EQ(NullEntries(a.fishColorMaterials), std::vector<std::size_t>{});

  // The egg-breaking and reward-shell templates are read by nothing: the eggs and the menu's
  // shell shower carry their own pictures.
  const std::pair<const char*, const platform::GameTemplate&> singles[] = {
      {"fish blood", a.fishBloodTemplate},
      {"lock marker", a.lockMarkerTemplate},     {"guided bomb", a.guidedBombTemplate},
      {"musical note", a.musicalNoteTemplate},   {"energy ball", a.energyBallTemplate},
      {"hunger icon", a.hungerIconTemplate},     {"radar", a.radarTemplate},
      {"tadpole bubble", a.kdouBShengBubbleTemplate}, {"recharging tip", a.rechargingTipTemplate},
      {"last pizza tip", a.lastPisaTipTemplate},
      {"portal", a.portalTemplate},              {"worth text", a.worthTextTemplate},
  };
  // No trace is set in this loop, so the entry's name goes into the failure message itself.
  for (const auto& [name, t] : singles) EXPECT_FALSE(t.name.empty()) << name;

  const std::pair<const char*, const platform::SpritePtr&> pictures[] = {
      {"time up", a.timeUpImageSprite},          {"five minutes", a.fiveFenZhongUpImgSprite},
      {"ten minutes", a.tenFenZhongUpImgSprite}, {"not yet", a.notYetImgSprite},
      {"challenge not yet", a.tzhanMDNotYetDetalImgSprite}, {"new game title", a.newgameTitleSprite},
      {"new game detail", a.newgameDetailSprite},
  };
  for (const auto& [name, p] : pictures) EXPECT_NE(p, nullptr) << name;
  EXPECT_NE(a.blueBubbleMaterial, nullptr);
  EXPECT_NE(a.whiteBubbleMaterial, nullptr);
  // For the prompts and the clip count at least one is enough; no exact number is held.
  EXPECT_FALSE(a.bottomPromptInfos.empty());
  EXPECT_GT(a.mgClipCount, 0);
}

}  // namespace
