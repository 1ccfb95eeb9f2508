#include "virtual_aquarium/xni_fish_emporium_scene.hpp"

#include "platform/core/random.hpp"

RequiredShiWuType XNiFishEmporiumScene::GetStandardEatShiWu(XNiFishType type) {
  using T = XNiFishType;
  using R = RequiredShiWuType;
  switch (type) {
    case T::XiaoSRY:
    case T::TwoTongs:
    case T::GuTouYuanFish:
    case T::GuTouJianFish:
    case T::PreNameMooorvant: return R::LitterZJFish;
    case T::DaSRY:
    case T::XiaoBlueAlienFish:
    case T::PreNameTessaaly: return R::XiaoSRY;
    case T::PreNameGraaavo: return R::DaSRY;
    case T::FourLegged: return R::XingXing;
    case T::BigHead: return R::JingGuizi;
    case T::PreNamePelllarV: return R::PiSa;
    case T::WiffleBallYu: {
      const int n = platform::Random::range(0, 3);
      return n == 0 ? R::PiSa : n == 1 ? R::BQL : R::JTui;
    }
    default: return R::NormalFishShiWu;
  }
}

RequiredShiWuType XNiFishEmporiumScene::GetFPositionRequiredShiWuTypeByTShuPorperty(FishTShuProperty property,
                                                                                    XNiFishType type) {
  using R = RequiredShiWuType;
  if (property == FishTShuProperty::ExoticFood) {
    const int n = platform::Random::range(0, 4);
    return n == 0 ? R::BQL : n == 1 ? R::PiSa : R::JTui;
  }
  if (property == FishTShuProperty::MeatLike) {
    if (type == XNiFishType::XiaoSRY) return R::DaSRY;
    return platform::Random::range(0, 2) == 1 ? R::DaSRY : R::XiaoSRY;
  }
  return GetStandardEatShiWu(type);
}
