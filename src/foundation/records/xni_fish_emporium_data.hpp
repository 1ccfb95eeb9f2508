#pragma once
// The virtual aquarium's daily shop: the stock of each slot and the upgrade step, and the rules
// that roll a new day's stock. Every draw goes through the one random source.
#include <string>
#include <vector>

#include "foundation/game_types.hpp"
#include "foundation/records/random_fish_info.hpp"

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

  static constexpr int kUpgradePrice = 20000;

  // The day's roll: today's date, every fish slot for sale again, C to F drawn anew, and the
  // upgrade slot's price (or, at the last step, a new random fish).
  void Init(bool isFirstTime);
  // The two hidden-ornament flags follow the tank settings.
  void InitTheXNiLevelSettingData();
  // A new random fish for the last upgrade step; sets updatePositionPrice and returns the fish's
  // JSON text (the caller stores it).
  std::string InitRandomFishForUpdatePosition();
  // The random fish of the upgrade slot; a fresh one when the text does not read.
  RandomFishInfo ObtainUpdatePositionRandomFishInfo() const;
  // An owned step: the bubble machine from step 1, the portal from 2, the bigger food from 3.
  bool IsPPQOwned() const { return static_cast<int>(updatePosWPType) >= 1; }
  bool IsAlienCSMOwned() const { return static_cast<int>(updatePosWPType) >= 2; }
  bool IsLargeShiWuOwned() const { return static_cast<int>(updatePosWPType) >= 3; }

  // The draw lists, each entry drawn with equal chance (repeats count twice).
  static const std::vector<ZJFishColorType>& LittleFishColors();
  static const std::vector<ZJFishColorType>& XiaoSRYColors();
  static const std::vector<XNiFishType>& EPositionFishTypes();
  static const std::vector<FishTShuProperty>& FPositionTShuProperties();
  static ZJFishColorType GetZJFishARandomColorType();
  static ZJFishColorType GetXiaoSRYARandomColorType();
  static XNiFishType GetRandomEPositionFishType();
  static FishTShuProperty GetRandomTShuProperty();
  // The price tables.
  static int GetCPositionPriceByColor(ZJFishColorType c) { return c == ZJFishColorType::ZJColorCaihong ? 2500 : 500; }
  static int GetDPositionPriceByColor(ZJFishColorType c) {
    return c == ZJFishColorType::XiaoSRYColorCaihong ? 5000 : 1000;
  }
  static int GetEPositionPriceByFishType(XNiFishType type);
  // A pre-named property's fixed kind, or a kind drawn from the property's list.
  static XNiFishType GetFPositionFishType(FishTShuProperty property);
  // The kinds a property that is not pre-named draws from (empty for the pre-named ones).
  static const std::vector<XNiFishType>& FPositionFishTypesOf(FishTShuProperty property);
  static int GetFPositionPriceByTShuType(FishTShuProperty property);
  static ZJFishColorType GetFPositionFishColorType(XNiFishType type);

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
