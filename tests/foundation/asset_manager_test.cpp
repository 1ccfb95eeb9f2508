/*
 * Checks two separate things: the installed asset catalogue, and a camera shake that writes its
 * strength into a noise component on the same object. The catalogue test works without an engine
 * and reads the shared lists by index. The shake tests build one camera object in the fixture and
 * move time on in steps of 0.1 s, so ten frames make one second and the expected amplitudes follow
 * from plain fractions of the shake's length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "content/asset_catalogue.hpp"
#include "foundation/asset_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/tremlocam_shake.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/camera_noise.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/time.hpp"

namespace {

TEST(AssetManagerTest, OneLoadedCatalogueWithCheckedReads) {
  content::AssetCatalogue::install();
  AssetManager& a = AssetManager::GetAssetManager();
  EXPECT_EQ(&a, &AssetManager::GetAssetManager());

  // Every sound and tune has a clip of its own.
  ASSERT_EQ(a.sounds.size(), std::size_t(kSoundTypeCount));
  ASSERT_EQ(a.musics.size(), std::size_t(kMusicTypeCount));
  // Whole sample buffers are compared, not pointers: two entries that carry the same audio in
  // separate clips would still fall together here and leave the count short.
  std::set<std::vector<float>> distinct;
  for (int i = 0; i < kSoundTypeCount; ++i) {
    EXPECT_EQ(static_cast<int>(a.sounds[std::size_t(i)].type), i);
    ASSERT_TRUE(a.sounds[std::size_t(i)].clip);
    EXPECT_GT(a.sounds[std::size_t(i)].clip->length(), 0.02);
    distinct.insert(a.sounds[std::size_t(i)].clip->samples());
  }
  for (const Music& m : a.musics) {
    ASSERT_TRUE(m.clip);
    EXPECT_TRUE(m.clip->loop_friendly());
    distinct.insert(m.clip->samples());
  }
  EXPECT_EQ(distinct.size(), std::size_t(kSoundTypeCount + kMusicTypeCount));

  // Indices outside a list give none: the weapon pictures run from l0 to l10.
  EXPECT_NE(AssetManager::At(a.wqTypeSpriteList, 10), nullptr);
  EXPECT_EQ(AssetManager::At(a.wqTypeSpriteList, 11), nullptr);
  EXPECT_EQ(AssetManager::At(a.sounds, -1), nullptr);
  EXPECT_EQ(AssetManager::At(a.sounds, kSoundTypeCount), nullptr);
  EXPECT_NE(AssetManager::At(a.sounds, 0), nullptr);
  // Index 1 lies inside this list of two, so the null answer comes from the emptiness of the entry
  // and not from the range check.
  std::vector<platform::GameTemplate> with_gap(2);
  EXPECT_EQ(AssetManager::At(with_gap, 1), nullptr);  // an empty entry is none too

  // Colour materials by name, with the fallback for colours outside the table.
  const Material* none = Global::GetColorMatericalByType(ZJFishColorType::None);
  ASSERT_NE(none, nullptr);
  EXPECT_EQ(none->name, "zjColorMat01");
  EXPECT_EQ(Global::GetColorMatericalByType(static_cast<ZJFishColorType>(99)), none);
  EXPECT_EQ(Global::GetColorMatericalByType(ZJFishColorType::BigSRYColorTessaalyy)->name, "bigSRYColorMatTessaaalyy");
}

struct ShakeTest : ::testing::Test {
  platform::Engine engine;
  // Stands after engine because its initialiser calls it, and members are built in the order of
  // their declaration.
  platform::GameObject& cam = engine.create_object("TremlocamCameraForShake");
  platform::CameraNoise* noise = nullptr;
  TremlocamShake* shake = nullptr;
  ShakeTest() {
    cam.add_component<platform::Camera>();
    noise = &cam.add_component<platform::CameraNoise>();
    shake = &cam.add_component<TremlocamShake>();
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.step(0.1);
  }
};

TEST_F(ShakeTest, FadesOutOverItsTime) {
  shake->ShakeCamera(1, 5);
  EXPECT_EQ(noise->amplitude, 5);
  frames(5);
  // Half of the one second has passed: 5 * (1 - 0.5) = 2.5.
  EXPECT_NEAR(noise->amplitude, 2.5f, 1e-4f);
  platform::Time::set_time_scale(0);
  frames(5);
  EXPECT_NEAR(noise->amplitude, 2.5f, 1e-4f);  // stands still while the game is stopped
  platform::Time::set_time_scale(1);
  frames(5);
  EXPECT_EQ(noise->amplitude, 0);
  frames(3);
  EXPECT_EQ(noise->amplitude, 0);

  shake->ShakeCamera(1, 5);
  frames(5);
  shake->ShakeCamera(2, 4);  // a new shake restarts from its own values
  frames(10);
  // One second of the new two: 4 * (1 - 1/2) = 2. Had the 0.5 s of the first shake been carried
  // over, 4 * (1 - 1.5/2) = 1 would show instead.
  EXPECT_NEAR(noise->amplitude, 2.f, 1e-4f);
}

TEST_F(ShakeTest, ZeroTimeKeepsTheAmplitude) {
  shake->ShakeCamera(0, 5);
  frames(10);
  EXPECT_EQ(noise->amplitude, 5);
}

}  // namespace
