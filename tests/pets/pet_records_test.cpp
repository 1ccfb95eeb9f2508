// Each money pet's record: the exact keys in order, and a restore that saves the same text.
#include "pet_fixture.hpp"
#include "level/game_manager.hpp"

namespace pettest {
namespace {

struct RecordCase {
  AnimailType type;
  const char* text;
};

class PetRecords : public PetScene, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(PetRecords, ARestoredPetSavesTheRecordItWasGiven) {
  const RecordCase& c = GetParam();
  platform::GameObject* go = gm().DisplayAnimal(c.type, false);
  ASSERT_NE(go, nullptr);
  JLAnimal& pet = *JLAnimal::Of(go);
  pet.RestoreFromSavedData(c.text);
  EXPECT_EQ(pet.ObtainSaveData(), c.text);  // before its start-up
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
                   R"({"theDirection":0,"pos":{"x":0.5,"y":-1.0},"isSleep":true,"fireQuanTouTimes":3})"}));

TEST_F(PetScene, BadRecordsLeaveAFreshPet) {
  for (const char* text : {"", "not json", R"({"timeCount":"seven"})"}) {
    JLAnimal& pet = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::FishBone, false));
    pet.RestoreFromSavedData(text);
    EXPECT_FALSE(pet.isInitDataFromSaved) << text;
    EXPECT_EQ(pet.CounterValue(), 0) << text;
  }
}

TEST_F(PetScene, TheFloorPetsRestoreTheirXOnTheirFloorLine) {
  JLAnimal& snail = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::WoLiu, false));
  snail.RestoreFromSavedData(R"({"theDirection":1,"positionX":1.5})");
  JLAnimal& flat = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::BianBianFish, false));
  flat.RestoreFromSavedData(R"({"posx":-1.5,"thedirection":0})");
  JLAnimal& crab = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::DaZhaXie, false));
  crab.RestoreFromSavedData(R"({"posx":-0.5})");
  EXPECT_EQ(crab.ObtainSaveData(), R"({"posx":-0.5})");
  frames(1);  // start-up places them, and one frame of crawling follows
  EXPECT_NEAR(snail.transform().position().x, 1.5f, 0.03f);
  EXPECT_FLOAT_EQ(snail.transform().position().y, snail.availableSwimArea.y - 0.2f);
  // Easing toward a random floor point moves it by up to 0.0075 of the way in a frame.
  EXPECT_NEAR(flat.transform().position().x, -1.5f, 0.1f);
  EXPECT_FLOAT_EQ(flat.transform().position().y, flat.availableSwimArea.y + 0.1f);
  EXPECT_NEAR(crab.transform().position().x, -0.5f, 0.05f);
  EXPECT_FLOAT_EQ(crab.transform().position().y, crab.availableSwimArea.y - 0.12f);
  EXPECT_EQ(snail.theDirection, Direction::Left);
  EXPECT_LT(flat.transform().local_scale().x, 0);  // facing Right: mirrored
}

TEST_F(PetScene, TheLevelRecordCarriesEachPetsOwnRecord) {
  JLAnimal& bone = *JLAnimal::Of(gm().DisplayAnimal(AnimailType::FishBone, false));
  seconds(2.5);
  const std::string saved = gm().GetPickedAnimalSaveData();
  EXPECT_NE(saved.find(R"("type":6)"), std::string::npos) << saved;
  EXPECT_NE(saved.find("timeCount"), std::string::npos) << saved;
  EXPECT_EQ(bone.CounterValue(), 3);
}

}  // namespace
}  // namespace pettest
