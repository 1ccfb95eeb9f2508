/*
 * Draws the aquarium's fish from simple shapes and keeps each finished sprite for later calls.
 * Every builder returns a list of shapes laid out around the origin, with the fish facing left,
 * and later shapes paint over earlier ones, so the order of the pushes matters. TYouSprite turns
 * those lists into sprites for the special kinds. MenuSprite reuses sprites and shapes from the
 * other fish templates, adds a lettered badge where a kind needs one, and hands the special kinds
 * on to TYouSprite.
 */
#include "content/xni_fish_art.hpp"

#include <array>
#include <cmath>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/fish_catalogue.hpp"
#include "content/floor_fish_templates.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;
using platform::Vec2;
using namespace content::art;

// Shared by the pupils and by most body outlines here, so changing it alters nearly every fish at
// once.
const Color kInk = Color::rgb(30, 30, 40);
constexpr float kPi = 3.14159265f;

// A round eye looking forward (to the left).
void Eye(std::vector<ArtShape>& s, Vec2 at, float r, Color white = Color::white()) {
  // Despite its name r works as the full width, since ellipse takes whole sizes. With r = 0.16 the
  // white reaches 0.08 to the left of its centre, and the pupil, 0.08 wide and moved 0.029 left,
  // ends at 0.069, still inside the white.
  s.push_back(ellipse(at, {r, r * 1.1f}, white, kInk, 0.015f));
  s.push_back(ellipse({at.x - r * 0.18f, at.y}, {r * 0.5f, r * 0.55f}, kInk));
  s.push_back(ellipse({at.x - r * 0.3f, at.y + r * 0.15f}, {r * 0.16f, r * 0.16f}, Color::white()));
}

// A forked tail at the right end.
void Tail(std::vector<ArtShape>& s, float x, float h, Color fill, Color rim) {
  // The root starts 0.04 before x so that it overlaps the body and leaves no gap. The corner at
  // 0.44, between the two tips at 0.5, cuts the fork. h is half the tail's height.
  s.push_back(polygon({{x - 0.04f, 0}, {0.5f, h}, {0.44f, 0}, {0.5f, -h}}, fill, rim, 0.02f));
}

// ---------------------------------------------------------------- bone fish

std::vector<ArtShape> BoneFish(bool pointed) {
  // Pushed from back to front: tail, spine, ribs, skull, eye. pointed changes just the skull; the
  // other parts are the same for both bone fish.
  const Color bone = Color::rgb(240, 235, 220), rim = Color::rgb(120, 110, 100);
  std::vector<ArtShape> s;
  Tail(s, 0.38f, 0.3f, bone, rim);
  // The spine is drawn twice along the same points, a wide pale stroke and then a thin dark one
  // that marks its middle.
  s.push_back(line({{-0.18f, 0}, {0.38f, 0}}, bone, 0.07f));
  s.push_back(line({{-0.18f, 0}, {0.38f, 0}}, rim, 0.015f));
  for (int i = 0; i < 5; ++i) {
    // Ribs shrink towards the tail: the first stands at x = -0.08 with half-height 0.3, the fifth
    // at x = 0.28 with 0.14.
    const float x = -0.08f + 0.09f * static_cast<float>(i), h = 0.3f - 0.04f * static_cast<float>(i);
    // One bent line makes both halves of a rib; its ends lie 0.03 nearer the head than its middle,
    // so the rib leans forward.
    s.push_back(line({{x - 0.03f, h}, {x, 0}, {x - 0.03f, -h}}, bone, 0.05f));
  }
  if (pointed) {
    // The snout touches the picture's left edge at -0.5, and the back of the skull covers the
    // front end of the spine at -0.18.
    s.push_back(polygon({{-0.5f, 0}, {-0.3f, 0.22f}, {-0.12f, 0.2f}, {-0.1f, -0.2f}, {-0.3f, -0.2f}}, bone, rim, 0.025f));
    s.push_back(polygon({{-0.5f, 0}, {-0.32f, -0.02f}, {-0.34f, -0.1f}}, Color::rgb(200, 190, 175)));
  } else {
    // The round skull spans x from -0.49 to -0.11, so it hides the start of the spine just as the
    // pointed one does.
    s.push_back(ellipse({-0.3f, 0.02f}, {0.38f, 0.56f}, bone, rim, 0.025f));
    s.push_back(line({{-0.46f, -0.12f}, {-0.34f, -0.16f}, {-0.22f, -0.12f}}, rim, 0.02f));
  }
  // The socket and its glowing dot suit either skull and must follow it, or the skull would cover
  // them.
  s.push_back(ellipse({-0.3f, 0.08f}, {0.13f, 0.2f}, Color::rgb(40, 30, 50)));
  s.push_back(ellipse({-0.32f, 0.11f}, {0.04f, 0.06f}, Color::rgb(120, 255, 200)));
  return s;
}

// ---------------------------------------------------------------- ball fish

void BallFins(std::vector<ArtShape>& s, Color fin) {
  // Call this before pushing the ball, whose edge then hides the fin roots. The rear fin, for
  // example, starts at x = 0.32, while the smallest ball ends at 0.34 (-0.05 + 0.39).
  s.push_back(polygon({{-0.05f, 0.38f}, {0.1f, 0.5f}, {0.15f, 0.34f}}, fin, kInk, 0.015f));
  s.push_back(polygon({{0.32f, 0}, {0.5f, 0.16f}, {0.5f, -0.16f}}, fin, kInk, 0.015f));
  s.push_back(polygon({{0, -0.36f}, {0.12f, -0.5f}, {0.16f, -0.34f}}, fin, kInk, 0.015f));
}

std::vector<ArtShape> WiffleBall() {
  std::vector<ArtShape> s;
  BallFins(s, Color::rgb(250, 180, 70));
  s.push_back(ellipse({-0.05f, 0}, {0.78f, 0.78f}, Color::rgb(250, 250, 245), Color::rgb(150, 150, 160), 0.025f));
  // The holes keep clear of the eye, which takes up about x -0.32 to -0.16 and y -0.03 to 0.15; a
  // hole moved there would be painted over.
  for (Vec2 h : {Vec2{0.1f, 0.2f}, Vec2{0.2f, -0.05f}, Vec2{0.05f, -0.22f}, Vec2{-0.15f, -0.25f}, Vec2{-0.05f, 0.05f},
                 Vec2{0.2f, 0.2f}, Vec2{-0.22f, 0.22f}})
    s.push_back(ellipse(h, {0.11f, 0.08f}, Color::rgb(90, 90, 110)));
  Eye(s, {-0.24f, 0.06f}, 0.16f);
  return s;
}

std::vector<ArtShape> SoccerBall() {
  std::vector<ArtShape> s;
  BallFins(s, Color::rgb(80, 200, 90));
  s.push_back(ellipse({-0.05f, 0}, {0.8f, 0.8f}, Color::white(), kInk, 0.025f));
  // Gives the five corners of a regular pentagon around c, 72 degrees apart, the first at angle
  // turn. Here r is a true radius, unlike the sizes passed to ellipse.
  auto pentagon = [](Vec2 c, float r, float turn) {
    std::vector<Vec2> p;
    for (int i = 0; i < 5; ++i) {
      const float a = turn + 2 * kPi * static_cast<float>(i) / 5;
      p.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
    }
    return p;
  };
  s.push_back(polygon(pentagon({0.08f, -0.02f}, 0.12f, kPi / 2), kInk));
  for (int i = 0; i < 5; ++i) {
    // The outer patches sit 0.28 from the central one at 90, 162, 234, 306 and 18 degrees, the
    // directions of its corners.
    const float a = kPi / 2 + 2 * kPi * static_cast<float>(i) / 5;
    const Vec2 c{0.08f + 0.28f * std::cos(a), -0.02f + 0.28f * std::sin(a)};
    if (c.x < -0.25f) continue;  // where the face is
    // Turning each patch by a + kPi points one of its corners back at the central patch.
    s.push_back(polygon(pentagon(c, 0.08f, a + kPi), kInk));
  }
  // The eye comes last because the patch at 162 degrees, centred near (-0.19, 0.07), reaches
  // beneath it.
  Eye(s, {-0.26f, 0.08f}, 0.16f);
  return s;
}

std::vector<ArtShape> BeachBall() {
  std::vector<ArtShape> s;
  BallFins(s, Color::rgb(250, 120, 160));
  s.push_back(ellipse({-0.05f, 0}, {0.84f, 0.84f}, Color::white(), kInk, 0.025f));
  // Indexed by i / 2 below: sections 0, 2 and 4 take red, yellow and blue, while the odd sections
  // stay white because the ball itself shows through.
  const Color wedges[] = {Color::rgb(230, 50, 50), Color::rgb(250, 210, 40), Color::rgb(40, 120, 230)};
  for (int i = 0; i < 6; ++i) {
    if (i % 2) continue;
    const float a0 = 2 * kPi * static_cast<float>(i) / 6, a1 = 2 * kPi * static_cast<float>(i + 1) / 6;
    std::vector<Vec2> w{{-0.05f, 0}};
    // Seven points, 10 degrees apart, round off the 60-degree outer edge. Their radius of 0.4
    // keeps the wedge inside the ball, whose own radius is 0.42.
    for (int k = 0; k <= 6; ++k) {
      const float a = a0 + (a1 - a0) * static_cast<float>(k) / 6;
      w.push_back({-0.05f + 0.4f * std::cos(a), 0.4f * std::sin(a)});
    }
    s.push_back(polygon(w, wedges[i / 2]));
  }
  // Covers the point where the wedge tips meet.
  s.push_back(ellipse({-0.05f, 0}, {0.14f, 0.14f}, Color::white(), kInk, 0.01f));
  Eye(s, {-0.28f, 0.1f}, 0.14f);
  return s;
}

// ---------------------------------------------------------------- blue alien fish

std::vector<ArtShape> AlienFish(bool big) {
  // big selects more than the colours: it also gives three antennae instead of two, two smaller
  // eyes instead of one large one, and a row of teeth.
  const Color body = big ? Color::rgb(40, 90, 210) : Color::rgb(90, 170, 250);
  const Color dark = big ? Color::rgb(20, 40, 120) : Color::rgb(40, 90, 180);
  std::vector<ArtShape> s;
  Tail(s, 0.32f, 0.32f, dark, kInk);
  // Antennae with glowing tips.
  const int antennae = big ? 3 : 2;
  for (int i = 0; i < antennae; ++i) {
    const float x = -0.2f + 0.14f * static_cast<float>(i);
    s.push_back(line({{x, 0.2f}, {x - 0.06f, 0.36f}, {x - 0.02f, 0.44f}}, dark, 0.025f));
    s.push_back(ellipse({x - 0.02f, 0.44f}, {0.08f, 0.1f}, Color::rgb(170, 255, 120), kInk, 0.01f));
  }
  // Goes in after the tail and the antennae so that the body hides their roots, which start inside
  // its edge.
  s.push_back(with_gradient(ellipse({-0.02f, -0.02f}, {0.76f, 0.56f}, body, kInk, 0.025f), dark));
  for (int i = 0; i < 4; ++i) {
    const float x = -0.12f + 0.1f * static_cast<float>(i);
    s.push_back(polygon({{x - 0.04f, -0.26f}, {x, -0.36f}, {x + 0.04f, -0.26f}}, dark));
  }
  if (big) {
    Eye(s, {-0.24f, 0.08f}, 0.12f, Color::rgb(255, 250, 180));
    Eye(s, {-0.08f, 0.12f}, 0.1f, Color::rgb(255, 250, 180));
    for (int i = 0; i < 4; ++i) {
      // Four teeth 0.05 wide stand side by side from x = -0.36 to -0.16, tips down.
      const float x = -0.36f + 0.05f * static_cast<float>(i);
      s.push_back(polygon({{x, -0.08f}, {x + 0.025f, -0.14f}, {x + 0.05f, -0.08f}}, Color::white()));
    }
  } else {
    Eye(s, {-0.2f, 0.06f}, 0.2f, Color::rgb(255, 250, 180));
  }
  return s;
}

// ---------------------------------------------------------------- menu marks

// The pre-named kinds wear a small ribbon with their initial.
std::vector<ArtShape> WithBadge(std::vector<ArtShape> s, const char* letter, Color c) {
  // s is the function's own list, so a badge never alters the fish the shapes were copied from.
  // Being pushed last, the badge lies on top of the fish.
  s.push_back(ellipse({0.3f, 0.3f}, {0.26f, 0.34f}, c, kInk, 0.02f));
  s.push_back(text({0.3f, 0.3f}, {0.2f, 0.26f}, Color::white(), letter));
  return s;
}

// Dereferences without a check, so p must not be null. The result is a reference and not a copy:
// something else must keep the sprite alive while it is used.
const platform::Sprite& Base(platform::SpritePtr p) { return *p; }

}  // namespace

platform::SpritePtr XNiFishArt::TYouSprite(XNiFishType type) {
  static std::array<platform::SpritePtr, 7> made;
  // Turns the kind into a slot counted from GuTouYuanFish, so the seven special kinds must stay
  // consecutive and in this order. With GuTouYuanFish at 7, kind 9 gives slot 2; kinds 6 and 14
  // give -1 and 7 and are refused.
  const int i = static_cast<int>(type) - static_cast<int>(XNiFishType::GuTouYuanFish);
  if (i < 0 || i >= 7) return nullptr;
  // A reference to the slot, so the assignments in the switch fill the cache and a later call
  // returns at the next check.
  auto& s = made[static_cast<std::size_t>(i)];
  if (s) return s;
  switch (type) {
    case XNiFishType::GuTouYuanFish: s = sprite("GuTouYuanFish", {1.0f, 0.62f}, BoneFish(false)); break;
    case XNiFishType::GuTouJianFish: s = sprite("GuTouJianFish", {1.1f, 0.6f}, BoneFish(true)); break;
    // The three balls have equal width and height because shapes are scaled to the sprite's size;
    // unequal sides would turn them into ovals.
    case XNiFishType::WiffleBallYu: s = sprite("WiffleBallYu", {0.62f, 0.62f}, WiffleBall()); break;
    case XNiFishType::SoccerBallYu: s = sprite("SoccerBallYu", {0.85f, 0.85f}, SoccerBall()); break;
    case XNiFishType::BeachBallYu: s = sprite("BeachBallYu", {1.1f, 1.1f}, BeachBall()); break;
    case XNiFishType::XiaoBlueAlienFish: s = sprite("XiaoBlueAlienFish", {0.85f, 0.62f}, AlienFish(false)); break;
    // After the range check just the last of the seven kinds can get here.
    default: s = sprite("DaBlueAlienFish", {1.45f, 1.0f}, AlienFish(true)); break;
  }
  return s;
}

platform::SpritePtr XNiFishArt::MenuSprite(XNiFishType type) {
  static std::array<platform::SpritePtr, 21> made;
  const int i = static_cast<int>(type);
  // JRFish is the highest kind accepted and must stay within the 21 slots. A kind added after it
  // gets null until both this bound and the array grow.
  if (i < 0 || i > static_cast<int>(XNiFishType::JRFish)) return nullptr;
  auto& s = made[static_cast<std::size_t>(i)];
  if (s) return s;
  using T = XNiFishType;
  // Makes a new sprite from a copy of another fish's shapes at that fish's size, plus the badge. A
  // fish without art yields the badge alone.
  auto badged = [](ZJFishType kind, const char* name, const char* letter, Color c) {
    const platform::Sprite& fish = Base(FishSprite(kind, false));
    std::vector<ArtShape> shapes = fish.art ? fish.art->shapes : std::vector<ArtShape>{};
    return sprite(name, fish.size, WithBadge(std::move(shapes), letter, c));
  };
  switch (type) {
    // The unbadged kinds take an existing sprite as it is; the two floor fish are shown in their
    // StepA pose.
    case T::LitterZJFish: s = FishSprite(ZJFishType::Little, false); break;
    case T::XiaoSRY: s = FishSprite(ZJFishType::XiaoSRY, false); break;
    case T::TwoTongs: s = TwoTongsFishSprite(FloorFishPose::StepA); break;
    case T::BigHead: s = FishSprite(ZJFishType::BigHead, false); break;
    case T::FourLegged: s = FourLeggedFishSprite(FloorFishPose::StepA); break;
    case T::LitterZJFishMM: s = FishSprite(ZJFishType::LittleFishMom, false); break;
    case T::DaSRY: s = FishSprite(ZJFishType::BigSRY, false); break;
    case T::PreNameCookie: {
      // The cookie fish: a big-head fish dotted with chocolate chips.
      const platform::Sprite& fish = Base(FishSprite(ZJFishType::BigHead, false));
      std::vector<ArtShape> shapes = fish.art ? fish.art->shapes : std::vector<ArtShape>{};
      for (Vec2 p : {Vec2{0.05f, 0.15f}, Vec2{0.2f, -0.05f}, Vec2{-0.02f, -0.18f}, Vec2{0.25f, 0.2f}})
        shapes.push_back(ellipse(p, {0.08f, 0.08f}, Color::rgb(90, 50, 20)));
      // The chips are added before the badge, so the letter stays readable where they overlap.
      s = sprite("PreNameCookieFish", fish.size, WithBadge(std::move(shapes), "C", Color::rgb(190, 120, 50)));
      break;
    }
    case T::PreNamePelllarV: s = badged(ZJFishType::XiaoSRY, "PreNamePelllarVFish", "P", Color::rgb(230, 80, 160)); break;
    case T::PreNameTessaaly: s = badged(ZJFishType::BigSRY, "PreNameTessaalyFish", "T", Color::rgb(240, 150, 30)); break;
    case T::PreNameMooorvant: s = badged(ZJFishType::XiaoSRY, "PreNameMooorvantFish", "M", Color::rgb(140, 80, 220)); break;
    case T::PreNameGraaavo: s = badged(ZJFishType::Little, "PreNameGraaavoFish", "G", Color::rgb(200, 50, 50)); break;
    case T::PreNameHollinn: s = badged(ZJFishType::Little, "PreNameHollinnFish", "H", Color::rgb(40, 160, 120)); break;
    case T::JRFish: s = badged(ZJFishType::Little, "JRFish", "J", Color::rgb(60, 140, 230)); break;
    // The special kinds end up here, so this cache and the one in TYouSprite refer to the same
    // sprite.
    default: s = TYouSprite(type); break;
  }
  return s;
}

platform::SpritePtr XNiFishArt::LastPisaTipSprite() {
  // Built once, on the first call. The bubble's pointer is listed before the bubble, whose lower
  // edge at -0.32 then covers the pointer's base at -0.3.
  static const platform::SpritePtr s = sprite(
      "LastPisaTip", {1.3f, 0.6f},
      {polygon({{-0.1f, -0.3f}, {0, -0.5f}, {0.08f, -0.3f}}, Color::rgb(255, 250, 225)),
       box({0, 0.08f}, {1, 0.8f}, 0.4f, Color::rgb(255, 250, 225), Color::rgb(150, 100, 30), 0.04f),
       polygon({{-0.42f, -0.12f}, {-0.16f, 0.38f}, {-0.06f, -0.12f}}, Color::rgb(240, 190, 70), Color::rgb(160, 90, 20), 0.02f),
       ellipse({-0.2f, 0.1f}, {0.06f, 0.12f}, Color::rgb(210, 60, 40)),
       ellipse({-0.14f, -0.04f}, {0.05f, 0.1f}, Color::rgb(210, 60, 40)),
       text({0.16f, 0.08f}, {0.58f, 0.5f}, Color::rgb(150, 60, 20), "MORE!")});
  return s;
}

}  // namespace content
