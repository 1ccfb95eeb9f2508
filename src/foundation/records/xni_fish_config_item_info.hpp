#pragma once
// One fish of the fish list with the hide and sell choices inside its purchase record.
#include <string>

#include "foundation/records/xni_purchased_fish_data.hpp"

struct XNiFishConfigItemInfo {
  std::string fishDataString;
  std::string fishUniqueIDString;
  int fishType = 11;  // no swimming player fish

  // The fish's purchase record; a fresh one when the text does not read.
  XNiPurchasedFishData ObtainFishData() const;
  void KeepFishDataString(const XNiPurchasedFishData& data) { fishDataString = data.GetSavedDataString(); }
  std::string GetSaveDataString() const;

  template <class V>
  void fields(V& v) {
    v("fishDataString", fishDataString);
    v("fishUniqueIDString", fishUniqueIDString);
    v("fishType", fishType);
  }
};
