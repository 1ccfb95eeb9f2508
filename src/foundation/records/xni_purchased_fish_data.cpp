/*
 * Creates purchase records with a randomly drawn growth need, and turns records into text and
 * back.
 */
#include "foundation/records/xni_purchased_fish_data.hpp"

#include "platform/core/random.hpp"
#include "platform/storage/record.hpp"

XNiPurchasedFishData XNiPurchasedFishData::Create() {
  XNiPurchasedFishData d;
  d.xniFishGrowBiggerBaseNeedShiWuCnt = platform::Random::range(7, 10);
  return d;
}

std::string XNiPurchasedFishData::GetSavedDataString() const { return platform::write_record(*this); }

bool XNiPurchasedFishData::Read(std::string_view text, XNiPurchasedFishData& out) {
  // Empty text counts as a failed read and never reaches the parser.
  if (text.empty()) return false;
  return platform::read_record(text, out);
}
