#pragma once
// The random fish the shop's last upgrade step offers, kept as text inside the shop record.
#include "foundation/game_types.hpp"

struct RandomFishInfo {
  RandomFishComeFromType fromType = RandomFishComeFromType::A;
  int price = 0;
  bool isSold = false;
  RequiredShiWuType swType = RequiredShiWuType::NormalFishShiWu;
  XNiFishType fishType = XNiFishType::LitterZJFish;
  ZJFishColorType fishClrType = ZJFishColorType::None;
  FishTShuProperty tshuProperty = FishTShuProperty::None;

  template <class V>
  void fields(V& v) {
    v("fromType", fromType);
    v("price", price);
    v("isSold", isSold);
    v("swType", swType);
    v("fishType", fishType);
    v("fishClrType", fishClrType);
    v("tshuProperty", tshuProperty);
  }
};
