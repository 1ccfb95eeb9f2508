#pragma once
// Where the menu asks the ad wrapper for its bottom banner and hides it again. The ad wrapper is
// not part of the game yet, so both calls only count.
class AdBannerStandIn {
 public:
  static inline int loadRequests = 0;
  static inline int hideRequests = 0;
  static void LoadBannerAtBottom() { ++loadRequests; }
  // The scenes between levels place theirs at a screen point (x from the left, y from the top).
  static void LoadBannerAt(float /*x*/, float /*y*/) { ++loadRequests; }
  static void LoadBannerAtTop() { ++loadRequests; }
  static void HideBanner() { ++hideRequests; }
};
