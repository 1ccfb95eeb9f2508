#pragma once
// A player fish as the level record keeps it.
#include <string>

#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "tank/fish/zj_fish_type.hpp"

struct ZJFishDataObject {
  ZJFishType type = ZJFishType::Little;
  platform::Vec2 pos{};
  bool isStarveState = false;
  bool isDead = false;
  int didEatedShiWuCnt = 0;
  Direction theDirection = Direction::Left;
  bool isWantShiWu = false;
  int countTimer = 0;
  int generateJingBiCounter = 0;
  int layerOrder = 0;
  std::string uniqueIDString;
  bool isSafeKeepByAnimalJingYu = false;
  int timerCountForChildBrith = 0;
  bool isXNiLevelFish = false;
  std::string xnifishDataString;
  // Never filled: always written as 0 and never read.
  int xniFishGrowBiggerBaseNeedShiWuCnt = 0;

  std::string ObtainSaveDataString() const;
  // Rewrites the nested aquarium record with its hidden flag; unreadable nested data is left.
  void SetXniFishHidden(bool hidden);

  template <class V>
  void fields(V& v) {
    v("type", type);
    v("pos", pos);
    v("isStarveState", isStarveState);
    v("isDead", isDead);
    v("didEatedShiWuCnt", didEatedShiWuCnt);
    v("theDirection", theDirection);
    v("isWantShiWu", isWantShiWu);
    v("countTimer", countTimer);
    v("generateJingBiCounter", generateJingBiCounter);
    v("layerOrder", layerOrder);
    v("uniqueIDString", uniqueIDString);
    v("isSafeKeepByAnimalJingYu", isSafeKeepByAnimalJingYu);
    v("timerCountForChildBrith", timerCountForChildBrith);
    v("isXNiLevelFish", isXNiLevelFish);
    v("xnifishDataString", xnifishDataString);
    v("xniFishGrowBiggerBaseNeedShiWuCnt", xniFishGrowBiggerBaseNeedShiWuCnt);
  }
};
