/*
 * Encodes a special fish as its saved string, and changes the nested purchase record by decoding
 * its text, setting the flag and encoding it again.
 */
#include "foundation/records/xni_t_you_fish_data_object.hpp"

#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/storage/record.hpp"

std::string XNiTYouFishDataObject::ObtainSaveDataString() const { return platform::write_record(*this); }

void XNiTYouFishDataObject::SetXniFishHidden(bool hidden) {
  XNiPurchasedFishData data;
  if (!XNiPurchasedFishData::Read(xnifishDataString, data)) return;
  data.isHidden = hidden;
  xnifishDataString = data.GetSavedDataString();
}
