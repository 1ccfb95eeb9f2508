/*
 * Runs the screen on which a new pet hatches and the player picks pets for the next level.
 * on_start lists the tiles of the pets already hatched, then either plays the hatching or goes
 * straight to picking. itemList is the shared state: counting, disabling and saving the picks all
 * walk it, so a tile outside it cannot be part of a pick. Leaving with the picks stores them as
 * numbers joined by "*", and LoadNextScene then chooses the scene by game mode, having first
 * marked the progress record as playing in the modes that have one.
 */
#include "pets/animal_fu_hua_xuan_ze_scene.hpp"

#include <algorithm>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/dialog_panel.hpp"
#include "foundation/global.hpp"
#include "pets/animal_xuan_ze_item.hpp"
#include "pets/fu_hua_eggbreak.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/dump_fields.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/scroll_rect.hpp"
#include "platform/ui/text.hpp"

using platform::GameObject;

namespace {

// Gives null both when the path finds no object and when the object lacks the component, so one
// check at the caller covers both.
template <class T>
T* component_at(platform::Engine& e, const std::string& path) {
  GameObject* go = e.find(path);
  return go ? go->get_component<T>() : nullptr;
}

// The "*"-joined numbers of a stored list, skipping what does not read as a number.
std::vector<int> list_numbers(const std::string& text) {
  std::vector<int> out;
  std::size_t begin = 0;
  // The <= lets the loop look at an empty last part, which is then skipped: "3*" gives just 3.
  // With no "*" left, end is the text size and begin passes it, which ends the loop.
  while (begin <= text.size()) {
    std::size_t end = text.find('*', begin);
    if (end == std::string::npos) end = text.size();
    const std::string part = text.substr(begin, end - begin);
    // At most three digits get through, so std::stoi can neither throw nor overflow: "0*12*x*1000"
    // gives 0 and 12.
    if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos && part.size() < 4)
      out.push_back(std::stoi(part));
    begin = end + 1;
  }
  return out;
}

// Counts from BigLV1 as 1, so the four big levels must stay consecutive in LevelType. The one
// after BigLV1 with prefix "TZhanMDLevel" gives "TZhanMDLevel2"; any other level gives an empty
// name, and callers then load nothing.
std::string big_level_scene(LevelType t, const char* prefix) {
  const int n = static_cast<int>(t) - static_cast<int>(LevelType::BigLV1) + 1;
  if (n < 1 || n > 4) return {};
  return prefix + std::to_string(n);
}

}  // namespace

// The pet's number is the index into the table, so the names must keep the order of AnimailType.
// Index 20 is deliberately empty: that number has no tile, and HasTile answers false for it as it
// does for numbers outside 0 to 24.
std::string AnimalFuHuaXuanZeScene::TileNameOf(AnimailType type) {
  static constexpr const char* kNames[25] = {
      "WLiu",      "ZZBei",   "JianFish",     "FishMM",      "SeaHorse",     "WaterMother", "FishBone",
      "DaZhaXie",  "BeautyFish", "Whale",     "Tortoise",    "WindupShark",  "LampFish",    "WhiteHaiTun",
      "Conch",     "BianBianFish", "FlashFish", "RedShark",  "RelifeFish",   "KDou",        "",
      "DXiang",    "BZi",     "XKL",          "QE"};
  const int n = static_cast<int>(type);
  if (n < 0 || n > 24) return {};
  return kNames[n];
}

bool AnimalFuHuaXuanZeScene::HasTile(AnimailType type) { return !TileNameOf(type).empty(); }

// A missing button gives null and adds no listener, so a scene without one of these objects still
// starts. Callers that need the button later keep the result and check it.
platform::Button* AnimalFuHuaXuanZeScene::bind(const char* path, void (AnimalFuHuaXuanZeScene::*handler)()) {
  auto* b = component_at<platform::Button>(game_object().engine(), path);
  if (b) b->on_click.add_listener([this, handler] { (this->*handler)(); });
  return b;
}

void AnimalFuHuaXuanZeScene::on_created() {
  platform::Engine& e = game_object().engine();
  assetManager = &AssetManager::GetAssetManager();
  btnReturnBack = bind("SubCanvas/BtnReturnBack", &AnimalFuHuaXuanZeScene::OnReturnBackButtonClick);
  btnEndPickAnimal = bind("SubCanvas/BtnEndPickAnimal", &AnimalFuHuaXuanZeScene::OnEndPickAnimalButtonClick);
  theDialog = component_at<DialogPanel>(e, "SubCanvas/DialogPanel");
  introducePanel = e.find("SubCanvas/IntroducePanel");
  // The panel itself is the button, so touching it closes it.
  bind("SubCanvas/IntroducePanel", &AnimalFuHuaXuanZeScene::OnIntroducePanelDidTouch);
  scrollRect = component_at<platform::ScrollRect>(e, "ScrollView");
  bossAnimalPanel = e.find("SubCanvas/BossOutPanel");
  btnForEnterBossLevel = bind("SubCanvas/BossOutPanel/BtnContinue", &AnimalFuHuaXuanZeScene::OnEnterBossLevelBtnClick);
  fuhuaPanel = e.find("SubCanvas/FuHuaPanel");
  btnFuHuaEndContinue = bind("SubCanvas/FuHuaPanel/BtnContinue", &AnimalFuHuaXuanZeScene::OnFuHuaEndContinueBtnClick);
  bigRay = e.find("SubCanvas/FuHuaPanel/Ray");
  fuHuaEggbreak = component_at<FuHuaEggbreak>(e, "SubCanvas/FuHuaPanel/FuHuaEggbreakForKDou");
  if (fuHuaEggbreak) fuHuaEggbreak->onEggBreakAnimationFinish.add_listener([this] { OnFuHuaEggBreakAnimationDidFinised(); });
  imgTipForHowManyAnimalsCanUse = component_at<platform::Image>(e, "SubCanvas/ImgTipHowManyAnimalsCanUse");
}

// The order matters. The mode comes first because Hatch stores picks under it, and the tiles are
// listed before Hatch, which looks at how many there are, and before the XNi picks are restored,
// which accepts listed tiles only.
void AnimalFuHuaXuanZeScene::on_start() {
  enterAnimalXuanZeSceneGameMode = DataManager::ObtainEnterAnimalXuanZeSceneGameMode();
  if (!DataManager::IsRemovedAD() && isInterstitialADLoaded && isInterstitialADLoaded())
    WaitForRealTime(kInterstitialAfterSeconds, [] {
      if (displayInterstitialAd) displayInterstitialAd();
    });

  for (int n : list_numbers(DataManager::ObtainHasFuHuaAnimalsList()))
    if (AnimalXuanZeItem* tile = GetTheItemByType(static_cast<AnimailType>(n))) ListTile(*tile);

  if (DataManager::GetHowManyAnimalCanUseAtSameTime() == 4 && imgTipForHowManyAnimalsCanUse && use4AnimalsAtSameTimeTipSprite)
    imgTipForHowManyAnimalsCanUse->sprite = use4AnimalsAtSameTimeTipSprite;

  riskPlayingLevelDataObject = DataManager::GetRiskPlayingLevelDataObject();
  if (riskPlayingLevelDataObject.playingSceneType == PlayingSceneType::FuHuaAnimal) {
    Hatch();
  } else {
    AudioManager::PlayMusic(MusicType::MainMenuBg);
    if (fuhuaPanel) fuhuaPanel->set_active(false);
  }

  // Only this mode brings its stored picks back as selected tiles. A stored pet that is not among
  // the hatched ones is passed over.
  if (enterAnimalXuanZeSceneGameMode == GameMode::XNi) {
    for (int n : list_numbers(DataManager::ObtainPickedAnimalsData(GameMode::XNi)))
      if (AnimalXuanZeItem* tile = GetTheItemByType(static_cast<AnimailType>(n)); tile && IsListed(tile->game_object()))
        tile->Selected();
  }
}

// Joins the new pet to the hatched list, shows the matching panel and moves the progress record
// on. Every path changes playingSceneType away from FuHuaAnimal and stores it, so entering the
// scene again does not repeat the hatching or its award.
void AnimalFuHuaXuanZeScene::Hatch() {
  RiskPlayingLevelDataObject& record = riskPlayingLevelDataObject;
  // The size here is without the new pet, whose tile is listed only when the egg has broken or
  // Continue is pressed.
  if (static_cast<int>(itemList.size()) > kScrollToEndAfterTiles && !record.isBeKeAwardMode && scrollRect)
    scrollRect->set_vertical_normalized_position(0);
  currentNeedFuHuaAnimaLType = record.theFuHuaAnimalType;
  // A damaged record may name no pet of the game: nothing joins the list then.
  if (HasTile(currentNeedFuHuaAnimaLType)) Global::AddAnimalToHasFuHuaAnimalList(currentNeedFuHuaAnimaLType);

  // The boss has no egg and no introduction: its own panel takes the place of the hatching panel,
  // and the record already points at the level that its button will load.
  if (currentNeedFuHuaAnimaLType == AnimailType::BOSS) {
    record.playingSceneType = PlayingSceneType::LevelPlaying;
    DataManager::KeepRiskPlayingLevelDataObject(record);
    if (bossAnimalPanel) bossAnimalPanel->set_active(true);
    if (fuhuaPanel) fuhuaPanel->set_active(false);
    AudioManager::PlaySound(SoundType::BossLaugh, 1);
    return;
  }

  if (fuhuaPanel) fuhuaPanel->set_active(true);
  AudioManager::PlaySound(SoundType::AnimalFuHuaBg, 1);
  if (auto* info = component_at<platform::Image>(game_object().engine(), "SubCanvas/FuHuaPanel/Info")) {
    info->sprite = currentNeedFuHuaAnimaLType == AnimailType::KDou ? kdouIntroWithBKeAwardSprite
                                                                    : GetIntroSpriteByType(currentNeedFuHuaAnimaLType);
    if (info->sprite) info->set_native_size();
  }
  const GameMode mode = enterAnimalXuanZeSceneGameMode;
  // The first three pets leave nothing to choose, so the picks are written here: after the second,
  // "0*1" stands for pets 0 and 1. These cases must match those in OnFuHuaEndContinueBtnClick,
  // which goes to the level without saving picks of its own.
  switch (currentNeedFuHuaAnimaLType) {
    case AnimailType::WoLiu:
      record.playingSceneType = PlayingSceneType::LevelPlaying;
      DataManager::KeepPickedAnimalsData(mode, "0");
      break;
    case AnimailType::ZhengZhuBei:
      record.playingSceneType = PlayingSceneType::LevelPlaying;
      DataManager::KeepPickedAnimalsData(mode, "0*1");
      break;
    case AnimailType::JianFish:
      record.playingSceneType = PlayingSceneType::LevelPlaying;
      DataManager::KeepPickedAnimalsData(mode, "0*1*2");
      break;
    case AnimailType::KDou:
      // The tadpole brings shells instead of a next level: the award is added, award mode is
      // switched on and the level goes back to LV1.
      DataManager::ChangeBeKeValueBy(kTadpoleShellAward);
      record.playingSceneType = PlayingSceneType::ChooseAnimals;
      record.isBeKeAwardMode = true;
      record.riskLevelType = LevelType::LV1;
      break;
    default:
      record.playingSceneType = PlayingSceneType::ChooseAnimals;
      break;
  }
  DataManager::KeepRiskPlayingLevelDataObject(record);
}

void AnimalFuHuaXuanZeScene::on_update() {
  if (GameObject* panel = fuhuaPanel.get(); panel && panel->active_in_hierarchy())
    if (GameObject* ray = bigRay.get()) ray->transform().set_local_rotation_z(ray->transform().local_rotation_z() + kBigRayDegreesPerFrame);
}

// Looking a tile up is also what connects it to this scene, so a tile that is never asked for has
// no handlers from here. Gives null for a type without a tile name and for a tile absent from the
// scene.
AnimalXuanZeItem* AnimalFuHuaXuanZeScene::GetTheItemByType(AnimailType type) {
  const std::string name = TileNameOf(type);
  if (name.empty()) return nullptr;
  auto* tile = component_at<AnimalXuanZeItem>(game_object().engine(), "ScrollView/Content/" + name);
  if (!tile) return nullptr;
  // Once per tile: a second lookup must not double the handlers.
  const GameObject* go = &tile->game_object();
  if (std::find(subscribed_.begin(), subscribed_.end(), go) == subscribed_.end()) {
    subscribed_.push_back(go);
    tile->onItemPressEvent.add_listener([this](GameObject* t) { OnAnimalXuanZeItemDidPress(t); });
    tile->onInfoIntroduceBtnPress.add_listener([this](AnimailType t) { OnItemIntroduceInfoButtonPress(t); });
  }
  return tile;
}

// HasTile runs before the cast because a negative number would turn into a huge index. The size
// check covers a sprite list shorter than the table of names.
platform::SpritePtr AnimalFuHuaXuanZeScene::GetIntroSpriteByType(AnimailType type) const {
  if (!HasTile(type)) return nullptr;
  const auto n = static_cast<std::size_t>(type);
  return n < introSprites.size() ? introSprites[n] : nullptr;
}

// Compares addresses. A reference whose object is gone gives null and so matches no tile.
bool AnimalFuHuaXuanZeScene::IsListed(const GameObject& tile) const {
  return std::any_of(itemList.begin(), itemList.end(), [&](const platform::Ref<GameObject>& r) { return r.get() == &tile; });
}

// May be called again for the same tile: both the end of the egg animation and the Continue button
// list the new pet, and whichever comes second changes nothing.
void AnimalFuHuaXuanZeScene::ListTile(AnimalXuanZeItem& tile) {
  if (IsListed(tile.game_object())) return;
  itemList.emplace_back(&tile.game_object());
  tile.ShowOutAnimal(false);
}

// Counted afresh from the tiles at each call, so there is no stored number to keep in step with
// presses.
int AnimalFuHuaXuanZeScene::GetSelectedAnimalCount() const {
  int n = 0;
  for (const auto& ref : itemList)
    if (const GameObject* go = ref.get())
      if (const auto* tile = go->get_component<AnimalXuanZeItem>(); tile && tile->isSelected) ++n;
  return n;
}

// Selected tiles are left alone, so at the limit a pick can still be taken back.
void AnimalFuHuaXuanZeScene::MakeNotSelectedItemDisable(bool disable) {
  for (const auto& ref : itemList)
    if (GameObject* go = ref.get())
      if (auto* tile = go->get_component<AnimalXuanZeItem>(); tile && !tile->isSelected) tile->disable = disable;
}

// The picks follow the order of itemList, not the order of pressing: with pets 0 and 4 listed in
// that order, pressing 4 and then 0 still stores "0*4". No selection stores an empty text.
void AnimalFuHuaXuanZeScene::SavePickedAnimalsDataToLocal() {
  std::string picks;
  for (const auto& ref : itemList)
    if (const GameObject* go = ref.get())
      if (const auto* tile = go->get_component<AnimalXuanZeItem>(); tile && tile->isSelected)
        picks += (picks.empty() ? "" : "*") + std::to_string(static_cast<int>(tile->animailType));
  DataManager::KeepPickedAnimalsData(enterAnimalXuanZeSceneGameMode, picks);
}

// Where a mode has a progress record, it is read afresh, marked as playing and stored before the
// load, so the stored state already matches the scene being opened. XNi has no such record here.
void AnimalFuHuaXuanZeScene::LoadNextScene() {
  switch (enterAnimalXuanZeSceneGameMode) {
    case GameMode::Risk: {
      RiskPlayingLevelDataObject record = DataManager::GetRiskPlayingLevelDataObject();
      const std::string scene = GetSceneNameBy(record.riskLevelType);
      record.playingSceneType = PlayingSceneType::LevelPlaying;
      DataManager::KeepRiskPlayingLevelDataObject(record);
      riskPlayingLevelDataObject = record;
      platform::SceneManager::load_scene(scene);
      break;
    }
    case GameMode::Timekeeping: {
      SJianModePlayingLevelDataObject record = DataManager::ObtainSJianModeDataObject();
      record.playingSceneType = PlayingSceneType::LevelPlaying;
      DataManager::KeepSJianModeDataObject(record);
      const std::string scene = big_level_scene(record.currentPayingLevelType, "SJianModeLevel");
      if (!scene.empty()) platform::SceneManager::load_scene(scene);
      break;
    }
    case GameMode::TZhan: {
      TZhanMDPlayingLevelDataObject record = DataManager::ObtainTZhanMDDataObject();
      record.playingSceneType = PlayingSceneType::LevelPlaying;
      DataManager::KeepTZhanMDDataObject(record);
      const std::string scene = big_level_scene(record.currentPayingLevelType, "TZhanMDLevel");
      if (!scene.empty()) platform::SceneManager::load_scene(scene);
      break;
    }
    case GameMode::XNi:
      platform::SceneManager::load_scene("XNiScene");
      break;
  }
}

void AnimalFuHuaXuanZeScene::EnableContinueBtn(bool enable) {
  if (!btnEndPickAnimal) return;
  btnEndPickAnimal->set_interactable(enable);
  if (platform::Image* img = btnEndPickAnimal->image()) img->set_alpha(enable ? 1.f : 0.3f);
}

// The two modes with a level picker reset their record before going back to it. Risk mode leaves
// its record as it is, so its progress stays.
void AnimalFuHuaXuanZeScene::OnReturnBackButtonClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  switch (enterAnimalXuanZeSceneGameMode) {
    case GameMode::Risk:
      platform::SceneManager::load_scene("MainScene");
      break;
    case GameMode::Timekeeping: {
      SJianModePlayingLevelDataObject record = DataManager::ObtainSJianModeDataObject();
      record.Reset();
      DataManager::KeepSJianModeDataObject(record);
      platform::SceneManager::load_scene("SJianModeLevelPickerScene");
      break;
    }
    case GameMode::TZhan: {
      TZhanMDPlayingLevelDataObject record = DataManager::ObtainTZhanMDDataObject();
      record.Reset();
      DataManager::KeepTZhanMDDataObject(record);
      platform::SceneManager::load_scene("Scenes/TZhanMDLevelPickerScene");
      break;
    }
    case GameMode::XNi:
      platform::SceneManager::load_scene("XNiScene");
      break;
  }
}

// With fewer than four hatched pets all of them must be selected; from four on, the selection must
// equal the limit. With 3 hatched and 3 selected the level loads at once; with 6 hatched, a limit
// of 4 and 3 selected, the dialog asks first.
void AnimalFuHuaXuanZeScene::OnEndPickAnimalButtonClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  const int hatched = Global::GetHasFuHuaAnimalCount();
  const int selected = GetSelectedAnimalCount();
  std::string detail;
  bool final = false;
  if (hatched < 4) {
    final = selected == hatched;
    detail = kAllPetsDetail;
  } else {
    const int limit = DataManager::GetHowManyAnimalCanUseAtSameTime();
    final = selected == limit;
    detail = "!STEP " + std::to_string(limit) + " KCIP TUOHTIW EUNITNOC OT TNAW UOY ERUS UOY ERA";
  }
  if (final) {
    AudioManager::StopMusic(MusicType::MainMenuBg);
    SavePickedAnimalsDataToLocal();
    LoadNextScene();
    return;
  }
  if (DialogPanel* d = theDialog.get()) {
    d->isDisplayByImage = false;
    d->titleString = Global::HandleString(kSelectMoreTitle);
    d->detailString = Global::HandleString(detail);
    d->onDialogYesBtnClickEvent.add_listener([this] { OnDialogYesButtonClick(); });
    d->Show(DialogBtnType::YesNo);
  }
}

// Accepts the selection as it stands, even below the limit or empty.
void AnimalFuHuaXuanZeScene::OnDialogYesButtonClick() {
  AudioManager::StopMusic(MusicType::MainMenuBg);
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
  SavePickedAnimalsDataToLocal();
  LoadNextScene();
}

// Stored picks stay untouched: the level is played with whatever was saved earlier.
void AnimalFuHuaXuanZeScene::OnEnterBossLevelBtnClick() {
  AudioManager::StopMusic(MusicType::MainMenuBg);
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  LoadNextScene();
}

void AnimalFuHuaXuanZeScene::OnFuHuaEndContinueBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // Continue pressed before the egg opened: the new pet must still be pickable.
  if (AnimalXuanZeItem* tile = GetTheItemByType(currentNeedFuHuaAnimaLType)) ListTile(*tile);
  // The first three pets go on to the level with the picks that Hatch wrote. The sea horse, whale
  // and conch lead to a shell round of 15, 20 or 25, which replaces the ChooseAnimals that Hatch
  // had put in the record. Other pets, the tadpole aside, close the panel and leave the player to
  // pick, which is why the tile had to be listed first.
  switch (currentNeedFuHuaAnimaLType) {
    case AnimailType::WoLiu:
    case AnimailType::ZhengZhuBei:
    case AnimailType::JianFish:
      LoadNextScene();
      break;
    case AnimailType::SeaHorse:
    case AnimailType::Whale:
    case AnimailType::Conch: {
      RiskPlayingLevelDataObject& record = riskPlayingLevelDataObject;
      record.playingSceneType = PlayingSceneType::PickBeKe;
      record.dropTimeForBKePickRound = currentNeedFuHuaAnimaLType == AnimailType::SeaHorse ? 15
                                       : currentNeedFuHuaAnimaLType == AnimailType::Whale  ? 20
                                                                                           : 25;
      DataManager::KeepRiskPlayingLevelDataObject(record);
      platform::SceneManager::load_scene("BKeDropRoundScene");
      break;
    }
    case AnimailType::KDou:
      platform::SceneManager::load_scene("EndingCurtainCallScene");
      break;
    default:
      if (fuhuaPanel) fuhuaPanel->set_active(false);
      AudioManager::PlayMusic(MusicType::MainMenuBg);
      break;
  }
}

void AnimalFuHuaXuanZeScene::OnIntroducePanelDidTouch() {
  if (introducePanel) introducePanel->set_active(false);
}

void AnimalFuHuaXuanZeScene::OnAnimalXuanZeItemDidPress(GameObject* /*tile*/) {
  const int limit = DataManager::GetHowManyAnimalCanUseAtSameTime();
  // Runs after every press, so it works both ways. With a limit of 3 the third pick disables the
  // remaining tiles, and taking one back leaves 2 and enables them again. This relies on the tile
  // having updated isSelected before it raises the event.
  MakeNotSelectedItemDisable(GetSelectedAnimalCount() >= limit);
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
}

void AnimalFuHuaXuanZeScene::OnItemIntroduceInfoButtonPress(AnimailType type) {
  if (!introducePanel) return;
  introducePanel->set_active(true);
  if (GameObject* go = introducePanel->find("Image"))
    if (auto* img = go->get_component<platform::Image>()) {
      img->sprite = GetIntroSpriteByType(type);
      if (img->sprite) img->set_native_size();
      // Starts from transparent at each opening, so the fade also plays when the panel was shown
      // before.
      img->set_alpha(0);
      platform::Tweens::fade(*img, 1, AnimalXuanZeItem::kFadeSeconds);
    }
  AudioManager::PlaySound(SoundType::BtnClickAfter, 1);
}

// Puts the picture of the hatched pet where the ray is and then lists its tile. Listing does not
// depend on the picture, so a pet without a template can still be picked.
void AnimalFuHuaXuanZeScene::OnFuHuaEggBreakAnimationDidFinised() {
  const AssetManager& am = assetManager ? *assetManager : AssetManager::GetAssetManager();
  const int n = static_cast<int>(currentNeedFuHuaAnimaLType);
  // HasTile rules out negative numbers before n is used as an index. Pets 21 to 24 have tiles but
  // get no picture here.
  const platform::GameTemplate* tmpl = HasTile(currentNeedFuHuaAnimaLType) && n <= 19 ? AssetManager::At(am.animalMenuTemplates, n) : nullptr;
  if (tmpl && fuhuaPanel && bigRay) {
    // As a child of the hatching panel, the picture disappears with it when Continue hides the
    // panel.
    GameObject& pic = game_object().engine().instantiate(*tmpl, bigRay->transform().position(), fuhuaPanel.get());
    pic.set_name("HatchedAnimal");
    pic.transform().set_local_rotation_z(0);
    pic.transform().set_local_scale({kHatchedPictureScale, kHatchedPictureScale, kHatchedPictureScale});
    if (auto* sr = pic.get_component<platform::SpriteRenderer>()) {
      sr->sorting_layer = "GUI";
      sr->sorting_order = kHatchedPictureSortingOrder;
      sr->set_alpha(0);
      platform::Tweens::fade(*sr, 1, kHatchedPictureFadeSeconds);
    }
  }
  if (AnimalXuanZeItem* tile = GetTheItemByType(currentNeedFuHuaAnimaLType)) ListTile(*tile);
}

void AnimalFuHuaXuanZeScene::describe(platform::DumpFields& out) const {
  out.add("mode", static_cast<int>(enterAnimalXuanZeSceneGameMode));
  out.add("hatching", static_cast<int>(currentNeedFuHuaAnimaLType));
  out.add("listed", static_cast<int>(itemList.size()));
  out.add("selected", GetSelectedAnimalCount());
}
