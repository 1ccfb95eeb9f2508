// Each money pet's record: the exact keys in order, and a restore that saves the same text.
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "level/game_manager.hpp"
#include "pet_fixture.hpp"
#include "pets/animal_zheng_zhu_bei.hpp"

namespace pettest {
namespace {

// The text is both input and expected output and is compared character for character, so key
// order, key spelling (theDirection or thedirection) and number format (-1.0, not -1) all count.
// The coordinates used, such as 0.5 and -1.25, are exact in binary, so passing through a float
// cannot change their digits.
struct RecordCase {
  AnimailType type;
  const char* text;
};

// Each RecordCase runs as a test of its own on a new scene, so one pet's record cannot affect the
// next.
class PetRecords : public PetScene, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(PetRecords, ARestoredPetSavesTheRecordItWasGiven) {
  const RecordCase& c = GetParam();
  platform::GameObject* go = gm().DisplayAnimal(c.type, false);
  ASSERT_NE(go, nullptr);
  JLAnimal& pet = *JLAnimal::Of(go);
  // The record goes in before any frame has run, so the pet's start-up finds the restored values
  // already there.
  pet.RestoreFromSavedData(c.text);
  EXPECT_EQ(pet.ObtainSaveData(), c.text);  // before its start-up
  // This has to come before the first frame. An enabled FishBone ticks at start-up and would save
  // 8 where the record says 7, and an enabled QEi would wake and save isSleep as false.
  pet.set_enabled(false);                   // no motion: the record stays put
  frames(1);
  EXPECT_EQ(pet.GetSaveData(), c.text);
}

// The oyster stands at its scene spot and counts at start-up; the floor pets keep their lines.
INSTANTIATE_TEST_SUITE_P(
    Pets, PetRecords,
    ::testing::Values(
        RecordCase{AnimailType::WaterMother, R"({"pos":{"x":0.5,"y":-1.0}})"},
        RecordCase{AnimailType::FishBone, R"({"timeCount":7,"theDirection":0,"pos":{"x":0.5,"y":-1.0}})"},
        RecordCase{AnimailType::WindupShark, R"({"pos":{"x":-1.25,"y":0.5},"theDirection":1,"timerCount":4})"},
        RecordCase{AnimailType::DXiang, R"({"theDirection":1,"pos":{"x":0.5,"y":-1.0},"eatedShiWuCnt":14})"},
        RecordCase{AnimailType::Tortoise, R"({"pos":{"x":0.5,"y":-1.0},"theDirection":1})"},
        RecordCase{AnimailType::JianFish, R"({"theDirection":1,"pos":{"x":0.5,"y":-1.0}})"},
        RecordCase{AnimailType::RedShark,
                   R"({"theDirection":0,"pos":{"x":-1.25,"y":0.5},"timerCount":17,"isNeedEatLittleFish":true})"},
        RecordCase{AnimailType::XiaoKL, R"({"theDirection":1,"pos":{"x":0.5,"y":-1.0},"timerCount":4})"},
        RecordCase{AnimailType::QEi,
                   R"({"theDirection":0,"pos":{"x":0.5,"y":-1.0},"isSleep":true,"fireQuanTouTimes":3})"},
        RecordCase{AnimailType::FishMother,
                   R"({"timerCount":12,"isBabying":true,"pos":{"x":0.5,"y":-1.0},"theDirection":1})"},
        RecordCase{AnimailType::SeaHorse, R"({"pos":{"x":0.5,"y":-1.0},"theDirection":0})"},
        RecordCase{AnimailType::BeautyFish, R"({"pos":{"x":0.5,"y":-1.0},"theDirection":1,"timerCount":20})"},
        RecordCase{AnimailType::FlashFish, R"({"pos":{"x":0.5,"y":-1.0},"thedirection":1,"state":2,"timercount":0})"},
        RecordCase{AnimailType::RelifeFish, R"({"timeCount":0,"theDirection":1,"pos":{"x":0.5,"y":-1.0}})"},
        RecordCase{AnimailType::WhiteHaiTun, R"({"pos":{"x":0.5,"y":-1.0},"thedirection":0,"isHasPostSonar":true})"},
        RecordCase{AnimailType::KDou, R"({"theDirection":1,"pos":{"x":0.5,"y":-1.0}})"},
        RecordCase{AnimailType::Whale, R"({"pos":{"x":0.5,"y":-1.0},"thedirection":1})"},
        RecordCase{AnimailType::LampFish, R"({"pos":{"x":0.5,"y":-1.0},"thedirection":0})"},
        RecordCase{AnimailType::BZi, R"({"timeCount":5,"theDirection":1,"pos":{"x":0.5,"y":-1.0}})"}));

// Text that is no JSON, and JSON with a word where a number belongs, must be refused as a whole:
// the restored flag stays false and the counter stays 0.
TEST_F(PetScene, BadRecordsLeaveAFreshPet) {
  for (const char* text : {"", "not json", R"({"timeCount":"seven"})"}) {
    // Each text gets a newly displayed pet, so nothing left by an earlier text can hide a failure.
    // No frame is run, because the start-up tick would make the counter 1.
    JLAnimal& pet = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::FishBone, false));
    pet.RestoreFromSavedData(text);
    EXPECT_FALSE(pet.isInitDataFromSaved) << text;
    EXPECT_EQ(pet.CounterValue(), 0) << text;
  }
}

// These pets save their place under different keys (positionX, posx or pos), and only x is taken
// from it. The height comes from the swim area, so the conch's saved y of 1.0 has no effect.
TEST_F(PetScene, TheFloorPetsRestoreTheirXOnTheirFloorLine) {
  JLAnimal& snail = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::WoLiu, false));
  snail.RestoreFromSavedData(R"({"theDirection":1,"positionX":1.5})");
  JLAnimal& flat = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::BianBianFish, false));
  flat.RestoreFromSavedData(R"({"posx":-1.5,"thedirection":0})");
  JLAnimal& conch = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::Conch, false));
  conch.RestoreFromSavedData(R"({"pos":{"x":2.5,"y":1.0}})");
  JLAnimal& crab = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::DaZhaXie, false));
  crab.RestoreFromSavedData(R"({"posx":-0.5})");
  // Checked before start-up: the crab's record holds x alone and must come back unchanged while
  // the pet has not yet been put on its line.
  EXPECT_EQ(crab.ObtainSaveData(), R"({"posx":-0.5})");
  frames(1);  // start-up places them, and one frame of crawling follows
  EXPECT_NEAR(snail.transform().position().x, 1.5f, 0.03f);
  // Each kind has its own line relative to the bottom edge of the swim area: the snail 0.2 below
  // it, the flat fish 0.1 above, the conch on it and the crab 0.12 below. The height is compared
  // as an exact float since crawling changes only x.
  EXPECT_FLOAT_EQ(snail.transform().position().y, snail.availableSwimArea.y - 0.2f);
  // Easing toward a random floor point moves it by up to 0.0075 of the way in a frame.
  EXPECT_NEAR(flat.transform().position().x, -1.5f, 0.1f);
  EXPECT_FLOAT_EQ(flat.transform().position().y, flat.availableSwimArea.y + 0.1f);
  EXPECT_NEAR(conch.transform().position().x, 2.5f, 0.05f);
  EXPECT_FLOAT_EQ(conch.transform().position().y, conch.availableSwimArea.y);
  EXPECT_NEAR(crab.transform().position().x, -0.5f, 0.05f);
  EXPECT_FLOAT_EQ(crab.transform().position().y, crab.availableSwimArea.y - 0.12f);
  // In the records 1 stands for Left and 0 for Right.
  EXPECT_EQ(snail.theDirection, Direction::Left);
  EXPECT_LT(flat.transform().local_scale().x, 0);  // facing Right: mirrored
}

TEST_F(PetScene, TheLevelRecordCarriesEachPetsOwnRecord) {
  JLAnimal& bone = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::FishBone, false));
  // The counter ticks at start-up and then once a second: 1 at once, 2 after one second, 3 after
  // two. Stopping at 2.5 s, midway between ticks, keeps a frame more or less from changing the
  // result.
  seconds(2.5);
  const std::string saved = gm().GetPickedAnimalSaveData();
  EXPECT_NE(saved.find(R"("type":6)"), std::string::npos) << saved;
  // The key is searched for without its quotes, so it is found whether or not the pet's record is
  // escaped inside the level's text.
  EXPECT_NE(saved.find("timeCount"), std::string::npos) << saved;
  EXPECT_EQ(bone.CounterValue(), 3);
}

}  // namespace
}  // namespace pettest

namespace pettest {
namespace {

// A pet's record with its place taken out: what must come back exactly after a restart.
std::string WithoutPlace(const std::string& record) {
  // The value is either a flat object or a bare number, so "pos":{"x":0.5,"y":-1.0} and
  // "posx":-0.5 become "pos":_ and "posx":_. The key is kept, so a missing or renamed one still
  // shows up as a difference. The raw string needs its re delimiter because the pattern itself
  // contains a parenthesis followed by a quote.
  static const std::regex place(R"re("(pos|posx|positionX)":(\{[^}]*\}|[-0-9.e]+))re");
  return std::regex_replace(record, place, "\"$1\":_");
}

// The pets whose counter ticks at start-up go on with one second more.
std::string TickedAtStartUp(AnimailType type, const std::string& record) {
  // Other kinds also have counters, but theirs do not move at start-up, so their records are
  // returned as they are.
  if (type != AnimailType::FishBone && type != AnimailType::WindupShark && type != AnimailType::ZhengZhuBei) return record;
  std::smatch m;
  static const std::regex counter(R"re("(timeCount|timerCount)":([0-9]+))re");
  if (!std::regex_search(record, m, counter)) return record;
  // The text around the number is copied unchanged: {"timeCount":7,"theDirection":0} becomes
  // {"timeCount":8,"theDirection":0}.
  return m.prefix().str() + "\"" + m[1].str() + "\":" + std::to_string(std::stoi(m[2].str()) + 1) + m.suffix().str();
}

// Every kind of pet picked for one level; the level saves, restarts and brings each back as its
// own class with its state.
TEST_F(PetScene, EveryPickedKindComesBackWithItsStateAfterARestart) {
  std::string picks;
  std::vector<AnimailType> kinds;
  // QEi must stay the highest value for this loop to reach every kind; one added after it would go
  // untested.
  for (int v = 0; v <= static_cast<int>(AnimailType::QEi); ++v) {
    if (v == static_cast<int>(AnimailType::BOSS) || v == static_cast<int>(AnimailType::BonusAnimal)) continue;
    // Numbers below 20 index the template list directly and those from 20 on sit one lower, so 21
    // reads entry 20. Kinds without a template are left out of both picks and kinds, which keeps
    // the pet counts below comparable.
    if (!AssetManager::At(AssetManager::GetAssetManager().animalTemplates, v < 20 ? v : v - 1)) continue;
    kinds.push_back(static_cast<AnimailType>(v));
    picks += (picks.empty() ? "" : "*") + std::to_string(v);
  }
  // The picks must be stored before the level loads, since loading is what places the picked pets.
  DataManager::KeepPickedAnimalsData(GameMode::Risk, picks);
  ASSERT_TRUE(engine.load_scene_now("RiskLV3"));
  frames(1);
  gm().isLevelFail = true;
  ASSERT_EQ(gm().pickedAnimalList.size(), kinds.size());
  seconds(12);  // the counters move
  gm().KeepGameManagerData();
  std::map<AnimailType, std::string> before;
  // Read straight after the save with no frame between, so these strings describe the same moment
  // as the stored data. The type can serve as key because each kind is picked once.
  for (auto& ref : gm().pickedAnimalList) before[JLAnimal::Of(ref.get())->GetAnimalType()] = JLAnimal::Of(ref.get())->GetSaveData();

  ASSERT_TRUE(engine.load_scene_now("RiskLV3"));
  // Two frames are far less than a second, so the tick expected here is the one at start-up.
  frames(2);  // placed, restored and started
  ASSERT_EQ(gm().pickedAnimalList.size(), kinds.size());
  for (auto& ref : gm().pickedAnimalList) {
    JLAnimal* pet = JLAnimal::Of(ref.get());
    ASSERT_NE(pet, nullptr);
    const AnimailType type = pet->GetAnimalType();
    SCOPED_TRACE(static_cast<int>(type));
    // The oyster reports a restore through a flag of its own, so it is told apart by class before
    // the flag is read.
    auto* oyster = dynamic_cast<AnimalZhengZhuBei*>(pet);
    EXPECT_TRUE(oyster ? oyster->isInitFromSavedData : pet->isInitDataFromSaved);
    // Without this check, before[type] would insert an empty record for an unknown kind and the
    // comparison would fail with a misleading message.
    ASSERT_TRUE(before.count(type));
    // The pets have already moved during the two frames, so places are left out and everything
    // else must match exactly.
    EXPECT_EQ(WithoutPlace(pet->GetSaveData()), WithoutPlace(TickedAtStartUp(type, before[type])));
  }
}

}  // namespace
}  // namespace pettest

namespace pettest {
namespace {

// The damaged text is still well-formed JSON with values of the right kind; only the numbers are
// impossible. In the expected text the place is written as "pos":_, the form WithoutPlace
// produces.
struct DamagedCase {
  AnimailType type;
  const char* damaged;
  const char* after;  // the record after start-up, its place left out
};

class DamagedPetRecords : public PetScene, public ::testing::WithParamInterface<DamagedCase> {};

// Numbers no play makes: each is held to its range or gets its default, the rest of the record
// stays, and the pet comes back inside its swim area. (A sleeping penguin wakes at start-up.)
TEST_P(DamagedPetRecords, OutOfRangeNumbersAreHeldAndTheRestKept) {
  const DamagedCase& c = GetParam();
  platform::GameObject* go = gm().DisplayAnimal(c.type, false);
  ASSERT_NE(go, nullptr);
  JLAnimal& pet = *JLAnimal::Of(go);
  pet.RestoreFromSavedData(c.damaged);
  // The pet stays enabled here, so start-up runs and its effects belong in the expected record.
  frames(1);
  auto* oyster = dynamic_cast<AnimalZhengZhuBei*>(&pet);
  // Unlike unreadable text, a record with bad numbers still counts as restored.
  EXPECT_TRUE(oyster ? oyster->isInitFromSavedData : pet.isInitDataFromSaved);
  EXPECT_EQ(WithoutPlace(pet.GetSaveData()), c.after);
  const platform::Rect& a = pet.availableSwimArea;
  const platform::Vec2 p = at(*go);
  // The 0.3 of slack leaves room for the floor pets, whose lines lie up to 0.2 below the area, and
  // for one frame of motion. A NaN coordinate would fail these comparisons too.
  EXPECT_GE(p.x, a.x - 0.3f);
  EXPECT_LE(p.x, a.x + a.width + 0.3f);
  EXPECT_GE(p.y, a.y - 0.3f);
  EXPECT_LE(p.y, a.y + a.height + 0.3f);
}


// Counters are held between 0 and 1000000000 before start-up adds its tick: FishBone's 2147483647
// ends as 1000000001 and WindupShark's -40 as 1, while RedShark, which does not tick, stays at
// 1000000000. Directions other than 0 and 1 become 0. The huge coordinates, even 3e38, still fit
// in a float, so they arrive as finite numbers.
INSTANTIATE_TEST_SUITE_P(
    Pets, DamagedPetRecords,
    ::testing::Values(
        DamagedCase{AnimailType::FishBone, R"({"timeCount":2147483647,"theDirection":9,"pos":{"x":1e30,"y":-1e30}})",
                    R"({"timeCount":1000000001,"theDirection":0,"pos":_})"},
        DamagedCase{AnimailType::WindupShark, R"({"pos":{"x":-1e30,"y":1e30},"theDirection":-3,"timerCount":-40})",
                    R"({"pos":_,"theDirection":0,"timerCount":1})"},
        DamagedCase{AnimailType::DXiang, R"({"theDirection":1,"pos":{"x":1e30,"y":-1e30},"eatedShiWuCnt":-7})",
                    R"({"theDirection":1,"pos":_,"eatedShiWuCnt":0})"},
        DamagedCase{AnimailType::QEi,
                    R"({"theDirection":1,"pos":{"x":1e30,"y":-1e30},"isSleep":true,"fireQuanTouTimes":99})",
                    R"({"theDirection":1,"pos":_,"isSleep":false,"fireQuanTouTimes":4})"},
        DamagedCase{AnimailType::FishMother,
                    R"({"timerCount":-1,"isBabying":true,"pos":{"x":1e30,"y":-1e30},"theDirection":1})",
                    R"({"timerCount":0,"isBabying":true,"pos":_,"theDirection":1})"},
        DamagedCase{AnimailType::FlashFish,
                    R"({"pos":{"x":1e30,"y":-1e30},"thedirection":1,"state":77,"timercount":-9})",
                    R"({"pos":_,"thedirection":1,"state":3,"timercount":0})"},
        DamagedCase{AnimailType::RedShark,
                    R"({"theDirection":1,"pos":{"x":1e30,"y":-1e30},"timerCount":2147483647,"isNeedEatLittleFish":false})",
                    R"({"theDirection":1,"pos":_,"timerCount":1000000000,"isNeedEatLittleFish":false})"},
        DamagedCase{AnimailType::XiaoKL, R"({"theDirection":1,"pos":{"x":1e30,"y":-1e30},"timerCount":-2})",
                    R"({"theDirection":1,"pos":_,"timerCount":0})"},
        DamagedCase{AnimailType::BeautyFish, R"({"pos":{"x":1e30,"y":-1e30},"theDirection":1,"timerCount":2147483647})",
                    R"({"pos":_,"theDirection":1,"timerCount":1000000000})"},
        DamagedCase{AnimailType::BZi, R"({"timeCount":-3,"theDirection":1,"pos":{"x":1e30,"y":-1e30}})",
                    R"({"timeCount":0,"theDirection":1,"pos":_})"},
        DamagedCase{AnimailType::ZhengZhuBei,
                    R"({"timerCount":-5,"keepOpeningWithZZTimeCounter":-1e30,"isOpening":false,"isZZPicked":false,"pos":{"x":0,"y":0},"isFromKdouBSheng":false})",
                    R"({"timerCount":1,"keepOpeningWithZZTimeCounter":0.0,"isOpening":false,"isZZPicked":false,"pos":_,"isFromKdouBSheng":false})"},
        DamagedCase{AnimailType::WoLiu, R"({"theDirection":7,"positionX":1e30})", R"({"theDirection":0,"positionX":_})"},
        DamagedCase{AnimailType::BianBianFish, R"({"posx":-1e30,"thedirection":1})", R"({"posx":_,"thedirection":1})"},
        DamagedCase{AnimailType::DaZhaXie, R"({"posx":3e38})", R"({"posx":_})"},
        DamagedCase{AnimailType::Conch, R"({"pos":{"x":-1e30,"y":5}})", R"({"pos":_})"},
        DamagedCase{AnimailType::Whale, R"({"pos":{"x":1e30,"y":-1e30},"thedirection":2})", R"({"pos":_,"thedirection":0})"},
        DamagedCase{AnimailType::LampFish, R"({"pos":{"x":-1e30,"y":1e30},"thedirection":1})",
                    R"({"pos":_,"thedirection":1})"},
        DamagedCase{AnimailType::SeaHorse, R"({"pos":{"x":1e30,"y":1e30},"theDirection":1})", R"({"pos":_,"theDirection":1})"},
        DamagedCase{AnimailType::WhiteHaiTun, R"({"pos":{"x":1e30,"y":-1e30},"thedirection":1,"isHasPostSonar":true})",
                    R"({"pos":_,"thedirection":1,"isHasPostSonar":true})"},
        DamagedCase{AnimailType::Tortoise, R"({"pos":{"x":1e30,"y":-1e30},"theDirection":1})", R"({"pos":_,"theDirection":1})"},
        DamagedCase{AnimailType::JianFish, R"({"theDirection":1,"pos":{"x":1e30,"y":-1e30}})", R"({"theDirection":1,"pos":_})"},
        DamagedCase{AnimailType::WaterMother, R"({"pos":{"x":1e30,"y":-1e30}})", R"({"pos":_})"},
        DamagedCase{AnimailType::KDou, R"({"theDirection":1,"pos":{"x":1e30,"y":-1e30}})", R"({"theDirection":1,"pos":_})"},
        DamagedCase{AnimailType::RelifeFish, R"({"timeCount":0,"theDirection":1,"pos":{"x":1e30,"y":-1e30}})",
                    R"({"timeCount":0,"theDirection":1,"pos":_})"}));

}  // namespace
}  // namespace pettest
