#pragma once
// The base behaviour of most scene objects: its own swim-area rectangle, delays followed by a
// callback, a flip that does not mirror the children, the push by the boxing pet's fist, the lock
// marker of guided bombs, and the scene name of an adventure level.
#include <functional>
#include <optional>
#include <string>

#include "foundation/game_types.hpp"
#include "platform/core/behaviour.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "platform/animation/tween.hpp"

namespace platform {
class Button;
class GameObject;
class Image;
class RichText;
class SpriteRenderer;
class Text;
}

class BaseClass : public platform::Behaviour {
 public:
  platform::Rect availableSwimArea{};
  bool isPushingByQuanTou = false;
  bool isLockedByGuideBomb = false;
  platform::Ref<platform::GameObject> lockMarkerObject;
  bool isNetworkConnected = true;

  void InitAvailableSwimArea();

  // Game time: stands still while the time scale is 0. Both kinds end silently with the object.
  TimerId Delay(float seconds, std::function<void()> callback);
  // Real time, checked once a frame; 0 or less calls back at once.
  TimerId WaitForRealTime(float seconds, std::function<void()> callback);

  virtual void Flip(bool isFlip);

  // What the push needs to know of the fist that touched this object. The pets' side fills it
  // from the collider (its tag, its shape, the boxing pet owning it).
  struct QuanTouContact {
    std::string tag;
    bool isBoxCollider = false;
    bool isFire = false;          // the pet is firing its fist
    float fistMarkX = 0;          // world x of the fist at full reach
    Direction theDirection = Direction::Right;
  };
  // Reads a contact from a collider; none when the collider belongs to no boxing pet. Installed
  // by the pets once they exist; until then no collider pushes.
  static inline std::function<std::optional<QuanTouContact>(platform::Collider2D&)> quanTouContactOf;
  static constexpr float kPushSpeed = 4.6f;  // world units per second

  bool PushByAnimalQEiQuanTouCollider(platform::Collider2D& collider);
  bool PushByQuanTou(const QuanTouContact& contact);

  void CreateLockMarkerObject();
  void DisplayLockOfGuidedBomb();
  void DismissLockOfGuidedBomb();

  static std::string GetSceneNameBy(LevelType type);

  static void SetColorTransparent(platform::Image& image, bool transparent);
  static void SetColorTransparent(platform::Button& button);
  static void SetColorTransparent(platform::SpriteRenderer& renderer, bool transparent);
  static void SetColorTransparent(platform::RichText& label);
  static void SetColorTransparent(platform::Text& label, bool transparent);

  // Whether the ad service has a rewarded video ready; the ad wrapper installs it.
  static inline std::function<bool()> isRewardedVideoLoaded;
  static void SetADTransitionSceneData(const std::string& nextSceneName);

 protected:
  // The start-up hook: the audio service once, then the rectangle. Subclasses that want it call
  // BaseClass::on_start() from their own.
  void on_start() override;

 private:
  platform::Vec2 own_sprite_size() const;
  platform::Tween push_tween_;
};
