#pragma once
// The crab's record: only its x on its floor line.
struct AnimalDaZhaXieDataObject {
  float posx = 0;

  template <class V>
  void fields(V& v) {
    v("posx", posx);
  }
};
