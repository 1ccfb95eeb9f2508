#pragma once
// A shell, the lasting currency: it fades in, falls slowly to its floor line, lies there a
// little and fades out. Collected, it flies to the shell counter when the screen has one.
// Inactive shells stay in their manager's list and are taken again for the same kind.
#include <string>

#include "foundation/base_class.hpp"
#include "foundation/sound_type.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/pickups/bke_type.hpp"

namespace platform {
class Animator;
class BoxCollider2D;
class CircleCollider2D;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace platform

class GameManager;

class BKe : public BaseClass {
 public:
  static constexpr float kFloorLinePixels = 60;
  static constexpr float kArriveDistance = 0.1f;
  static constexpr float kFadeInSeconds = 0.35f;
  static constexpr float kLieSeconds = 2.5f;
  static constexpr float kSlowLieSeconds = 6;
  static constexpr float kLieSecondsWithoutController = 0.1f;
  static constexpr float kLieFadeSeconds = 0.3f;
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kFlightFadeSeconds = 0.15f;
  static constexpr int kFlightSortingOrder = 23392;

  BKeType type = BKeType::Gray;
  platform::Vec2 endPos{};
  platform::Ref<platform::Animator> animator;
  platform::Ref<GameManager> gameManager;
  bool isCollected = false;
  platform::Ref<platform::Text> theBKeTotalValue;
  platform::Ref<platform::GameObject> bkeMoveEndPosition;  // its transform is the flight target
  platform::Ref<platform::CircleCollider2D> circleCollider2D;
  bool isReadyToFalldown = true;

  void Init();
  void Reuse(platform::Vec2 pos);
  void FadeOut(float duration);
  void SetCollected();
  void PlayCollectedSound() const;
  int GetBKeHowMuchWorthByType() const { return WorthOf(type); }
  static int WorthOf(BKeType type);
  static float GetDropDownSpeed(BKeType type);
  // None for the kinds that make no sound.
  static bool CollectedSoundOf(BKeType type, SoundType& out);
  void MoveToTotalBKeValuePosAnimatedAndRefreshItValue();
  std::string GetSaveData() const;

  platform::SpriteRenderer* Sprite() const;
  bool IsFlying() const { return flying_; }
  bool IsLying() const { return arrived_; }
  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void FadeIn();
  void Arrive(bool slowed);
  platform::BoxCollider2D* Box() const;
  void SetCollidersEnabled(bool on);
  void StopTweens();

  bool arrived_ = false;  // this fall has ended; Init starts a new one
  bool flying_ = false;
  int life_ = 0;          // which life a tween or timer belongs to; Init and collection start a new one
  TimerId lieTimer_ = 0;
};
