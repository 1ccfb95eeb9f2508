// The level record: the whole tank written as one record per mode, and rebuilt from it when a
// level scene starts. The stored text is outside data: every part is parsed and its numbers
// checked before anything is made from it, and a part that does not read is skipped with a
// log line while the rest of the tank still loads.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "tank/aliens/alien_long_bone.hpp"
#include "tank/projectiles/dao_dan_save_object.hpp"
#include "tank/projectiles/energy_ball_data_object.hpp"
#include "tank/fish/four_legged_fish.hpp"
#include "tank/fish/four_legged_fish_data_object.hpp"
#include "tank/projectiles/energy_ball.hpp"
#include "tank/projectiles/guided_bomb.hpp"
#include "tank/projectiles/qiu.hpp"
#include "tank/projectiles/qiu_data_object.hpp"
#include "tank/fish/two_tongs_fish.hpp"
#include "tank/fish/two_tongs_fish_data_object.hpp"
#include "foundation/records/bke_data_object.hpp"
#include "foundation/records/xni_t_you_fish_data_object.hpp"
#include "tank/pickups/bke_manager.hpp"
#include "virtual_aquarium/xni_t_you_fish.hpp"
#include "level/game_manager.hpp"
#include "level/left_v_menu_bar.hpp"
#include "pets/jl_animal.hpp"
#include "level/total_money.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/log.hpp"
#include "platform/storage/record.hpp"
#include "tank/aliens/jl_alien.hpp"
#include "tank/fish/jl_fish.hpp"
#include "tank/fish/zj_fish.hpp"
#include "tank/pickups/jing_bi.hpp"
#include "tank/pickups/shi_wu.hpp"

using platform::GameObject;
using platform::Vec2;

namespace {

// Seconds between two periodic saves, so a sudden end of the program loses about six seconds of
// play at most while the timer runs.
constexpr float kKeepDataPeriod = 6;

// The most entries a restored list takes, well above what play puts in a tank (coins fade within
// seconds, food is capped by the shop bar); a damaged or doctored record cannot flood the tank.
constexpr std::size_t kMaxFish = 200;
constexpr std::size_t kMaxFood = 100;
constexpr std::size_t kMaxDrops = 200;
constexpr std::size_t kMaxFloorFish = 50;
constexpr std::size_t kMaxAliens = 50;
constexpr std::size_t kMaxProjectiles = 100;
constexpr std::size_t kMaxPets = 50;
constexpr std::size_t kMaxFishListSettings = 1000;
constexpr std::size_t kMaxShells = 100;

// The parts of a joined list; empty parts are left out, and so is everything past the cap (logged
// with the list's name, counted without being split).
std::vector<std::string_view> SplitParts(std::string_view text, char joiner, std::size_t cap = SIZE_MAX,
                                         std::string_view list = {}) {
  // The parts are views into text, so text has to outlive them. Splitting "a@@b" gives a and b.
  // With a cap of 2, "a@b@c" gives a and b, and the log reports one entry skipped. The rest is
  // counted by its joiners, so empty parts in it count too.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(joiner, start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) {
      if (parts.size() == cap) {
        std::string_view rest = text.substr(start);
        const auto more = 1 + std::count(rest.begin(), rest.end(), joiner);
        platform::Log::warn("level record: " + std::string(list) + ": " + std::to_string(more) +
                            " entries past the most a tank takes (" + std::to_string(cap) + ") skipped");
        break;
      }
      parts.push_back(text.substr(start, end - start));
    }
    start = end + 1;
  }
  return parts;
}

// Joins entries with the joiner between two of them; empty entries are left out.
class Joined {
 public:
  explicit Joined(char joiner) : joiner_(joiner) {}
  void add(std::string_view entry) {
    // Whether the text is empty decides about the joiner, so the result neither starts nor ends
    // with one: adding "", "a", "" and "b" gives "a@b". The methods that return an empty record
    // for an object rely on this to leave it out.
    if (entry.empty()) return;
    if (!text_.empty()) text_ += joiner_;
    text_ += entry;
  }
  void add_all(const std::vector<std::string>& entries) {
    for (const std::string& e : entries) add(e);
  }
  // Moves the text out, so it is meant as the last call on the object.
  std::string take() { return std::move(text_); }

 private:
  char joiner_;
  std::string text_;
};

// Shows at most 80 characters of the part, so a long damaged record doesn't fill the log.
void Skipped(std::string_view list, std::string_view why, std::string_view part) {
  constexpr std::size_t kShown = 80;
  std::string line = "level record: ";
  line += list;
  line += " entry skipped (";
  line += why;
  line += "): ";
  line += part.substr(0, kShown);
  if (part.size() > kShown) line += "...";
  platform::Log::warn(line);
}

// Bounds of the numbers a restored record may hold. Counters count once-a-second ticks and meals:
// play stays far below a billion, from there 36 years of ticks cannot overflow them, and meal
// counts saturate. Sorting orders stay in the
// 16-bit range that drawing orders keep to, with room for the +1 and +200 that play adds.
constexpr int kMaxCount = 1'000'000'000;
constexpr int kMinOrder = -32000, kMaxOrder = 32000;

// Clamps one number of a restored entry into its field's range, saying so once per entry.
class EntryCheck {
 public:
  // Keeps views of the list name and the part, not copies, so both have to outlive the check.
  // Changed numbers are gathered here and not logged one by one.
  EntryCheck(std::string_view list, std::string_view part, platform::Rect tank)
      : list_(list), part_(part), tank_(tank) {}
  // The one log line is written when the check goes out of scope. That is why the callers give it
  // a block of its own: the message comes out before the entry is used or refused for another
  // reason.
  ~EntryCheck() {
    if (!changed_.empty()) Skipped(list_, "numbers out of range clamped: " + changed_, part_);
  }
  // With the default range, -5 becomes 0 and 2,000,000,000 becomes 1,000,000,000. Callers whose
  // counters may run below zero pass -kMaxCount as the lower bound.
  void count(int& v, std::string_view name, int lo = 0, int hi = kMaxCount) {
    if (v >= lo && v <= hi) return;
    v = v < lo ? lo : hi;
    note(name);
  }
  void order(int& v, std::string_view name) { count(v, name, kMinOrder, kMaxOrder); }
  void fraction(float& v, std::string_view name) {
    // NaN fails both comparisons, so it doesn't return here and ends as 0 on the next line. A
    // value of 1.5 becomes 1, and -0.2 becomes 0.
    if (v >= 0 && v <= 1) return;
    v = v > 1 ? 1 : 0;  // also NaN
    note(name);
  }
  // A position somewhat off the screen is one play makes (a fish dropping in, an alien coming);
  // one further out is damage, and the object comes back inside the tank's view.
  void position(Vec2& p, std::string_view name) {
    // Half the tank's size is allowed beyond each edge. For a tank from -10 to 10 by -6 to 6,
    // positions from -20 to 20 by -12 to 12 stay as they are. Past that both coordinates are
    // clamped to the tank itself, so (25, 8) becomes (10, 6).
    const float mx = tank_.width / 2, my = tank_.height / 2;
    const bool finite = std::isfinite(p.x) && std::isfinite(p.y);
    if (finite && p.x >= tank_.x_min() - mx && p.x <= tank_.x_max() + mx && p.y >= tank_.y_min() - my &&
        p.y <= tank_.y_max() + my)
      return;
    // Clamping leaves NaN as it is, so a point that is not finite is first replaced as a whole by
    // the centre.
    if (!finite) p = tank_.center();
    p.x = std::clamp(p.x, tank_.x_min(), tank_.x_max());
    p.y = std::clamp(p.y, tank_.y_min(), tank_.y_max());
    note(name);
  }
  // Every point of a list, the list named once.
  void positions(std::vector<Vec2>& points, std::string_view name) {
    // position notes the name for every point it moves. The text from before the loop is put back
    // and the name added once, so twenty bad points don't give twenty names.
    const std::string before = changed_;
    for (Vec2& p : points) position(p, name);
    if (changed_ == before) return;
    changed_ = before;
    note(name);
  }
  // A direction is any finite vector whose length is finite too; a damaged one becomes none,
  // and one too long to measure keeps where it points at a length of one or so.
  void direction(Vec2& v, std::string_view name) {
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
      v = {};
    } else if (!std::isfinite(v.length())) {
      // Dividing by the larger component keeps the ratio of the two: if the length of (3e30, 4e30)
      // overflows, it becomes (0.75, 1), whose length is 1.25. The scale cannot be zero here,
      // since a zero vector has a finite length.
      const float scale = std::max(std::fabs(v.x), std::fabs(v.y));
      v = {v.x / scale, v.y / scale};
    } else {
      return;
    }
    note(name);
  }
  bool changed() const { return !changed_.empty(); }

 private:
  void note(std::string_view name) {
    if (!changed_.empty()) changed_ += ", ";
    changed_ += name;
  }
  std::string_view list_, part_;
  platform::Rect tank_;
  std::string changed_;
};

// What the main camera shows of the tank, in world units.
platform::Rect TankView(const platform::Engine& engine) {
  // Without a main camera a fixed view from -10 to 10 by -6 to 6 stands in, so positions can still
  // be checked. With one, the smaller coordinates and the absolute differences are taken, so the
  // size is not negative whichever way the corners lie.
  platform::Camera* cam = platform::Camera::main();
  if (!cam) return {-10, -6, 20, 12};
  const platform::ScreenState& screen = engine.screen();
  const platform::Vec3 a = cam->screen_to_world_point({0, 0});
  const platform::Vec3 b = cam->screen_to_world_point({float(screen.width), float(screen.height)});
  return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

// One overload per record type, so the templates further down can call Check without knowing which
// record they hold. A new numeric field in a record needs its line here, or its stored value goes
// into play unchecked. Timers that may run below zero are given a symmetric range.
void Check(EntryCheck& c, ZJFishDataObject& d) {
  c.position(d.pos, "pos");
  c.count(d.didEatedShiWuCnt, "didEatedShiWuCnt");
  c.count(d.countTimer, "countTimer", -kMaxCount, kMaxCount);
  c.count(d.generateJingBiCounter, "generateJingBiCounter");
  c.order(d.layerOrder, "layerOrder");
  c.count(d.timerCountForChildBrith, "timerCountForChildBrith");
}
void Check(EntryCheck& c, JingBiDataObject& d) {
  c.position(d.pos, "pos");
  c.order(d.layerOrder, "layerOrder");
}
void Check(EntryCheck& c, ShiWuDataObject& d) { c.position(d.pos, "pos"); }
void Check(EntryCheck& c, TwoTongsFishDataObject& d) {
  c.position(d.pos, "pos");
  c.count(d.timerCountForEat, "timerCountForEat", -kMaxCount, kMaxCount);
  c.count(d.timerCountForGenerateGoldenBug, "timerCountForGenerateGoldenBug");
}
void Check(EntryCheck& c, FourLeggedFishDataObject& d) {
  c.position(d.pos, "pos");
  c.count(d.timerCounter, "timerCounter", -kMaxCount, kMaxCount);
  c.order(d.sortingOrder, "sortingOrder");
  c.count(d.eatShiWuCntInXNiLevel, "eatShiWuCntInXNiLevel");
}
void Check(EntryCheck& c, AlienDataObject& d) {
  c.position(d.pos, "pos");
  c.count(d.healthValue, "healthValue", -kMaxCount, kMaxCount);
  c.count(d.timerCounter, "timerCounter", -kMaxCount, kMaxCount);
}
void Check(EntryCheck& c, AlienLongBoneDataObject& d) {
  c.position(d.pos, "pos");
  c.position(d.roundHeadPos, "roundHeadPos");
  c.position(d.sharpHeadPos, "sharpHeadPos");
  c.positions(d.boneSegmentPosList, "boneSegmentPosList");
}
void Check(EntryCheck& c, AnimalDataDict& d) { c.fraction(d.progress, "progress"); }
void Check(EntryCheck& c, DaoDanSaveObject& d) { c.position(d.pos, "pos"); }
void Check(EntryCheck& c, EnergyBallDataObject& d) {
  c.position(d.pos, "pos");
  c.direction(d.theMoveDirectionAfterTouched, "theMoveDirectionAfterTouched");
}
void Check(EntryCheck& c, QiuDataObject& d) {
  c.position(d.pos, "pos");
  c.direction(d.lastFrameDirection, "lastFrameDirection");
}
void Check(EntryCheck& c, XNiTYouFishDataObject& d) {
  c.position(d.pos, "pos");
  c.count(d.needShiWuTimeCounter, "needShiWuTimeCounter", -kMaxCount, kMaxCount);
  c.count(d.dropBKeTimeCounter, "dropBKeTimeCounter");
  c.order(d.layerOrder, "layerOrder");
}
void Check(EntryCheck& c, BKeDataObject& d) {
  c.position(d.pos, "pos");
  c.order(d.sortingOrder, "sortingOrder");
}

// The aquarium's shells for their manager: capped, unreadable ones left out, numbers in range.
std::string CheckedShells(const std::string& text, platform::Rect tank) {
  // A shell whose numbers were all in range keeps its text exactly as stored; it is written anew
  // only when the check changed something. Since the separator is put back by Joined, the result
  // can be split the same way again.
  Joined out('|');
  for (std::string_view part : SplitParts(text, '|', kMaxShells, "shells")) {
    BKeDataObject data;
    if (!platform::read_record(part, data)) {
      Skipped("shell", "unreadable", part);
      continue;
    }
    EntryCheck check("shell", part, tank);
    Check(check, data);
    out.add(check.changed() ? platform::write_record(data) : std::string(part));
  }
  return out.take();
}

template <class T>
T* ComponentOf(const platform::Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  return go ? go->get_component<T>() : nullptr;
}

bool IsActive(const platform::Ref<GameObject>& ref) { return ref && ref->active_in_hierarchy(); }

// The floor fish have no common record, so each known class is asked in turn. An object of neither
// class gives an empty text, which Joined leaves out.
std::string FloorFishRecord(const GameObject& go) {
  if (const auto* f = go.get_component<FourLeggedFish>()) return f->GetSaveData();
  if (const auto* f = go.get_component<TwoTongsFish>()) return f->GetSaveData();
  return "";
}

// Two ranges are accepted, so a number lying between KDou and DXiang is refused. The test takes an
// int, so stored numbers can be checked before anything is made from them.
bool IsKnownAnimal(int v) {
  return (v >= 0 && v <= static_cast<int>(AnimailType::KDou)) ||
         (v >= static_cast<int>(AnimailType::DXiang) && v <= static_cast<int>(AnimailType::QEi));
}
bool IsKnownXNiFish(int v) { return v >= 0 && v <= static_cast<int>(XNiFishType::JRFish); }
bool IsKnownShiWu(int v) { return v >= 0 && v <= static_cast<int>(ShiWuType::BQL); }
bool IsKnownDirection(Direction d) { return d == Direction::Left || d == Direction::Right; }

// The record an alien is restored from stays its record until its own start-up has run; the
// start-up save of a restored level would otherwise leave every alien out.
std::string AlienRecord(const JLAlien& alien) {
  std::string text = alien.GetSaveData();
  // The fallback below is for one case: a living alien restored from a record that gave no text of
  // its own and has not finished loading. Its record is then put together from its present fields.
  // A dead alien with an empty record stays empty and drops out of the save.
  if (!text.empty() || alien.isDead || !alien.isInitFromSavedData || alien.isAlienLoaded) return text;
  AlienDataObject data;
  data.type = alien.GetAlienType();
  data.theDirection = alien.theDirection;
  platform::Vec3 p = alien.transform().position();
  data.pos = {p.x, p.y};
  data.healthValue = alien.alienHealthValue;
  data.isXiuXiState = alien.isXiuXiState;
  data.timerCounter = alien.timerCounter;
  return platform::write_record(data);
}

// The nested purchase record of an aquarium fish with its hidden flag; unreadable nested data
// stays. True when the text changed.
bool MarkXniFishHidden(std::string& xnifishDataString, bool hidden = true) {
  XNiPurchasedFishData data;
  // False covers two cases: the nested text doesn't read, or it already has the wanted flag. In
  // both the text is untouched, so the caller has no reason to write the outer record again.
  if (!platform::read_record(xnifishDataString, data) || data.isHidden == hidden) return false;
  data.isHidden = hidden;
  xnifishDataString = platform::write_record(data);
  return true;
}

enum class XNiFilterVerdict { Make, Drop, Hidden };

// The aquarium's sold and hidden fish: the fish list's choice for this fish's identifier.
template <class Record>
XNiFilterVerdict FilterXNiFish(Record& record, const std::vector<XNiFishConfigItemInfo>& items,
                               std::vector<std::string>& hiddenList, bool* recordChanged = nullptr) {
  // The first item with the fish's identifier decides, and a fish without an item is made. Sold is
  // tested before hidden, so a fish that is both is dropped. A dropped fish goes into no list and
  // so vanishes with the next save; unreadable fish data lets the fish be made and not lost.
  for (const XNiFishConfigItemInfo& item : items) {
    if (item.fishUniqueIDString != record.uniqueIDString) continue;
    XNiPurchasedFishData fish;
    if (!platform::read_record(item.fishDataString, fish)) {
      Skipped("fish list setting", "unreadable fish data", item.fishDataString);
      return XNiFilterVerdict::Make;
    }
    if (fish.isSellOut) return XNiFilterVerdict::Drop;
    if (!fish.isHidden) {
      // Shown again in the fish list: the fish's own record forgets that it was hidden, or the
      // next visit to the list would hide it once more.
      const bool changed = MarkXniFishHidden(record.xnifishDataString, false);
      // Tells a caller that passes the entry on as text that the text no longer matches the record
      // and has to be written again.
      if (recordChanged) *recordChanged = changed;
      return XNiFilterVerdict::Make;
    }
    // The hidden fish is not made, but its record goes into hiddenList. The saving methods add
    // that list to their text, so the fish stays in the level record until it is shown again.
    MarkXniFishHidden(record.xnifishDataString);
    hiddenList.push_back(platform::write_record(record));
    return XNiFilterVerdict::Hidden;
  }
  return XNiFilterVerdict::Make;
}

}  // namespace

// ---------------------------------------------------------------- when

void GameManager::StartKeepDataTimer() {
  // Stops a running timer first, so two never save side by side. One save is made straight away,
  // and the repeats start a full period later.
  StopKeepDataTimer();
  KeepAllData();
  keepDataEnumerator = repeat(kKeepDataPeriod, kKeepDataPeriod, [this] { KeepAllData(); });
}

void GameManager::StopKeepDataTimer() {
  // Zero stands for no running timer, so stopping twice does no harm.
  if (keepDataEnumerator) cancel(keepDataEnumerator);
  keepDataEnumerator = 0;
}

void GameManager::KeepAllData() {
  // Once the level has failed, the periodic save writes nothing. Direct calls of
  // KeepGameManagerData pass by this test and depend on CanKeepGameManagerData alone.
  if (!isLevelFail) KeepGameManagerData();
}

// ---------------------------------------------------------------- save

void GameManager::KeepGameManagerData() {
  // Once the level has ended its record is cleared for good: writing the tank back would make
  // the next visit resume a finished level.
  if (!CanKeepGameManagerData()) return;
  // The object is kept from one save to the next and filled anew. Fields that are not assigned
  // below keep their previous value: in the aquarium that holds for the money and the menu bar's
  // text.
  if (!gameManagerDataObject) gameManagerDataObject = std::make_shared<GameManagerDataObject>();
  GameManagerDataObject& d = *gameManagerDataObject;
  const bool xni = gameMode == GameMode::XNi;
  d.showAlienTimerCount = showAlienTimerCount;
  d.isBossLevelSucceed = isBossLevelSucceed;
  d.isBossAlienKilled = isBossKilled;
  if (!xni && theMoney) d.money = theMoney->GetMoney();
  d.isAlienWillOutIn4Seconds = isAlienWillComeAfter4Seconds;
  d.zjFishesDataStr = ObtainZJFishesSaveData();
  d.shiwuDataStr = ObtainShiWuSaveData();
  d.jingbiDataStr = ObtainJingBiSaveData();
  d.twoTongsFishesDataStr = ObtainTwoTongsFishesData();
  d.fourLeggedFishesDataStr = ObtainFourLeggedFishesData();
  d.aliensExceptLongBoneAlienDataStr = ObtainAliensExceptLongBoneData();
  d.longBoneAlienDataStr = ObtainLongBoneAlienData();
  d.xniTYouFishesDataStr = ObtainAllXNiFishesSaveData();
  d.revivelevelTimes = reviveLevelTimes;
  d.guideBombsDataStr = ObtainGuidedBombsData();
  d.energyBallsDataStr = ObtainEnergyBallsData();
  // Both projectile lists of this save decide, not the energy balls of the save before.
  CheckAllFishesGuideBombLocker(d.guideBombsDataStr, d.energyBallsDataStr);
  // The picks come from DataManager and not from the pets in the tank, so whoever changes them has
  // to store them there before saving.
  d.pickedAnimalTypeDataStr = DataManager::ObtainPickedAnimalsData(gameMode);
  d.pickedAnimalsSavedDataStr = GetPickedAnimalSaveData();
  d.theAnimalFromKDouBShengDataStr = GetAnimalThatFromKDouBShengSavedData();
  d.animaBZiThatFromZJFishChangeDataStr = GetAllBZiAnimalsSaveDataThatFomZJFishChange();
  if (!xni)
    if (LeftVMenuBar* bar = menuBar.get()) d.leftVMenuBarDataStr = bar->GetSaveData();
  d.qiuSavedDataStr = ObtainAllQiuDataString();
  d.sjianModeTimeInSecond = sjianModeTimeInSecond;
  d.tzhanMDTimeCount = tzhanMDTimeCount;
  // The shells of the aquarium's manager; a tank without one keeps the text it restored.
  if (xni) d.allBKeDataString = bkeManager ? bkeManager->ObtainAllBKeData() : unplacedSavedData.allBKe;
  DataManager::KeepGameManagerData(gameMode, platform::write_record(d));
}

std::string GameManager::ObtainZJFishesSaveData() const {
  Joined out('@');
  for (auto& ref : zjFishList) {
    ZJFish* f = ComponentOf<ZJFish>(ref);
    // A fish in the whale's mouth is switched off, so activity alone would lose it; the whale's
    // flag keeps it in the record. The aquarium's hidden fish have no object in the tank, and
    // their stored records are added after the loop.
    if (f && (IsActive(ref) || f->isSafeKeepByAnimalJingYu)) out.add(f->GetSaveData());
  }
  out.add_all(xniHiddenZJFishDataList);
  return out.take();
}

std::string GameManager::ObtainShiWuSaveData() const {
  Joined out('@');
  // No activity test is made here: each pellet's own GetSaveData decides, and an empty text leaves
  // it out.
  for (auto& ref : shiwuList)
    if (ShiWu* s = ComponentOf<ShiWu>(ref)) out.add(s->GetSaveData());
  return out.take();
}

namespace {

// Floor fish in the tank and alive, then the entries not placed, then the hidden ones.
std::string FloorFishSaveData(const GameManager::ObjectList& list, const std::vector<std::string>& unplaced,
                              const std::vector<std::string>& hidden) {
  // The unplaced entries are those that could not be made when the level was restored. They are
  // written back as they were kept, so a fish is not lost because its object could not be created
  // this time.
  Joined out('*');
  for (auto& ref : list) {
    if (!IsActive(ref)) continue;
    if (JLFish* f = ComponentOf<JLFish>(ref); f && f->IsDead()) continue;
    out.add(FloorFishRecord(*ref));
  }
  out.add_all(unplaced);
  out.add_all(hidden);
  return out.take();
}

}  // namespace

std::string GameManager::ObtainTwoTongsFishesData() const {
  return FloorFishSaveData(twoTongsFishList, unplacedSavedData.twoTongsFishes, xniHiddenTwoTongsFishDataList);
}

std::string GameManager::ObtainFourLeggedFishesData() const {
  return FloorFishSaveData(fourLeggedFishList, unplacedSavedData.fourLeggedFishes, xniHiddenFourLeggedFishDataList);
}

std::string GameManager::ObtainAliensExceptLongBoneData() const {
  Joined out('@');
  for (auto& ref : alienList)
    if (JLAlien* a = ComponentOf<JLAlien>(ref); a && !a->isDead) out.add(AlienRecord(*a));
  // Entries of aliens that could not be made on restoring go back into the record here and are
  // tried again next time.
  out.add_all(unplacedSavedData.aliens);
  return out.take();
}

std::string GameManager::ObtainLongBoneAlienData() const {
  // A long-bone alien in the tank speaks for itself, even if its record is empty. The kept text is
  // used when there is no such object.
  if (GameObject* go = alienLongBone.get()) {
    AlienLongBone* lb = go->get_component<AlienLongBone>();
    return lb ? lb->GetSaveData() : std::string();
  }
  return unplacedSavedData.longBoneAlien;
}

namespace {

// A projectile still in flight at a target still in the tank.
template <class Bomb>
std::string FlyingProjectilesSaveData(const GameManager::ObjectList& list) {
  // Works for bomb classes that have isInvalid, targetObject and GetSaveData. A projectile whose
  // target is gone is left out, in keeping with MakeProjectile, which makes none without a target.
  Joined out('@');
  for (auto& ref : list) {
    const Bomb* b = ComponentOf<Bomb>(ref);
    if (!b || !IsActive(ref) || b->isInvalid) continue;
    const GameObject* target = b->targetObject.get();
    if (target && target->active_in_hierarchy()) out.add(b->GetSaveData());
  }
  return out.take();
}

}  // namespace

std::string GameManager::ObtainGuidedBombsData() const { return FlyingProjectilesSaveData<GuidedBomb>(guidedBombList); }

std::string GameManager::ObtainEnergyBallsData() const { return FlyingProjectilesSaveData<EnergyBall>(energyBalList); }

std::string GameManager::ObtainAllXNiFishesSaveData() const {
  Joined out('@');
  for (auto& ref : xniTYouFishList) {
    if (!IsActive(ref)) continue;
    if (const auto* f = ref->get_component<XNiTYouFish>()) out.add(f->GetSaveData());
  }
  out.add_all(unplacedSavedData.xniTYouFishes);
  out.add_all(xniHiddenTYouFishesDataList);
  return out.take();
}

std::string GameManager::GetPickedAnimalSaveData() const {
  Joined out('|');
  for (auto& ref : pickedAnimalList) {
    GameObject* go = ref.get();
    JLAnimal* pet = JLAnimal::Of(go);
    // A dead pet gets no entry, so what is written here can be fewer pets than pickedAnimalList
    // holds.
    if (!pet || pet->isDead) continue;
    AnimalDataDict entry;
    entry.type = pet->GetAnimalType();
    entry.dataString = pet->ObtainSaveData();
    entry.isDead = false;
    // Taken from the object's own switch. The tadpole, for one, is switched off while the pet it
    // changed into is out, and is therefore saved as hidden.
    entry.isHidden = !go->active_self();
    entry.progress = 0;
    out.add(platform::write_record(entry));
  }
  out.add_all(unplacedSavedData.pickedAnimals);
  return out.take();
}

std::string GameManager::GetAnimalThatFromKDouBShengSavedData() const {
  // Three outcomes: without an object the entry kept from restoring is handed on; with a pet its
  // kind, data and progress are written; an object without a pet gives an empty text.
  GameObject* go = theAnimalFromKDouBSheng.get();
  if (!go) return unplacedSavedData.animalFromKDouBSheng;
  if (JLAnimal* pet = JLAnimal::Of(go)) {
    AnimalDataDict entry;
    entry.type = pet->GetAnimalType();
    entry.dataString = pet->ObtainSaveData();
    entry.progress = pet->kdouBShengProgressBarValue;
    return platform::write_record(entry);
  }
  return "";
}

std::string GameManager::GetAllBZiAnimalsSaveDataThatFomZJFishChange() const {
  // All these pets are of one kind, so their plain data is saved without the entry that carries a
  // kind for the picked pets. DisplayAllAnimalBZiThatFromZJFishChange supplies the kind when
  // reading them.
  Joined out('|');
  for (auto& ref : animalBZiThatFromZJFishList)
    if (JLAnimal* pet = JLAnimal::Of(ref.get())) out.add(pet->ObtainSaveData());
  out.add_all(unplacedSavedData.animalBZi);
  return out.take();
}

std::string GameManager::ObtainAllQiuDataString() const {
  Joined out('|');
  for (auto& ref : qiuList)
    if (Qiu* q = ComponentOf<Qiu>(ref)) out.add(q->GetSaveData());
  return out.take();
}

void GameManager::CheckAllFishesGuideBombLocker(const std::string& guideBombs, const std::string& energyBalls) {
  // Locks are cleared when neither list holds a projectile, since then no saved projectile can be
  // aimed at a fish. One projectile left in either list leaves every lock as it is; which fish it
  // is aimed at is not looked up.
  if (!guideBombs.empty() || !energyBalls.empty()) return;
  for (const ObjectList* list : {&zjFishList, &fourLeggedFishList, &twoTongsFishList})
    for (auto& ref : *list)
      if (BaseClass* f = ComponentOf<JLFish>(ref); f && f->isLockedByGuideBomb) f->DismissLockOfGuidedBomb();
}

// ---------------------------------------------------------------- restore

void GameManager::InitGameManagerDataFromSavedData() {
  std::string text = DataManager::ObtainGameManagerData(gameMode);
  auto record = std::make_shared<GameManagerDataObject>();
  // An empty text means a fresh start without a message, an unreadable one is logged. The record
  // is made anew on the next lines because a failed read may have filled part of the first one.
  if (text.empty() || !platform::read_record(text, *record)) {
    if (!text.empty()) platform::Log::warn("level record: unreadable, the level starts fresh");
    record = std::make_shared<GameManagerDataObject>();
    record->isThisLevelLoadFromLocalData = false;
    record->sjianModeTimeInSecond = GetSJianModeLevelTime();
  }
  GameManagerDataObject& d = *record;
  // Counts that cannot be negative in play come from a damaged record: they start afresh. The
  // counters that grow every second stay below a billion; money may go up to the top, where it
  // stays (its arithmetic saturates).
  auto checked = [](int& v, int fresh, std::string_view name, int most = kMaxCount) {
    // Below zero the value for a fresh start is used, so -3 coins become DefaultMoney and a timer
    // becomes 0. Above the limit the value is cut to the limit. Money is given INT_MAX, which an
    // int cannot exceed, so for money just the first branch can apply.
    if (v < 0) {
      Skipped("level", "negative number", name);
      v = fresh;
    } else if (v > most) {
      Skipped("level", "number out of range clamped", name);
      v = most;
    }
  };
  checked(d.money, Global::DefaultMoney, "money", INT_MAX);
  checked(d.showAlienTimerCount, 0, "showAlienTimerCount");
  checked(d.revivelevelTimes, 0, "revivelevelTimes");
  checked(d.sjianModeTimeInSecond, 0, "sjianModeTimeInSecond");
  checked(d.tzhanMDTimeCount, 0, "tzhanMDTimeCount");

  showAlienTimerCount = d.showAlienTimerCount;
  // Has to be in place before the pets are shown: GetAnimalSavedDataDict reads the picked pets'
  // entries from this object, and with the old one the pets would be matched against another
  // state.
  gameManagerDataObject = record;
  isBossKilled = d.isBossAlienKilled;
  isBossLevelSucceed = d.isBossLevelSucceed;
  isAlienWillComeAfter4Seconds = d.isAlienWillOutIn4Seconds;
  reviveLevelTimes = d.revivelevelTimes;
  // Emptied before the parts are made, because the methods below add what they cannot place.
  // Entries left from an earlier restore would otherwise be saved a second time.
  unplacedSavedData = {};

  // The player's fish come early, as projectiles look up their target by a fish's identifier and
  // are dropped when it isn't there.
  MakeZJFishesFromSavedData(d.zjFishesDataStr);
  MakeShiWuFromSavedData(d.shiwuDataStr);
  MakeJingBiFromSavedData(d.jingbiDataStr);
  MakeTwoTongsFishesFromSavedData(d.twoTongsFishesDataStr);
  MakeFourLeggedFishFromSavedData(d.fourLeggedFishesDataStr);
  MakeAliensExceptLongBonesFromSavedData(d.aliensExceptLongBoneAlienDataStr);
  MakeLongBonesAlienFromSavedData(d.longBoneAlienDataStr);
  MakeXNiTYouFishesFromSavedData(d.xniTYouFishesDataStr);
  ShowPickedAnimals();
  ShowTheAnimalThatFromKDouBSheng(d.theAnimalFromKDouBShengDataStr);
  DisplayAllAnimalBZiThatFromZJFishChange(d.animaBZiThatFromZJFishChangeDataStr);
  // After the pets: on the boss level the projectiles' targets are pets.
  MakeGuidedBombFromSavedData(d.guideBombsDataStr);
  MakeEnergyBallFromSavedData(d.energyBallsDataStr);
  MakeAllQiuFromSavedData(d.qiuSavedDataStr);

  sjianModeTimeInSecond = d.sjianModeTimeInSecond;
  tzhanMDTimeCount = d.tzhanMDTimeCount;
  if (gameMode == GameMode::XNi) {
    if (BKeManager* m = bkeManager.get())
      m->InitBkeFromSavedData(CheckedShells(d.allBKeDataString, TankView(game_object().engine())));
    else
      unplacedSavedData.allBKe = d.allBKeDataString;
  }
}

std::vector<XNiFishConfigItemInfo> GameManager::ObtainXNiFishesConfigItemInfoList() const {
  std::vector<XNiFishConfigItemInfo> items;
  // Outside the aquarium the list stays empty, and FilterXNiFish then lets each fish be made.
  if (gameMode != GameMode::XNi) return items;
  const std::string settings = DataManager::ObtainXniFishesSettingInConfigSceneData();
  for (std::string_view part : SplitParts(settings, '|', kMaxFishListSettings, "fish list settings")) {
    XNiFishConfigItemInfo item;
    if (platform::read_record(part, item)) items.push_back(std::move(item));
    else Skipped("fish list setting", "unreadable", part);
  }
  return items;
}

void GameManager::MakeZJFishesFromSavedData(const std::string& text) {
  std::vector<XNiFishConfigItemInfo> items;
  // The fish list's settings are read when the first aquarium fish turns up and at most once per
  // call, so a tank without such fish does not parse them at all.
  bool itemsRead = false;
  const platform::Rect tank = TankView(game_object().engine());
  for (std::string_view part : SplitParts(text, '@', kMaxFish, "player fish")) {
    ZJFishDataObject data;
    if (!platform::read_record(part, data)) {
      Skipped("player fish", "unreadable", part);
      continue;
    }
    {
      EntryCheck check("player fish", part, tank);
      Check(check, data);
    }
    // Tested before the aquarium's filter, so a fish of unknown kind or facing is skipped and
    // cannot enter the hidden list, from where it would be saved again and again.
    if (!IsZJFishTypeWithTemplate(static_cast<int>(data.type)) || !IsKnownDirection(data.theDirection)) {
      Skipped("player fish", "unknown kind or facing", part);
      continue;
    }
    if (data.isXNiLevelFish) {
      if (!itemsRead) items = ObtainXNiFishesConfigItemInfoList(), itemsRead = true;
      // Nothing more is needed for a fish that isn't made: a hidden one has already been put into
      // xniHiddenZJFishDataList by the filter, and a sold one is meant to disappear.
      if (FilterXNiFish(data, items, xniHiddenZJFishDataList) != XNiFilterVerdict::Make) continue;
    }
    GameObject* go = CreateZJFish(data.type, data.pos, data.theDirection, false, false, 0, 0, {}, 50, 0, false, nullptr);
    ZJFish* fish = go ? go->get_component<ZJFish>() : nullptr;
    if (!fish) {
      Skipped("player fish", "no template", part);
      continue;
    }
    fish->InitFromSavedData(data);
  }
}

void GameManager::MakeShiWuFromSavedData(const std::string& text) {
  const platform::Rect tank = TankView(game_object().engine());
  for (std::string_view part : SplitParts(text, '@', kMaxFood, "food")) {
    ShiWuDataObject data;
    // The kind is an enum read from text and may hold any number, so it is compared with the known
    // range before CreateShiWu gets it.
    if (!platform::read_record(part, data) || !IsKnownShiWu(static_cast<int>(data.type))) {
      Skipped("food", "unreadable or unknown kind", part);
      continue;
    }
    {
      EntryCheck check("food", part, tank);
      Check(check, data);
    }
    CreateShiWu(data.type, data.pos, true);
  }
}

void GameManager::MakeJingBiFromSavedData(const std::string& text) {
  const platform::Rect tank = TankView(game_object().engine());
  for (std::string_view part : SplitParts(text, '@', kMaxDrops, "drops")) {
    JingBiDataObject data;
    if (!platform::read_record(part, data) || !JingBi::IsKnownType(static_cast<int>(data.type))) {
      Skipped("drop", "unreadable or unknown kind", part);
      continue;
    }
    {
      EntryCheck check("drop", part, tank);
      Check(check, data);
    }
    GameObject* go = CreateJingBi(data.type, data.pos, data.layerOrder, true);
    // The kind, place and drawing order went in at creation; the whole record follows here. When
    // no object came back, the entry is dropped without being kept, unlike floor fish or aliens.
    if (JingBi* j = go ? go->get_component<JingBi>() : nullptr) j->InitFromSavedData(data);
  }
}

std::string GameManager::ObtainJingBiSaveData() const {
  Joined out('@');
  for (auto& ref : jingbiList)
    if (JingBi* j = ComponentOf<JingBi>(ref); j && IsActive(ref)) out.add(j->GetSaveData());
  return out.take();
}

namespace {

// A floor fish entry that reads, with the aquarium's choice applied; false when it is not made.
template <class Record>
// text is the entry to hand to the fish: the part itself, or rewritten with its numbers clamped.
bool ReadFloorFish(std::string_view list, std::string_view part, Record& data, bool& itemsRead,
                   std::vector<XNiFishConfigItemInfo>& items, std::vector<std::string>& hidden,
                   const GameManager& gm, std::string& text) {
  // On true, data holds the checked record and text the entry to give to the fish. On false the
  // caller goes on to the next part: the entry was unreadable, sold or hidden, and a hidden one is
  // already in the list passed in.
  if (!platform::read_record(part, data)) {
    Skipped(list, "unreadable", part);
    return false;
  }
  {
    EntryCheck check(list, part, TankView(gm.game_object().engine()));
    Check(check, data);
    text = check.changed() ? platform::write_record(data) : std::string(part);
  }
  if (!data.isXNiLevelFish) return true;
  // items and itemsRead belong to the caller's loop, so the settings are read for the first
  // aquarium fish and reused for those after it.
  if (!itemsRead) items = gm.ObtainXNiFishesConfigItemInfoList(), itemsRead = true;
  bool changed = false;
  if (FilterXNiFish(data, items, hidden, &changed) != XNiFilterVerdict::Make) return false;
  // Writes the text a second time when the filter changed the record. data already carries the
  // clamped numbers, so this text holds both changes.
  if (changed) text = platform::write_record(data);
  return true;
}

}  // namespace

// An entry passes through ReadFloorFish, then a fish is made and given the text. If no fish of the
// class comes back, the text waits in unplacedSavedData, and ObtainTwoTongsFishesData writes it
// out with the next save.
void GameManager::MakeTwoTongsFishesFromSavedData(const std::string& text) {
  std::vector<XNiFishConfigItemInfo> items;
  bool itemsRead = false;
  for (std::string_view part : SplitParts(text, '*', kMaxFloorFish, "two-tongs fish")) {
    TwoTongsFishDataObject data;
    std::string entry;
    if (!ReadFloorFish("two-tongs fish", part, data, itemsRead, items, xniHiddenTwoTongsFishDataList, *this, entry))
      continue;
    GameObject* go = MakeTwoTongsFish(false);
    if (TwoTongsFish* f = go ? go->get_component<TwoTongsFish>() : nullptr) f->InitFromSavedData(entry);
    else unplacedSavedData.twoTongsFishes.push_back(std::move(entry));
  }
}

void GameManager::MakeFourLeggedFishFromSavedData(const std::string& text) {
  std::vector<XNiFishConfigItemInfo> items;
  bool itemsRead = false;
  for (std::string_view part : SplitParts(text, '*', kMaxFloorFish, "four-legged fish")) {
    FourLeggedFishDataObject data;
    std::string entry;
    if (!ReadFloorFish("four-legged fish", part, data, itemsRead, items, xniHiddenFourLeggedFishDataList, *this,
                       entry))
      continue;
    GameObject* go = CreateFourLeggedFish(false);
    // The fish gets the checked text and not the struct, so it parses the entry itself. That is
    // why clamped numbers have to be written back into the text first.
    if (FourLeggedFish* f = go ? go->get_component<FourLeggedFish>() : nullptr) f->InitFromSavedData(entry);
    else unplacedSavedData.fourLeggedFishes.push_back(std::move(entry));
  }
}

void GameManager::MakeAliensExceptLongBonesFromSavedData(const std::string& text) {
  const platform::Rect tank = TankView(game_object().engine());
  for (std::string_view part : SplitParts(text, '@', kMaxAliens, "aliens")) {
    AlienDataObject data;
    if (!platform::read_record(part, data)) {
      Skipped("alien", "unreadable", part);
      continue;
    }
    {
      EntryCheck check("alien", part, tank);
      Check(check, data);
    }
    if (!IsKnownDirection(data.theDirection)) {
      Skipped("alien", "unknown facing", part);
      continue;
    }
    // The methods below return nothing that is used here; a new alien shows in a longer alienList.
    // Without the old size, back() could be the alien restored in the previous pass, which would
    // then be given this record too.
    const std::size_t before = alienList.size();
    switch (data.type) {
      case AlienType::Blue: ShowBlueAlien(data.pos); break;
      case AlienType::Yellow: ShowYellowAlien(data.pos); break;
      case AlienType::Pangzi: ShowPangZiAlien(data.pos); break;
      case AlienType::MissleCar: ShowMissleCar(data.pos); break;
      case AlienType::EgihtClawFish: ShowEgihtClawFish(data.pos); break;
      case AlienType::StoneMan: ShowStoneMan(data.pos); break;
      case AlienType::Boss: ShowBossAlien(data.pos); break;
      case AlienType::SmallBlue: ShowSmallBlueAlien(data.pos); break;
      default:
        Skipped("alien", "unknown kind", part);
        continue;
    }
    JLAlien* alien = alienList.size() > before ? ComponentOf<JLAlien>(alienList.back()) : nullptr;
    if (alien) {
      // data is local to this pass of the loop, so the alien has to take what it needs from the
      // pointer before the call returns.
      alien->InitFromSavedData(&data);
    } else {
      // A kind whose class is not in the catalogue yet waits in the record.
      if (alienList.size() > before) {
        // An object without the alien class is removed from the tank and from the list, so it
        // isn't counted as an alien. Its entry is kept as first read, with the stored numbers, and
        // is checked again on the next restore.
        if (GameObject* go = alienList.back().get()) game_object().engine().destroy(go);
        alienList.pop_back();
      }
      unplacedSavedData.aliens.emplace_back(part);
    }
  }
}

void GameManager::MakeLongBonesAlienFromSavedData(const std::string& text) {
  if (text.empty()) return;
  AlienLongBoneDataObject data;
  // An unreadable record gives -1, so the single test below refuses it together with unknown
  // heads. Just 0 and 1 are accepted.
  const int power = platform::read_record(text, data) ? static_cast<int>(data.powerType) : -1;
  if (power != 0 && power != 1) {
    Skipped("long-bone alien", "unreadable or unknown head", text);
    return;
  }
  std::string checked;
  {
    EntryCheck check("long-bone alien", text, TankView(game_object().engine()));
    Check(check, data);
    // The alien is handed text, not the struct, so the record is written again if a position was
    // moved, and otherwise passed on unchanged.
    checked = check.changed() ? platform::write_record(data) : text;
  }
  ShowLongBoneAlien(data.pos);
  // Restored before its start-up, which lays the chain out from the record.
  if (AlienLongBone* lb = alienLongBone ? alienLongBone->get_component<AlienLongBone>() : nullptr)
    lb->InitFromSavedData(checked);
  else
    unplacedSavedData.longBoneAlien = checked;
}

void GameManager::MakeXNiTYouFishesFromSavedData(const std::string& text) {
  // Read once before the loop, since every readable entry of this list goes through the filter,
  // with no flag asked first as for the other fish.
  std::vector<XNiFishConfigItemInfo> items = ObtainXNiFishesConfigItemInfoList();
  const platform::Rect tank = TankView(game_object().engine());
  for (std::string_view part : SplitParts(text, '@', kMaxFish, "special aquarium fish")) {
    XNiTYouFishDataObject data;
    if (!platform::read_record(part, data) || !IsKnownXNiFish(static_cast<int>(data.type))) {
      Skipped("special aquarium fish", "unreadable or unknown kind", part);
      continue;
    }
    bool clamped = false, changed = false;
    {
      EntryCheck check("special aquarium fish", part, tank);
      Check(check, data);
      clamped = check.changed();
    }
    if (FilterXNiFish(data, items, xniHiddenTYouFishesDataList, &changed) != XNiFilterVerdict::Make) continue;
    // Either a clamped number or a forgotten hidden flag makes the stored text out of date. If
    // neither happened, the part is used exactly as it was read.
    const std::string entry = clamped || changed ? platform::write_record(data) : std::string(part);
    GameObject* go = CreateXNiTYouFish(data.type);
    if (auto* f = go ? go->get_component<XNiTYouFish>() : nullptr)
      f->InitFromSavedData(entry);
    else unplacedSavedData.xniTYouFishes.push_back(entry);
  }
}

namespace {

// A projectile keeps its place only while its target is there: a pet of its kind on the boss
// level, elsewhere the fish with its identifier.
GameObject* ProjectileTarget(const GameManager& gm, AnimailType animal, const std::string& fishID) {
  // Off the boss level an empty identifier gives no target without a search, and the projectile is
  // then dropped.
  if (gm.GetLevelType() == LevelType::LVBoss) return gm.GetTargetAnimalObjectForGuideBombByType(animal);
  return fishID.empty() ? nullptr : gm.GetFishObjectByUniqueID(fishID);
}

// The projectile from its template, given its record (its numbers checked) and its target;
// none without a target.
template <class Bomb, class Record>
void MakeProjectile(GameManager& gm, const platform::GameTemplate& tmpl, std::string_view list, std::string_view part,
                    Record& data, GameObject* target, GameManager::ObjectList& into) {
  // Comes first, so a projectile without a target is dropped quietly: its numbers aren't checked,
  // no object is made and nothing is logged. After a fish has left the tank this is an ordinary
  // case, not damage.
  if (!target) return;
  std::string text;
  {
    EntryCheck check(list, part, TankView(gm.game_object().engine()));
    Check(check, data);
    text = check.changed() ? platform::write_record(data) : std::string(part);
  }
  const Vec2 pos = data.pos;
  if (!tmpl) {
    Skipped(list, "no template", part);
    return;
  }
  GameObject& go = gm.game_object().engine().instantiate(tmpl, {pos.x, pos.y, 0});
  Bomb* bomb = go.get_component<Bomb>();
  if (!bomb) {
    // The object was already made from the template, so it has to be removed again, or it would
    // stay in the tank without being in any list.
    gm.game_object().engine().destroy(&go);
    Skipped(list, "no projectile on the template", part);
    return;
  }
  // The text restores the projectile's own state. The target is given separately, because a record
  // can hold just its kind or identifier and not the live object. The projectile is listed last,
  // when both are set.
  bomb->InitFromSavedData(text);
  bomb->SetTargetObject(target);
  into.emplace_back(&go);
}

}  // namespace

void GameManager::MakeGuidedBombFromSavedData(const std::string& text) {
  for (std::string_view part : SplitParts(text, '@', kMaxProjectiles, "guided bombs")) {
    DaoDanSaveObject data;
    // The target's kind is tested on every level, even where the target is then found by the
    // fish's identifier, so an entry with an unknown kind is skipped there too.
    if (!platform::read_record(part, data) || !IsKnownAnimal(static_cast<int>(data.targetAnimalType))) {
      Skipped("guided bomb", "unreadable or unknown target kind", part);
      continue;
    }
    MakeProjectile<GuidedBomb>(*this, Catalogue().guidedBombTemplate, "guided bomb", part, data,
                               ProjectileTarget(*this, data.targetAnimalType, data.targetFishUniqueID),
                               guidedBombList);
  }
}

void GameManager::MakeEnergyBallFromSavedData(const std::string& text) {
  for (std::string_view part : SplitParts(text, '@', kMaxProjectiles, "energy balls")) {
    EnergyBallDataObject data;
    if (!platform::read_record(part, data) || !IsKnownAnimal(static_cast<int>(data.targetAnimalType))) {
      Skipped("energy ball", "unreadable or unknown target kind", part);
      continue;
    }
    // The target is looked up before the call, so the template receives either a live object or
    // null and needs no knowledge of which field named it.
    MakeProjectile<EnergyBall>(*this, Catalogue().energyBallTemplate, "energy ball", part, data,
                               ProjectileTarget(*this, data.targetAnimalType, data.targetObjectUniqueString),
                               energyBalList);
  }
}

const AnimalDataDict* GameManager::GetAnimalSavedDataDict(AnimailType type) const {
  // One entry at a time is handed out: DisplayAnimal copies it at once.
  static thread_local AnimalDataDict found;
  // The returned pointer leads to one object per thread that the next successful call overwrites,
  // so a caller has to copy the entry or finish with it first. The first readable entry of the
  // kind wins. Null means no record is loaded or the kind has no entry, and unreadable entries are
  // passed over without a log line.
  if (!gameManagerDataObject) return nullptr;
  for (std::string_view part : SplitParts(gameManagerDataObject->pickedAnimalsSavedDataStr, '|', kMaxPets, "picked pets' entries")) {
    AnimalDataDict entry;
    if (!platform::read_record(part, entry) || entry.type != type) continue;
    found = std::move(entry);
    return &found;
  }
  return nullptr;
}

void GameManager::ShowPickedAnimals() {
  const std::string picks = DataManager::ObtainPickedAnimalsData(gameMode);
  for (std::string_view part : SplitParts(picks, '*', kMaxPets, "picked pets")) {
    int n = -1;
    std::string digits(part);
    std::size_t used = 0;
    // stoi throws for text without a number and for numbers too large for an int; used is then 0
    // and the part is refused below. It also stops quietly at the first strange character: "12x"
    // gives 12 with used at 2, and the comparison with the size of 3 refuses it.
    try {
      n = std::stoi(digits, &used);
    } catch (...) {
      used = 0;
    }
    if (used != digits.size() || !IsKnownAnimal(n)) {
      Skipped("picked pets", "not a pet number", part);
      continue;
    }
    const auto type = static_cast<AnimailType>(n);
    // A pet that could be shown needs nothing more here. Otherwise its saved entry is put aside,
    // so GetPickedAnimalSaveData adds it again and the pet's state is not lost with the next save.
    // A kind without an entry has nothing to keep.
    if (DisplayAnimal(type, false)) continue;
    // No pet of this kind can be placed yet: its saved entry waits in the record.
    if (const AnimalDataDict* entry = GetAnimalSavedDataDict(type))
      unplacedSavedData.pickedAnimals.push_back(platform::write_record(*entry));
  }
}

void GameManager::ShowTheAnimalThatFromKDouBSheng(const std::string& text) {
  // No text means that the tadpole had not changed when the level was saved, which is no reason
  // for a log line.
  if (text.empty()) return;
  AnimalDataDict entry;
  if (!platform::read_record(text, entry) || !IsKnownAnimal(static_cast<int>(entry.type))) {
    Skipped("tadpole-made pet", "unreadable or unknown kind", text);
    return;
  }
  {
    EntryCheck check("tadpole-made pet", text, TankView(game_object().engine()));
    Check(check, entry);
  }
  GameObject* go = DisplayAnimal(entry.type, true);
  if (JLAnimal* pet = JLAnimal::Of(go)) {
    theAnimalFromKDouBSheng = go;
    // Set before the progress bar is displayed below, so the restored value is there when the bar
    // comes up.
    pet->kdouBShengProgressBarValue = entry.progress;
    pet->RestoreFromSavedData(entry.dataString);
    pet->DisplayKDouBShengBubble();
    pet->DisplayKDouBSProgressBar();
    return;
  }
  // A kind the catalogue cannot make keeps its entry as it was read.
  if (go) game_object().engine().destroy(go);
  // Keeps the text as first read, without the clamped progress;
  // GetAnimalThatFromKDouBShengSavedData returns it as long as there is no made pet.
  unplacedSavedData.animalFromKDouBSheng = text;
}

void GameManager::DisplayAllAnimalBZiThatFromZJFishChange(const std::string& text) {
  for (std::string_view part : SplitParts(text, '|')) {
    JLAnimal* pet = CreateAnimal(AnimailType::BZi);
    if (!pet) {
      // Without a pet the part waits among the unplaced entries, and the next save writes it back
      // behind the pets that could be made.
      unplacedSavedData.animalBZi.emplace_back(part);
      continue;
    }
    // A record that does not read leaves a fresh sneezing pet at a random spot.
    pet->RestoreFromSavedData(std::string(part));
    // Listed even when its record did not read, so the pet counts among the sneezing ones and is
    // saved from now on with its present state.
    animalBZiThatFromZJFishList.emplace_back(&pet->game_object());
  }
}

void GameManager::MakeAllQiuFromSavedData(const std::string& text) {
  for (std::string_view part : SplitParts(text, '|', kMaxProjectiles, "balls")) {
    QiuDataObject data;
    // As with the long-bone alien, -1 stands for an unreadable record. The range test then refuses
    // it whatever the target's kind holds at that point.
    const int kind = platform::read_record(part, data) ? static_cast<int>(data.type) : -1;
    const int target = static_cast<int>(data.targetAlienType);
    if (kind < 0 || kind > static_cast<int>(QiuType::ShaTan) || target < 0 ||
        target > static_cast<int>(AlienType::SmallBlue)) {
      Skipped("ball", "unreadable or unknown kind", part);
      continue;
    }
    {
      EntryCheck check("ball", part, TankView(game_object().engine()));
      Check(check, data);
    }
    // kind was limited to the range up to ShaTan above, and it indexes the templates directly, the
    // same way as when a ball is fired.
    const platform::GameTemplate* tmpl = AssetManager::At(Catalogue().ballTemplates, kind);
    if (!tmpl) {
      Skipped("ball", "no template", part);
      continue;
    }
    GameObject& go = game_object().engine().instantiate(*tmpl, {data.pos.x, data.pos.y, 0});
    Qiu* ball = go.get_component<Qiu>();
    if (!ball) {
      game_object().engine().destroy(&go);
      Skipped("ball", "no ball on the template", part);
      continue;
    }
    // The pointer is good for this call alone, as data ends with the pass of the loop. The ball is
    // listed after it has its state.
    ball->InitFromSavedData(&data);
    qiuList.emplace_back(&go);
  }
}
