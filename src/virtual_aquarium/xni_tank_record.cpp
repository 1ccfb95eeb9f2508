/*
 * Turns the joined fish lists of a saved tank into one vector of purchase records. AquariumFishes
 * sends each list through Add, which cuts it with Split and reads a part twice: as a fish record,
 * then for the purchase text inside it.
 */
#include "virtual_aquarium/xni_tank_record.hpp"

#include <type_traits>

#include "foundation/data_manager.hpp"
#include "foundation/records/game_manager_data_object.hpp"
#include "foundation/records/xni_t_you_fish_data_object.hpp"
#include "platform/storage/record.hpp"
#include "tank/fish/four_legged_fish_data_object.hpp"
#include "tank/fish/two_tongs_fish_data_object.hpp"
#include "tank/fish/zj_fish_data_object.hpp"

namespace xni_tank_record {

// The parts are views into text, which must outlive them. "a@@b@" gives "a" and "b".
std::vector<std::string_view> Split(std::string_view text, char joiner) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(joiner, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

namespace {

template <class Record>
void Add(std::vector<Fish>& out, std::string_view text, char joiner, Fish::List list, bool needsFlag) {
  for (std::string_view part : Split(text, joiner)) {
    Record r;
    if (!platform::read_record(part, r)) continue;
    // Three of the lists are filtered by this flag, so that other fish in them stay out; the
    // special fish list is taken whole.
    if (needsFlag && !r.isXNiLevelFish) continue;
    Fish f;
    f.list = list;
    f.uniqueIDString = r.uniqueIDString;
    // Only this record's type is kept as a ZJFishType; the others leave zjType at None.
    if constexpr (std::is_same_v<Record, ZJFishDataObject>) f.zjType = r.type;
    f.dataString = r.xnifishDataString;
    if (!XNiPurchasedFishData::Read(f.dataString, f.data)) continue;
    out.push_back(std::move(f));
  }
}

}  // namespace

std::vector<Fish> AquariumFishes(const GameManagerDataObject& record) {
  std::vector<Fish> out;
  Add<ZJFishDataObject>(out, record.zjFishesDataStr, '@', Fish::List::ZJFish, true);
  Add<TwoTongsFishDataObject>(out, record.twoTongsFishesDataStr, '*', Fish::List::TwoTongs, true);
  Add<FourLeggedFishDataObject>(out, record.fourLeggedFishesDataStr, '*', Fish::List::FourLegged, true);
  Add<XNiTYouFishDataObject>(out, record.xniTYouFishesDataStr, '@', Fish::List::TYou, false);
  return out;
}

GameManagerDataObject ObtainTank() {
  GameManagerDataObject record;
  const std::string text = DataManager::ObtainGameManagerData(GameMode::XNi);
  // Starting over drops whatever a failed read had already filled in.
  if (!text.empty() && !platform::read_record(text, record)) record = GameManagerDataObject{};
  return record;
}

}  // namespace xni_tank_record
