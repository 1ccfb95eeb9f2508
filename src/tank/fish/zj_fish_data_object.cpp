/*
 * Writes a fish record as text and edits the aquarium record that is nested inside it as a string.
 */
#include "tank/fish/zj_fish_data_object.hpp"

#include "foundation/records/xni_purchased_fish_data.hpp"
#include "platform/storage/record.hpp"

std::string ZJFishDataObject::ObtainSaveDataString() const { return platform::write_record(*this); }

void ZJFishDataObject::SetXniFishHidden(bool hidden) {
  XNiPurchasedFishData data;
  if (!platform::read_record(xnifishDataString, data)) return;
  data.isHidden = hidden;
  // Save text obtained before this call keeps the earlier flag.
  xnifishDataString = platform::write_record(data);
}
