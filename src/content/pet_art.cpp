/*
 * Draws the pets, the boxing glove and the open oyster as sprites made of simple shapes, and hands
 * them out by pet type, pose or charge. The drawing functions use a square from -0.5 to 0.5 with y
 * up, which is then stretched to the size given to sprite, so a shape that should look round needs
 * unequal sizes in a wide sprite. List order is paint order, back to front. The public functions
 * at the end build a look when first asked and keep it in a static, so later calls return the same
 * sprite. Two looks of one pet share one size, so swapping them does not rescale it.
 */
#include "content/pet_art.hpp"

#include "content/art_shapes.hpp"

namespace content {
namespace {

using namespace art;

const Color kInk = Color::rgb(40, 30, 30);
// Despite its name, r is passed as the full width and height, so an eye of 0.12 reaches 0.06 from
// its centre.
ArtShape eye(Vec2 c, float r) { return ellipse(c, {r, r}, Color::white(), kInk, 0.02f); }
// Has to come after its eye in the list, or the white covers it. Side-view pets place it slightly
// left of the eye's centre, which makes them look the way they face.
ArtShape pupil(Vec2 c, float r) { return ellipse(c, {r, r}, kInk); }

// A spiral shell on a foot: the floor crawler.
platform::SpritePtr Snail() {
  const Color shell = Color::rgb(230, 150, 60), dark = Color::rgb(150, 80, 30), body = Color::rgb(170, 220, 120);
  // The stalks stand behind the shell and end inside the two dark tips. The middle ring of the
  // spiral has a clear fill, so the shell's orange shows through it; a solid fill would turn the
  // ring into a disc.
  return sprite("AnimalWoLiu", {0.7f, 0.5f},
                {polygon({{-0.5f, -0.45f}, {0.48f, -0.45f}, {0.4f, -0.25f}, {-0.35f, -0.2f}}, body, kInk, 0.02f),
                 line({{-0.38f, -0.2f}, {-0.45f, 0.15f}}, kInk, 0.03f), line({{-0.3f, -0.2f}, {-0.28f, 0.18f}}, kInk, 0.03f),
                 ellipse({-0.45f, 0.17f}, {0.07f, 0.1f}, kInk), ellipse({-0.28f, 0.2f}, {0.07f, 0.1f}, kInk),
                 ellipse({0.12f, 0.05f}, {0.72f, 0.85f}, shell, dark, 0.03f),
                 ellipse({0.14f, 0.06f}, {0.42f, 0.5f}, Color::clear(), dark, 0.03f),
                 ellipse({0.16f, 0.07f}, {0.16f, 0.2f}, dark)});
}

// The lower valve, shared by the open and closed looks. Its top corners at (-0.5, -0.05) and (0.5,
// -0.05) are also the lower corners of both upper valves in Oyster, so the halves meet without a
// gap.
ArtShape Shell(Color c) {
  return polygon({{-0.5f, -0.05f}, {-0.3f, -0.42f}, {0.3f, -0.42f}, {0.5f, -0.05f}}, c, kInk, 0.02f);
}

// Gives three looks from two flags: closed, open with a pearl, and open but empty. The pearl flag
// has no effect while the oyster is closed, on either the shapes or the sprite name.
platform::SpritePtr Oyster(bool open, bool pearl) {
  const Color shell = Color::rgb(180, 160, 210);
  std::vector<ArtShape> s{Shell(shell)};
  if (open) {
    // The raised valve reaches y 0.45, against 0.15 for the closed one below, which leaves room
    // for the flesh and the pearl.
    s.push_back(polygon({{-0.5f, -0.05f}, {-0.3f, 0.45f}, {0.3f, 0.45f}, {0.5f, -0.05f}}, shell, kInk, 0.02f));
    s.push_back(ellipse({0, -0.08f}, {0.8f, 0.18f}, Color::rgb(240, 150, 170)));
    // Pushed after the flesh so that the pearl rests on top of it instead of sinking behind.
    if (pearl) s.push_back(ellipse({0, 0.05f}, {0.26f, 0.32f}, Color::rgb(250, 250, 255), Color::rgb(170, 170, 200), 0.02f));
  } else {
    s.push_back(polygon({{-0.5f, -0.05f}, {-0.2f, 0.15f}, {0.2f, 0.15f}, {0.5f, -0.05f}}, shell, kInk, 0.02f));
  }
  // The ridges lean towards the middle as they rise, since the upper x is scaled by 0.6: the left
  // one goes from -0.2 to -0.12, and the middle one stays upright. They lie on the lower valve, so
  // they suit all three looks.
  for (float x : {-0.2f, 0.f, 0.2f}) s.push_back(line({{x, -0.4f}, {x * 0.6f, -0.1f}}, Color::rgb(120, 100, 150), 0.02f));
  return sprite(open ? (pearl ? "AnimalZhengZhuBeiOpen" : "AnimalZhengZhuBeiOpenEmpty") : "AnimalZhengZhuBei", {0.8f, 0.6f},
                std::move(s));
}

// A pink bell with trailing tentacles: the jellyfish.
platform::SpritePtr Jelly() {
  // The bell is slightly see-through; the tentacles and the rim keep full strength.
  const Color bell = Color::rgb(250, 160, 220).with_alpha(0.85f), lines = Color::rgb(220, 110, 190);
  std::vector<ArtShape> s;
  // Each tentacle bends left and then right of its root: the one at -0.25 goes to -0.31 and ends
  // at -0.21.
  for (float x : {-0.25f, -0.08f, 0.08f, 0.25f})
    s.push_back(line({{x, -0.05f}, {x - 0.06f, -0.25f}, {x + 0.04f, -0.48f}}, lines, 0.03f));
  s.push_back(polygon({{-0.45f, -0.05f}, {-0.4f, 0.25f}, {-0.2f, 0.45f}, {0.2f, 0.45f}, {0.4f, 0.25f}, {0.45f, -0.05f}}, bell,
                      lines, 0.03f));
  s.push_back(eye({-0.15f, 0.15f}, 0.12f));
  s.push_back(eye({0.12f, 0.15f}, 0.12f));
  s.push_back(pupil({-0.17f, 0.15f}, 0.05f));
  s.push_back(pupil({0.1f, 0.15f}, 0.05f));
  return sprite("AnimalWaterMother", {0.6f, 0.7f}, std::move(s));
}

// A fish skeleton: skull, spine and ribs.
platform::SpritePtr Bones() {
  const Color bone = Color::rgb(245, 240, 225);
  std::vector<ArtShape> s{polygon({{-0.5f, 0}, {-0.25f, 0.3f}, {-0.15f, -0.3f}}, bone, kInk, 0.02f),
                          line({{-0.2f, 0}, {0.35f, 0}}, bone, 0.06f),
                          polygon({{0.3f, 0}, {0.5f, 0.3f}, {0.5f, -0.3f}}, bone, kInk, 0.02f)};
  // A rib is one bent line whose corner lies on the spine, pushed 0.04 towards the tail. The rib
  // at 0.07 therefore touches the spine at x 0.11.
  for (float x : {-0.05f, 0.07f, 0.19f}) s.push_back(line({{x, 0.25f}, {x + 0.04f, 0}, {x, -0.25f}}, bone, 0.04f));
  s.push_back(ellipse({-0.32f, 0.06f}, {0.08f, 0.08f}, kInk));
  s.push_back(ellipse({-0.1f, 0.38f}, {0.18f, 0.12f}, Color::rgb(255, 210, 40), Color::rgb(170, 120, 0), 0.02f));
  return sprite("AnimalFishBone", {0.8f, 0.45f}, std::move(s));
}

// A grey shark with a wind-up key on its back.
platform::SpritePtr Windup() {
  const Color body = Color::rgb(130, 150, 170), belly = Color::rgb(220, 225, 230), key = Color::rgb(200, 160, 60);
  // Tail and back fin precede the body, which hides their roots; belly, key and face follow it.
  // The two loops of the key are centred 0.05 either side of the shaft and 0.12 wide, so they
  // overlap by 0.02 and read as one handle.
  return sprite("AnimalWindupShark", {0.9f, 0.55f},
                {polygon({{0.3f, 0}, {0.5f, 0.3f}, {0.5f, -0.3f}}, body, kInk, 0.02f),
                 polygon({{-0.05f, 0.2f}, {0.08f, 0.45f}, {0.15f, 0.2f}}, body, kInk, 0.02f),
                 ellipse({-0.05f, 0}, {0.8f, 0.45f}, body, kInk, 0.02f), ellipse({-0.1f, -0.1f}, {0.5f, 0.2f}, belly),
                 line({{0.05f, 0.2f}, {0.05f, 0.34f}}, key, 0.04f), ellipse({0.0f, 0.38f}, {0.12f, 0.1f}, key, kInk, 0.015f),
                 ellipse({0.1f, 0.38f}, {0.12f, 0.1f}, key, kInk, 0.015f), eye({-0.3f, 0.06f}, 0.09f),
                 pupil({-0.32f, 0.06f}, 0.04f), line({{-0.42f, -0.08f}, {-0.25f, -0.1f}}, kInk, 0.02f)});
}

// A flat, wide flatfish with both eyes on top.
platform::SpritePtr Flat() {
  const Color body = Color::rgb(190, 160, 110), spots = Color::rgb(140, 110, 70);
  // Both eyes sit at the upper edge of the body, whose top is y 0.25, and stick out above it. Both
  // whites come before both pupils, so neither white can cover a pupil.
  return sprite("AnimalBianBianFish", {0.9f, 0.35f},
                {polygon({{0.32f, 0}, {0.5f, 0.35f}, {0.5f, -0.35f}}, body, kInk, 0.02f),
                 ellipse({-0.05f, -0.05f}, {0.78f, 0.6f}, body, kInk, 0.02f), ellipse({0.05f, -0.1f}, {0.12f, 0.12f}, spots),
                 ellipse({0.2f, 0.0f}, {0.1f, 0.1f}, spots), eye({-0.3f, 0.22f}, 0.12f), eye({-0.18f, 0.25f}, 0.12f),
                 pupil({-0.32f, 0.22f}, 0.05f), pupil({-0.2f, 0.25f}, 0.05f)});
}

// A green sea turtle with a patterned shell.
platform::SpritePtr Turtle() {
  const Color skin = Color::rgb(140, 200, 120), shell = Color::rgb(80, 140, 70), rim = Color::rgb(50, 90, 40);
  // Head and flippers come before the shell, so that it overlaps their inner ends. The eye is a
  // bare pupil with no white behind it.
  return sprite("AnimalTortoise", {0.8f, 0.55f},
                {ellipse({-0.4f, 0.05f}, {0.25f, 0.25f}, skin, kInk, 0.02f),
                 polygon({{-0.2f, -0.2f}, {-0.35f, -0.45f}, {-0.1f, -0.3f}}, skin, kInk, 0.02f),
                 polygon({{0.2f, -0.2f}, {0.35f, -0.45f}, {0.1f, -0.3f}}, skin, kInk, 0.02f),
                 ellipse({0.05f, 0.0f}, {0.75f, 0.6f}, shell, rim, 0.03f),
                 polygon({{-0.05f, 0.15f}, {0.1f, 0.15f}, {0.15f, 0}, {0.1f, -0.15f}, {-0.05f, -0.15f}, {-0.1f, 0}},
                         Color::rgb(110, 170, 90), rim, 0.02f),
                 pupil({-0.45f, 0.08f}, 0.05f)});
}

// A little elephant-trunked fish (it hoovers pellets up its trunk).
platform::SpritePtr Trunk() {
  const Color body = Color::rgb(150, 170, 230), ear = Color::rgb(120, 140, 210);
  // The trunk is a thick line in the body's colour with no outline, starting just inside the
  // body's edge, so it seems to grow out of it. Pushed before the body, its root would be cut by
  // the dark outline.
  return sprite("AnimalDXiang", {0.75f, 0.6f},
                {polygon({{0.3f, 0}, {0.5f, 0.25f}, {0.5f, -0.25f}}, body, kInk, 0.02f),
                 ellipse({0.02f, 0}, {0.65f, 0.65f}, body, kInk, 0.02f), ellipse({0.08f, 0.08f}, {0.3f, 0.4f}, ear, kInk, 0.02f),
                 line({{-0.28f, -0.05f}, {-0.42f, -0.15f}, {-0.46f, -0.32f}}, body, 0.09f), eye({-0.16f, 0.15f}, 0.12f),
                 pupil({-0.19f, 0.15f}, 0.05f)});
}


// A blue swordfish: the long sword points the way it swims.
platform::SpritePtr Sword(bool attacking) {
  const Color body = Color::rgb(70, 120, 200), belly = Color::rgb(190, 215, 240), sword = Color::rgb(210, 210, 220);
  // The sword's wide end lies at x -0.2, inside the body whose left edge is at -0.26. The body
  // comes later and hides that end, leaving the stretch from -0.26 to -0.5 in view.
  std::vector<ArtShape> s{polygon({{0.3f, 0}, {0.5f, 0.4f}, {0.44f, 0}, {0.5f, -0.4f}}, body, kInk, 0.02f),
                          polygon({{-0.05f, 0.2f}, {0.1f, 0.48f}, {0.2f, 0.18f}}, body, kInk, 0.02f),
                          polygon({{-0.2f, 0.04f}, {-0.5f, 0.01f}, {-0.2f, -0.04f}}, sword, kInk, 0.015f),
                          ellipse({0.02f, 0}, {0.56f, 0.55f}, body, kInk, 0.02f),
                          ellipse({0.0f, -0.1f}, {0.4f, 0.22f}, belly),
                          eye({-0.14f, 0.06f}, 0.1f),
                          pupil({-0.16f, 0.06f}, 0.045f)};
  if (attacking) s.push_back(line({{-0.22f, 0.16f}, {-0.08f, 0.12f}}, kInk, 0.03f));  // a frown
  return sprite(attacking ? "AnimalJianFishGJ" : "AnimalJianFish", {1.1f, 0.5f}, std::move(s));
}

// A red crab: round shell, eyes on stalks, two big claws (raised while it pinches).
platform::SpritePtr Crab(bool attacking) {
  const Color shell = Color::rgb(220, 70, 50), dark = Color::rgb(150, 40, 30);
  std::vector<ArtShape> s;
  // Root and foot are both scaled from x, so the legs spread outwards on either side: for x = -0.3
  // the leg starts at -0.24, bends at -0.3 and ends at -0.375.
  for (float x : {-0.3f, -0.18f, 0.18f, 0.3f})
    s.push_back(line({{x * 0.8f, -0.1f}, {x, -0.3f}, {x * 1.25f, -0.46f}}, dark, 0.03f));
  // Arm, claw and pincer tip below are placed from this height. At 0.34 the tip reaches 0.34 +
  // 0.16 = 0.5, the top of the drawing square, so there is no room to raise the claws further.
  const float clawY = attacking ? 0.34f : 0.05f;
  // Multiplying each x by side mirrors one claw onto the other. With side -1 and claws raised, the
  // arm goes from (-0.2, 0) to (-0.36, 0.26), which is inside the claw centred at (-0.4, 0.34).
  for (float side : {-1.f, 1.f}) {
    s.push_back(line({{0.2f * side, 0}, {0.36f * side, clawY - 0.08f}}, dark, 0.05f));
    s.push_back(ellipse({0.4f * side, clawY}, {0.2f, 0.26f}, shell, kInk, 0.02f));
    s.push_back(polygon({{0.4f * side, clawY + 0.02f}, {0.5f * side, clawY + 0.16f}, {0.44f * side, clawY}}, Color::rgb(250, 240, 230)));
  }
  s.push_back(ellipse({0, -0.05f}, {0.52f, 0.42f}, shell, kInk, 0.02f));
  for (float x : {-0.08f, 0.08f}) {
    s.push_back(line({{x, 0.1f}, {x, 0.28f}}, dark, 0.03f));
    s.push_back(eye({x, 0.3f}, 0.09f));
    // Centred on the eye, unlike the side-view pets, because the crab looks straight out.
    s.push_back(pupil({x, 0.3f}, 0.04f));
  }
  return sprite(attacking ? "AnimalDaZhaXieGJ" : "AnimalDaZhaXie", {0.9f, 0.55f}, std::move(s));
}

// A red shark with a white belly; its jaw opens when it bites.
platform::SpritePtr RedShark(bool biting) {
  const Color body = Color::rgb(200, 60, 60), belly = Color::rgb(245, 225, 220);
  std::vector<ArtShape> s{polygon({{0.3f, 0}, {0.5f, 0.38f}, {0.45f, 0}, {0.5f, -0.32f}}, body, kInk, 0.02f),
                          polygon({{-0.05f, 0.2f}, {0.08f, 0.5f}, {0.18f, 0.2f}}, body, kInk, 0.02f),
                          ellipse({-0.03f, 0}, {0.8f, 0.55f}, body, kInk, 0.02f),
                          ellipse({-0.06f, -0.12f}, {0.55f, 0.22f}, belly),
                          eye({-0.28f, 0.08f}, 0.09f), pupil({-0.3f, 0.08f}, 0.045f)};
  // The mouth is added last in either pose, so it lies over the body and the belly.
  if (biting) {
    s.push_back(polygon({{-0.43f, -0.02f}, {-0.22f, -0.05f}, {-0.4f, -0.22f}}, Color::rgb(90, 10, 20), kInk, 0.015f));
    // The teeth hang from y -0.04 to -0.1 and need the dark wedge beneath them to show up, so they
    // follow it.
    for (float x : {-0.38f, -0.32f, -0.26f}) s.push_back(polygon({{x, -0.04f}, {x + 0.03f, -0.04f}, {x + 0.015f, -0.1f}}, Color::white()));
  } else {
    s.push_back(line({{-0.42f, -0.06f}, {-0.22f, -0.09f}}, kInk, 0.02f));
  }
  return sprite(biting ? "AnimalRedSharkGJ" : "AnimalRedShark", {1.3f, 0.6f}, std::move(s));
}

// A grey seal that balances a striped ball on its nose; in its attack posture it holds the ball up high.
platform::SpritePtr Seal(bool attacking) {
  const Color body = Color::rgb(120, 130, 150), belly = Color::rgb(190, 195, 210);
  // At rest the ball's lowest point is 0.2 - 0.15 = 0.05, just touching the nose, whose top is at
  // 0.06. In the attack pose it is 0.23, level with the top of the head. The stripe is computed
  // from the same point and moves along.
  const Vec2 ball = attacking ? Vec2{-0.32f, 0.38f} : Vec2{-0.38f, 0.2f};
  // The ball's 0.24 by 0.3 becomes about 0.20 by 0.21 once stretched to 0.85 by 0.7, which is why
  // its sizes differ.
  return sprite(attacking ? "AnimalXKLGJ" : "AnimalXKL", {0.85f, 0.7f},
                {polygon({{0.25f, -0.25f}, {0.5f, -0.1f}, {0.5f, -0.42f}}, body, kInk, 0.02f),
                 ellipse({0.05f, -0.15f}, {0.7f, 0.5f}, body, kInk, 0.02f),
                 ellipse({-0.22f, 0.05f}, {0.36f, 0.36f}, body, kInk, 0.02f),
                 ellipse({0.05f, -0.22f}, {0.45f, 0.26f}, belly),
                 polygon({{-0.05f, -0.3f}, {-0.2f, -0.45f}, {0.05f, -0.42f}}, body, kInk, 0.02f),
                 ellipse({-0.38f, 0.02f}, {0.1f, 0.08f}, kInk), eye({-0.25f, 0.12f}, 0.08f),
                 pupil({-0.27f, 0.12f}, 0.04f),
                 ellipse(ball, {0.24f, 0.3f}, Color::rgb(250, 210, 60), kInk, 0.02f),
                 line({{ball.x - 0.1f, ball.y}, {ball.x + 0.1f, ball.y}}, Color::rgb(220, 60, 60), 0.05f)});
}

// A penguin in boxing shorts with a red glove.
platform::SpritePtr Penguin(bool asleep) {
  const Color black = Color::rgb(35, 35, 45), white = Color::rgb(245, 245, 250), orange = Color::rgb(250, 160, 40);
  // The order dresses the bird: dark body, white front, shorts across it, then beak, feet and the
  // glove on top.
  std::vector<ArtShape> s{ellipse({0.02f, -0.05f}, {0.8f, 0.85f}, black, kInk, 0.02f),
                          ellipse({-0.06f, -0.1f}, {0.55f, 0.65f}, white),
                          box({0.02f, -0.3f}, {0.6f, 0.14f}, 0.04f, Color::rgb(60, 110, 220)),
                          polygon({{-0.3f, 0.2f}, {-0.48f, 0.15f}, {-0.3f, 0.1f}}, orange, kInk, 0.015f),
                          polygon({{-0.2f, -0.48f}, {-0.05f, -0.5f}, {-0.1f, -0.42f}}, orange),
                          polygon({{0.1f, -0.48f}, {0.25f, -0.5f}, {0.2f, -0.42f}}, orange),
                          ellipse({-0.3f, -0.02f}, {0.22f, 0.2f}, Color::rgb(220, 40, 40), kInk, 0.02f)};
  // The shut eye is a short white line, since a dark one would vanish against the black head. It
  // is centred at x -0.17, where the open eye sits.
  if (asleep) s.push_back(line({{-0.24f, 0.24f}, {-0.1f, 0.24f}}, white, 0.03f));
  else {
    s.push_back(eye({-0.17f, 0.25f}, 0.1f));
    s.push_back(pupil({-0.19f, 0.25f}, 0.045f));
  }
  return sprite("AnimalQEi", {0.6f, 0.8f}, std::move(s));
}

// A plump pink mother fish with a bow; round-bellied while she gives birth.
platform::SpritePtr Mother(bool birth) {
  const Color body = Color::rgb(250, 150, 180), fin = Color::rgb(230, 100, 150), bow = Color::rgb(220, 40, 90);
  // Giving birth changes only the belly and the body's outline. The body grows from 0.7 to 0.85
  // high and drops by 0.03, so its top rises by 0.045 while its bottom sinks by 0.105; most of the
  // swelling goes downwards. The two triangles of the bow share the edge at x 0.1, which forms the
  // knot.
  return sprite(birth ? "AnimalFishMotherBabying" : "AnimalFishMother", {0.85f, 0.65f},
                {polygon({{0.3f, 0}, {0.5f, 0.3f}, {0.5f, -0.3f}}, fin, kInk, 0.02f),
                 ellipse({0.0f, birth ? -0.03f : 0}, {0.72f, birth ? 0.85f : 0.7f}, body, kInk, 0.02f),
                 ellipse({0.05f, -0.12f}, {0.4f, birth ? 0.4f : 0.25f}, Color::rgb(255, 205, 220)),
                 polygon({{-0.02f, 0.3f}, {0.1f, 0.45f}, {0.1f, 0.25f}}, bow, kInk, 0.015f),
                 polygon({{0.2f, 0.3f}, {0.1f, 0.45f}, {0.1f, 0.25f}}, bow, kInk, 0.015f),
                 eye({-0.2f, 0.1f}, 0.12f), pupil({-0.23f, 0.1f}, 0.05f),
                 ellipse({-0.33f, -0.05f}, {0.06f, 0.06f}, Color::rgb(200, 60, 90))});
}

// An upright yellow sea horse with a curled tail; its snout puffs while it spits.
platform::SpritePtr SeaHorse(bool spitting) {
  const Color body = Color::rgb(250, 200, 60), dark = Color::rgb(200, 140, 30);
  // The tail goes in first so that the body covers its upper end. The snout follows the head and
  // overlaps its left edge, and it grows from 0.09 to 0.14 high while spitting.
  std::vector<ArtShape> s{line({{0.05f, -0.1f}, {0.12f, -0.3f}, {0.05f, -0.45f}, {-0.08f, -0.4f}, {-0.05f, -0.3f}}, body, 0.12f),
                          ellipse({0.05f, 0.02f}, {0.5f, 0.42f}, body, kInk, 0.02f),
                          ellipse({-0.05f, 0.3f}, {0.45f, 0.3f}, body, kInk, 0.02f),
                          box({-0.32f, 0.28f}, {0.3f, spitting ? 0.14f : 0.09f}, 0.04f, body, kInk, 0.02f),
                          polygon({{0.2f, 0.15f}, {0.42f, 0.25f}, {0.25f, -0.05f}}, dark, kInk, 0.015f),
                          eye({-0.08f, 0.34f}, 0.1f), pupil({-0.1f, 0.34f}, 0.045f)};
  for (float y : {0.1f, -0.02f, -0.14f}) s.push_back(line({{0.02f, y}, {0.22f, y}}, dark, 0.02f));
  // Sits at the snout's open end: the box is centred at -0.32 and 0.3 wide, so it ends at x -0.47.
  if (spitting) s.push_back(ellipse({-0.48f, 0.3f}, {0.08f, 0.08f}, Color::rgb(255, 230, 150)));
  return sprite(spitting ? "AnimalSeaHorseSpit" : "AnimalSeaHorse", {0.5f, 0.85f}, std::move(s));
}

// A rainbow fish with long flowing fins; it opens its mouth to sing.
platform::SpritePtr Beauty(bool singing) {
  const Color body = Color::rgb(170, 110, 230), fin = Color::rgb(120, 200, 240), fin2 = Color::rgb(250, 140, 200);
  // All three fins precede the body, which hides their inner corners, so the fins seem to stream
  // from behind it.
  std::vector<ArtShape> s{polygon({{0.2f, 0}, {0.5f, 0.45f}, {0.38f, 0}, {0.5f, -0.45f}}, fin, kInk, 0.015f),
                          polygon({{-0.05f, 0.2f}, {0.25f, 0.48f}, {0.2f, 0.15f}}, fin2, kInk, 0.015f),
                          polygon({{-0.05f, -0.2f}, {0.25f, -0.48f}, {0.2f, -0.15f}}, fin2, kInk, 0.015f),
                          ellipse({-0.05f, 0}, {0.65f, 0.55f}, body, kInk, 0.02f),
                          ellipse({0.0f, 0.05f}, {0.3f, 0.2f}, Color::rgb(210, 170, 250)),
                          eye({-0.22f, 0.08f}, 0.12f), pupil({-0.25f, 0.08f}, 0.05f)};
  // The two mouths share a centre, so the pose change opens the mouth in place: 0.04 high when
  // closed, 0.12 when singing.
  if (singing) s.push_back(ellipse({-0.36f, -0.08f}, {0.1f, 0.12f}, Color::rgb(120, 30, 60), kInk, 0.015f));
  else s.push_back(ellipse({-0.36f, -0.08f}, {0.08f, 0.04f}, Color::rgb(230, 60, 120)));
  return sprite(singing ? "AnimalBeautyFishChangGe" : "AnimalBeautyFish", {0.85f, 0.6f}, std::move(s));
}

// A cone shell on a muscular foot; it rears up when it pushes.
platform::SpritePtr Conch(bool pushing) {
  const Color shell = Color::rgb(240, 200, 170), stripe = Color::rgb(200, 120, 90), foot = Color::rgb(230, 150, 150);
  // Added to the shell and its three stripes but not to the foot or the feeler, which stay on the
  // ground. A new mark on the shell needs it too, or it will be left behind when the shell rears
  // up.
  const float lift = pushing ? 0.12f : 0;
  return sprite(pushing ? "AnimalConchDriveAway" : "AnimalConch", {0.7f, 0.5f},
                {polygon({{-0.5f, -0.45f}, {0.45f, -0.45f}, {0.3f, -0.25f}, {-0.4f, -0.3f}}, foot, kInk, 0.02f),
                 polygon({{-0.35f, -0.3f + lift}, {0.4f, -0.25f + lift}, {0.1f, 0.45f + lift}}, shell, kInk, 0.02f),
                 line({{-0.2f, -0.15f + lift}, {0.3f, -0.1f + lift}}, stripe, 0.04f),
                 line({{-0.05f, 0.05f + lift}, {0.22f, 0.08f + lift}}, stripe, 0.04f),
                 line({{0.05f, 0.25f + lift}, {0.14f, 0.26f + lift}}, stripe, 0.04f),
                 line({{-0.42f, -0.3f}, {-0.48f, -0.05f}}, kInk, 0.025f), ellipse({-0.48f, -0.03f}, {0.06f, 0.08f}, kInk)});
}

// A yellow eel-like fish with lightning marks that glow brighter with every charge.
platform::SpritePtr Flash(int charge) {
  const Color body = Color::rgb(250, 220, 60), bolt = Color::rgb(120, 80, 20);
  std::vector<ArtShape> s;
  // The glow must be first in the list to stay behind the fish. Its alpha grows by 0.2 a charge:
  // 0.35 at one, 0.55 at two and 0.75 at three.
  if (charge > 0)
    s.push_back(ellipse({0, 0}, {0.98f, 0.98f}, Color::rgb(255, 255, 150).with_alpha(0.15f + 0.2f * static_cast<float>(charge))));
  s.push_back(polygon({{0.3f, 0}, {0.5f, 0.25f}, {0.5f, -0.25f}}, body, kInk, 0.02f));
  s.push_back(ellipse({-0.05f, 0}, {0.75f, 0.5f}, body, kInk, 0.02f));
  // The bolt turns white from the first charge on; from then on the glow alone tells the charges
  // apart.
  s.push_back(polygon({{0.05f, 0.2f}, {-0.05f, 0.02f}, {0.05f, 0.02f}, {-0.05f, -0.2f}, {0.12f, 0.05f}, {0.02f, 0.05f}},
                      charge > 0 ? Color::rgb(255, 255, 255) : bolt));
  s.push_back(eye({-0.26f, 0.06f}, 0.1f));
  s.push_back(pupil({-0.28f, 0.06f}, 0.045f));
  static const char* names[] = {"AnimalFlashFish", "AnimalFlashFish1", "AnimalFlashFish2", "AnimalFlashFish3"};
  // Clamps the index to the four names, so -1 uses the first and 7 the last. Only the name is
  // clamped here; the glow above uses charge as it comes, and the calls in this file pass 0 to 3.
  return sprite(names[charge < 0 ? 0 : charge > 3 ? 3 : charge], {0.9f, 0.5f}, std::move(s));
}

// A green fish with a healing cross and a halo.
platform::SpritePtr Relife() {
  const Color body = Color::rgb(110, 210, 150), cross = Color::rgb(240, 60, 60);
  // The halo has a clear fill and shows as a ring. The cross is two bars with the same centre,
  // (0.08, -0.05), so both must move together.
  return sprite("AnimalRelifeFish", {0.8f, 0.6f},
                {ellipse({0, 0.38f}, {0.4f, 0.14f}, Color::clear(), Color::rgb(255, 230, 90), 0.03f),
                 polygon({{0.3f, -0.05f}, {0.5f, 0.22f}, {0.5f, -0.3f}}, body, kInk, 0.02f),
                 ellipse({-0.05f, -0.05f}, {0.7f, 0.6f}, body, kInk, 0.02f),
                 box({0.08f, -0.05f}, {0.2f, 0.07f}, 0.01f, cross), box({0.08f, -0.05f}, {0.07f, 0.22f}, 0.01f, cross),
                 eye({-0.24f, 0.03f}, 0.11f), pupil({-0.26f, 0.03f}, 0.05f)});
}

// A white dolphin with a beak and a fluke.
platform::SpritePtr Dolphin() {
  const Color body = Color::rgb(240, 245, 250), shade = Color::rgb(190, 205, 225);
  // The beak is a rounded box from x -0.51 to -0.33 that overlaps the body's left edge at -0.37.
  // The smile begins at -0.34, where the beak ends.
  return sprite("AnimalWhiteHaiTun", {1.2f, 0.55f},
                {polygon({{0.32f, 0.02f}, {0.5f, 0.3f}, {0.44f, 0}, {0.5f, -0.28f}}, body, kInk, 0.02f),
                 polygon({{-0.02f, 0.18f}, {0.12f, 0.48f}, {0.18f, 0.15f}}, shade, kInk, 0.02f),
                 ellipse({-0.02f, 0}, {0.7f, 0.55f}, body, kInk, 0.02f),
                 ellipse({0.05f, -0.12f}, {0.45f, 0.18f}, shade),
                 box({-0.42f, -0.05f}, {0.18f, 0.1f}, 0.04f, body, kInk, 0.02f),
                 eye({-0.22f, 0.06f}, 0.08f), pupil({-0.23f, 0.06f}, 0.04f),
                 line({{-0.34f, -0.09f}, {-0.24f, -0.11f}}, kInk, 0.015f)});
}

// A black tadpole: a round head and a wavy tail.
platform::SpritePtr Tadpole() {
  const Color body = Color::rgb(50, 50, 60);
  // The head is given as 0.55 by 0.8 but comes out round: stretched to a sprite of 0.6 by 0.4 it
  // measures 0.33 by 0.32. Changing the sprite's proportions would squash it.
  return sprite("AnimalKDou", {0.6f, 0.4f},
                {line({{0.0f, 0}, {0.15f, 0.12f}, {0.3f, -0.1f}, {0.48f, 0.08f}}, body, 0.12f),
                 ellipse({-0.2f, 0}, {0.55f, 0.8f}, body, kInk, 0.02f),
                 eye({-0.32f, 0.12f}, 0.12f), pupil({-0.34f, 0.12f}, 0.06f),
                 line({{-0.4f, -0.12f}, {-0.3f, -0.16f}}, Color::rgb(240, 240, 240), 0.02f)});
}

// A big blue whale; its mouth opens wide to take the small fish in.
platform::SpritePtr Whale(bool open) {
  const Color body = Color::rgb(70, 110, 190), belly = Color::rgb(190, 210, 235);
  std::vector<ArtShape> s{polygon({{0.32f, 0.05f}, {0.5f, 0.35f}, {0.44f, 0.05f}, {0.5f, -0.2f}}, body, kInk, 0.02f),
                          ellipse({0.0f, 0}, {0.8f, 0.8f}, body, kInk, 0.02f),
                          ellipse({-0.05f, -0.2f}, {0.6f, 0.3f}, belly)};
  for (float x : {-0.2f, -0.08f, 0.04f}) s.push_back(line({{x, -0.12f}, {x + 0.02f, -0.3f}}, Color::rgb(150, 170, 210), 0.015f));
  // The mouth follows the belly and its grooves because the open wedge, 0.36 high at the lips, has
  // to cover part of both.
  if (open) {
    s.push_back(polygon({{-0.42f, 0.08f}, {-0.1f, 0.0f}, {-0.42f, -0.28f}}, Color::rgb(120, 30, 50), kInk, 0.015f));
  } else {
    s.push_back(line({{-0.4f, -0.05f}, {-0.15f, -0.1f}}, kInk, 0.02f));
  }
  s.push_back(eye({-0.2f, 0.12f}, 0.08f));
  s.push_back(pupil({-0.21f, 0.12f}, 0.04f));
  // The two lines of the spout leave from one point at y 0.38, just under the top of the body, and
  // fan out to either side.
  s.push_back(line({{-0.05f, 0.38f}, {-0.1f, 0.48f}}, Color::rgb(180, 220, 250), 0.02f));
  s.push_back(line({{-0.05f, 0.38f}, {0.0f, 0.48f}}, Color::rgb(180, 220, 250), 0.02f));
  return sprite(open ? "AnimalWhaleOpen" : "AnimalWhale", {1.6f, 0.95f}, std::move(s));
}

// A deep-sea lantern fish; its lure glows while aliens are in the tank.
platform::SpritePtr Lamp(bool lit) {
  const Color body = Color::rgb(70, 60, 110), lure = lit ? Color::rgb(255, 250, 140) : Color::rgb(150, 140, 100);
  std::vector<ArtShape> s;
  // The halo is centred on the lure and put in first, so the stalk, the fish and the lure itself
  // all stay crisp in front of it.
  if (lit) s.push_back(ellipse({-0.38f, 0.32f}, {0.36f, 0.5f}, Color::rgb(255, 250, 160).with_alpha(0.35f)));
  s.push_back(polygon({{0.3f, 0}, {0.5f, 0.3f}, {0.5f, -0.3f}}, body, kInk, 0.02f));
  s.push_back(ellipse({0.0f, -0.05f}, {0.72f, 0.7f}, body, kInk, 0.02f));
  s.push_back(line({{-0.1f, 0.25f}, {-0.2f, 0.42f}, {-0.36f, 0.34f}}, body, 0.03f));
  // Follows the stalk so that it hides the stalk's end, which stops near the lure's centre.
  s.push_back(ellipse({-0.38f, 0.32f}, {0.14f, 0.2f}, lure, kInk, 0.015f));
  s.push_back(polygon({{-0.36f, -0.12f}, {-0.15f, -0.1f}, {-0.3f, -0.25f}}, Color::rgb(240, 240, 240), kInk, 0.015f));
  s.push_back(eye({-0.15f, 0.08f}, 0.1f));
  s.push_back(pupil({-0.17f, 0.08f}, 0.05f));
  return sprite(lit ? "AnimalLampFishLit" : "AnimalLampFish", {0.9f, 0.7f}, std::move(s));
}

// A round, rosy pet with a big nose that sneezes.
platform::SpritePtr Sneezer() {
  const Color body = Color::rgb(250, 190, 150), nose = Color::rgb(240, 110, 110);
  // The nose comes after the body and straddles its left edge at x -0.39, with the nostril on top
  // of it.
  return sprite("AnimalBZi", {0.75f, 0.65f},
                {polygon({{0.3f, 0}, {0.5f, 0.25f}, {0.5f, -0.25f}}, body, kInk, 0.02f),
                 ellipse({0.0f, 0}, {0.78f, 0.85f}, body, kInk, 0.02f),
                 ellipse({-0.36f, -0.02f}, {0.24f, 0.22f}, nose, kInk, 0.02f),
                 ellipse({-0.4f, -0.05f}, {0.04f, 0.05f}, kInk),
                 eye({-0.14f, 0.2f}, 0.12f), pupil({-0.16f, 0.2f}, 0.05f),
                 ellipse({-0.05f, -0.2f}, {0.12f, 0.06f}, Color::rgb(255, 150, 160))});
}

}  // namespace

// Returns a pet's normal look. Each case has its own static in its own braces, so a look is drawn
// on the first request for that type and callers share it afterwards. A type with no case yields
// nullptr, which callers must expect.
platform::SpritePtr PetSprite(AnimailType type) {
  switch (type) {
    case AnimailType::WoLiu: { static auto s = Snail(); return s; }
    case AnimailType::ZhengZhuBei: { static auto s = Oyster(false, false); return s; }
    case AnimailType::WaterMother: { static auto s = Jelly(); return s; }
    case AnimailType::FishBone: { static auto s = Bones(); return s; }
    case AnimailType::WindupShark: { static auto s = Windup(); return s; }
    case AnimailType::BianBianFish: { static auto s = Flat(); return s; }
    case AnimailType::Tortoise: { static auto s = Turtle(); return s; }
    case AnimailType::DXiang: { static auto s = Trunk(); return s; }
    case AnimailType::JianFish: { static auto s = Sword(false); return s; }
    case AnimailType::DaZhaXie: { static auto s = Crab(false); return s; }
    case AnimailType::RedShark: { static auto s = RedShark(false); return s; }
    case AnimailType::XiaoKL: { static auto s = Seal(false); return s; }
    case AnimailType::QEi: { static auto s = Penguin(false); return s; }
    case AnimailType::FishMother: { static auto s = Mother(false); return s; }
    case AnimailType::SeaHorse: { static auto s = SeaHorse(false); return s; }
    case AnimailType::BeautyFish: { static auto s = Beauty(false); return s; }
    case AnimailType::Conch: { static auto s = Conch(false); return s; }
    // Goes through FlashFishSprite so that the uncharged look exists once and is shared by both
    // functions.
    case AnimailType::FlashFish: return FlashFishSprite(0);
    case AnimailType::RelifeFish: { static auto s = Relife(); return s; }
    case AnimailType::WhiteHaiTun: { static auto s = Dolphin(); return s; }
    case AnimailType::KDou: { static auto s = Tadpole(); return s; }
    case AnimailType::Whale: { static auto s = Whale(false); return s; }
    case AnimailType::LampFish: { static auto s = Lamp(false); return s; }
    case AnimailType::BZi: { static auto s = Sneezer(); return s; }
    default: return nullptr;
  }
}

// Returns the second look of the pets that have one, such as attacking, singing, asleep or lit.
// Other types fall back to PetSprite, so callers need not know which pets have a pose, but a type
// unknown there still gives nullptr. The oyster and the flash fish get their normal look here, as
// their extra looks have functions of their own.
platform::SpritePtr PetPoseSprite(AnimailType type) {
  switch (type) {
    case AnimailType::JianFish: { static auto s = Sword(true); return s; }
    case AnimailType::DaZhaXie: { static auto s = Crab(true); return s; }
    case AnimailType::RedShark: { static auto s = RedShark(true); return s; }
    case AnimailType::XiaoKL: { static auto s = Seal(true); return s; }
    case AnimailType::QEi: { static auto s = Penguin(true); return s; }
    case AnimailType::FishMother: { static auto s = Mother(true); return s; }
    case AnimailType::SeaHorse: { static auto s = SeaHorse(true); return s; }
    case AnimailType::BeautyFish: { static auto s = Beauty(true); return s; }
    case AnimailType::Conch: { static auto s = Conch(true); return s; }
    case AnimailType::Whale: { static auto s = Whale(true); return s; }
    case AnimailType::LampFish: { static auto s = Lamp(true); return s; }
    default: return PetSprite(type);
  }
}

platform::SpritePtr FlashFishSprite(int charge) {
  // The first call draws all four looks, whichever charge is asked for.
  static const platform::SpritePtr looks[] = {Flash(0), Flash(1), Flash(2), Flash(3)};
  // Out-of-range charges take the nearest look: -2 gives the uncharged one and 5 the third charge.
  return looks[charge < 0 ? 0 : charge > 3 ? 3 : charge];
}

platform::SpritePtr BoxingGloveSprite() {
  // The cuff at the right comes first, and the glove overlaps it from x 0.05 to about 0.25, so the
  // fist points left.
  static auto s = sprite("QuanTou", {0.3f, 0.26f},
                         {box({0.25f, 0}, {0.4f, 0.5f}, 0.1f, Color::rgb(240, 240, 240), kInk, 0.04f),
                          ellipse({-0.12f, 0}, {0.75f, 0.95f}, Color::rgb(220, 40, 40), kInk, 0.05f),
                          line({{-0.3f, 0.15f}, {-0.1f, 0.2f}}, Color::rgb(255, 150, 150), 0.06f)});
  return s;
}

platform::SpritePtr OysterOpenSprite(bool withPearl) {
  // Both open looks are drawn on the first call, whatever withPearl says. The closed oyster comes
  // from PetSprite instead.
  static auto with = Oyster(true, true), without = Oyster(true, false);
  return withPearl ? with : without;
}

}  // namespace content
