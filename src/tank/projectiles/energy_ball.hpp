#pragma once
// The stone man's energy ball: it follows its target and kills it on contact; a tap sends it
// flying away from the finger, and on that flight it hurts each alien it passes.
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "tank/projectiles/jl_bomb.hpp"

namespace platform {
class CapsuleCollider2D;
}

class EnergyBall : public JLBomb {
 public:
  static constexpr float kFlightDistance = 15;
  static constexpr float kTouchedSpeedFactor = 2.5f;

  platform::Ref<platform::CapsuleCollider2D> killCollider;
  bool isTouched = false;
  platform::Vec2 targetPos{};
  float speed = 1.85f;
  platform::Vec2 theMoveDirectionAfterTouched{};

  BombType GetBombType() const override { return BombType::EnergyBall; }

  // The player tapped the ball at this world point.
  void SetTouched(platform::Vec2 touchPoint);
  void SetInvalid();
  std::string GetSaveData() const;
  // "" or an unreadable text leaves the ball as it is.
  void InitFromSavedData(const std::string& data);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void CheckContact(platform::Collider2D& other);
  void SetFlightPointFromDirection();

  // The aliens this ball has hurt: each once, however many of its colliders the ball touches.
  std::vector<platform::Ref<platform::GameObject>> hitAliens_;
};
