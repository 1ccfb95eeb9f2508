/*
 * Answers the questions and carries out the requests that fish make through the FishTank
 * interface, mostly by forwarding them to the GameManager component on the same object. Each
 * forwarding call fetches that component through one cached lookup and falls back to a neutral
 * answer when there is none: false, null, NoPosition() or no action. Calls about a given object,
 * such as a pellet, a drop or an alien's collider, read that object's own components instead.
 * TryAlienBite and TakeBtiDrop look like tests but change what they touch when they succeed, so a
 * caller must act on a true result and not ask again.
 */
#include "tank/fish/game_manager_fish_tank.hpp"

#include "level/game_manager.hpp"
#include "platform/physics/collider_2d.hpp"
#include "platform/core/game_object.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/effects/blue_circle_explosion.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"
#include "tank/pickups/bke_manager.hpp"

using platform::GameObject;

// The lookup runs until it succeeds and the pointer is then reused. A failed lookup is not
// remembered, so a GameManager added to the object later is still found on the next call.
GameManager* GameManagerFishTank::controller() const {
  if (!controller_) controller_ = game_object().get_component<GameManager>();
  return controller_;
}

bool GameManagerFishTank::IsXNiGameMode() const {
  GameManager* gm = controller();
  return gm && gm->gameMode == GameMode::XNi;
}

bool GameManagerFishTank::IsAlienExist() const {
  GameManager* gm = controller();
  return gm && gm->IsAlienExist();
}

// The controller answers with a ShiWu component, while fish work with game objects, so the result
// is unwrapped here. Null means either no controller or no matching pellet; the caller can't tell
// them apart.
GameObject* GameManagerFishTank::ObtainClosestShiwu(platform::Vec2 p, bool forAlien, bool exotic, ShiWuType t) {
  GameManager* gm = controller();
  ShiWu* s = gm ? gm->ObtainClosestShiwu(p, forAlien, exotic, t) : nullptr;
  return s ? &s->game_object() : nullptr;
}

GameObject* GameManagerFishTank::ObtainClosestFishForEated(platform::Vec2 p, ZJFishType type) {
  GameManager* gm = controller();
  ZJFish* f = gm ? gm->ObtainClosestFishForEated(p, type) : nullptr;
  return f ? &f->game_object() : nullptr;
}

// Every argument goes through unchanged, including a null data pointer. The result is null without
// a controller, so callers must check it before using the new fish.
GameObject* GameManagerFishTank::CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction d, bool drop, bool grown,
                                              int left, int coins, platform::Vec2 target, int order, int births,
                                              bool xni, const XNiPurchasedFishData* data) {
  GameManager* gm = controller();
  return gm ? gm->CreateZJFish(type, pos, d, drop, grown, left, coins, target, order, births, xni, data) : nullptr;
}

// An empty string stands for an object that is not a pellet, so it should not be compared as if it
// were a real tag.
std::string GameManagerFishTank::FoodIdentifierOf(const GameObject& food) const {
  auto* s = food.get_component<ShiWu>();
  return s ? s->myTag : std::string();
}

bool GameManagerFishTank::IsShiWu(const GameObject& food) const { return food.get_component<ShiWu>() != nullptr; }

// An object without a ShiWu component counts as eaten, so a fish that checks this before biting
// leaves such a target alone.
bool GameManagerFishTank::IsShiWuEated(const GameObject& food) const {
  auto* s = food.get_component<ShiWu>();
  return !s || s->isEated;
}

// Little is also the answer for an object that is no pellet at all. Where the difference matters,
// ask IsShiWu first.
ShiWuType GameManagerFishTank::ShiWuTypeOf(const GameObject& food) const {
  auto* s = food.get_component<ShiWu>();
  return s ? s->type : ShiWuType::Little;
}

void GameManagerFishTank::SetShiWuEated(GameObject& food) {
  if (auto* s = food.get_component<ShiWu>()) s->SetEated();
}

GameObject* GameManagerFishTank::ObtainShortestGolderBug(platform::Vec2 frompos) {
  GameManager* gm = controller();
  return gm ? gm->ObtainShortestGolderBug(frompos) : nullptr;
}

// With no controller the answer is NoPosition(), not the origin, since the origin could be a real
// place to swim to. The two lookups below follow the same rule.
platform::Vec2 GameManagerFishTank::GetShortestDistanceOfXingXingPosition(platform::Vec2 pos) {
  GameManager* gm = controller();
  return gm ? gm->GetShortestDistanceOfXingXingPosition(pos) : NoPosition();
}

platform::Vec2 GameManagerFishTank::ObtainShortestDistanceOfExoticShiWu(platform::Vec2 fishPos, ShiWuType type) {
  GameManager* gm = controller();
  return gm ? gm->ObtainShortestDistanceOfExoticShiWu(fishPos, type) : NoPosition();
}

platform::Vec2 GameManagerFishTank::ObtainShortestDistanceOfLitterZJFishPositon(platform::Vec2 fromPos) {
  GameManager* gm = controller();
  return gm ? gm->ObtainShortestDistanceOfLitterZJFishPositon(fromPos) : NoPosition();
}

platform::GameObject* GameManagerFishTank::ObtainAnimalLampFish() const {
  GameManager* gm = controller();
  return gm ? gm->ObtainAnimalLampFish() : nullptr;
}

bool GameManagerFishTank::IsHasAnimalWhiteHaiTun() const {
  GameManager* gm = controller();
  return gm && gm->IsHasAnimalWhiteHaiTun();
}

GameObject* GameManagerFishTank::CreateJingBi(JingBiType type, platform::Vec2 pos, int order, bool collectable) {
  GameManager* gm = controller();
  return gm ? gm->CreateJingBi(type, pos, order, collectable) : nullptr;
}

void GameManagerFishTank::ShowFishBlood(platform::Vec2 pos) {
  if (GameManager* gm = controller()) gm->ShowFishBlood(pos);
}

// Needs the engine but no controller, so the effect also shows when no GameManager is found.
void GameManagerFishTank::ShowBlueCircleExplosion(platform::Vec2 pos) {
  BlueCircleExplosion::Show(game_object().engine(), pos);
}

// Only a golden bug that is still in the tank: one on its way to the counter is not food.
bool GameManagerFishTank::IsGoldenBug(const platform::Collider2D& other) const {
  const JingBi* j = other.game_object().get_component<JingBi>();
  return j && j->theType == JingBiType::GoldenBug && j->IsTouchable();
}

// On a hit the alien's eating collider is switched off through DisableEatFishColliderForAWhile
// before true is returned. The caller must therefore treat true as a bite already spent, as
// JLFish::CheckFishAndAlienCollider does by killing the fish.
bool GameManagerFishTank::TryAlienBite(const platform::Collider2D& other) {
  JLAlien* alien = JLAlien::BitingAlienOf(other);
  if (!alien) return false;
  alien->DisableEatFishColliderForAWhile();
  return true;
}

// The request is dropped silently when there is no controller or the controller holds no shell
// manager.
void GameManagerFishTank::CreateBKe(BKeType type, platform::Vec2 pos, const std::string& sortingLayer, int sortingOrder) {
  GameManager* gm = controller();
  if (BKeManager* m = gm ? gm->bkeManager.get() : nullptr) m->CreateBKeByType(type, pos, sortingLayer, sortingOrder);
}

void GameManagerFishTank::PreNameCooookieFishDropShiWu(ZJFish& fish) {
  if (GameManager* gm = controller()) gm->PreNameCooookieFishDropShiWu(fish);
}

GameObject* GameManagerFishTank::CreateXNiTYouFish(XNiFishType type) {
  GameManager* gm = controller();
  return gm ? gm->CreateXNiTYouFish(type) : nullptr;
}

bool GameManagerFishTank::TakeBtiDrop(const platform::Collider2D& other) {
  if (other.kind() != platform::ColliderKind::Box || !other.game_object().compare_tag("JingBi")) return false;
  JingBi* drop = other.game_object().get_component<JingBi>();
  // The active check is what makes a drop count once: the first taker deactivates it below, so a
  // second fish touching it in the same step gets false.
  if (!drop || drop->theType != JingBiType::Bti || drop->isCollected || !other.game_object().active_in_hierarchy())
    return false;
  // The drop is deactivated, not destroyed, and isCollected is left as it was.
  drop->game_object().set_active(false);
  return true;
}

// Nothing happens unless the object carries a ZJFish, so other kinds of fish can be passed in
// without a check.
void GameManagerFishTank::ZJFishChangeToAnimalBZiBecauseTouchedBTi(platform::GameObject& fish) {
  GameManager* gm = controller();
  ZJFish* f = fish.get_component<ZJFish>();
  if (gm && f) gm->ZJFishChangeToAnimalBZiBecauseTouchedBTi(*f);
}
