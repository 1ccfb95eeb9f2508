/*
 * Turns the settings JSON into a Settings value and back, and creates the file on first run.
 * Loading checks existence and size, reads the whole text and hands it to the parser, which starts
 * from a default-built object and overwrites just the fields it finds with the right type. A wrong
 * field therefore costs that field alone, while a text that is not a JSON object costs the whole
 * file. The key names appear once in the reading code and once in the writing code, and the two
 * must stay in step.
 */
#include "platform/storage/settings.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"

namespace platform {
namespace {
using Json = nlohmann::ordered_json;

// A settings file is a few hundred bytes; anything far larger is not ours.
constexpr std::uintmax_t kMaxFileBytes = 1 << 20;

// An absent key is silent, while a value of another type is logged; both leave field as the caller
// set it. The where prefix serves just the message: "ads." with key "banner" is reported as
// ads.banner.
void read_string(const Json& obj, const char* key, std::string& field, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return;
  if (it->is_string())
    field = it->get<std::string>();
  else
    Log::warn("settings: " + where + key + " is not a text; the default is kept");
}

// The pointer leads into obj, so it is valid only while the parsed document lives and is not
// changed. Null means that the caller skips the whole section.
const Json* read_object(const Json& obj, const char* key, const std::string& where) {
  auto it = obj.find(key);
  if (it == obj.end()) return nullptr;
  if (!it->is_object()) {
    Log::warn("settings: " + where + key + " is not an object; its defaults are kept");
    return nullptr;
  }
  return &*it;
}

// Products are read one by one, so a section that lists a single product keeps the defaults for
// the others.
void read_products(const Json& obj, ProductIds& ids, const std::string& where) {
  read_string(obj, "GM2WBKe", ids.gm2w_bke, where);
  read_string(obj, "GM5WBKe", ids.gm5w_bke, where);
  read_string(obj, "GM15WBKe", ids.gm15w_bke, where);
  read_string(obj, "GM35WBKe", ids.gm35w_bke, where);
  read_string(obj, "GM88WBKe", ids.gm88w_bke, where);
  read_string(obj, "RemoveAds", ids.remove_ads, where);
}

// Uses the same keys as read_products; a key changed in one place alone would be ignored when the
// written file is read back.
Json products_json(const ProductIds& ids) {
  Json j = Json::object();
  j["GM2WBKe"] = ids.gm2w_bke;
  j["GM5WBKe"] = ids.gm5w_bke;
  j["GM15WBKe"] = ids.gm15w_bke;
  j["GM35WBKe"] = ids.gm35w_bke;
  j["GM88WBKe"] = ids.gm88w_bke;
  j["RemoveAds"] = ids.remove_ads;
  return j;
}
}  // namespace

ProductIds Settings::default_products() {
  // The values fill ProductIds by position, so their order must follow the declaration order of
  // its fields.
  return {"shells_20000", "shells_50000", "shells_150000", "shells_350000", "shells_880000", "remove_ads"};
}

std::optional<Settings> Settings::parse(std::string_view json_text, std::string* error) {
  // With exceptions off, bad syntax gives a discarded value, which the next test tells apart from
  // valid JSON of another kind, such as an array.
  Json root = Json::parse(json_text.begin(), json_text.end(), nullptr, /*allow_exceptions=*/false);
  if (root.is_discarded() || !root.is_object()) {
    if (error) *error = root.is_discarded() ? "not valid JSON" : "not a JSON object";
    return std::nullopt;
  }
  Settings s;
  if (const Json* ads = read_object(root, "ads", "")) {
    read_string(*ads, "banner", s.banner_ad_unit, "ads.");
    read_string(*ads, "interstitial", s.interstitial_ad_unit, "ads.");
    read_string(*ads, "rewarded", s.rewarded_ad_unit, "ads.");
    read_string(*ads, "app_open", s.app_open_ad_unit, "ads.");
  }
  if (const Json* products = read_object(root, "products", "")) {
    if (const Json* p = read_object(*products, "android", "products.")) read_products(*p, s.android_products, "products.android.");
    if (const Json* p = read_object(*products, "apple", "products.")) read_products(*p, s.apple_products, "products.apple.");
    if (const Json* p = read_object(*products, "desktop", "products.")) read_products(*p, s.desktop_products, "products.desktop.");
  }
  if (const Json* probe = read_object(root, "probe", "")) {
    read_string(*probe, "url", s.probe_url, "probe.");
    if (auto it = probe->find("timeout_ms"); it != probe->end()) {
      // The range is tested as long long before the value is narrowed to int. Both limits are
      // accepted: 50 passes, 49 keeps the default of 10000, and 5000.0 is refused because it is
      // stored as a floating-point number.
      if (it->is_number_integer() && it->get<long long>() >= min_probe_timeout_ms &&
          it->get<long long>() <= max_probe_timeout_ms)
        s.probe_timeout_ms = it->get<int>();
      else
        Log::warn("settings: probe.timeout_ms must be a whole number from " + std::to_string(min_probe_timeout_ms) +
                  " to " + std::to_string(max_probe_timeout_ms) + "; the default is kept");
    }
  }
  read_string(root, "platform", s.platform, "");
  return s;
}

// The ordered JSON type keeps members in the order they are assigned here, which is the order a
// player sees in the file.
std::string Settings::to_json() const {
  Json root = Json::object();
  root["ads"] = Json::object();
  root["ads"]["banner"] = banner_ad_unit;
  root["ads"]["interstitial"] = interstitial_ad_unit;
  root["ads"]["rewarded"] = rewarded_ad_unit;
  root["ads"]["app_open"] = app_open_ad_unit;
  root["products"] = Json::object();
  root["products"]["android"] = products_json(android_products);
  root["products"]["apple"] = products_json(apple_products);
  root["products"]["desktop"] = products_json(desktop_products);
  root["probe"] = Json::object();
  root["probe"]["url"] = probe_url;
  root["probe"]["timeout_ms"] = probe_timeout_ms;
  root["platform"] = platform;
  return root.dump(2) + "\n";
}

Settings Settings::load_or_create(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) {
    Settings defaults;
    // The result is not tested here: without the folder the stream below fails to open, and that
    // is logged.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out << defaults.to_json();
    if (!out) Log::warn("settings: could not write the default file " + file.string());
    return defaults;
  }
  auto size = std::filesystem::file_size(file, ec);
  // The size is checked before any content is loaded; a file of exactly 1048576 bytes is still
  // accepted.
  if (ec || size > kMaxFileBytes) {
    Log::error("settings: " + file.string() + " cannot be read or is too large; using the defaults");
    return {};
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // Catches a file that did not open. An empty file gets past this test and is turned down by
  // parse as invalid JSON.
  if (!in && !in.eof()) {
    Log::error("settings: " + file.string() + " cannot be read; using the defaults");
    return {};
  }
  std::string error;
  auto parsed = parse(text.str(), &error);
  if (!parsed) {
    // The file is left as it is: the player may want to repair it.
    Log::error("settings: " + file.string() + " is " + error + "; using the defaults");
    return {};
  }
  return *parsed;
}

// Returns a reference to a member, so it must not outlive this Settings object.
const ProductIds& Settings::products_for(RuntimePlatform p) const {
  if (p == RuntimePlatform::Android) return android_products;
  if (p == RuntimePlatform::IPhonePlayer) return apple_products;
  return desktop_products;
}

std::optional<RuntimePlatform> Settings::claimed_platform() const {
  if (platform.empty()) return std::nullopt;
  return Platform::parse(platform);
}

// Unlike claimed_platform, this changes process-wide state.
void Settings::apply_platform_claim() const {
  if (platform.empty()) return;
  if (auto p = Platform::parse(platform))
    Platform::claim(*p);
  else
    Log::warn("settings: unknown platform \"" + platform + "\" ignored");
}

}  // namespace platform
