/*
 * Builds a demo tank from vector art, with no image files. Small helpers fill in shapes and draw
 * items, the sprite functions compose shapes into shared pictures, and build() places them as
 * engine objects. Each drawn object carries a CardRenderer, which combines its stored item with
 * the object's current transform whenever draw items are collected. Swim and Rise change only
 * transforms and the flip flag, so movement reaches the screen through that same path. Objects are
 * placed in world units with y upward, while shapes inside a sprite use fractions of its size,
 * from -0.5 to 0.5 around the centre.
 */
#include "platform/sdl/test_card.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "platform/core/behaviour.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/core/engine.hpp"
#include "platform/graphics/renderer.hpp"
#include "platform/core/time.hpp"

namespace platform::sdl {
namespace {

using Kind = ArtShape::Kind;

// With the default clear outline of width 0 the ellipse is fill only. There is no gradient
// parameter: callers that want one set gradient and fill_bottom on the returned shape.
ArtShape ellipse(Vec2 c, Vec2 s, Color fill, Color outline = Color::clear(), float width = 0) {
  ArtShape a;
  a.kind = Kind::Ellipse;
  a.center = c;
  a.size = s;
  a.fill = fill;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

// The callers list each corner once, without repeating the first to close the shape.
ArtShape polygon(std::vector<Vec2> pts, Color fill, Color outline = Color::clear(), float width = 0) {
  ArtShape a;
  a.kind = Kind::Polygon;
  a.points = std::move(pts);
  a.fill = fill;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

// A line has no inside: its colour travels in fill and its thickness in outline_width, while
// outline itself stays unset.
ArtShape line(std::vector<Vec2> pts, Color colour, float width) {
  ArtShape a;
  a.kind = Kind::Line;
  a.points = std::move(pts);
  a.fill = colour;
  a.outline_width = width;
  return a;
}

// The gradient is always on, running from top to bottom; pass the same colour twice for a flat
// fill. A radius of 0 gives the plain rectangle used for the water.
ArtShape rounded(Vec2 c, Vec2 s, float radius, Color top, Color bottom, Color outline = Color::clear(),
                 float width = 0) {
  ArtShape a;
  a.kind = Kind::RoundedRect;
  a.center = c;
  a.size = s;
  a.corner_radius = radius;
  a.fill = top;
  a.gradient = true;
  a.fill_bottom = bottom;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

ArtShape glyphs(Vec2 c, Vec2 s, std::string text, Color fill, Color outline = Color::clear(), float width = 0) {
  ArtShape a;
  a.kind = Kind::Text;
  a.center = c;
  a.size = s;
  a.text = std::move(text);
  a.fill = fill;
  a.outline = outline;
  a.outline_width = width;
  return a;
}

// The art is filled in while still mutable, then handed out as const, because many objects share
// one sprite and a change would show on all of them.
std::shared_ptr<const Sprite> sprite(std::string name, Vec2 size, std::vector<ArtShape> shapes) {
  auto art = std::make_shared<SpriteArt>();
  art->shapes = std::move(shapes);
  auto s = std::make_shared<Sprite>();
  s->name = std::move(name);
  s->size = size;
  s->art = std::move(art);
  return s;
}

const Color kInk = Color::rgb(40, 30, 30);

// Draws one item from its object's transform, the way the game's renderers do.
class CardRenderer : public Renderer {
 public:
  // The item as it looks before placing. Fields that collect() does not overwrite, such as text,
  // clip, flip_x and the fill settings, reach the screen as set here.
  DrawItem look;
  void collect(std::vector<DrawItem>& out) const override {
    DrawItem d = look;
    Vec3 p = transform().position();
    Vec3 s = transform().lossy_scale();
    d.position = {p.x, p.y};
    // Scaled from look into the copy, so repeated collects do not compound: a width of 0.9 at
    // scale 2 is 1.8 every frame.
    d.size = {look.size.x * s.x, look.size.y * s.y};
    d.rotation = transform().rotation_z();
    // The renderer's own colour replaces look.color, so a tint must be given through set_color()
    // to be seen.
    d.color = color();
    d.hue_shift = hue_shift;
    d.sorting_layer = SortingLayers::value_of(sorting_layer);
    d.sorting_order = sorting_order;
    out.push_back(d);
  }
};

// Back and forth across the tank, facing the way it goes, with a little bob.
class Swim : public Behaviour {
 public:
  // left and right are world x positions where the fish turns; phase is where its bob starts, in
  // seconds.
  float speed = 1, left = -5.5f, right = 5.5f, phase = 0;
  void on_update() override {
    Vec3 p = transform().position();
    p.x += speed * Time::delta_time();
    // The direction is part of the test so that a fish past the edge turns only once. At x = 5.6
    // with speed 1 it becomes -1; next update it may still be beyond 5.5, but it is already
    // heading back and keeps going.
    if ((p.x > right && speed > 0) || (p.x < left && speed < 0)) speed = -speed;
    phase += Time::delta_time();
    // Added to the current height, not to a fixed base. At 60 updates a second one upward swing
    // covers about 0.24 units.
    p.y += std::sin(phase * 2) * 0.004f;
    transform().set_position(p);
    // The fish is drawn facing right, so it is mirrored while moving left.
    if (auto* r = game_object().get_component<CardRenderer>()) r->look.flip_x = speed < 0;
  }
};

// Rises and starts again at the bottom.
class Rise : public Behaviour {
 public:
  float speed = 0.8f;
  void on_update() override {
    Vec3 p = transform().position();
    p.y += speed * Time::delta_time();
    // The jump keeps x, so each bubble stays in its own column.
    if (p.y > 3.4f) p.y = -2.8f;
    transform().set_position(p);
  }
};

// Returns the renderer so the caller can go on to set a tint or hue, or reach the object to add
// behaviours. The tint stays at the renderer's default until then.
CardRenderer& drawn(Engine& e, const std::string& name, Vec2 at, DrawItem look, const char* layer = "Game",
                    int order = 0) {
  GameObject& go = e.create_object(name);
  go.transform().set_position({at.x, at.y, 0});
  auto& r = go.add_component<CardRenderer>();
  r.look = std::move(look);
  r.sorting_layer = layer;
  r.sorting_order = order;
  return r;
}

DrawItem sprite_item(const std::shared_ptr<const Sprite>& s, float scale = 1) {
  DrawItem d;
  d.kind = DrawItem::Kind::Sprite;
  d.sprite = s;
  d.size = s->size * scale;
  d.pivot = s->pivot;
  return d;
}

// CardRenderer ignores this colour when drawing, which is why the callers repeat it on the
// renderer.
DrawItem shape_item(DrawItem::Kind kind, Vec2 size, Color colour) {
  DrawItem d;
  d.kind = kind;
  d.size = size;
  d.color = colour;
  return d;
}

// No colour is set here; ui() in build() supplies it through the renderer.
DrawItem text_item(std::string text, Vec2 size, float font, DrawItem::Align align = DrawItem::Align::Center) {
  DrawItem d;
  d.kind = DrawItem::Kind::Text;
  d.text = std::move(text);
  d.size = size;
  d.font_size = font;
  d.align = align;
  return d;
}

}  // namespace

// Made on the first call and shared by all later ones. Shapes are listed back to front: the body
// hides the inner ends of the tail and top fin, and the side fin, eye and mouth lie over it.
std::shared_ptr<const Sprite> TestCard::fish_sprite() {
  static auto s = sprite("card_fish", {0.9f, 0.56f},
                         {
                             polygon({{-0.5f, 0.36f}, {-0.26f, 0.0f}, {-0.5f, -0.36f}, {-0.42f, 0.0f}},
                                     Color::rgb(235, 120, 30), kInk, 0.03f),
                             polygon({{-0.12f, 0.3f}, {0.08f, 0.49f}, {0.2f, 0.3f}}, Color::rgb(240, 140, 40), kInk,
                                     0.03f),
                             [] {
                               // The lambda lets the body get its gradient inside the initialiser
                               // list.
                               ArtShape body = ellipse({0.06f, 0}, {0.78f, 0.8f}, Color::rgb(255, 170, 40), kInk, 0.035f);
                               body.gradient = true;
                               body.fill_bottom = Color::rgb(255, 230, 120);
                               return body;
                             }(),
                             polygon({{0.08f, -0.06f}, {-0.16f, -0.24f}, {-0.1f, -0.04f}}, Color::rgb(245, 150, 50),
                                     kInk, 0.025f),
                             ellipse({0.26f, 0.1f}, {0.17f, 0.28f}, Color::white(), kInk, 0.025f),
                             ellipse({0.29f, 0.09f}, {0.08f, 0.13f}, Color::black()),
                             line({{0.37f, -0.14f}, {0.43f, -0.1f}}, kInk, 0.03f),
                         });
  return s;
}

// The second, lighter ellipse is a highlight up and to the left of the centre.
std::shared_ptr<const Sprite> TestCard::pellet_sprite() {
  static auto s = sprite("card_pellet", {0.22f, 0.22f},
                         {ellipse({0, 0}, {0.92f, 0.92f}, Color::rgb(150, 95, 45), kInk, 0.08f),
                          ellipse({-0.15f, 0.18f}, {0.3f, 0.22f}, Color::rgb(205, 160, 110))});
  return s;
}

// The inner ring has a clear fill, so the gradient of the face shows through it and only its
// outline is seen.
std::shared_ptr<const Sprite> TestCard::coin_sprite() {
  ArtShape face = ellipse({0, 0}, {0.94f, 0.94f}, Color::rgb(255, 225, 80), Color::rgb(150, 100, 10), 0.07f);
  face.gradient = true;
  face.fill_bottom = Color::rgb(230, 160, 20);
  static auto s = sprite("card_coin", {0.42f, 0.42f},
                         {face,
                          ellipse({0, 0}, {0.66f, 0.66f}, Color::clear(), Color::rgb(190, 130, 20), 0.04f),
                          glyphs({0, 0}, {0.5f, 0.56f}, "$", Color::rgb(150, 95, 10))});
  return s;
}

std::shared_ptr<const Sprite> TestCard::alien_sprite() {
  const Color skin = Color::rgb(150, 70, 200), dark = Color::rgb(60, 20, 80);
  std::vector<ArtShape> shapes;
  // Legs go in before the body so that it covers their tops. Each bends outward and partly back:
  // the one at x = 0.28 has its knee at 0.364 and its foot at 0.308.
  for (float x : {-0.28f, -0.1f, 0.1f, 0.28f})
    shapes.push_back(line({{x, -0.1f}, {x * 1.3f, -0.3f}, {x * 1.1f, -0.47f}}, dark, 0.06f));
  ArtShape body = ellipse({0, 0.08f}, {0.92f, 0.72f}, skin, dark, 0.035f);
  body.gradient = true;
  body.fill_bottom = Color::rgb(100, 40, 150);
  shapes.push_back(body);
  // Each pupil follows its own eye and sits slightly lower, so the order within the loop matters.
  for (float x : {-0.18f, 0.18f}) {
    shapes.push_back(ellipse({x, 0.16f}, {0.26f, 0.3f}, Color::rgb(255, 240, 120), dark, 0.025f));
    shapes.push_back(ellipse({x, 0.14f}, {0.1f, 0.14f}, Color::rgb(200, 20, 20)));
  }
  shapes.push_back(line({{-0.16f, -0.08f}, {0, -0.14f}, {0.16f, -0.08f}}, dark, 0.04f));
  static auto s = sprite("card_alien", {1.5f, 1.4f}, std::move(shapes));
  return s;
}

// The two clear ellipses over the shell are its rings. Each is smaller and a little further right
// than the one before, which makes the pattern look off centre.
std::shared_ptr<const Sprite> TestCard::pet_sprite() {
  const Color shell = Color::rgb(190, 110, 60), ink = Color::rgb(80, 40, 20);
  static auto s = sprite("card_pet", {0.8f, 0.6f},
                         {
                             rounded({0.05f, -0.3f}, {0.9f, 0.3f}, 0.5f, Color::rgb(170, 220, 140),
                                     Color::rgb(110, 170, 90), ink, 0.03f),
                             line({{0.34f, -0.2f}, {0.38f, 0.1f}}, ink, 0.03f),
                             line({{0.42f, -0.2f}, {0.47f, 0.08f}}, ink, 0.03f),
                             ellipse({0.38f, 0.12f}, {0.07f, 0.09f}, Color::black()),
                             ellipse({0.47f, 0.1f}, {0.06f, 0.08f}, Color::black()),
                             ellipse({-0.08f, 0.05f}, {0.62f, 0.82f}, shell, ink, 0.035f),
                             ellipse({-0.06f, 0.03f}, {0.4f, 0.52f}, Color::clear(), ink, 0.03f),
                             ellipse({-0.04f, 0.02f}, {0.18f, 0.24f}, Color::clear(), ink, 0.03f),
                         });
  return s;
}

// Water, sand, the bar and the money label are made whatever the count, so even objects = 0 draws
// four. The other groups stop once the count is reached. At 60 the fixed groups come to 58 and two
// extra food pellets fill the rest.
void TestCard::build(Engine& e, int objects) {
  Engine::BuildScope scope(e);
  GameObject& cam = e.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.add_component<Camera>().background = Color::rgb(10, 40, 80);

  // Water and sand.
  static auto water = sprite("card_water", {12.8f, 7.2f},
                             {rounded({0, 0}, {1, 1}, 0, Color::rgb(60, 150, 210), Color::rgb(10, 50, 110))});
  static auto sand = sprite("card_sand", {12.8f, 1.2f},
                            {polygon({{-0.5f, -0.5f}, {-0.5f, 0.2f}, {-0.2f, 0.4f}, {0.1f, 0.15f}, {0.35f, 0.45f},
                                      {0.5f, 0.25f}, {0.5f, -0.5f}},
                                     Color::rgb(230, 205, 150), Color::rgb(180, 150, 100), 0.04f)});
  drawn(e, "Water", {0, 0}, sprite_item(water), "Background");
  drawn(e, "Sand", {0, -3.0f}, sprite_item(sand), "Background", 1);
  // Water and sand are already counted; the camera is not, as it draws nothing itself.
  int made = 2;

  auto more = [&] { return made < objects; };
  for (int i = 0; i < 18 && more(); ++i, ++made) {
    // Four sizes in turn: 0.8, 0.95, 1.1 and 1.25.
    float scale = 0.8f + 0.15f * float(i % 4);
    // 7 and 18 share no factor, so all 18 fish get different heights and neighbours lie far apart:
    // the first three are at -1.8, 0.09 and 1.98.
    auto& r = drawn(e, "Fish" + std::to_string(i), {-5.f + 0.6f * float(i), -1.8f + 0.27f * float((i * 7) % 18)},
                    sprite_item(fish_sprite(), scale), "Game", i);
    r.hue_shift = float(i % 6) / 6.f;
    auto& swim = r.game_object().add_component<Swim>();
    // Odd fish start leftward and speeds run from 0.6 to 1.0; fish 3 gets -0.9.
    swim.speed = (i % 2 ? -1.f : 1.f) * (0.6f + 0.1f * float(i % 5));
    swim.phase = float(i);
  }
  for (int i = 0; i < 8 && more(); ++i, ++made)
    drawn(e, "Pellet" + std::to_string(i), {-4.f + 1.1f * float(i), 1.5f - 0.3f * float(i % 3)},
          sprite_item(pellet_sprite()), "Game", 30);
  for (int i = 0; i < 6 && more(); ++i, ++made) {
    auto& r = drawn(e, "Coin" + std::to_string(i), {-3.f + 1.3f * float(i), -2.4f + 0.2f * float(i % 2)},
                    sprite_item(coin_sprite()), "Game", 40);
    // Tilts run from -20 to 20 in steps of 8, so the coins do not look stamped.
    r.game_object().transform().set_rotation_z(float(i) * 8 - 20);
  }
  if (more()) {
    drawn(e, "Alien", {3.2f, 0.9f}, sprite_item(alien_sprite()), "Game", 50);
    ++made;
  }
  for (int i = 0; i < 2 && more(); ++i, ++made)
    drawn(e, "Pet" + std::to_string(i), {-4.5f + 8.5f * float(i), -2.75f}, sprite_item(pet_sprite()), "Game", 20);
  for (int i = 0; i < 10 && more(); ++i, ++made) {
    auto& r = drawn(e, "Bubble" + std::to_string(i), {-5.5f + 1.2f * float(i), -2.5f + 0.6f * float(i % 6)},
                    shape_item(DrawItem::Kind::Circle, {0.12f + 0.03f * float(i % 3), 0.12f + 0.03f * float(i % 3)},
                               Color::rgb(220, 240, 255, 150)),
                    "Foreground");
    // Needed besides the item's colour, since collect() takes only the renderer's.
    r.set_color(Color::rgb(220, 240, 255, 150));
    r.game_object().add_component<Rise>().speed = 0.5f + 0.1f * float(i % 4);
  }

  // The canvas strip: a bar, a money label, buttons, a radial timer, a toggle and an input field.
  auto ui = [&](const std::string& name, Vec2 at, DrawItem look, int order, Color colour = Color::white()) {
    // Counts its own object, so loops that call it must not raise made as well.
    auto& r = drawn(e, name, at, std::move(look), "GUI", order);
    r.set_color(colour);
    ++made;
    return &r;
  };
  static auto button = sprite("card_button", {1.6f, 0.55f},
                              {rounded({0, 0}, {1, 1}, 0.35f, Color::rgb(120, 220, 120), Color::rgb(40, 150, 60),
                                       Color::rgb(20, 70, 30), 0.06f)});
  ui("Bar", {0, 3.25f}, shape_item(DrawItem::Kind::Rect, {12.8f, 0.7f}, Color::rgb(0, 0, 0, 140)), 0,
     Color::rgb(0, 0, 0, 140));
  ui("Money", {-5.2f, 3.25f}, text_item("$ 250", {2.4f, 0.6f}, 0.36f, DrawItem::Align::Left), 2,
     Color::rgb(255, 230, 90));
  // One check covers a button and its label, so the total can end one above the request: asking
  // for 50 gives 51.
  for (int i = 0; i < 3 && more(); ++i) {
    ui("Button" + std::to_string(i), {-1.6f + 1.8f * float(i), 3.25f}, sprite_item(button), 1);
    // Must hold as many labels as the loop makes buttons.
    static const char* labels[] = {"Guppy", "Food", "Pet"};
    ui("Label" + std::to_string(i), {-1.6f + 1.8f * float(i), 3.25f}, text_item(labels[i], {1.6f, 0.55f}, 0.26f), 2,
       Color::rgb(20, 50, 20));
  }
  if (more()) {
    DrawItem timer = sprite_item(coin_sprite(), 1.3f);
    // Shows 70 percent of the coin as a pie, like a countdown partly used up.
    timer.fill_amount = 0.7f;
    timer.fill_method = DrawItem::Fill::Radial;
    ui("Timer", {4.4f, 3.25f}, timer, 1);
  }
  if (more()) {
    DrawItem field = shape_item(DrawItem::Kind::Rect, {1.6f, 0.45f}, Color::white());
    ui("Field", {5.6f, 2.5f}, field, 1, Color::rgb(250, 250, 250, 230));
    DrawItem typed = text_item("Nemo|", {1.5f, 0.45f}, 0.24f, DrawItem::Align::Left);
    // collect() passes clip through unchanged, so it is in world units and does not follow the
    // object. It leaves 0.05 inside each side of the field, which spans x from 4.8 to 6.4; move
    // both together.
    typed.clip = Rect{4.85f, 2.3f, 1.5f, 0.4f};
    ui("FieldText", {5.65f, 2.5f}, typed, 2, Color::rgb(30, 30, 30));
  }
  // Fill the rest with more food, as a busy level has.
  for (int i = 0; more(); ++i, ++made)
    drawn(e, "Food" + std::to_string(i), {-5.f + 0.7f * float(i % 15), 0.5f + 0.35f * float(i / 15)},
          sprite_item(pellet_sprite(), 0.8f), "Game", 31);
}

}  // namespace platform::sdl
