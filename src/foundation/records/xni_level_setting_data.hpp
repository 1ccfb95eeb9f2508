/*
 * Starts with all four switches on, so a fresh record shows and drops everything until one is
 * turned off.
 */
#pragma once
// The virtual tank's four switches.
struct XNiLevelSettingData {
  bool enableDisplayName = true;
  bool enableDisplayPPQ = true;
  bool enableDisplayAlienCSM = true;
  bool enableDropBKe = true;

  template <class V>
  void fields(V& v) {
    v("enableDisplayName", enableDisplayName);
    v("enableDisplayPPQ", enableDisplayPPQ);
    v("enableDisplayAlienCSM", enableDisplayAlienCSM);
    v("enableDropBKe", enableDropBKe);
  }
};
