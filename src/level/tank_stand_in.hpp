#pragma once
// What the level controller reads and calls on the tank objects whose own classes are not made
// yet: coins and drops, shells and their manager, blood, weapon hits, the floor fish's
// drop-in, the special aquarium fish. A template of such a kind carries
// this component in place of its class; the fields carry the names the classes will have, so
// each use in the controller becomes a read of the real class when that class lands.
#include <string>
#include <vector>

#include "platform/core/component.hpp"
#include "platform/core/object.hpp"

namespace platform {
class GameObject;
}

class TankStandIn : public platform::Component {
 public:
  // The kind by the list the object is in: JingBiType, hit type, XNiFishType.
  int kind = 0;
  bool isCollected = false;  // drops and shells
  bool isCanCollected = true;
  int sortingLayer = 0;  // a drop's sorting order
  bool isInXNiLevel = false;
  bool isLockedByGuideBomb = false;
  bool isNeedDrop = false;  // the floor fish's drop-in from the top
  std::string dataString;  // the kind's own saved record, handed over on creation
  std::string uniqueID;
  // A shell manager's shells.
  std::vector<platform::Ref<platform::GameObject>> bkeList;
  // Times the object was taken again from its pool (ReUse, Reuse, Show, Hit).
  int reuseCount = 0;

  // Back into the tank from its pool.
  void ReUse();

  static TankStandIn* Of(const platform::GameObject* go);
  void describe(platform::DumpFields& out) const override;
};
