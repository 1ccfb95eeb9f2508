#pragma once
// The boxing penguin: a tap fires its fist, whose hit box slides out in the way it faces and
// pushes the fish and pets it touches aside (some pets react to it); it sleeps 6 s after every
// fifth punch.
#include "pets/jl_animal.hpp"

namespace platform {
class BoxCollider2D;
}

class AnimalQEi : public JLAnimal {
 public:
  static constexpr int kPunchesBeforeSleep = 5;
  static constexpr float kSleepSeconds = 6;
  // A fist clip that cannot be read still travels this long.
  static constexpr float kFallbackFireOutDuration = 0.25f;

  int fireQuanTouTimes = 0;
  bool isFire = false;
  bool isSleep = false;
  platform::Ref<platform::GameObject> quantouOB;
  platform::Ref<platform::GameObject> sleepingMark;
  float quantouFireOutDuration = kFallbackFireOutDuration;
  float QTColliderMaxOffset = 0.83f;
  platform::Ref<platform::BoxCollider2D> qtCollider;
  bool isNeedMoveQTCollider = false;
  // Where the fist's tip is at full reach: what it touches is pushed beyond it.
  platform::Ref<platform::GameObject> qtMaxOffsetTransfrom;

  AnimailType GetAnimalType() const override { return AnimailType::QEi; }
  std::string GetSaveData() const override;
  void InitFromSavedData(const std::string& text) override;
  // Only the sleep mark and the name canvas stay unmirrored; the fist and its hit box turn
  // with the body.
  void Flip(bool isFlip) override;

  // A tap on the penguin.
  void FireQuanTou();
  void FireQuanTouAnimationDidFinished();
  void ZShengAnimationDidFinished();

  // Lets the push of the base behaviour read this penguin's fist from a collider.
  static void InstallFistContact();

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void MoveQuanTouBoxColliderOut();
  void ShowSleepingMark(bool on);
};
