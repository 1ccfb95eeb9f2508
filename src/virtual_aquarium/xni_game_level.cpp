/*
 * Runs the shell-paid tank from start-up to exit: it loads the shop record, turns the purchase
 * list into live fish, stands the owned ornaments and starts the alien tick. Feeding works from
 * one list of wanted food kinds, rebuilt from the live fish lists; the panel keeps a copy, and a
 * selection is granted only while fewer items of that kind are in the water than the copy asks
 * for. Aliens come singly, at a point drawn beside the portal's place mark. Delayed steps share
 * the level's alien fields, so the order in which those are set matters.
 */
#include "virtual_aquarium/xni_game_level.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "modes/levels/alien_wave_hook.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "tank/fish/four_legged_fish.hpp"
#include "tank/fish/two_tongs_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "virtual_aquarium/alien_csm.hpp"
#include "virtual_aquarium/ppqi.hpp"
#include "virtual_aquarium/xni_feed_panel.hpp"
#include "virtual_aquarium/xni_tank_record.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Bubble machine and portal lead the catalogue's aquarium templates.
constexpr int kPPQTemplate = 0;
constexpr int kAlienCSMTemplate = 1;

// Gives null both for an empty reference and for an object without a T, so callers need just one
// test before they use the result.
template <class T>
T* ComponentOf(const platform::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

bool Active(const platform::Ref<GameObject>& ref) { return ref && ref->active_in_hierarchy(); }

// An ornament from the aquarium's templates, made standing on its place on the tank floor.
GameObject* PlaceOrnament(platform::Engine& engine, int templateIndex, const char* placePath) {
  return AssetManager::InstantiateAtPlace(engine, AssetManager::GetAssetManager().xniTemplates, templateIndex, placePath);
}

// What a bought fish enters the tank as.
enum class Entry { ZJFish, TwoTongs, FourLegged, TYou, None };
// Maps a shop kind to the body it gets in the tank; several kinds share one body, and the kind
// itself survives in xniFishData. PreNamePelllarV, for example, gives Entry::ZJFish with zjType
// XiaoSRY. zjType is written only for Entry::ZJFish, so the caller must initialise it. A kind with
// no case here ends as None and is not placed.
Entry EntryOf(XNiFishType type, ZJFishType& zjType) {
  using T = XNiFishType;
  switch (type) {
    case T::LitterZJFish:
    case T::PreNameGraaavo:
    case T::PreNameHollinn: zjType = ZJFishType::Little; return Entry::ZJFish;
    case T::XiaoSRY:
    case T::PreNamePelllarV:
    case T::PreNameMooorvant: zjType = ZJFishType::XiaoSRY; return Entry::ZJFish;
    case T::BigHead:
    case T::PreNameCookie: zjType = ZJFishType::BigHead; return Entry::ZJFish;
    case T::LitterZJFishMM: zjType = ZJFishType::LittleFishMom; return Entry::ZJFish;
    case T::DaSRY:
    case T::PreNameTessaaly: zjType = ZJFishType::BigSRY; return Entry::ZJFish;
    case T::TwoTongs: return Entry::TwoTongs;
    case T::FourLegged: return Entry::FourLegged;
    case T::GuTouYuanFish:
    case T::GuTouJianFish:
    case T::WiffleBallYu:
    case T::XiaoBlueAlienFish:
    case T::DaBlueAlienFish: return Entry::TYou;
    default: return Entry::None;
  }
}

}  // namespace

// ---------------------------------------------------------------- start-up

void XNiGameLevel::on_start() {
  // The shop record first: the shared start-up reads it (ornaments, tap food, alien tick).
  emporiumData = std::make_shared<XNiFishEmporiumData>(DataManager::ObtainXNiFishEmporiumData());
  // Set before the first RefreshFeedPanel, which returns at once in any other game mode.
  gameMode = GameMode::XNi;
  bkeManager = game_object().get_component<BKeManager>();
  CommonStartUp();
  platform::Ref<XNiGameLevel> self(this);
  if (BKeManager* m = bkeManager.get())
    m->onBKeCollectedEvent.add([self](BKe& bke) {
      // The listener holds a reference instead of a bare pointer, so an event raised after the
      // level is gone does nothing.
      if (XNiGameLevel* level = self.get()) level->OnBKeDidCollected(bke);
    });
  // Placed ahead of the first feed refresh, so that the refresh works on a tank that already holds
  // the new fish.
  InitThePurasedXNiFishes();

  feedPanel = game_object().engine().find("Canvas/GUI/XNiMenuBar/XNiFeedPanel");
  if (XNiFeedPanel* panel = ObtainFeedPanel())
    panel->onShiWuItemSelectEvent.add_listener([self](RequiredShiWuType type) {
      if (XNiGameLevel* level = self.get()) level->OnFeedPanelItemSelected(type);
    });
  RefreshFeedPanel();
  // The panel's list is a snapshot: between refreshes it can be up to three seconds behind the
  // fish in the tank.
  repeat(kFeedRefreshSeconds, kFeedRefreshSeconds, [this] { RefreshFeedPanel(); });

  DisplayAlienCSMIfCan();
  DisplayPPQIfCan();
  StartAlienTick();
  // The hint to visit the shop appears on one visit only. The flag is stored even when the tip
  // object is not found, so it does not come back later.
  if (!DataManager::IsShowXNiClickStoreToBuyFishTip()) {
    if (GameObject* tip = game_object().engine().find("Canvas/GUI/XNiMenuBar/TipClickStoreToBuyFishImage"))
      tip->set_active(true);
    DataManager::SetDidShowXNiClickStoreToBuyFishTip();
  }
  AdjustTopRightUILayout();
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(Global::AdmobBannerTopXOffset, 0);
}

// The banner was loaded in on_start and belongs to this scene, so it is hidden when the level
// goes.
void XNiGameLevel::on_destroyed() {
  GameManager::on_destroyed();
  GAdMobManager::HideBannerIfAny();
}

// Consumes the purchase list: records are split at '|', each readable one becomes a fish carrying
// its own record, then the list is emptied and the tank saved. A record that does not read is
// logged and skipped without stopping the rest, and it goes with the list when that is cleared.
void XNiGameLevel::InitThePurasedXNiFishes() {
  const std::string text = DataManager::ObtainPurchasedXNiFishData();
  const platform::Rect& a = availableSwimArea;
  for (std::string_view part : xni_tank_record::Split(text, '|')) {
    XNiPurchasedFishData data;
    if (!XNiPurchasedFishData::Read(part, data)) {
      platform::Log::warn(">>> a bought fish that does not read is not placed: " + std::string(part));
      continue;
    }
    // The margins keep new fish off the edges: in an area running from x -6 to 6, the draw lies
    // between -3.8 and 3.8. The integer draw below excludes its upper bound, so it yields 0 or 1,
    // an even choice of facing.
    const Vec2 at{platform::Random::range(a.x_min() + 2.2f, a.x_max() - 2.2f),
                  platform::Random::range(a.y_min() + 2.f, a.y_max() - 1.2f)};
    const Direction facing = platform::Random::range(0, 2) == 1 ? Direction::Right : Direction::Left;
    ZJFishType zjType = ZJFishType::None;
    const Entry entry = EntryOf(data.fishType, zjType);
    switch (entry) {
      case Entry::ZJFish:
        if (GameObject* go = CreateZJFish(zjType, at, facing, false, false, 0, 0, {}, 50, 0, false, nullptr))
          if (auto* f = go->get_component<ZJFish>()) {
            // The record has to be attached here, since the creation call knows just the body
            // type. The flag marks the fish as bought: feeding then goes by its own swType, and it
            // is not counted as prey for others.
            f->xniFishData = data;
            f->isXNiLevelFish = true;
          }
        break;
      case Entry::TwoTongs:
      case Entry::FourLegged: {
        // These two kinds are made without a position, so the point and facing drawn above go
        // unused for them.
        GameObject* go = entry == Entry::TwoTongs ? MakeTwoTongsFish(true) : CreateFourLeggedFish(true);
        if (JLFish* f = go ? go->get_component<JLFish>() : nullptr) {
          f->xniFishData = data;
          f->isXNiLevelFish = true;
        }
        break;
      }
      case Entry::TYou:
        if (GameObject* go = CreateXNiTYouFish(data.fishType)) {
          // This creation call takes no position or facing, so both are set afterwards. The
          // feeding list reads xniTYouFishList without asking for isXNiLevelFish, and the flag is
          // not set here.
          go->transform().set_position({at.x, at.y, 0});
          if (JLFish* f = go->get_component<JLFish>()) {
            f->xniFishData = data;
            f->theDirection = facing;
          }
        }
        break;
      case Entry::None: break;
    }
  }
  // Emptying the list stops the next visit from placing the same fish a second time. The save
  // follows directly, because from here on the fish exist only in the tank.
  DataManager::ClearPurchasedXNiFishData();
  KeepAllData();
}

// Stands the portal only if it is owned and not hidden. Otherwise theAlienCSM stays empty, which
// ShowAlien allows for; aliens still come, just without the lighting.
void XNiGameLevel::DisplayAlienCSMIfCan() {
  if (!emporiumData || !emporiumData->IsAlienCSMOwned() || emporiumData->isAlienCSMHidden) return;
  if (GameObject* go = PlaceOrnament(game_object().engine(), kAlienCSMTemplate, "X1/CSMPlaceHolder"))
    theAlienCSM = go->get_component<AlienCSM>();
}

void XNiGameLevel::DisplayPPQIfCan() {
  if (!emporiumData || !emporiumData->IsPPQOwned() || emporiumData->isPPQHidden) return;
  GameObject* go = PlaceOrnament(game_object().engine(), kPPQTemplate, "X1/PPQPlaceHolder");
  // Nothing else sets the machine going: it runs its pump every 15 s from the moment it stands.
  if (auto* machine = go ? go->get_component<PPQi>() : nullptr) machine->StartRunCounter();
}

// ---------------------------------------------------------------- aliens

void XNiGameLevel::ShowAlien(bool alienComeOutAtOnce) {
  // The retry after a scared-off alien comes back through here, so this test also ends that chain
  // once the level is passed.
  if (isLevelPassThrough) return;
  // Decided now but acted on after the wait, which is why it is kept in a field. An unset hook
  // counts as not scared.
  isAlienScaredAwayByAnimalBZi =
      AlienWaveHook::isAnimalBZiScareAwayTheAlien && AlienWaveHook::isAnimalBZiScareAwayTheAlien(*this);
  float wait = 0;
  if (!alienComeOutAtOnce) {
    // The base warning runs first; the count and position set below then replace whatever those
    // fields held, leaving exactly one alien at one point.
    GameManager::ShowAlien(false);
    isAlienWillComeAfter4Seconds = true;
    wait = AlienWaveHook::kWarningSeconds;
  }
  alienCountThisTime = 1;
  float x = 0;
  // The place mark is looked up instead of the portal, so the position holds even when no portal
  // stands. Without the mark x stays 0.
  if (GameObject* mark = game_object().engine().find("X1/CSMPlaceHolder")) x = mark->transform().position().x;
  alienComeOutPositionList.clear();
  alienComeOutPositionList.push_back({x, platform::Random::range(-1.5f, 2.1f)});
  if (!alienComeOutAtOnce) DisplayRadarForAlien();
  if (AlienCSM* portal = theAlienCSM.get()) portal->Lighting();
  Delay(wait, [this] {
    // A scared alien does not appear: the level music resumes and a new attempt, with the full
    // warning, starts after kScaredRetrySeconds.
    if (isAlienScaredAwayByAnimalBZi) {
      if (AlienWaveHook::animalBZiSneezeToShakeScreen) AlienWaveHook::animalBZiSneezeToShakeScreen(*this);
      PlayLevelBgMusic();
      Delay(AlienWaveHook::kScaredRetrySeconds, [this] { ShowAlien(false); });
      return;
    }
    isAlienWillComeAfter4Seconds = false;
    ComeOutOfThePortal();
  });
}

void XNiGameLevel::ComeOutOfThePortal() {
  if (alienComeOutPositionList.empty()) return;
  const Vec2 at = alienComeOutPositionList.front();
  // The draw gives 0 to 6, so the seven kinds are equally likely and the default case stands for
  // 6.
  switch (platform::Random::range(0, 7)) {
    case 0: ShowMissleCar(at); break;
    case 1: ShowPangZiAlien(at); break;
    case 2: ShowBlueAlien(at); break;
    case 3: ShowYellowAlien(at); break;
    case 4: ShowLongBoneAlien(at); break;
    case 5: ShowStoneMan(at); break;
    default: ShowEgihtClawFish(at); break;
  }
}

// ---------------------------------------------------------------- menu

void XNiGameLevel::OnXNiMenuBarItemClick(XNIMenuType menuType) {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // Saved before the switch because most items load another scene, which ends this one; opening
  // the feed panel saves as well.
  KeepAllData();
  switch (menuType) {
    case XNIMenuType::SDian: platform::SceneManager::load_scene("XNiFishEmporiumScene"); break;
    case XNIMenuType::WY:
      if (XNiFeedPanel* panel = ObtainFeedPanel()) {
        // An open panel can always be closed, but it opens only when at least one fish wants
        // special food.
        if (panel->isDisplaying)
          panel->Hide();
        else if (!panel->shiwuTypeList.empty())
          panel->Display();
      }
      break;
    case XNIMenuType::FishesConfig: platform::SceneManager::load_scene("XNiFishesConfigScene"); break;
    case XNIMenuType::LevelConfig: platform::SceneManager::load_scene("XNiLevelSettingScene"); break;
    case XNIMenuType::AnimalPick:
      DataManager::KeepEnterAnimalXuanZeSceneGameMode(GameMode::XNi);
      platform::SceneManager::load_scene("AnimalFuHuaAndXuanZeScene");
      break;
    case XNIMenuType::Return: platform::SceneManager::load_scene("MainScene"); break;
  }
}

// ---------------------------------------------------------------- feeding

XNiFeedPanel* XNiGameLevel::ObtainFeedPanel() const { return ComponentOf<XNiFeedPanel>(feedPanel); }

void XNiGameLevel::RefreshFeedPanel() {
  XNiFeedPanel* panel = ObtainFeedPanel();
  if (gameMode != GameMode::XNi || !panel || !panel->game_object().active_self()) return;
  panel->shiwuTypeList = ObtainRequireShiWuTypeList();
  panel->RefreshPanel();
}

// Builds the demand from living, active fish. Bought fish ask for their swType unless it is
// NormalFishShiWu; unbought BigSRY and XiaoSRY ask for the next smaller fish. Two bought fish
// wanting BQL and one unbought BigSRY give two BQL entries and one XiaoSRY. A XiaoSRY dropped as
// food therefore adds a demand for LitterZJFish in turn.
std::vector<RequiredShiWuType> XNiGameLevel::ObtainRequireShiWuTypeList() const {
  std::vector<RequiredShiWuType> list;
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (!f || !Active(ref) || f->IsDead()) continue;
    if (f->isXNiLevelFish) {
      if (f->xniFishData.swType != RequiredShiWuType::NormalFishShiWu) list.push_back(f->xniFishData.swType);
    } else if (f->type == ZJFishType::BigSRY) {
      list.push_back(RequiredShiWuType::XiaoSRY);
    } else if (f->type == ZJFishType::XiaoSRY) {
      list.push_back(RequiredShiWuType::LitterZJFish);
    }
  }
  for (const ObjectList* floor : {&fourLeggedFishList, &twoTongsFishList})
    for (auto& ref : *floor) {
      JLFish* f = ComponentOf<JLFish>(ref);
      if (!f || !Active(ref) || f->IsDead() || !f->isXNiLevelFish) continue;
      if (f->xniFishData.swType != RequiredShiWuType::NormalFishShiWu) list.push_back(f->xniFishData.swType);
    }
  for (auto& ref : xniTYouFishList) {
    JLFish* f = ComponentOf<JLFish>(ref);
    if (f && Active(ref)) list.push_back(f->xniFishData.swType);
  }
  return list;
}

// Counts in the panel's snapshot, not in the live tank; with no panel the need is 0 and nothing
// can be dropped.
int XNiGameLevel::ObtainNeedShiWuCountByType(RequiredShiWuType type) const {
  XNiFeedPanel* panel = ObtainFeedPanel();
  if (!panel) return 0;
  int n = 0;
  for (RequiredShiWuType t : panel->shiwuTypeList) n += t == type ? 1 : 0;
  return n;
}

// Counts what could still be eaten: live unbought fish, uncollected pickups or uneaten food, by
// kind. Types without a case give 0.
int XNiGameLevel::ObtainCurrentShiWuCountInWaterByType(RequiredShiWuType type) const {
  using R = RequiredShiWuType;
  int n = 0;
  switch (type) {
    case R::LitterZJFish:
    case R::XiaoSRY:
    case R::DaSRY: {
      const ZJFishType prey = type == R::LitterZJFish ? ZJFishType::Little
                              : type == R::XiaoSRY    ? ZJFishType::XiaoSRY
                                                      : ZJFishType::BigSRY;
      for (auto& ref : zjFishList) {
        ZJFish* f = ComponentOf<ZJFish>(ref);
        if (f && Active(ref) && !f->IsDead() && !f->isXNiLevelFish && f->type == prey) ++n;
      }
      break;
    }
    case R::XingXing:
    case R::JingGuizi: {
      const JingBiType kind = type == R::XingXing ? JingBiType::XingXing : JingBiType::GoldenBug;
      for (auto& ref : jingbiList) {
        JingBi* j = ComponentOf<JingBi>(ref);
        if (j && Active(ref) && !j->isCollected && j->theType == kind) ++n;
      }
      break;
    }
    case R::BQL:
    case R::PiSa:
    case R::JTui: {
      const ShiWuType kind = type == R::BQL ? ShiWuType::BQL : type == R::PiSa ? ShiWuType::Pisa : ShiWuType::JTui;
      for (auto& ref : shiwuList) {
        ShiWu* s = ComponentOf<ShiWu>(ref);
        if (s && Active(ref) && !s->isEated && s->type == kind) ++n;
      }
      break;
    }
    default: break;
  }
  return n;
}

void XNiGameLevel::OnFeedPanelItemSelected(RequiredShiWuType type) {
  AudioManager::PlaySound(SoundType::Buy, 1);
  const platform::Rect& a = availableSwimArea;
  const float x = platform::Random::range(a.x_min() + 1, a.x_max());
  // Caps supply at demand. With two BQL entries and one BQL in the water, 1 < 2 drops another; the
  // next click finds 2 < 2 false and just plays the sound.
  if (ObtainCurrentShiWuCountInWaterByType(type) < ObtainNeedShiWuCountByType(type))
    CreateRequiredShiWuByType(type, x, 2, false);
}

void XNiGameLevel::CreateRequiredShiWuByType(RequiredShiWuType type, float x, float y, bool isFromPreNameCoookiesFish) {
  using R = RequiredShiWuType;
  // Food that is itself a fish ignores x and y. Its splash sound follows a quarter of a second
  // after creation.
  auto dropFish = [this](ZJFishType kind, Direction facing, SoundType sound) {
    CreateZJFish(kind, {}, facing, true, false, 0, 0, {}, 50, 0, false, nullptr);
    Delay(0.25f, [sound] { AudioManager::PlaySound(sound, 1); });
  };
  switch (type) {
    case R::LitterZJFish: dropFish(ZJFishType::Little, Direction::Left, SoundType::SmallFishDropIntoWater); break;
    case R::XiaoSRY: dropFish(ZJFishType::XiaoSRY, Direction::Left, SoundType::SmallFishDropIntoWater); break;
    case R::DaSRY: dropFish(ZJFishType::BigSRY, Direction::Right, SoundType::BigFishDropIntoWater); break;
    case R::XingXing: CreateJingBi(JingBiType::XingXing, {x, y}, 200, false); break;
    case R::JingGuizi: {
      Vec2 at{x, y};
      // From the panel the bug gets its own random x just above the bottom of the swim area; from
      // the fish it appears at the point passed in.
      if (!isFromPreNameCoookiesFish) {
        const platform::Rect& a = availableSwimArea;
        at = {platform::Random::range(a.x_min() + 1, a.x_max() - 1), a.y_min() + 0.65f};
      }
      CreateJingBi(JingBiType::GoldenBug, at, 200, false);
      break;
    }
    case R::BQL: CreateShiWu(ShiWuType::BQL, {x, y}, false); break;
    case R::PiSa: CreateShiWu(ShiWuType::Pisa, {x, y}, false); break;
    case R::JTui: CreateShiWu(ShiWuType::JTui, {x, y}, false); break;
    default: break;
  }
}

// Flashes the fish, then drops one wanted food item below it. The list is copied into the delayed
// step, so the choice rests on the demand at the start of the flash. Repeats weigh the draw: with
// two BQL entries out of three, BQL comes two times in three.
void XNiGameLevel::PreNameCooookieFishDropShiWu(ZJFish& coookiesFish) {
  const std::vector<RequiredShiWuType> list = ObtainRequireShiWuTypeList();
  if (list.empty()) return;
  platform::Ref<ZJFish> fish(&coookiesFish);
  const platform::Color grey{180.f / 255, 180.f / 255, 180.f / 255, 1};
  // Six paints at 0 to 0.5 seconds alternate grey and white. The last, i = 5, is odd and so white,
  // which leaves the fish untinted; an odd number of paints would leave it grey.
  for (int i = 0; i < 6; ++i) {
    const platform::Color c = i % 2 == 0 ? grey : platform::Color::white();
    auto paint = [fish, c] {
      if (ZJFish* f = fish.get())
        if (auto* sr = f->spriteRenderer()) sr->set_color(c);
    };
    if (i == 0)
      paint();
    else
      Delay(0.1f * static_cast<float>(i), paint);
  }
  Delay(1.1f, [this, fish, list] {
    // The fish may have gone during the 1.1 seconds, in which case nothing is dropped.
    ZJFish* f = fish.get();
    if (!f) return;
    const RequiredShiWuType kind = list[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(list.size())))];
    const Vec3 p = f->transform().position();
    CreateRequiredShiWuByType(kind, p.x, p.y - 0.5f, true);
  });
}
