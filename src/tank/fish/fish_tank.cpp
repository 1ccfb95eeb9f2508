#include "tank/fish/fish_tank.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"

bool FishTank::IsGamePaused() const { return Global::isGamePaused; }

void FishTank::PlaySound(SoundType type) { AudioManager::PlaySound(type, 1); }
