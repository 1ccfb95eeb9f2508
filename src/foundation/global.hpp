#pragma once
// State and constants every scene shares, and a few small helpers.
#include <string>
#include <string_view>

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
  static std::string GetShortRandomString();
  static platform::GameObject* FindInActiveObjectByName(std::string_view name);
  static int GetHasFuHuaAnimalCount();
  static void AddAnimalToHasFuHuaAnimalList(AnimailType type);
  // Catalogue name of the material that tints a fish of that colour.
  static const char* GetColorMatericalNameByType(ZJFishColorType type);
  // The material itself from the catalogue, looked up anew each call; none if it is missing.
  static const Material* GetColorMatericalByType(ZJFishColorType type);
};
