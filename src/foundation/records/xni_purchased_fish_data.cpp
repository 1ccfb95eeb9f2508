#include "foundation/records/xni_purchased_fish_data.hpp"

#include "platform/core/random.hpp"

XNiPurchasedFishData XNiPurchasedFishData::Create() {
  XNiPurchasedFishData d;
  d.xniFishGrowBiggerBaseNeedShiWuCnt = platform::Random::range(7, 10);
  return d;
}
