#pragma once
// The long-bone alien as a whole: a round head, a row of bones and a sharp head sharing one
// health. This controller picks where the leading head goes and makes every following segment
// trail its predecessor; the segments (ALBSegment) animate themselves, take taps and pass every
// hit on here. At half health the round head breaks off and the sharp head leads; at 0 every
// segment breaks off and falls.
#include <string>
#include <vector>

#include "foundation/base_class.hpp"
#include "foundation/game_types.hpp"
#include "platform/core/math.hpp"
#include "platform/core/object.hpp"
#include "tank/aliens/alien_host.hpp"
#include "tank/aliens/alien_long_bone_data_object.hpp"
#include "tank/aliens/long_bone_types.hpp"

namespace platform {
class Component;
class GameObject;
}  // namespace platform

class ALBSegment;

class AlienLongBone : public BaseClass {
 public:
  platform::Ref<platform::GameObject> roundHead;  // set in the template
  platform::Ref<platform::GameObject> sharpHead;
  std::vector<platform::Ref<platform::GameObject>> boneList;  // chain order from the round head
  bool isReady = false;  // the chain moves; off during the entry and the head switch
  bool isInitFromSavedData = false;
  platform::Ref<platform::GameObject> chuanYueDoor;
  bool isReachTargetPos = true;
  platform::Vec2 targetPos{};
  PowerSourceType powerType = PowerSourceType::RoundHead;
  float speed = 1.5f;
  float segDistance = 0.13f;
  std::vector<platform::Ref<platform::GameObject>> allList;  // leading head first
  platform::Ref<platform::Component> gameManager;  // the AlienHost on "GameManager"
  bool isAlienLongBonesAllDead = false;
  int alienALBHealthValue = 0;
  AlienLongBoneDataObject savedData;
  bool isCanHitByAnimal = true;  // off for 0.5 s after each pet or ball hit

  // The leading head's alien (the sharp head once it leads), and its position.
  ALBSegment* ObtainPowerHead() const;
  platform::Vec2 ObtainPowerHeadPositon() const;

  // "" before the start-up has run and once dead; else the record's JSON.
  std::string GetSaveData() const;
  // Called on a fresh chain before it starts; "" or unreadable text leaves it to enter as new.
  void InitFromSavedData(const std::string& data);

  void ReduceALBAlienHealthValue(int power);
  void ChangeALBColorWhenHit();
  void DelayTheAnimalHit();
  void SetHeadHealthBarValue(int healthValue);
  void ChangePowerSourceToSharpHead();

  AlienHost* host() const;
  ALBSegment* SegmentOf(const platform::Ref<platform::GameObject>& go) const;

  void describe(platform::DumpFields& out) const override;

 protected:
  void on_created() override;
  void on_start() override;
  void on_update() override;

 private:
  void RestoreFromSavedData();
  void EnterThroughPortal();
  void SetDead();

  bool isStarted_ = false;
  AlienHostOf hostOf_;
};
