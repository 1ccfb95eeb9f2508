#pragma once
// The guided missile of the missile car: steered each fixed step toward its target, it kills the
// target on a warhead contact, explodes on the floor and is killed by a tap.
#include <string>

#include "platform/core/math.hpp"
#include "tank/projectiles/jl_bomb.hpp"

namespace platform {
class CapsuleCollider2D;
class Rigidbody2D;
}  // namespace platform

class AssetManager;

class GuidedBomb : public JLBomb {
 public:
  platform::Ref<platform::Rigidbody2D> rb;
  float rotateSpeed = 350;  // degrees per second at full deflection
  float speed = 1.2f;
  platform::Vec2 direction{};
  const AssetManager* assetManager = nullptr;
  platform::Ref<platform::SpriteRenderer> sr;
  platform::Ref<platform::CapsuleCollider2D> explosedCollider;  // the warhead

  BombType GetBombType() const override { return BombType::GuideBomb; }

  // The player tapped the missile.
  void DestroyByTouch();
  void SetInvalid();
  // The record's JSON (the boss level saves the target pet's kind, else the fish's identifier).
  std::string GetSaveData() const;
  // "" or an unreadable text leaves the missile as it is.
  void InitFromSavedData(const std::string& data);

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_fixed_update() override;
  void on_trigger_enter(platform::Collider2D& other) override;
  void on_trigger_stay(platform::Collider2D& other) override;

 private:
  void CheckContact(platform::Collider2D& other);
};
