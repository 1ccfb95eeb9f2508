// The controller's tank-wide pet powers: balls for the ball thrower, the whale's mouth, the
// flash fish's lightning, the beauty fish's song, the sea horse's pellets and the return of a
// tadpole-made pet to the tadpole.
#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "level/game_manager.hpp"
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

template <class T>
T* ComponentOf(const platform::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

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
  ObjectList aliens;
  for (auto& ref : alienList)
    if (JLAlien* a = ComponentOf<JLAlien>(ref); a && !a->isDead && ref->active_in_hierarchy()) aliens.push_back(ref);
  const bool longBone = LongBoneAlive();
  if (aliens.empty() && !longBone) return;
  // Drawn in this order: 0 the plain ball, 1 the sand ball, 2 the blue ball.
  static constexpr QiuType kDrawn[] = {QiuType::Zhu, QiuType::ShaTan, QiuType::Lan};
  const QiuType kind = kDrawn[platform::Random::range(0, 3)];
  const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().ballTemplates, static_cast<int>(kind));
  if (!tmpl) return;
  GameObject& ball = game_object().engine().instantiate(*tmpl, {pos.x, pos.y, 0});
  if (Qiu* q = ball.get_component<Qiu>()) {
    q->type = kind;
    GameObject* target = nullptr;
    if (!longBone || (!aliens.empty() && platform::Random::range(0, 2) == 1)) target = GetOneRandomAlienExceptLongBones(aliens);
    if (JLAlien* a = target ? target->get_component<JLAlien>() : nullptr)
      q->SetTargetGJAlien(a->GetAlienType(), target, a->uniqueID);
    else
      q->SetTargetGJAlien(AlienType::LongBoneBoneSegment, alienLongBone.get(), "");
  }
  qiuList.emplace_back(&ball);
}

// ---------------------------------------------------------------- tadpole

void GameManager::BShengAnimalHitByQuanTou() {
  GameObject* made = theAnimalFromKDouBSheng.get();
  if (!made) return;
  isKDouBShenging = true;
  const Vec3 at = made->transform().position();
  // A made whale takes the fish in its mouth with it unless a picked whale is left to free them.
  JLAnimal* madePet = JLAnimal::Of(made);
  if (madePet && madePet->GetAnimalType() == AnimailType::Whale && !IsAnimalWhaleExistThatFromPicked())
    SetFreeAllFishesSafeKeepedByAnimalWhale({at.x, at.y});
  if (GameObject* tadpole = ObtainKDouFromPickedAnimalList()) {
    tadpole->set_active(true);
    tadpole->transform().set_position(at);
    if (JLAnimal* t = JLAnimal::Of(tadpole)) t->DisplayKDouBShengBubble();
  }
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
    f->isSafeKeepByAnimalJingYu = true;
    const float duration = Vec3::distance(f->transform().position(), mouth) / 3;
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
  return std::max(0, starving - spat);
}

void GameManager::SeaHorseTuChuShiWu(Direction direction, Vec2 beginPos) {
  // Always a new pellet: a reused one would carry the state of the player's last pellet.
  const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().shiWuTemplates, 1);
  if (!tmpl) return;
  GameObject& go = game_object().engine().instantiate(*tmpl, {beginPos.x, beginPos.y, 0});
  if (ShiWu* s = go.get_component<ShiWu>()) {
    s->type = ShiWuType::Medium;
    s->isReleaseBySeaHorse = true;
    s->spitDirection = direction;
  }
  shiwuList.emplace_back(&go);
  AudioManager::PlaySound(SoundType::ThrowShiWu, 1);
}
