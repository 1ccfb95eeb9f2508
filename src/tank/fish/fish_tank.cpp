/*
 * Supplies FishTank's non-trivial defaults from the game's globals. The three floor-fish queries
 * answer the NO_POSITION marker, so a tank that does not override them gives a floor fish no
 * target.
 */
#include "tank/fish/fish_tank.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"

bool FishTank::IsGamePaused() const { return Global::isGamePaused; }

void FishTank::PlaySound(SoundType type) { AudioManager::PlaySound(type, 1); }

platform::Vec2 FishTank::NoPosition() { return Global::NO_POSITION; }

// Compares exactly, so a query must return the marker unchanged.
bool FishTank::IsNoPosition(platform::Vec2 p) { return p.x == Global::NO_POSITION.x && p.y == Global::NO_POSITION.y; }

platform::Vec2 FishTank::GetShortestDistanceOfXingXingPosition(platform::Vec2) { return NoPosition(); }

platform::Vec2 FishTank::ObtainShortestDistanceOfExoticShiWu(platform::Vec2, ShiWuType) { return NoPosition(); }

platform::Vec2 FishTank::ObtainShortestDistanceOfLitterZJFishPositon(platform::Vec2) { return NoPosition(); }
