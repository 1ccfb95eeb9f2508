#pragma once
// The virtual aquarium's daily shop: the stock of each slot and the upgrade step.
#include <string>

#include "foundation/game_types.hpp"

struct XNiFishEmporiumData {
  std::string dateString;
  int day = 0;
  int aPositionPrice = 25;
  bool isAPositionSold = false;
  int bPositionPrice = 100;
  bool isBPositionSold = false;
  bool isCPositionSold = false;
  int cPositionPrice = 0;
  // A fresh record is "zero" everywhere but the two prices, so the colours start at 0 too.
  ZJFishColorType cPositionFishClrType = ZJFishColorType::ZJColor01;
  bool isDPositionSold = false;
  int dPositionPrice = 0;
  ZJFishColorType dPositionFishClrType = ZJFishColorType::ZJColor01;
  bool isEPositionSold = false;
  int ePositionPrice = 0;
  XNiFishType ePositionFishType = XNiFishType::LitterZJFish;
  bool isFPositionSold = false;
  int fPositionPrice = 0;
  XNiFishType fPositionFishType = XNiFishType::LitterZJFish;
  FishTShuProperty fPositionTShuProperty = FishTShuProperty::None;
  ZJFishColorType fPositionClrType = ZJFishColorType::ZJColor01;
  bool isUpdatePositionRandomFishSold = false;
  int updatePositionPrice = 0;
  UpdatePositionWPType updatePosWPType = UpdatePositionWPType::PPQ;
  std::string updatePosRandomFishInfoString;
  bool isPPQHidden = false;
  bool isAlienCSMHidden = false;

  template <class V>
  void fields(V& v) {
    v("dateString", dateString);
    v("day", day);
    v("aPositionPrice", aPositionPrice);
    v("isAPositionSold", isAPositionSold);
    v("bPositionPrice", bPositionPrice);
    v("isBPositionSold", isBPositionSold);
    v("isCPositionSold", isCPositionSold);
    v("cPositionPrice", cPositionPrice);
    v("cPositionFishClrType", cPositionFishClrType);
    v("isDPositionSold", isDPositionSold);
    v("dPositionPrice", dPositionPrice);
    v("dPositionFishClrType", dPositionFishClrType);
    v("isEPositionSold", isEPositionSold);
    v("ePositionPrice", ePositionPrice);
    v("ePositionFishType", ePositionFishType);
    v("isFPositionSold", isFPositionSold);
    v("fPositionPrice", fPositionPrice);
    v("fPositionFishType", fPositionFishType);
    v("fPositionTShuProperty", fPositionTShuProperty);
    v("fPositionClrType", fPositionClrType);
    v("isUpdatePositionRandomFishSold", isUpdatePositionRandomFishSold);
    v("updatePositionPrice", updatePositionPrice);
    v("updatePosWPType", updatePosWPType);
    v("updatePosRandomFishInfoString", updatePosRandomFishInfoString);
    v("isPPQHidden", isPPQHidden);
    v("isAlienCSMHidden", isAlienCSMHidden);
  }
};
