#pragma once
// One fish of the fish list with the hide and sell choices inside its purchase record.
#include <string>

struct XNiFishConfigItemInfo {
  std::string fishDataString;
  std::string fishUniqueIDString;
  int fishType = 11;  // no swimming player fish

  template <class V>
  void fields(V& v) {
    v("fishDataString", fishDataString);
    v("fishUniqueIDString", fishUniqueIDString);
    v("fishType", fishType);
  }
};
