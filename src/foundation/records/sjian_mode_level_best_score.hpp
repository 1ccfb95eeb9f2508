/*
 * Keeps one score per level, each starting at 0, and names the four to a visitor in fields.
 */
#pragma once
// Time-mode best money per level.
struct SJianModeLevelBestScore {
  int LV1BestScore = 0;
  int LV2BestScore = 0;
  int LV3BestScore = 0;
  int LV4BestScore = 0;

  template <class V>
  void fields(V& v) {
    v("LV1BestScore", LV1BestScore);
    v("LV2BestScore", LV2BestScore);
    v("LV3BestScore", LV3BestScore);
    v("LV4BestScore", LV4BestScore);
  }
};
