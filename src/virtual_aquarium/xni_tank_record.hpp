#pragma once
// The virtual tank's record as the shop and the fish list read it: the aquarium fish of the
// saved lists, in the order the lists keep them.
#include <string>
#include <string_view>
#include <vector>

#include "foundation/records/xni_purchased_fish_data.hpp"
#include "tank/fish/zj_fish_type.hpp"

struct GameManagerDataObject;

namespace xni_tank_record {

// The non-empty parts of a joined list.
std::vector<std::string_view> Split(std::string_view text, char joiner);

// One aquarium fish of the saved tank.
struct Fish {
  enum class List { ZJFish, TwoTongs, FourLegged, TYou };
  List list = List::ZJFish;
  std::string uniqueIDString;
  ZJFishType zjType = ZJFishType::None;  // the swimming player fish's kind; None for the others
  XNiPurchasedFishData data;
  std::string dataString;  // the purchase record's text as saved
};

// The aquarium fish of the tank record (player fish "@", two-tongs "*", four-legged "*",
// special fish "@"), sold ones included; entries that do not read, or whose purchase record
// does not, are left out.
std::vector<Fish> AquariumFishes(const GameManagerDataObject& record);
// The stored tank record of the virtual aquarium; a fresh one when none reads.
GameManagerDataObject ObtainTank();

}  // namespace xni_tank_record
