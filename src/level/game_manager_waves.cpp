// Alien waves: the tick that decides when the next wave is due, the warning, the entry points,
// the radar marks, and which music goes with the tank's state.
#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "level/game_manager.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "tank/aliens/jl_alien.hpp"

using platform::Vec2;

void GameManager::StartAlienTick() {
  cancel(alienTickTimer);
  alienTickTimer = repeat(1, 1, [this] { AlienTick(); });
}

bool GameManager::AlienTickCounts(const AlienTickState& s) {
  // The boss does not hold the count back; on the boss level nothing does until the boss dies.
  if (s.level == LevelType::LVBoss) return !s.isBossKilled;
  if (s.isAlienScaredAwayByAnimalBZi || s.alienExceptBossAlive) return false;
  if (s.level == LevelType::XNi) return s.xniPortalOwnedAndShown;
  return true;
}

void GameManager::AlienTick() {
  AlienTickState s;
  s.level = GetLevelType();
  s.isBossKilled = isBossKilled;
  s.isAlienScaredAwayByAnimalBZi = isAlienScaredAwayByAnimalBZi;
  s.alienExceptBossAlive = IsAlienExistExceptBoss();
  s.xniPortalOwnedAndShown = emporiumData &&
                             static_cast<int>(emporiumData->updatePosWPType) >= 2 && !emporiumData->isAlienCSMHidden;
  if (!AlienTickCounts(s)) return;
  ++showAlienTimerCount;
  if (showAlienTimerCount % AlienTickPeriod(s.level) == 0) ShowAlien(false);
}

// The base wave hook: the announcement. The level classes create the aliens themselves.
void GameManager::ShowAlien(bool) {
  ShowBottomPromptAtOnceByType(BottomPromptType::AlienWillOut);
  PauseLevelBgMusic();
  Delay(0.35f, [] { AudioManager::PlaySound(SoundType::AlienWillOut, 1); });
  if (!isAlienScaredAwayByAnimalBZi) Delay(3.4f, [this] { PlayAlienExistBgMusic(); });
}

void GameManager::InitAlienComeOutPosition(int cnt) {
  alienComeOutPositionList.clear();
  const platform::Rect& a = availableSwimArea;
  for (int i = 0; i < cnt; ++i)
    alienComeOutPositionList.push_back({platform::Random::range(a.x_min() + 2.2f, a.x_max() - 2.2f),
                                        platform::Random::range(a.y_min() + 3.f, a.y_max() - 1.2f)});
}

void GameManager::DisplayRadarForAlien() {
  if (!IsHasAnimalWhiteHaiTun()) return;
  const platform::GameTemplate& radar = AssetManager::GetAssetManager().radarTemplate;
  if (!radar) return;
  platform::Engine& engine = game_object().engine();
  for (Vec2 p : alienComeOutPositionList) {
    platform::GameObject& mark = engine.instantiate(radar, {p.x, p.y, 0});
    engine.destroy(&mark, 2.8f);
  }
}

void GameManager::TheAlienDidDead(JLAlien& alien) {
  if (alien.GetAlienType() == AlienType::Boss) isBossKilled = true;
  LongBonesAlienDidDead();
}

void GameManager::PlayMusicOfAResumedWave() {
  if (!isResumedWaveAwaitingMusic) return;
  isResumedWaveAwaitingMusic = false;
  PauseLevelBgMusic();
  PlayAlienExistBgMusic();
}

void GameManager::LongBonesAlienDidDead() {
  if (IsAlienExist()) return;
  StopAlienExistBgMusic();
  PlayLevelBgMusic();
}

void GameManager::ChooseLevelStartMusic() {
  if (IsAlienExist()) {
    PlayAlienExistBgMusic();
  } else if (isAlienWillComeAfter4Seconds) {
    // A warning was running when the level was left: it goes on from its sound.
    AudioManager::PlaySound(SoundType::AlienWillOut, 1);
    Delay(3, [this] {
      isAlienWillComeAfter4Seconds = false;
      // The wave comes at once, without the announcement that would start its music.
      isResumedWaveAwaitingMusic = true;
      ShowAlien(true);
    });
  } else {
    PlayLevelBgMusic();
  }
}

bool GameManager::LevelBgMusicFor(LevelType level, MusicType& out) {
  const int v = static_cast<int>(level);
  if (v >= static_cast<int>(LevelType::LV1) && v <= static_cast<int>(LevelType::LV4)) out = MusicType::LV1Bg;
  else if (v >= static_cast<int>(LevelType::LV5) && v <= static_cast<int>(LevelType::LV10)) out = MusicType::LV2Bg;
  else if (v >= static_cast<int>(LevelType::LV11) && v <= static_cast<int>(LevelType::LV15)) out = MusicType::LV3Bg;
  else if (v >= static_cast<int>(LevelType::LV16) && v <= static_cast<int>(LevelType::LV20)) out = MusicType::LV4Bg;
  else if (level == LevelType::BigLV1) out = MusicType::LV1Bg;
  else if (level == LevelType::BigLV2) out = MusicType::LV2Bg;
  else if (level == LevelType::BigLV3) out = MusicType::LV3Bg;
  else if (level == LevelType::BigLV4) out = MusicType::LV4Bg;
  else return false;
  return true;
}

void GameManager::PlayLevelBgMusic() {
  MusicType m;
  if (LevelBgMusicFor(GetLevelType(), m)) AudioManager::PlayMusic(m);
}

void GameManager::StopLevelBgMusic() {
  MusicType m;
  if (LevelBgMusicFor(GetLevelType(), m)) AudioManager::StopMusic(m);
}

void GameManager::PauseLevelBgMusic() {
  MusicType m;
  if (LevelBgMusicFor(GetLevelType(), m)) AudioManager::PauseMusic(m);
}

void GameManager::PlayAlienExistBgMusic() { AudioManager::PlayMusic(MusicType::AlienExistingBg); }
void GameManager::StopAlienExistBgMusic() { AudioManager::StopMusic(MusicType::AlienExistingBg); }
void GameManager::PauseAlienExistBgMusic() { AudioManager::PauseMusic(MusicType::AlienExistingBg); }
