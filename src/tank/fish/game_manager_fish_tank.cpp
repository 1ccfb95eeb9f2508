#include "tank/fish/game_manager_fish_tank.hpp"

#include "level/game_manager.hpp"
#include "platform/game_object.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/shi_wu.hpp"

using platform::GameObject;

GameManager* GameManagerFishTank::controller() const { return game_object().get_component<GameManager>(); }

bool GameManagerFishTank::IsXNiGameMode() const {
  GameManager* gm = controller();
  return gm && gm->gameMode == GameMode::XNi;
}

bool GameManagerFishTank::IsAlienExist() const {
  GameManager* gm = controller();
  return gm && gm->IsAlienExist();
}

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

GameObject* GameManagerFishTank::CreateZJFish(ZJFishType type, platform::Vec2 pos, Direction d, bool drop, bool grown,
                                              int left, int coins, platform::Vec2 target, int order, int births,
                                              bool xni, const XNiPurchasedFishData* data) {
  GameManager* gm = controller();
  return gm ? gm->CreateZJFish(type, pos, d, drop, grown, left, coins, target, order, births, xni, data) : nullptr;
}

std::string GameManagerFishTank::FoodIdentifierOf(const GameObject& food) const {
  auto* s = food.get_component<ShiWu>();
  return s ? s->myTag : std::string();
}

bool GameManagerFishTank::IsShiWu(const GameObject& food) const { return food.get_component<ShiWu>() != nullptr; }

bool GameManagerFishTank::IsShiWuEated(const GameObject& food) const {
  auto* s = food.get_component<ShiWu>();
  return !s || s->isEated;
}

ShiWuType GameManagerFishTank::ShiWuTypeOf(const GameObject& food) const {
  auto* s = food.get_component<ShiWu>();
  return s ? s->type : ShiWuType::Little;
}

void GameManagerFishTank::SetShiWuEated(GameObject& food) {
  if (auto* s = food.get_component<ShiWu>()) s->SetEated();
}
