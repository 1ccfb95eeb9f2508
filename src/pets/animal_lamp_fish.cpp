/*
 * Wanders in the dark while no alien lives, and outside boss levels flees with its light on while
 * one does. Each lit frame asks for a flight target: straight away from firstAlien in open water,
 * or along an edge to a neighbouring corner when the fish is cornered. A hop between corners keeps
 * its target through isMoveToCornerFromOneToAnother until the fish arrives or the light goes out.
 */
#include "pets/animal_lamp_fish.hpp"

#include <algorithm>
#include <cmath>

#include "foundation/global.hpp"
#include "pets/animal_lamp_fish_data_object.hpp"
#include "pets/pet_host.hpp"
#include "platform/animation/animator.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/alb_segment.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/aliens/jl_alien.hpp"

namespace {
constexpr float kPi = 3.14159265358979f;
}

// The tests run in order and share borders, so a point on two of them gets the lower number: x = 0
// in the upper half is 1, not 2.
int AnimalLampFish::Quadrant(platform::Vec2 p, const platform::Rect& a) {
  const float xMin = a.x, xMax = a.x + a.width, yMin = a.y, yMax = a.y + a.height;
  const float mid = (yMin + yMax) / 2;
  if (xMin < p.x && p.x <= 0 && mid <= p.y && p.y <= yMax) return 1;
  if (0 <= p.x && p.x <= xMax && mid <= p.y && p.y <= yMax) return 2;
  if (xMin <= p.x && p.x <= 0 && yMin <= p.y && p.y <= mid) return 3;
  if (0 <= p.x && p.x <= xMax && yMin <= p.y && p.y <= mid) return 4;
  return 0;
}

// The numbering differs from Quadrant: the bottom-left corner is 2 but lies in quadrant 3, and the
// top-right one is 3 but lies in quadrant 2. For an area from -3 to 3 by -2 to 2 and c = 0.35, the
// point (-2.8, 1.9) is in corner 1.
int AnimalLampFish::Corner(platform::Vec2 p, const platform::Rect& a, float c) {
  const float xMin = a.x, xMax = a.x + a.width, yMin = a.y, yMax = a.y + a.height;
  if (p.x <= xMin + c && p.y >= yMax - c) return 1;
  if (p.x >= xMax - c && p.y >= yMax - c) return 3;
  if (p.x <= xMin + c && p.y <= yMin + c) return 2;
  if (p.x >= xMax - c && p.y <= yMin + c) return 4;
  return 0;
}

void AnimalLampFish::on_created() {
  JLAnimal::on_created();
  AddTurnEndHandler("ZSAnimationDidFinish", 0.08f, "isYouYong", "isZhuanSheng");
}

void AnimalLampFish::on_start() {
  JLAnimal::on_start();
  speed = 0.3f;
  PlaceByPattern();
  isLighting = IsAlienAlive();
  SetPose({"isYouYong"}, {"isZhuanSheng"});
  if (animator) animator->set_bool("isLighting", isLighting);
}

void AnimalLampFish::on_update() {
  if (Global::isGamePaused) return;
  const bool lit = IsAlienAlive() && !IsBossLevel();
  isLighting = lit;
  if (lit) {
    isReachTargetPos = true;
    targetPosition = GetLampFishTargetPosFleeFromAlien();
  } else {
    // Dropping the hop here makes the next alarm work out a fresh target.
    isMoveToCornerFromOneToAnother = false;
    InitMoveRandomTargetPosition();
  }
  if (!isTurning && animator) animator->set_bool("isLighting", lit);
  // A hop ends within offset of its corner, which is also close enough for Corner to recognise it,
  // so the next frame can plan from there.
  const float reach = isMoveToCornerFromOneToAnother ? offset : 0.08f;
  if (DistanceToTarget() > reach) {
    if (StartTurnIfBehind("isYouYong", "isZhuanSheng") && animator) animator->set_bool("isLighting", lit);
    // When lit this is 4.5 * 0.3 = 1.35.
    MoveEasing(lit ? kFleeFactor * speed : speed);
    const platform::Rect& a = availableSwimArea;
    const platform::Vec2 p = Position2();
    // A flight target may lie outside the swim area, so the position is held inside after each
    // move.
    SetPosition2({std::clamp(p.x, a.x, a.x + a.width), std::clamp(p.y, a.y, a.y + a.height)});
  } else {
    isReachTargetPos = true;
    if (lit) isMoveToCornerFromOneToAnother = false;
  }
}

void AnimalLampFish::GetAlien() {
  firstAlien = nullptr;
  secondAlien = nullptr;
  PetHost* host = GM();
  if (!host) return;
  platform::GameObject* lb = host->ObtainAlienLongBone();
  AlienLongBone* chain = lb ? lb->get_component<AlienLongBone>() : nullptr;
  if (chain && !chain->isAlienLongBonesAllDead)
    if (JLAlien* head = chain->ObtainPowerHead()) firstAlien = &head->game_object();
  const auto& list = host->ObtainAlienList();
  if (!firstAlien)
    for (auto& ref : list)
      if (JLAlien* a = ref ? ref->get_component<JLAlien>() : nullptr; a && !a->isDead) {
        firstAlien = ref.get();
        break;
      }
  // Searching from the back and skipping firstAlien leaves secondAlien empty when the only living
  // alien is already the first.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    JLAlien* a = *it ? (*it)->get_component<JLAlien>() : nullptr;
    if (a && !a->isDead && it->get() != firstAlien.get()) {
      secondAlien = it->get();
      break;
    }
  }
}

// Looks only at the two aliens stored by GetAlien, which therefore has to run first.
bool AnimalLampFish::IsHasAlienAtQuadrant(int quadrant) const {
  for (const auto* ref : {&firstAlien, &secondAlien})
    if (platform::GameObject* go = ref->get())
      if (Quadrant(platform::Vec2(go->transform().position()), availableSwimArea) == quadrant) return true;
  return false;
}

platform::Vec2 AnimalLampFish::GetLampFishTargetPosFleeFromAlien() {
  if (isMoveToCornerFromOneToAnother) return targetPosition;
  GetAlien();
  platform::GameObject* first = firstAlien.get();
  if (!first || !GM()) return targetPosition;
  const platform::Rect& a = availableSwimArea;
  const float xMin = a.x, xMax = a.x + a.width, yMin = a.y, yMax = a.y + a.height;
  const JLAlien* alien = first->get_component<JLAlien>();
  // This returns without setting the hop flag, so the choice between the two top corners is made
  // anew each frame.
  if (GM()->GetCurrentAlienCount() == 1 && alien && alien->IsWalkingAlien())
    return IsHasAlienAtQuadrant(3) ? platform::Vec2{xMin, yMax} : platform::Vec2{xMax, yMax};
  const platform::Vec2 me = Position2();
  const platform::Vec2 them(first->transform().position());
  const float radians = std::atan2(me.y - them.y, me.x - them.x);
  const int corner = Corner(me, a, offset);
  // A fish at (3, 4) fleeing from (0, 0) has the direction (0.6, 0.8) and gets the target (6, 8).
  if (corner == 0) return me + platform::Vec2{std::cos(radians), std::sin(radians)} * kFleeDistance;
  const float angle = radians * 180 / kPi;
  platform::Vec2 to;
  bool hop = false;
  // A blocked corner leaves hop false; the other neighbour is not tried, and the current target
  // stays.
  auto go = [&](platform::Vec2 corner_, int blockedBy) {
    if (IsHasAlienAtQuadrant(blockedBy)) return;
    to = corner_;
    hop = true;
  };
  switch (corner) {
    case 1:
      if (!IsHasAlienAtQuadrant(1)) break;
      // The angle points from the alien to the fish. Above 135 the alien is more beside the fish
      // than below it, so the fish goes down the left edge, otherwise along the top. With the fish
      // at (-3, 2) and the alien at (-1, 1) the angle is about 153, so it heads for the
      // bottom-left corner if quadrant 3 is free. The other corners follow the same idea.
      if (angle > 135) go({xMin, yMin}, 3);
      else go({xMax, yMax}, 2);
      break;
    case 2:
      if (!IsHasAlienAtQuadrant(3)) break;
      if (angle < -135) go({xMin, yMax}, 1);
      else go({xMax, yMin}, 4);
      break;
    case 3:
      if (!IsHasAlienAtQuadrant(2)) break;
      if (angle > 45) go({xMin, yMax}, 1);
      else go({xMax, yMin}, 4);
      break;
    case 4:
      if (!IsHasAlienAtQuadrant(4)) break;
      if (angle < -45) go({xMin, yMin}, 3);
      else go({xMax, yMax}, 2);
      break;
    default: break;
  }
  if (!hop) return targetPosition;
  isMoveToCornerFromOneToAnother = true;
  return to;
}

std::string AnimalLampFish::GetSaveData() const {
  AnimalLampFishDataObject data;
  data.pos = Position2();
  data.thedirection = theDirection;
  return platform::write_record(data);
}

void AnimalLampFish::InitFromSavedData(const std::string& text) {
  AnimalLampFishDataObject data;
  if (text.empty() || !platform::read_record(text, data)) return;
  isInitDataFromSaved = true;
  SetPosition2(data.pos);
  theDirection = SafeDirection(data.thedirection);
}
