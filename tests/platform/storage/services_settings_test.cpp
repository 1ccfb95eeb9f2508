// The settings file and the platform query.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/platform.hpp"
#include "platform/services/services.hpp"
#include "platform/storage/settings.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives each test its own directory, named after the running test, so tests do not see each
// other's files. Log lines are collected in lines as "level: text" for the tests to count.
struct SettingsFile : ::testing::Test {
  fs::path dir = fs::temp_directory_path() /
                 ("aq-settings-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  // Built from dir, so it must stay declared after it. Nothing creates the "nested" directory in
  // advance, so loading a missing file also has to create its parent directories.
  fs::path file = dir / "nested" / std::string(Settings::file_name);
  std::vector<std::string> lines;
  // Clears what an interrupted earlier run may have left, otherwise the missing-file test could
  // find a file.
  SettingsFile() {
    fs::remove_all(dir);
    Log::set_sink([this](std::string_view level, std::string_view line) { lines.push_back(std::string(level) + ": " + std::string(line)); });
  }
  // The sink points at this fixture and must go before lines is destroyed. The platform claim
  // outlives the fixture, so it is withdrawn here to keep later tests on the real platform.
  ~SettingsFile() override {
    Log::set_sink({});
    fs::remove_all(dir);
    Platform::claim(std::nullopt);
  }
  // Binary mode keeps line endings as given, which the byte comparison with read() needs. The
  // stream is a temporary that closes at the end of the statement, so the text is in the file
  // before a test loads it.
  void write(const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string read() {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsFile, AMissingFileIsWrittenWithTheDefaultsAndReadsBackTheSame) {
  Settings loaded = Settings::load_or_create(file);
  ASSERT_TRUE(fs::exists(file));
  Settings defaults;
  EXPECT_EQ(read(), defaults.to_json());
  EXPECT_EQ(loaded.probe_url, defaults.probe_url);
  EXPECT_NE(read().find("\"GM88WBKe\""), std::string::npos) << "players can see every product id";

  // The file exists now, so this call takes the reading path instead of the creating one.
  Settings again = Settings::load_or_create(file);
  EXPECT_EQ(again.to_json(), defaults.to_json());
  // rfind with position 0 can only match at the start, which makes this a "starts with" check.
  EXPECT_EQ(defaults.probe_url.rfind("https://", 0), 0u);
}

TEST_F(SettingsFile, EditedValuesAreReadAndUnknownKeysIgnored) {
  // Names only some known keys, so the checks below can tell edited values from untouched
  // defaults, also within one product list. The keys "video" and "future_section" are unknown.
  write(R"({
    "ads": {"banner": "b-1", "rewarded": "r-1", "video": "ignored"},
    "products": {"android": {"GM2WBKe": "and.pack1", "RemoveAds": "and.noads"}, "apple": {"GM88WBKe": "ios.pack5"}},
    "probe": {"url": "http://127.0.0.1:9/", "timeout_ms": 300},
    "platform": "Android",
    "future_section": {"x": 1}
  })");
  Settings s = Settings::load_or_create(file);
  EXPECT_EQ(s.banner_ad_unit, "b-1");
  EXPECT_EQ(s.rewarded_ad_unit, "r-1");
  EXPECT_EQ(s.interstitial_ad_unit, Settings{}.interstitial_ad_unit);
  EXPECT_EQ(s.android_products.gm2w_bke, "and.pack1");
  EXPECT_EQ(s.android_products.remove_ads, "and.noads");
  EXPECT_EQ(s.android_products.gm5w_bke, Settings{}.android_products.gm5w_bke);
  EXPECT_EQ(s.apple_products.gm88w_bke, "ios.pack5");
  EXPECT_EQ(s.probe_timeout_ms, 300);
  EXPECT_EQ(s.products_for(RuntimePlatform::Android).gm2w_bke, "and.pack1");
  EXPECT_EQ(s.products_for(RuntimePlatform::IPhonePlayer).gm88w_bke, "ios.pack5");
  // Compares addresses: the function returns a reference to the member itself, not a copy, so the
  // result is valid only as long as s lives.
  EXPECT_EQ(&s.products_for(RuntimePlatform::WindowsPlayer), &s.desktop_products);
  EXPECT_EQ(&s.products_for(RuntimePlatform::LinuxPlayer), &s.desktop_products);
  EXPECT_EQ(s.claimed_platform(), RuntimePlatform::Android);
  // Unknown keys are passed over without a log line.
  EXPECT_TRUE(lines.empty());
}

TEST_F(SettingsFile, ABadFileIsLoggedLeftAloneAndTheDefaultsUsed) {
  // Two texts are not JSON at all, and two are valid JSON but not an object. The empty file counts
  // as bad, not as missing, so it is not filled with defaults.
  for (std::string text : {"{ not json", "[1, 2, 3]", "", "\"just a text\""}) {
    lines.clear();
    write(text);
    Settings s = Settings::load_or_create(file);
    EXPECT_EQ(s.to_json(), Settings{}.to_json()) << text;
    ASSERT_EQ(lines.size(), 1u) << text;
    EXPECT_EQ(lines[0].rfind("error: settings:", 0), 0u) << lines[0];
    EXPECT_EQ(read(), text) << "the player's file is not overwritten";
  }
}

TEST_F(SettingsFile, AFieldOfTheWrongTypeKeepsItsDefault) {
  write(R"({"ads": {"banner": 42, "interstitial": "i-1"}, "products": "none",
            "probe": {"url": ["x"], "timeout_ms": -5}, "platform": 3})");
  Settings s = Settings::load_or_create(file);
  Settings d;
  EXPECT_EQ(s.banner_ad_unit, d.banner_ad_unit);
  EXPECT_EQ(s.interstitial_ad_unit, "i-1");
  EXPECT_EQ(s.android_products, d.android_products);
  EXPECT_EQ(s.probe_url, d.probe_url);
  EXPECT_EQ(s.probe_timeout_ms, d.probe_timeout_ms);
  EXPECT_EQ(s.platform, "");
  // One line for each bad value: banner, products, url, timeout_ms and platform. The whole
  // "products" section counts once, and the good "interstitial" beside the bad banner is still
  // taken.
  EXPECT_EQ(lines.size(), 5u);
  // Numbers of the right type can still be out of range. 49 and 120001 are refused here, while 300
  // is accepted in the test of edited values; the last number is beyond a 32-bit int.
  for (long long t : {0LL, 49LL, 120001LL, 99999999999LL}) {
    auto parsed = Settings::parse(R"({"probe": {"timeout_ms": )" + std::to_string(t) + "}}");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->probe_timeout_ms, d.probe_timeout_ms) << t;
  }
}

TEST_F(SettingsFile, ThePlatformClaimReachesThePlatformQuery) {
  // Holds only while no claim is active, which the fixture's destructor ensures between tests.
  EXPECT_EQ(Platform::current(), Platform::build_platform());
  EXPECT_TRUE(Platform::is_desktop(Platform::current()));
  Settings s;
  s.platform = "Android";
  s.apply_platform_claim();
  EXPECT_EQ(Platform::current(), RuntimePlatform::Android);
  EXPECT_TRUE(Platform::is_mobile(Platform::current()));
  s.platform = "android";  // names are exact
  // Withdraws the Android claim first; otherwise the check below could not tell a refused name
  // from a claim left over from before.
  Platform::claim(std::nullopt);
  s.apply_platform_claim();
  EXPECT_EQ(Platform::current(), Platform::build_platform());
  // The line comes from the refused name; the valid claim logged nothing.
  EXPECT_EQ(lines.size(), 1u);
  for (auto p : {RuntimePlatform::Android, RuntimePlatform::IPhonePlayer, RuntimePlatform::WindowsPlayer,
                 RuntimePlatform::OSXPlayer, RuntimePlatform::LinuxPlayer, RuntimePlatform::OSXEditor})
    EXPECT_EQ(Platform::parse(Platform::name(p)), p);
}

TEST_F(SettingsFile, DesktopServicesTakeTheirAddressAndPlatformFromTheSettings) {
  Engine engine;
  Settings s;
  s.platform = "Android";
  s.probe_url = "ftp://example.com/";  // refused: answers not connected without a request
  // Also applies the platform claim, as the check of Platform::current() shows without a separate
  // call.
  Services::of(engine).use_desktop(s);
  EXPECT_EQ(Services::of(engine).settings().probe_url, "ftp://example.com/");
  EXPECT_EQ(Platform::current(), RuntimePlatform::Android);
  GameObject& owner = engine.create_object("Owner");
  // Stays empty until the callback runs, which separates "no answer yet" from the answer false.
  std::optional<bool> answer;
  Services::of(engine).probe().check([&](bool c) { answer = c; }, &owner);
  // A single step is enough for the refused address to be answered; the callback has to have run
  // by the assertion that follows.
  engine.step(1.0 / 60);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(*answer);
}

}  // namespace
}  // namespace platform
