#pragma once
// The build settings: ad unit identifiers, product identifiers per target platform, the
// connectivity probe's address and time-out. They live in one JSON file beside the player's data
// (or where --settings points) so that none of them is written into game code.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/platform.hpp"

namespace platform {

// The six products of the shell store, for one target platform's store.
struct ProductIds {
  std::string gm2w_bke;
  std::string gm5w_bke;
  std::string gm15w_bke;
  std::string gm35w_bke;
  std::string gm88w_bke;
  std::string remove_ads;
  bool operator==(const ProductIds&) const = default;
};

class Settings {
 public:
  static constexpr std::string_view file_name = "settings.json";

  std::string banner_ad_unit = "aquarium-banner";
  std::string interstitial_ad_unit = "aquarium-interstitial";
  std::string rewarded_ad_unit = "aquarium-rewarded";
  std::string app_open_ad_unit = "aquarium-app-open";

  ProductIds android_products = default_products();
  ProductIds apple_products = default_products();
  ProductIds desktop_products = default_products();

  // Any public web page will do: only whether the request ends without an error counts.
  std::string probe_url = "https://example.com/";
  int probe_timeout_ms = 10000;

  // Empty: the build's own platform. Otherwise a platform name to claim ("Android", ...).
  std::string platform;

  // Reads the file; a missing file is written with the defaults so that players can see and
  // edit it. Unknown keys are ignored, a field of the wrong type keeps its default, and a file
  // that cannot be read or parsed is logged and the defaults are used. Never throws.
  static Settings load_or_create(const std::filesystem::path& file);
  // Parses a settings text; nullopt (with the reason in error) when it is not a JSON object.
  static std::optional<Settings> parse(std::string_view json_text, std::string* error = nullptr);
  std::string to_json() const;

  // Android has its own set, the Apple phone its own, every other platform the desktop set.
  const ProductIds& products_for(RuntimePlatform platform) const;
  // The platform named by the settings, if it names a known one.
  std::optional<RuntimePlatform> claimed_platform() const;
  // Claims that platform process-wide (Platform::claim); an unknown name is logged and ignored.
  void apply_platform_claim() const;

  static constexpr int min_probe_timeout_ms = 50;
  static constexpr int max_probe_timeout_ms = 120000;

 private:
  static ProductIds default_products();
};

}  // namespace platform
