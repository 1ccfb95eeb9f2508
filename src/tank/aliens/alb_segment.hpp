#pragma once
// One segment of the long-bone alien: a head or a bone. It faces the viewer until its first
// turn, then swims sideways after the target its controller gives it each frame, takes taps and
// passes every hit on to the shared health. Once broken off it is thrown and falls; it bursts
// when it lands on the floor.
#include "tank/aliens/jl_alien.hpp"
#include "tank/aliens/long_bone_types.hpp"

class AlienLongBone;

class ALBSegment : public JLAlien {
 public:
  ALBSegmentType type = ALBSegmentType::Bone;  // set in the template
  float t = 0;  // this frame's step (leading head) or fraction (the others), set by the controller
  ALBDirection direction = ALBDirection::Middle;
  bool isReady = false;
  bool isBackward = false;  // the sharp head while the round head leads
  bool isMiddleDirection = true;
  platform::Ref<AlienLongBone> thisparent;

  AlienType GetAlienType() const override;
  void HitByAnimal(AnimailType animalType) override;
  void HitByQiu() override;
  int GetAlienHealthValue() const override;
  void StartTurnAnimation() override;

  // The round head, or the sharp head once it leads.
  bool IsLeading() const {
    return type == ALBSegmentType::RoundHead || (type == ALBSegmentType::SharpHead && !isBackward);
  }

  // Shows the head's bar when the white dolphin is in the tank.
  void DisplayHealthBar();
  // The fill is value / 40; the bar hides once that is 0 or less.
  void SetALBHeadHealthBarValue(int value);
  // Hands the segment to its body's physics with a random throw.
  void AddRandomForeToBody();

  // Animation events.
  void Middle2RightAnimationDidFinish();
  void Middle2LeftAnimationDidFinish();
  void ALBZhuangShengAnimationDidFinish();
  void ALBCheckDirectAndFlipIfNeed();

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  // True when this frame's tap hit this segment.
  bool CheckDriveAwayOrAttackTheAlien();
  void MoveToTarget();
  void DriveAway();
  void EndMiddleTurn(ALBDirection facing);
  void SetFacing(ALBDirection facing);
  void CheckLanding(platform::Collider2D& other);

  bool landed_ = false;
};
