/*
 * Rolls the aquarium shop's stock for a day and prices it. Init works slot by slot: it draws a
 * colour, kind or property from a fixed list, then derives the price and the remaining traits from
 * that draw, so the draw has to come first. The upgrade slot either sells the next step at a flat
 * price or, at the last step, offers a random fish built by the same draws and price tables. That
 * fish is kept as text in the shop record and read back on demand.
 */
#include "foundation/records/xni_fish_emporium_data.hpp"

#include "foundation/data_manager.hpp"
#include "platform/core/random.hpp"
#include "platform/services/local_date.hpp"
#include "platform/storage/record.hpp"

namespace {

// The upper bound of range is excluded, so a list of 16 gives an index of 0 to 15. The list must
// not be empty, as there would be no element to return.
template <class T>
T Draw(const std::vector<T>& list) {
  return list[static_cast<std::size_t>(platform::Random::range(0, static_cast<int>(list.size())))];
}

}  // namespace

const std::vector<ZJFishColorType>& XNiFishEmporiumData::LittleFishColors() {
  static const std::vector<ZJFishColorType> list = [] {
    std::vector<ZJFishColorType> l;
    // Fourteen colours come in by number and two by name, 16 entries in all. A named colour whose
    // number already lies in 0 to 13 has two entries and so twice the chance. Renumbering the enum
    // would change what is drawn.
    for (int i = 0; i <= 13; ++i) l.push_back(static_cast<ZJFishColorType>(i));
    l.push_back(ZJFishColorType::ZJColor01);
    l.push_back(ZJFishColorType::ZJColorCaihong);
    return l;
  }();
  return list;
}

const std::vector<ZJFishColorType>& XNiFishEmporiumData::XiaoSRYColors() {
  static const std::vector<ZJFishColorType> list = [] {
    std::vector<ZJFishColorType> l;
    // Numbers 17 to 28 give twelve colours, and the named one makes 13 entries.
    for (int i = 17; i <= 28; ++i) l.push_back(static_cast<ZJFishColorType>(i));
    l.push_back(ZJFishColorType::XiaoSRYColorCaihong);
    return l;
  }();
  return list;
}

const std::vector<XNiFishType>& XNiFishEmporiumData::EPositionFishTypes() {
  using T = XNiFishType;
  // Nine kinds, each drawn 1 time in 9. The price table also knows kinds that are not listed here,
  // such as SoccerBallYu, which this draw never yields.
  static const std::vector<T> list{T::FourLegged,    T::TwoTongs,      T::BigHead,
                                   T::LitterZJFishMM, T::DaSRY,        T::GuTouYuanFish,
                                   T::GuTouJianFish,  T::WiffleBallYu, T::XiaoBlueAlienFish};
  return list;
}

const std::vector<FishTShuProperty>& XNiFishEmporiumData::FPositionTShuProperties() {
  using P = FishTShuProperty;
  // Five of the ten properties are pre-named, so half of the draws lead to a fixed kind of fish.
  static const std::vector<P> list{P::Musical,           P::Speedy,           P::ExoticFood,    P::MeatLike,
                                   P::SwimBackward,      P::PreNameTeeessaaly, P::PreNameMoooorvant,
                                   P::PreNameGraaavo,    P::PreNameHoollin,   P::PreNamePeeellarV};
  return list;
}

ZJFishColorType XNiFishEmporiumData::GetZJFishARandomColorType() { return Draw(LittleFishColors()); }
ZJFishColorType XNiFishEmporiumData::GetXiaoSRYARandomColorType() { return Draw(XiaoSRYColors()); }
XNiFishType XNiFishEmporiumData::GetRandomEPositionFishType() { return Draw(EPositionFishTypes()); }
FishTShuProperty XNiFishEmporiumData::GetRandomTShuProperty() { return Draw(FPositionTShuProperties()); }

int XNiFishEmporiumData::GetEPositionPriceByFishType(XNiFishType type) {
  switch (type) {
    case XNiFishType::TwoTongs:
    case XNiFishType::FourLegged: return 2500;
    case XNiFishType::BigHead: return 3500;
    case XNiFishType::LitterZJFishMM: return 5000;
    case XNiFishType::DaSRY:
    case XNiFishType::GuTouYuanFish:
    case XNiFishType::GuTouJianFish: return 10000;
    case XNiFishType::WiffleBallYu:
    case XNiFishType::SoccerBallYu:
    case XNiFishType::BeachBallYu: return 20000;
    case XNiFishType::XiaoBlueAlienFish:
    case XNiFishType::DaBlueAlienFish: return 15000;
    // Catches kinds without a price of their own, at the same 5000 as LitterZJFishMM.
    default: return 5000;
  }
}

const std::vector<XNiFishType>& XNiFishEmporiumData::FPositionFishTypesOf(FishTShuProperty property) {
  using T = XNiFishType;
  // The lists are static because the function returns references to them, which must outlive the
  // call.
  static const std::vector<T> musical{T::BigHead, T::FourLegged, T::TwoTongs,      T::DaSRY,
                                      T::LitterZJFish, T::XiaoSRY, T::LitterZJFishMM};
  static const std::vector<T> exotic{T::BigHead, T::FourLegged, T::DaSRY, T::LitterZJFish, T::XiaoSRY, T::LitterZJFishMM};
  static const std::vector<T> backward{T::BigHead, T::DaSRY, T::LitterZJFish, T::XiaoSRY, T::LitterZJFishMM};
  static const std::vector<T> meat{T::BigHead, T::LitterZJFish, T::XiaoSRY, T::LitterZJFishMM};
  static const std::vector<T> none;
  switch (property) {
    case FishTShuProperty::Musical:
    case FishTShuProperty::Speedy: return musical;
    case FishTShuProperty::ExoticFood: return exotic;
    case FishTShuProperty::SwimBackward: return backward;
    case FishTShuProperty::MeatLike: return meat;
    default: return none;
  }
}

// Pre-named properties map straight to one kind and return before any draw. The others draw from
// their list: MeatLike, for example, gives BigHead 1 time in 4.
XNiFishType XNiFishEmporiumData::GetFPositionFishType(FishTShuProperty property) {
  switch (property) {
    case FishTShuProperty::PreNamePeeellarV: return XNiFishType::PreNamePelllarV;
    case FishTShuProperty::PreNameMoooorvant: return XNiFishType::PreNameMooorvant;
    case FishTShuProperty::PreNameTeeessaaly: return XNiFishType::PreNameTessaaly;
    case FishTShuProperty::PreNameGraaavo: return XNiFishType::PreNameGraaavo;
    case FishTShuProperty::PreNameHoollin: return XNiFishType::PreNameHollinn;
    default: break;
  }
  const std::vector<XNiFishType>& list = FPositionFishTypesOf(property);
  // A property outside the offers (never drawn) gets the little fish.
  return list.empty() ? XNiFishType::LitterZJFish : Draw(list);
}

int XNiFishEmporiumData::GetFPositionPriceByTShuType(FishTShuProperty property) {
  switch (property) {
    case FishTShuProperty::Musical:
    case FishTShuProperty::Speedy:
    case FishTShuProperty::MeatLike: return 30000;
    case FishTShuProperty::SwimBackward:
    case FishTShuProperty::ExoticFood: return 25000;
    // The five pre-named properties land here, as does None.
    default: return 50000;
  }
}

ZJFishColorType XNiFishEmporiumData::GetFPositionFishColorType(XNiFishType type) {
  switch (type) {
    case XNiFishType::PreNamePelllarV: return ZJFishColorType::XiaoSRYColorPellarCaihong;
    case XNiFishType::PreNameTessaaly: return ZJFishColorType::BigSRYColorTessaalyy;
    case XNiFishType::PreNameMooorvant: return ZJFishColorType::XiaoSRYColorMorvant;
    case XNiFishType::PreNameGraaavo: return ZJFishColorType::ZJColorGravvvvo;
    case XNiFishType::PreNameHollinn: return ZJFishColorType::ZJColorHollllin;
    // Only the pre-named kinds carry a fixed colour; a BigHead drawn for MeatLike gets None.
    default: return ZJFishColorType::None;
  }
}

void XNiFishEmporiumData::InitTheXNiLevelSettingData() {
  const XNiLevelSettingData settings = DataManager::ObtainXNiLevelSettingData();
  // The settings say what is shown and the shop record what is hidden, so each flag is inverted.
  isPPQHidden = !settings.enableDisplayPPQ;
  isAlienCSMHidden = !settings.enableDisplayAlienCSM;
}

void XNiFishEmporiumData::Init(bool isFirstTime) {
  // The day is read once, so dateString and day cannot fall on either side of midnight.
  const platform::CalendarDay today = platform::LocalDate::today();
  dateString = platform::LocalDate::format(today);
  day = today.day;
  isAPositionSold = false;
  isBPositionSold = false;
  InitTheXNiLevelSettingData();

  isCPositionSold = false;
  cPositionFishClrType = GetZJFishARandomColorType();
  cPositionPrice = GetCPositionPriceByColor(cPositionFishClrType);

  isDPositionSold = false;
  dPositionFishClrType = GetXiaoSRYARandomColorType();
  dPositionPrice = GetDPositionPriceByColor(dPositionFishClrType);

  isEPositionSold = false;
  ePositionFishType = GetRandomEPositionFishType();
  ePositionPrice = GetEPositionPriceByFishType(ePositionFishType);

  isFPositionSold = false;
  // The property decides both kind and price, and the kind then decides the colour, so these four
  // lines depend on their order.
  fPositionTShuProperty = GetRandomTShuProperty();
  fPositionFishType = GetFPositionFishType(fPositionTShuProperty);
  fPositionPrice = GetFPositionPriceByTShuType(fPositionTShuProperty);
  fPositionClrType = GetFPositionFishColorType(fPositionFishType);

  if (isFirstTime) {
    updatePosWPType = UpdatePositionWPType::PPQ;
  } else {
    // The step never goes back; a number beyond the last step from a damaged record is the last.
    const int step = static_cast<int>(updatePosWPType);
    // A negative step is raised to the first one, so -1 becomes PPQ.
    if (step < 0) updatePosWPType = UpdatePositionWPType::PPQ;
    if (step > static_cast<int>(UpdatePositionWPType::RandomFish)) updatePosWPType = UpdatePositionWPType::RandomFish;
  }
  if (updatePosWPType == UpdatePositionWPType::RandomFish) {
    isUpdatePositionRandomFishSold = false;
    updatePosRandomFishInfoString = InitRandomFishForUpdatePosition();
    // Returning here keeps the fish's own price, which InitRandomFishForUpdatePosition has just
    // put in updatePositionPrice; the flat price below would overwrite it.
    return;
  }
  updatePositionPrice = kUpgradePrice;
  // Before the last step no fish is on offer, so text left from an earlier one is cleared.
  updatePosRandomFishInfoString = "";
}

std::string XNiFishEmporiumData::InitRandomFishForUpdatePosition() {
  RandomFishInfo info;
  // Draws 0 to 5, one number per source, so the cast relies on A to F being numbered in that
  // order. Each source follows the rules of the shop slot with its letter.
  info.fromType = static_cast<RandomFishComeFromType>(platform::Random::range(0, 6));
  switch (info.fromType) {
    case RandomFishComeFromType::A:
      // Sources A and B set no colour, so fishClrType stays None.
      info.fishType = XNiFishType::LitterZJFish;
      info.price = 25;
      break;
    case RandomFishComeFromType::B:
      info.fishType = XNiFishType::XiaoSRY;
      info.price = 100;
      break;
    case RandomFishComeFromType::C:
      info.fishType = XNiFishType::LitterZJFish;
      info.fishClrType = GetZJFishARandomColorType();
      // The price follows the colour just drawn: 2500 for ZJColorCaihong, 500 for another.
      info.price = GetCPositionPriceByColor(info.fishClrType);
      break;
    case RandomFishComeFromType::D:
      info.fishType = XNiFishType::XiaoSRY;
      info.fishClrType = GetXiaoSRYARandomColorType();
      info.price = GetDPositionPriceByColor(info.fishClrType);
      break;
    case RandomFishComeFromType::E:
      info.fishType = GetRandomEPositionFishType();
      info.price = GetEPositionPriceByFishType(info.fishType);
      break;
    case RandomFishComeFromType::F:
      info.tshuProperty = GetRandomTShuProperty();
      info.fishType = GetFPositionFishType(info.tshuProperty);
      info.fishClrType = GetFPositionFishColorType(info.fishType);
      info.price = GetFPositionPriceByTShuType(info.tshuProperty);
      break;
  }
  // The price is kept twice, in the slot and inside the fish's text, and both must agree.
  updatePositionPrice = info.price;
  return platform::write_record(info);
}

RandomFishInfo XNiFishEmporiumData::ObtainUpdatePositionRandomFishInfo() const {
  RandomFishInfo info;
  // The text is empty before the last step. After a failed read the default is assigned again, so
  // nothing half-read gets out; its price is 0.
  if (!platform::read_record(updatePosRandomFishInfoString, info)) info = RandomFishInfo{};
  return info;
}
