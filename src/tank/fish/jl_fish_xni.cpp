// The traits every fish of the virtual aquarium shares: its name, its colour, its food, its
// shells and its melodies.
#include <vector>

#include "foundation/asset_manager.hpp"
#include "foundation/data_manager.hpp"
#include "foundation/global.hpp"
#include "foundation/material.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/random.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/graphics/sprite_renderer.hpp"
#include "platform/ui/text.hpp"
#include "tank/effects/musical_note.hpp"
#include "tank/fish/jl_fish.hpp"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Either a rainbow colour or this one kind of fish is enough, but SetXNiZJFishColorMaterial
// returns before asking when the colour type is None.
bool IsRainbow(const XNiPurchasedFishData& d) {
  return d.clrType == ZJFishColorType::ZJColorCaihong || d.clrType == ZJFishColorType::XiaoSRYColorCaihong ||
         d.fishType == XNiFishType::PreNamePelllarV;
}

// Stepping 0.04 every 0.15 s, the offset covers a span of 1 in 25 steps, about 3.75 s.
constexpr float kRainbowStep = 0.04f;
constexpr float kRainbowSeconds = 0.15f;
constexpr float kNoteSeconds = 4;

}  // namespace

// The label is switched on here only when every check passes; otherwise its active state is left
// untouched.
void JLFish::DisplayName() {
  if (!isXNiLevelFish || isJustDisplayForXNiFishConfig) return;
  if (!DataManager::ObtainXNiLevelSettingData().enableDisplayName) return;
  GameObject* name = game_object().find("Canvas/Name");
  if (!name) return;
  if (auto* t = name->get_component<platform::Text>()) t->set_text(xniFishData.name);
  name->set_active(true);
}

// Gives the labels the fish's own order, so they sort with its sprite. Call it again after the
// sprite's order changes, since the value is copied, not followed.
void JLFish::SetNameCanvasSortingOrder() {
  GameObject* canvas = game_object().find("Canvas");
  auto* sr = spriteRenderer();
  if (!canvas || !sr) return;
  std::vector<platform::Renderer*> labels;
  canvas->get_components_in_children<platform::Renderer>(labels, true);
  for (auto* r : labels) r->sorting_order = sr->sorting_order;
}

void JLFish::ApplyXNiColor() {
  auto* sr = spriteRenderer();
  if (!sr) return;
  // A starving fish gets no material, which resets the hue to 0 and the tint to white below. The
  // rainbow offset itself is kept for when it recovers.
  const Material* m = isStarveState ? nullptr : Global::GetColorMatericalByType(xniFishData.clrType);
  sr->hue_shift = m ? m->hue_shift + xniHueOffset : 0;
  xniMaterialTint = m ? m->tint : platform::Color::white();
  // The sprite's current alpha is carried over. Using the tint's alpha instead would make a fish
  // hidden by SetSpriteRendererTransparent visible again on the next rainbow step.
  sr->set_color(platform::Color{xniMaterialTint.r, xniMaterialTint.g, xniMaterialTint.b, sr->alpha()});
}

// May be called repeatedly, for instance after isStarveState changes: the colour is applied anew
// each time, while the flag keeps a second rainbow timer from starting and doubling the speed.
void JLFish::SetXNiZJFishColorMaterial() {
  if (!isXNiLevelFish || xniFishData.clrType == ZJFishColorType::None) return;
  ApplyXNiColor();
  if (!IsRainbow(xniFishData) || isXNiFishCaihongCycleRunning) return;
  isXNiFishCaihongCycleRunning = true;
  repeat(kRainbowSeconds, kRainbowSeconds, [this] {
    // The timer keeps running through starvation but does nothing, so the cycle resumes from the
    // hue where it stopped.
    if (isStarveState) return;
    xniHueOffset -= kRainbowStep;
    // Keeps the offset from falling without bound: a step from -1.00 to -1.04 wraps to -0.04.
    if (xniHueOffset < -1) xniHueOffset += 1;
    ApplyXNiColor();
  });
}

// For most kinds the record alone decides and current is ignored. Three kinds also depend on size,
// and a size they don't list gives None, which GenerageBKe accepts as nothing to do. A
// LitterZJFish at Medium yields Gray, at biggest Yellow, at Crown Blue, and at Little none.
BKeType JLFish::GetGenerateBKeType(ZJFishType current) const {
  if (!isXNiLevelFish) return BKeType::None;
  using T = XNiFishType;
  using Z = ZJFishType;
  switch (xniFishData.fishType) {
    case T::LitterZJFish:
      return current == Z::Medium ? BKeType::Gray : current == Z::biggest ? BKeType::Yellow
                                                 : current == Z::Crown  ? BKeType::Blue
                                                                        : BKeType::None;
    case T::XiaoSRY:
    case T::FourLegged:
    case T::BeachBallYu:
    case T::PreNamePelllarV:
    case T::PreNameMooorvant: return BKeType::Blue;
    case T::TwoTongs: return BKeType::GoldenBug;
    case T::BigHead:
    case T::XiaoBlueAlienFish: return BKeType::Silver;
    case T::WiffleBallYu: return BKeType::Gray;
    case T::SoccerBallYu: return BKeType::Yellow;
    case T::DaBlueAlienFish:
    case T::PreNameTessaaly:
    case T::PreNameGraaavo: return BKeType::Bag;
    case T::PreNameHollinn: return current == Z::biggest ? BKeType::Bag : BKeType::None;
    case T::JRFish:
      return current == Z::Little ? BKeType::Yellow : current == Z::Medium ? BKeType::Blue
                                                  : current == Z::biggest ? BKeType::Silver
                                                  : current == Z::Crown   ? BKeType::Bag
                                                                          : BKeType::None;
    default: return BKeType::None;
  }
}

void JLFish::GenerageBKe(BKeType type) {
  if (type == BKeType::None || !isXNiLevelFish) return;
  FishTank* t = tank();
  if (!t) return;
  auto* sr = spriteRenderer();
  // Without a main camera the shell starts exactly at the fish's position.
  Vec2 p = transform().position();
  // The sprite's world height taken as pixels, so the shell starts practically at the fish.
  if (platform::Camera* cam = platform::Camera::main()) {
    Vec2 s = cam->world_to_screen_point(transform().position());
    // A sprite 1.2 units high therefore shifts the start by just 0.6 pixel.
    s.y -= (sr ? sr->world_bounds().height : 0) / 2;
    p = cam->screen_to_world_point(s);
  }
  // One above the fish's order draws the shell in front of it within the same layer.
  t->CreateBKe(type, p, "Game", (sr ? sr->sorting_order : 0) + 1);
}

// Pisa is also the answer for any value that names no exotic food. ObtainTargetShiWuForXniFish
// passes just the three exotic ones, so the fallback does not hide a wrong request there.
ShiWuType JLFish::ObtainShiWuTypeByTShuRequiredShiWuType(RequiredShiWuType type) {
  switch (type) {
    case RequiredShiWuType::BQL: return ShiWuType::BQL;
    case RequiredShiWuType::JTui: return ShiWuType::JTui;
    default: return ShiWuType::Pisa;
  }
}

GameObject* JLFish::ObtainTargetShiWuForXniFish() const {
  FishTank* t = tank();
  if (!t || !isXNiLevelFish) return nullptr;
  const Vec2 p = transform().position();
  using R = RequiredShiWuType;
  // The record's food kind picks the search: ordinary pellets with the exotic flag off, smaller
  // fish by exact type, golden bugs, or pellets with the exotic flag on and a type converted from
  // the record. A null result can mean either nothing to eat or a food kind not handled here.
  switch (xniFishData.swType) {
    case R::NormalFishShiWu: return t->ObtainClosestShiwu(p, false, false, ShiWuType::Little);
    case R::LitterZJFish: return t->ObtainClosestFishForEated(p, ZJFishType::Little);
    case R::XiaoSRY: return t->ObtainClosestFishForEated(p, ZJFishType::XiaoSRY);
    case R::DaSRY: return t->ObtainClosestFishForEated(p, ZJFishType::BigSRY);
    case R::JingGuizi: return t->ObtainShortestGolderBug(p);
    case R::BQL:
    case R::PiSa:
    case R::JTui: return t->ObtainClosestShiwu(p, false, true, ObtainShiWuTypeByTShuRequiredShiWuType(xniFishData.swType));
    default: return nullptr;  // stars are the floor fish's food
  }
}

// CheckMusicTShuPropery reads this count, so count the meal first; otherwise the melody comes one
// meal late. The saturating add keeps a long-lived fish's counter from overflowing.
void JLFish::CountXNiFishBeFedTime() {
  if (isXNiLevelFish) xniFishData.beFedTime = Global::SaturatingAdd(xniFishData.beFedTime, 1);
}

void JLFish::CheckMusicTShuPropery() {
  if (!isXNiLevelFish) return;
  // Two kinds of fish are musical whatever trait their record holds.
  const bool musical = xniFishData.tshuProperty == FishTShuProperty::Musical ||
                       xniFishData.fishType == XNiFishType::PreNameTessaaly ||
                       xniFishData.fishType == XNiFishType::PreNameMooorvant;
  // Zero must be ruled out separately because 0 % 5 is also 0, which would play before the first
  // meal. Meals 5, 10 and 15 pass; calling this twice for the same meal would start two melodies.
  if (!musical || xniFishData.beFedTime <= 0 || xniFishData.beFedTime % 5 != 0) return;
  const AssetManager& am = AssetManager::GetAssetManager();
  // The clip is drawn from the clips there are; without any the fish stays silent.
  if (am.MGClipCount() == 0) return;
  const platform::AudioClipPtr clip = am.MGClip(platform::Random::range(0, am.MGClipCount()));
  if (!clip) return;
  platform::Engine& engine = game_object().engine();
  // The melody plays outside the sound switch, but the global audio pause holds it too. The
  // sound object ends by itself, so a fish that leaves the tank mid-tune leaves nothing behind.
  GameObject& sound = engine.create_object("MusicTShuProperySound");
  auto& source = sound.add_component<platform::AudioSource>();
  source.set_clip(clip);
  source.play();
  const float length = static_cast<float>(clip->length());
  // The extra 0.1 s keeps the object alive past the clip's end, so the tail is not cut off.
  engine.destroy(&sound, length + 0.1f);
  // Reads the fish's position on each run, so notes appear where the fish is by then and not where
  // the melody began.
  auto note = [this] {
    const platform::GameTemplate& tmpl = AssetManager::GetAssetManager().musicalNoteTemplate;
    if (!tmpl) return;
    Vec3 at = transform().position();
    at.y += 0.2f;
    at.z = 0;
    game_object().engine().instantiate(tmpl, at);
  };
  // The first note comes at once because the timer fires only after its first interval.
  note();
  const TimerId emitter = repeat(kNoteSeconds, kNoteSeconds, note);
  // Ends the otherwise endless repeat with the clip. For a 10 s clip notes appear at 0, 4 and 8 s;
  // a clip shorter than 4 s gets just the first one.
  delay(length, [this, emitter] { cancel(emitter); });
}
