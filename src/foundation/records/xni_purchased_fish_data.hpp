#pragma once
// The purchase record every virtual-aquarium fish carries.
#include <string>
#include <string_view>

#include "foundation/game_types.hpp"

struct XNiPurchasedFishData {
  XNiFishType fishType = XNiFishType::LitterZJFish;
  std::string name;
  RequiredShiWuType swType = RequiredShiWuType::NormalFishShiWu;
  ZJFishColorType clrType = ZJFishColorType::None;
  FishTShuProperty tshuProperty = FishTShuProperty::None;
  // A new fish draws 7..9 (Create); a parsed record takes the stored number.
  int xniFishGrowBiggerBaseNeedShiWuCnt = 7;
  bool isFishMMGivedBirthJRFish = false;
  bool isJRFish = false;
  int beFedTime = 0;
  bool isSellOut = false;
  bool isHidden = false;
  int price = 0;

  // A record for a newly bought fish.
  static XNiPurchasedFishData Create();
  // The JSON text the record travels as.
  std::string GetSavedDataString() const;
  // Reads a record's text over out; false (out untouched) when it does not read as one.
  static bool Read(std::string_view text, XNiPurchasedFishData& out);

  template <class V>
  void fields(V& v) {
    v("fishType", fishType);
    v("name", name);
    v("swType", swType);
    v("clrType", clrType);
    v("tshuProperty", tshuProperty);
    v("xniFishGrowBiggerBaseNeedShiWuCnt", xniFishGrowBiggerBaseNeedShiWuCnt);
    v("isFishMMGivedBirthJRFish", isFishMMGivedBirthJRFish);
    v("isJRFish", isJRFish);
    v("beFedTime", beFedTime);
    v("isSellOut", isSellOut);
    v("isHidden", isHidden);
    v("price", price);
  }
};
