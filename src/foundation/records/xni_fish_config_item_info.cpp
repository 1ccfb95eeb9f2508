/*
 * Unpacks the purchase record nested as text in a list entry, and writes the entry itself as text.
 */
#include "foundation/records/xni_fish_config_item_info.hpp"

#include "platform/storage/record.hpp"

XNiPurchasedFishData XNiFishConfigItemInfo::ObtainFishData() const {
  XNiPurchasedFishData data;
  if (!XNiPurchasedFishData::Read(fishDataString, data)) data = XNiPurchasedFishData{};
  return data;
}

std::string XNiFishConfigItemInfo::GetSaveDataString() const { return platform::write_record(*this); }
