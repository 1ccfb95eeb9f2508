/*
 * Plays the part of an ad service by answering from scripts, and notes the calls it gets as text
 * in a shared record. Loading reads the script for the ad's kind and, after a set number of
 * frames, hands over an ad or an error; the ad reads its show outcome from the same scripts.
 * Banners and ads share ownership of the record, so they can still write to it when the service is
 * gone, but ads hold the scripts only weakly.
 */
#include "platform/services/scripted_ad_service.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"
#include "platform/core/post_later.hpp"

namespace platform {
namespace {
// Cuts the fraction off toward zero: a point at 12.7 and -3.2 is noted as "12,-3".
std::string point_text(Vec2 p) {
  auto whole = [](float v) { return std::to_string(static_cast<long>(v)); };
  return whole(p.x) + "," + whole(p.y);
}

// Whether it fills is fixed at creation, so a later change of the service's setting does not reach
// an existing banner.
class ScriptedBanner : public BannerAd {
 public:
  ScriptedBanner(Engine& engine, std::string unit, BannerPlacement placement, Ref<Object> owner,
                 std::shared_ptr<ScriptedAdService::Record> record, bool fill)
      : BannerAd(engine, std::move(unit), placement, owner), record_(std::move(record)), fill_(fill) {}

  void load() override {
    note("banner load");
    if (fill_) {
      // Changes at once, while the handlers are told through post_event, loaded ahead of
      // impression.
      visible = true;
      post_event([](BannerAd& b) { if (auto f = b.events.loaded) f(); });
      post_event([](BannerAd& b) { if (auto f = b.events.impression) f(); });
    } else {
      post_event([](BannerAd& b) { if (auto f = b.events.load_failed) f(AdError{3, "No fill."}); });
    }
  }
  void hide() override {
    note("banner hide");
    visible = false;
  }
  void show() override {
    note("banner show");
    // A banner without fill stays invisible however often it is shown.
    visible = fill_;
  }
  void destroy() override {
    note("banner destroy");
    visible = false;
    BannerAd::destroy();
  }
  bool visible = false;

 private:
  void note(std::string call) { record_->calls.push_back(std::move(call)); }
  std::shared_ptr<ScriptedAdService::Record> record_;
  bool fill_;
};
}  // namespace

namespace {
class ScriptedFullScreenAd : public FullScreenAd {
 public:
  using Scripts = std::array<ScriptedAdService::Script, 3>;
  ScriptedFullScreenAd(Engine& engine, AdKind kind, std::string unit, Ref<Object> owner,
                       std::shared_ptr<ScriptedAdService::Record> record, std::weak_ptr<Scripts> scripts)
      : FullScreenAd(engine, kind, std::move(unit), owner), record_(std::move(record)), scripts_(std::move(scripts)) {
    // The kind serves as the index, so AdKind values must stay within 0 to 2 to fit the three
    // scripts.
    if (auto s = scripts_.lock()) outcome_ = (*s)[static_cast<std::size_t>(kind)].show;
  }

  void show(RewardCallback on_reward) override {
    record_->calls.push_back(std::string("show ") + ScriptedAdService::kind_name(kind()) + " " + unit_id());
    // Read again so that a script changed between load and show takes effect. If the scripts are
    // gone, the outcome read at creation stays.
    if (auto s = scripts_.lock()) outcome_ = (*s)[static_cast<std::size_t>(kind())].show;
    // A refused show is still in the record, and begin_show has posted the failure itself.
    if (!begin_show(std::move(on_reward))) return;
    // Comes after begin_show, so an ad that fails to open counts as shown and cannot be tried
    // again.
    if (outcome_ == ScriptedAdService::ShowOutcome::FailToOpen) {
      post_failed_to_open({4, "The ad failed to open."});
      return;
    }
    post_opened();
    post_impression();
    if (outcome_ == ScriptedAdService::ShowOutcome::Hold) {
      // The ad now stays open until release_held ends it. The record has room for one held ad, so
      // holding another replaces it, and the weak pointer does not keep the ad alive.
      record_->held = weak_from_this();
      return;
    }
    finish(outcome_);
  }

  // A rewarded ad posts reward then closed for RewardThenClose, and closed then reward for
  // CloseThenReward. Other kinds post just closed for both, and FailToOpen posts nothing.
  void finish(ScriptedAdService::ShowOutcome outcome) {
    using O = ScriptedAdService::ShowOutcome;
    bool rewarded = kind() == AdKind::Rewarded;
    if (outcome == O::RewardThenClose && rewarded) post_reward({});
    if (outcome != O::FailToOpen) post_closed();
    if (outcome == O::CloseThenReward && rewarded) post_reward({});
  }

 private:
  std::shared_ptr<ScriptedAdService::Record> record_;
  std::weak_ptr<Scripts> scripts_;
  ScriptedAdService::ShowOutcome outcome_ = ScriptedAdService::ShowOutcome::RewardThenClose;
};

}  // namespace

ScriptedAdService::ScriptedAdService(Engine& engine) : AdService(engine) {}

const char* ScriptedAdService::kind_name(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
    case AdKind::AppOpen: return "AppOpen";
  }
  return "?";
}

void ScriptedAdService::initialize(std::function<void()> done, Ref<Object> owner) {
  record_->calls.push_back("initialize");
  post_after_frames(engine_, initialize_frames_, [done = std::move(done)] { if (done) done(); }, owner);
}

std::shared_ptr<BannerAd> ScriptedAdService::create_banner(const std::string& unit_id, BannerPlacement placement,
                                                           Ref<Object> owner) {
  std::string where = placement.edge ? (*placement.edge == BannerEdge::Top ? "Top" : "Bottom") : point_text(placement.point);
  record_->calls.push_back("banner " + unit_id + " at " + where);
  auto banner = std::make_shared<ScriptedBanner>(engine_, unit_id, placement, owner, record_, banner_fill_);
  // Kept as a weak pointer, so the list does not prolong a banner's life and the counts below can
  // tell when its holder dropped it.
  record_->banners.push_back(banner);
  return banner;
}

void ScriptedAdService::load(AdKind kind, const std::string& unit_id, LoadCallback done, Ref<Object> owner) {
  record_->calls.push_back(std::string("load ") + kind_name(kind) + " " + unit_id);
  const Script& s = script(kind);
  std::shared_ptr<FullScreenAd> ad;
  if (s.fill) ad = std::make_shared<ScriptedFullScreenAd>(engine_, kind, unit_id, owner, record_, scripts_);
  std::optional<AdError> error;
  if (!s.fill) error = s.load_error;
  // The callback gets either an ad or an error, settled now: changing the script during the wait
  // does not alter this load. The posted function keeps the ad alive until then.
  post_after_frames(engine_, s.load_frames, [done = std::move(done), ad, error] { if (done) done(ad, error); }, owner);
}

void ScriptedAdService::open_inspector(std::function<void(std::optional<AdError>)> done, Ref<Object> owner) {
  record_->calls.push_back("inspector");
  engine_.post([done = std::move(done)] { if (done) done(AdError{5, "No inspector in tests."}); }, owner);
}

bool ScriptedAdService::release_held(ShowOutcome outcome) {
  // The cast holds because show in ScriptedFullScreenAd stores itself here. The slot is emptied
  // before finishing, so a second release returns false.
  auto ad = std::static_pointer_cast<ScriptedFullScreenAd>(record_->held.lock());
  record_->held.reset();
  if (!ad) return false;
  ad->finish(outcome);
  return true;
}

int ScriptedAdService::count_calls(const std::string& prefix) const {
  // Matches only at the start of a line: "load Rewarded" counts "load Rewarded main" but not "show
  // Rewarded main". An empty prefix counts every call.
  return static_cast<int>(std::count_if(record_->calls.begin(), record_->calls.end(),
                                        [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

int ScriptedAdService::live_banners() const {
  return static_cast<int>(std::count_if(record_->banners.begin(), record_->banners.end(), [](const std::weak_ptr<BannerAd>& w) {
    auto b = w.lock();
    // A banner that was destroyed does not count, even while someone still holds it.
    return b && !b->destroyed();
  }));
}

int ScriptedAdService::visible_banners() const {
  return static_cast<int>(std::count_if(record_->banners.begin(), record_->banners.end(), [](const std::weak_ptr<BannerAd>& w) {
    // The cast relies on create_banner, which puts ScriptedBanner objects in the list; another
    // banner type added there would break it.
    auto b = std::static_pointer_cast<ScriptedBanner>(w.lock());
    return b && !b->destroyed() && b->visible;
  }));
}

}  // namespace platform
