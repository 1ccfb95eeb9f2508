#pragma once
// Challenge-mode best times in seconds; a negative time means none yet.
struct TZhanMDLevelBestTime {
  int LV1BestTime = -100;
  int LV2BestTime = -100;
  int LV3BestTime = -100;
  int LV4BestTime = -100;

  template <class V>
  void fields(V& v) {
    v("LV1BestTime", LV1BestTime);
    v("LV2BestTime", LV2BestTime);
    v("LV3BestTime", LV3BestTime);
    v("LV4BestTime", LV4BestTime);
  }
};
