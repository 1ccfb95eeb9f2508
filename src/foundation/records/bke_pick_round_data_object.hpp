/*
 * Pairs the round's four values with their names in fields, so a visitor can walk them in a fixed
 * order.
 */
#pragma once
// A shell bonus round in progress.
#include <string>

struct BKePickRoundDataObject {
  int droptimeleft = 0;
  int earnedBKeThisTime = 0;
  std::string allBKeDataString;
  bool istimecountFinish = false;

  template <class V>
  void fields(V& v) {
    v("droptimeleft", droptimeleft);
    v("earnedBKeThisTime", earnedBKeThisTime);
    v("allBKeDataString", allBKeDataString);
    v("istimecountFinish", istimecountFinish);
  }
};
