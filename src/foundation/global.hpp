#pragma once
// State and constants every scene shares, and a few small helpers.
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"

namespace platform {
class GameObject;
}
struct Material;

class Global {
 public:
  static constexpr int GameLayerMiddleOrdel = 50;
  static inline int MaxShiWuCount = 9;
  static inline platform::Vec2 NO_POSITION{-1000, -1000};
  static inline const std::string GLYPHS = "abcdefghijklmnopqrstuvwxyzQWERTYUIOPASDFGHJKLZXCVBNM0123456789";
  static inline int ADRewardBKeCount = 500;
  static constexpr int DefaultMoney = 200;
  static constexpr int DefaultBKe = 500;
  static constexpr int AdmobBannerTopXOffset = 120;
  static inline const std::string HasFuHuaAnimalsListKey = "HasFuHuaAnimalsList";
  static inline const std::string kPickedAnimalsKey = "PickedAnimals";
  static inline const std::string kEnterAnimalXuanZeSceneGameModeKey = "EnterAnimalXuanZeSceneGameMode";
  static inline const std::string BKeAwardResultSceneDataKey = "BKeAwardResultSceneData";
  static inline int ALIEN_LONGBONE_TOTAL_HEALTH = 80;
  static inline const std::string kBeKeKey = "TotalBKe";
  // Set while the pause panel is open or a time-mode level has ended: moving objects skip their
  // per-frame work.
  static inline bool isGamePaused = false;
  static inline const std::string kEnterStorySceneNeedUnlockRandomIndex = "EnterStorySceneNeedUnlockRandomIndex";
  static inline WQLevel XniModeWQLevel = WQLevel::l4;

  // "mm:ss", or "hh:mm:ss" once there are hours; hours are not wrapped at a day and a negative
  // count shows as 00:00.
  static std::string FormatTime(int seconds);
  // Stored texts are kept backwards; this turns one round for display.
  static std::string HandleString(std::string_view stored);
  // The characters (UTF-8 code points, not bytes) in reverse order. Broken UTF-8 bytes are each
  // kept as a character of their own, so nothing is lost.
  static std::string Reverse(std::string_view text);
  static std::string GetRandomString();
  // a + b held at the ends of int instead of overflowing: money, shells and counters.
  static constexpr int SaturatingAdd(int a, long long b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
  }
  static std::string GetShortRandomString();
  // Five random characters that are none of taken: redrawn while they are, then stepped through
  // the alphabet, so the answer is new whatever the random source's seed.
  static std::string GetShortRandomStringNotIn(const std::vector<std::string>& taken);
  static platform::GameObject* FindInActiveObjectByName(std::string_view name);
  // The numbers of a stored "*" list ("3*7*12"); entries that are empty or not a number are
  // skipped, so "03" and "3" are the same.
  static std::vector<int> StarListNumbers(std::string_view list);
  static int GetHasFuHuaAnimalCount();
  static void AddAnimalToHasFuHuaAnimalList(AnimailType type);
  // Catalogue name of the material that tints a fish of that colour.
  static const char* GetColorMatericalNameByType(ZJFishColorType type);
  // The material itself from the catalogue, looked up anew each call; none if it is missing.
  static const Material* GetColorMatericalByType(ZJFishColorType type);
};
