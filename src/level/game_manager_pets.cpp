// The controller's tank-wide pet powers: balls for the ball thrower, the whale's mouth, the
// flash fish's lightning, the beauty fish's song, the sea horse's pellets, the tadpole's change
// and its return, the sneezing pets and their sneeze, the boss level's pets and the time mode's
// random pet.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/tremlocam_shake.hpp"
#include "level/game_manager.hpp"
#include "level/left_v_menu_bar.hpp"
#include "pets/jl_animal.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/random.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "tank/projectiles/qiu.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// An empty reference and an object without a T both give null, so one test on the result covers
// both cases. The loops below touch ref itself only after that test has passed.
template <class T>
T* ComponentOf(const platform::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

// The whale's three methods share this rule: the pull, the question whether a fish is left to
// fetch, and the release. They have to agree on it, or a fish could be taken into the mouth and
// then be passed over when the others are let go.
bool IsLittleOrMedium(const ZJFish& f) { return f.type == ZJFishType::Little || f.type == ZJFishType::Medium; }

// Little, Medium, biggest, Crown and the big fish: the kinds the lightning and the sea horse see.
bool IsLittleToXXFish(const ZJFish& f) {
  switch (f.type) {
    case ZJFishType::Little:
    case ZJFishType::Medium:
    case ZJFishType::biggest:
    case ZJFishType::Crown:
    case ZJFishType::XXFish: return true;
    default: return false;
  }
}

}  // namespace

// ---------------------------------------------------------------- balls

void GameManager::AnimalXKLFireQiu(Vec2 pos) {
  // Gathers the living, active aliens. The long-bone alien is asked for separately through
  // LongBoneAlive, and with neither kind present no ball is made and no random number is drawn.
  ObjectList aliens;
  for (auto& ref : alienList)
    if (JLAlien* a = ComponentOf<JLAlien>(ref); a && !a->isDead && ref->active_in_hierarchy()) aliens.push_back(ref);
  const bool longBone = LongBoneAlive();
  if (aliens.empty() && !longBone) return;
  // Drawn in this order: 0 the plain ball, 1 the sand ball, 2 the blue ball.
  static constexpr QiuType kDrawn[] = {QiuType::Zhu, QiuType::ShaTan, QiuType::Lan};
  // The draw indexes kDrawn, so it has to stay within 0 to 2. The resulting kind, not the drawn
  // index, picks the template: ballTemplates has to follow the numbering of QiuType, as it does
  // when balls are restored.
  const QiuType kind = kDrawn[platform::Random::range(0, 3)];
  const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().ballTemplates, static_cast<int>(kind));
  if (!tmpl) return;
  GameObject& ball = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  if (Qiu* q = ball.get_component<Qiu>()) {
    q->type = kind;
    GameObject* target = nullptr;
    // With no long-bone alien the target comes from the gathered aliens. With both present a
    // second draw decides, and 1 picks a gathered alien. With the long-bone alien alone the test
    // on aliens stops the condition early, target stays null, and the ball is aimed at the
    // long-bone alien with an empty identifier.
    if (!longBone || (!aliens.empty() && platform::Random::range(0, 2) == 1)) target = GetOneRandomAlienExceptLongBones(aliens);
    if (JLAlien* a = target ? target->get_component<JLAlien>() : nullptr)
      q->SetTargetGJAlien(a->GetAlienType(), target, a->uniqueID);
    else
      q->SetTargetGJAlien(AlienType::LongBoneBoneSegment, alienLongBone.get(), "");
  }
  // Being in qiuList is what gets the ball into the level record, since ObtainAllQiuDataString
  // walks this list.
  qiuList.emplace_back(&ball);
}

// ---------------------------------------------------------------- tadpole

void GameManager::BShengAnimalHitByQuanTou() {
  // Ends the tadpole's change when the made pet is hit: the fish it holds are freed, the tadpole
  // comes back at its spot, and the made pet goes. Without a made pet nothing happens.
  GameObject* made = theAnimalFromKDouBSheng.get();
  if (!made) return;
  isKDouBShenging = true;
  const Vec3 at = made->transform().position();
  // A made whale takes the fish in its mouth with it unless a picked whale is left to free them.
  JLAnimal* madePet = JLAnimal::Of(made);
  // Has to run while the made pet still counts as present. The release places the fish at the spot
  // copied above, so they come out where the whale was.
  if (madePet && madePet->GetAnimalType() == AnimailType::Whale && !IsAnimalWhaleExistThatFromPicked())
    SetFreeAllFishesSafeKeepedByAnimalWhale({at.x, at.y});
  // During the change the tadpole is merely switched off and stays among the picked pets, so it
  // can be found here and switched on again instead of being made anew.
  if (GameObject* tadpole = ObtainKDouFromPickedAnimalList()) {
    tadpole->set_active(true);
    tadpole->transform().set_position(at);
    if (JLAnimal* t = JLAnimal::Of(tadpole)) t->DisplayKDouBShengBubble();
  }
  // Switched off first, so that whatever tests the active state ignores the pet from here on,
  // whenever the engine removes it. Clearing theAnimalFromKDouBSheng afterwards keeps the next
  // save from writing an entry for it.
  made->set_active(false);
  game_object().engine().destroy(made);
  theAnimalFromKDouBSheng = nullptr;
  isKDouBShenging = false;
}

// ---------------------------------------------------------------- whale

void GameManager::AnimalWhalePullLittleAndMiddleZJFishesToMouth(Vec2 whalePos) {
  const Vec3 mouth{whalePos.x, whalePos.y, 0};
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (!f || f->IsDead() || !ref->active_in_hierarchy() || f->isSafeKeepByAnimalJingYu || f->isNeedDropFromTop ||
        !IsLittleOrMedium(*f))
      continue;
    // Set before the movement starts, not on arrival. A second call while the fish is on its way
    // then skips it, and the question below no longer counts it as a fish left to fetch.
    f->isSafeKeepByAnimalJingYu = true;
    // Dividing the distance by 3 gives near and far fish the same average speed: a fish 6 units
    // away gets a duration of 2, one 1.5 units away gets 0.5.
    const float duration = Vec3::distance(f->transform().position(), mouth) / 3;
    // The callback holds a reference and not the bare pointer, because the fish may be gone by the
    // time the movement ends. It looks the fish up again and does nothing if there is none.
    platform::Tweens::move(f->transform(), mouth, duration)
        .set_ease(platform::Ease::InCubic)
        .on_complete([fish = platform::Ref<ZJFish>(f)] {
          // Let go meanwhile (no alien left): it stays out.
          if (ZJFish* held = fish.get(); held && held->isSafeKeepByAnimalJingYu) held->SafeKeepedByAnimalWhaleInMouth();
        });
  }
}

bool GameManager::IsHasLitterOrMediumZJFishThatNotSafeKeepedByAnimalWhale() const {
  for (auto& ref : zjFishList) {
    const ZJFish* f = ComponentOf<ZJFish>(ref);
    if (f && !f->IsDead() && ref->active_in_hierarchy() && !f->isSafeKeepByAnimalJingYu && IsLittleOrMedium(*f))
      return true;
  }
  return false;
}

void GameManager::SetFreeAllFishesSafeKeepedByAnimalWhale(Vec2 pos) {
  // Lets out the fish that are held and switched off, which are the ones inside the mouth. A fish
  // still swimming towards it is active and is passed over. The fish is moved to pos before it is
  // freed, so it doesn't reappear where it was swallowed.
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (!f || f->IsDead() || !f->isSafeKeepByAnimalJingYu || ref->active_self() || !IsLittleOrMedium(*f)) continue;
    f->transform().set_position({pos.x, pos.y, 0});
    f->SetFreeFromAnimalWhale();
  }
}

bool GameManager::IsAnimalWhaleExistThatFromPicked() const { return IsAnimalPicked(AnimailType::Whale); }

// ---------------------------------------------------------------- flash fish, beauty fish, sea horse

void GameManager::AnimalFlashFishLightingToLevel() {
  // The first eligible fish in list order is spared and the rest are struck: of four, three are
  // killed, and a lone fish survives. Dead, inactive and other kinds are filtered out beforehand,
  // so they don't use up the one that is spared. Fish switched off in the whale's mouth are out of
  // reach as well.
  bool spared = false;
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (!f || !ref->active_in_hierarchy() || !IsLittleToXXFish(*f) || f->IsDead()) continue;
    if (!spared) {
      spared = true;
      continue;
    }
    f->KilledByAnimalFlashFish();
  }
}

void GameManager::ZJFishesDropJingBiDueToAnimalBeautyFishChanGe() {
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    if (!f || f->IsDead() || !ref->active_in_hierarchy() || f->isSafeKeepByAnimalJingYu) continue;
    // Little fish fall to the default branch and drop nothing, although the lightning and the sea
    // horse do count them.
    switch (f->type) {
      case ZJFishType::Medium:
      case ZJFishType::biggest:
      case ZJFishType::Crown:
      case ZJFishType::XXFish: f->ThreeTimesGenerateJingBiDueToBeautyFishChanGe(); break;
      default: break;
    }
  }
}

int GameManager::ObtainAnimalSeaHorseNeedSpitFoodCount() const {
  if (IsAlienExist()) return 0;
  int starving = 0;
  for (auto& ref : zjFishList) {
    const ZJFish* f = ComponentOf<ZJFish>(ref);
    if (f && IsLittleToXXFish(*f) && f->isStarveState && !f->IsDead() && ref->active_in_hierarchy()) ++starving;
  }
  int spat = 0;
  for (auto& ref : shiwuList) {
    const ShiWu* s = ComponentOf<ShiWu>(ref);
    if (s && s->isReleaseBySeaHorse && !s->isEated && ref->active_in_hierarchy()) ++spat;
  }
  // Pellets still uneaten are set against the hungry fish, so the tank isn't flooded: 5 starving
  // fish and 2 pellets leave 3 to spit. When fish were fed in another way or died, the difference
  // can go below zero, as with 1 fish and 3 pellets, and is held at 0.
  return std::max(0, starving - spat);
}

void GameManager::SeaHorseTuChuShiWu(Direction direction, Vec2 beginPos) {
  // Always a new pellet: a reused one would carry the state of the player's last pellet.
  const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().shiWuTemplates, 1);
  if (!tmpl) return;
  GameObject& go = game_object().engine().instantiate(*tmpl, {beginPos.x, beginPos.y, 0});
  if (ShiWu* s = go.get_component<ShiWu>()) {
    s->type = ShiWuType::Medium;
    // ObtainAnimalSeaHorseNeedSpitFoodCount recognises its own pellets by this mark. Without it
    // the count would not go down after a pellet is spat, and the sea horse would be asked for
    // more.
    s->isReleaseBySeaHorse = true;
    s->spitDirection = direction;
  }
  shiwuList.emplace_back(&go);
  AudioManager::PlaySound(SoundType::ThrowShiWu, 1);
}

// ---------------------------------------------------------------- tadpole change

JLAnimal* GameManager::CreateAnimal(AnimailType type) const {
  // Makes the pet at the origin and enters it in no list. The caller has to place it and keep a
  // reference to it, or it will be missing from the level record. Null means that there is no
  // template or no pet on it.
  const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().animalTemplates, AnimalTemplateIndexOf(type));
  if (!tmpl) return nullptr;
  GameObject& go = game_object().engine().instantiate(*tmpl, {0, 0, 0});
  return JLAnimal::Of(&go);
}

// Three cases follow from the choice. KDou brings the tadpole back and removes the made pet; a
// kind other than the present one replaces the made pet or the tadpole; choosing the kind that is
// already out changes nothing.
void GameManager::OnKDouBShengPanelDidSelectItem(AnimailType type) {
  isKDouBShenging = true;
  GameObject* tadpole = ObtainKDouFromPickedAnimalList();
  GameObject* made = theAnimalFromKDouBSheng.get();
  JLAnimal* madePet = JLAnimal::Of(made);
  // A made whale takes the fish in its mouth with it unless a picked whale is left to free them.
  auto freeWhaleFish = [this](JLAnimal* pet) {
    if (pet && pet->GetAnimalType() == AnimailType::Whale && !IsAnimalWhaleExistThatFromPicked()) {
      const Vec3 at = pet->transform().position();
      SetFreeAllFishesSafeKeepedByAnimalWhale({at.x, at.y});
    }
  };
  // Clears the local made as well as the member, so code after it cannot use the destroyed object.
  // Its position therefore has to be read before this runs, and the whale's fish have to be freed
  // before it too.
  auto forgetMade = [this, &made]() {
    if (!made) return;
    made->set_active(false);
    game_object().engine().destroy(made);
    theAnimalFromKDouBSheng = nullptr;
    made = nullptr;
  };
  if (type == AnimailType::KDou) {
    if (tadpole) {
      tadpole->set_active(true);
      if (made) tadpole->transform().set_position(made->transform().position());
      if (JLAnimal* t = JLAnimal::Of(tadpole)) t->DisplayKDouBShengBubble();
    }
    freeWhaleFish(madePet);
    forgetMade();
  } else if (!madePet || madePet->GetAnimalType() != type) {
    freeWhaleFish(madePet);
    if (tadpole) tadpole->set_active(false);
    StopKeepDataTimer();
    Vec3 place{};
    // The made pet's spot comes first, because the hidden tadpole still stands where it was when
    // the first change took place. With neither of them the new pet starts at the origin.
    if (made) place = made->transform().position();
    else if (tadpole) place = tadpole->transform().position();
    forgetMade();
    if (GameObject* go = DisplayAnimal(type, true)) {
      theAnimalFromKDouBSheng = go;
      go->transform().set_position(place);
      if (JLAnimal* pet = JLAnimal::Of(go)) {
        pet->DisplayKDouBShengBubble();
        pet->DisplayKDouBSProgressBar();
        if (JLAnimal* t = JLAnimal::Of(tadpole)) pet->SetDirection(t->theDirection);
      }
    }
    // Restarting the timer also saves at once, so the record holds the new pet from this moment
    // and not from the next periodic save.
    StartKeepDataTimer();
  }
  isKDouBShenging = false;
}

// ---------------------------------------------------------------- sneezing pets

void GameManager::ZJFishChangeToAnimalBZiBecauseTouchedBTi(ZJFish& fish) {
  // The fish is switched off, and an inactive fish that no whale holds is left out of the level
  // record. The pet goes into animalBZiThatFromZJFishList, which is saved separately, so after a
  // reload the pet is there and the fish is not.
  const Vec3 at = fish.transform().position();
  fish.game_object().set_active(false);
  JLAnimal* pet = CreateAnimal(AnimailType::BZi);
  if (!pet) return;
  pet->isIgnoreRandomPosition = true;
  pet->transform().set_position({at.x, at.y, 0});
  pet->DisplayKDouBShengBubble();
  animalBZiThatFromZJFishList.emplace_back(&pet->game_object());
}

// Collects the sneezing pets from their three sources: changed fish, picked pets and the tadpole's
// made pet. The last is left out while isKDouBShenging is set, as it may be on its way out. The
// pointers are bare, so use the result at once and don't store it.
std::vector<JLAnimal*> GameManager::SneezingPets() const {
  std::vector<JLAnimal*> pets;
  for (auto& ref : animalBZiThatFromZJFishList)
    if (JLAnimal* a = JLAnimal::Of(ref.get())) pets.push_back(a);
  for (auto& ref : pickedAnimalList)
    if (JLAnimal* a = JLAnimal::Of(ref.get()); a && a->GetAnimalType() == AnimailType::BZi) pets.push_back(a);
  JLAnimal* made = JLAnimal::Of(theAnimalFromKDouBSheng.get());
  if (made && made->GetAnimalType() == AnimailType::BZi && !isKDouBShenging) pets.push_back(made);
  return pets;
}

void GameManager::AnimalBZiSneezeToShakeScreen() {
  AudioManager::PlaySound(SoundType::PenTi, 1);
  if (GameObject* cam = game_object().engine().find("TremlocamCameraForShake"))
    if (auto* shake = cam->get_component<TremlocamShake>()) shake->ShakeCamera(1, 5);
  for (JLAnimal* pet : SneezingPets()) {
    pet->DisplayDaPengTiBubbles();
    pet->ShakeMe();
  }
}

bool GameManager::IsAnimalBZiScareAwayTheAlien() {
  if (GetLevelType() == LevelType::LVBoss) return false;
  // Gives 0 to 3, so r != 0 holds three times out of four. Changed fish are asked first and decide
  // with that chance even if a picked pet is there too; a picked pet by itself is certain to
  // succeed.
  const int r = platform::Random::range(0, 4);
  if (!animalBZiThatFromZJFishList.empty()) return r != 0;
  if (IsAnimalPicked(AnimailType::BZi)) return true;
  JLAnimal* made = JLAnimal::Of(theAnimalFromKDouBSheng.get());
  if (made && made->GetAnimalType() == AnimailType::BZi && !isKDouBShenging) return r != 0;
  return false;
}

// ---------------------------------------------------------------- boss level, time mode

void GameManager::DisplayAllAnimalsExceptAnimalRelifeFish() {
  std::string picks;
  for (int v = static_cast<int>(AnimailType::WoLiu); v <= static_cast<int>(AnimailType::RedShark); ++v)
    picks += (picks.empty() ? "" : "*") + std::to_string(v);
  // Has to be stored before the next call, because ShowPickedAnimals reads the picks back from
  // DataManager and takes no list. Whatever was picked before for this mode is replaced.
  DataManager::KeepPickedAnimalsData(gameMode, picks);
  ShowPickedAnimals();
}

void GameManager::AnimalKilledByAlienInBossLevel(GameObject& animal) {
  JLAnimal* pet = JLAnimal::Of(&animal);
  if (!pet) return;
  const std::string picks = DataManager::ObtainPickedAnimalsData(gameMode);
  if (picks.empty()) return;
  const std::string number = std::to_string(static_cast<int>(pet->GetAnimalType()));
  std::string kept;
  // Takes one pet off the list even if its number occurs twice: with "4*7*4" and a killed 4, "7*4"
  // is kept. Whole parts are compared, so 1 does not match 11.
  bool removed = false;
  std::string_view rest = picks;
  while (true) {
    const std::size_t star = rest.find('*');
    const std::string_view part = rest.substr(0, star);
    if (!removed && part == number) removed = true;
    else kept += (kept.empty() ? "" : "*") + std::string(part);
    if (star == std::string_view::npos) break;
    rest = rest.substr(star + 1);
  }
  // The save that follows copies the picks from DataManager, so the shortened list has to be there
  // first.
  DataManager::KeepPickedAnimalsData(gameMode, kept);
  KeepGameManagerData();
  for (auto& ref : pickedAnimalList)
    if (JLAnimal* a = JLAnimal::Of(ref.get()); a && a->GetAnimalType() == pet->GetAnimalType()) {
      a->isDead = true;
      break;
    }
}

std::vector<AnimailType> GameManager::ObtainRandomAnimalCandidates() const {
  std::string hatched = DataManager::ObtainHasFuHuaAnimalsList();
  if (const std::size_t boss = hatched.find("*20"); boss != std::string::npos) hatched.erase(boss, 3);
  std::vector<AnimailType> free;
  for (int n : Global::StarListNumbers(hatched)) {
    // The numbers come from stored text, so the range is tested before the cast to AnimailType.
    // Kinds already picked are left out, which keeps the random pet from being a second one of its
    // kind.
    if (n < 0 || n > static_cast<int>(AnimailType::QEi) || n == static_cast<int>(AnimailType::BOSS)) continue;
    if (!IsAnimalPicked(static_cast<AnimailType>(n))) free.push_back(static_cast<AnimailType>(n));
  }
  return free;
}

void GameManager::OnSJianModeGMRandomAnimalDidSucceed() {
  const std::vector<AnimailType> free = ObtainRandomAnimalCandidates();
  if (!free.empty()) {
    const AnimailType chosen = free[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(free.size())))];
    DisplayAnimal(chosen, false);
    std::string picks = DataManager::ObtainPickedAnimalsData(gameMode);
    picks += (picks.empty() ? "" : "*") + std::to_string(static_cast<int>(chosen));
    DataManager::KeepPickedAnimalsData(gameMode, picks);
  }
  // free was counted before the pet was chosen. A size of 1 therefore means that the last
  // candidate has just been used, and 0 that there was none, so the button goes in both cases.
  if (free.size() <= 1)
    if (LeftVMenuBar* bar = menuBar.get()) bar->HideGMSJianModeRandomAnimalButton();
}
