/*
 * Builds the story pages and their controls from a table of texts, computing each illustration
 * from the story's number. All pages are made up front, placed at the same spot on a second canvas
 * and left hidden, so turning a page needs only switching objects on and off. Numbers run from 1
 * in the object names, the pictures and the loop, while the table is indexed from 0. The
 * controller is attached at the end, after the pages, buttons and index label are in place.
 */
#include "content/stories_scene_builder.hpp"

#include <string>
#include <vector>

#include "content/art_shapes.hpp"
#include "content/menu_widgets.hpp"
#include "frontend/stories_scene.hpp"
#include "platform/ui/button.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/core/engine.hpp"

namespace content {
namespace {

using platform::ArtShape;
using platform::Color;
using platform::Engine;
using platform::GameObject;
using platform::Vec2;
namespace a = content::art;
using namespace content::menu_widgets;

const Color kInk = Color::rgb(60, 35, 10);
const Color kCream = Color::rgb(255, 244, 214);
const Vec2 kPictureSize{420, 300};
// Width over height of a picture, 1.4. Shape sizes are fractions of the picture's own width and
// height, so a height must be multiplied by this to look as long as the same fraction of the
// width.
constexpr float kAspect = 420.f / 300.f;

struct Story {
  const char* title;
  const char* text;
};

// Entry 0 is page 1. The size comes from StoriesScene, so an extra row does not compile, but a
// missing one does and leaves a page with null title and text. Change the count and the table
// together.
const Story kStories[StoriesScene::kStoryCount] = {
    {"The First Pellet", "A little guppy found a pellet drifting down\nand decided this tank was home."},
    {"Shiny Things", "The guppy grew, and a coin slipped from its fins.\nIt had never seen anything so bright."},
    {"The Snail's Promise", "A slow snail swore to pick up every coin\nthat ever touched the sand."},
    {"Night Swim", "When the lamp went out, the fish told stories\nof the open sea they had never seen."},
    {"A Shadow at the Glass", "Something with too many eyes looked in.\nThe fish hid in the weed until it left."},
    {"The First Alien", "It came through the water with a growl.\nA hundred taps later it was gone."},
    {"Egg Pieces", "Three bright shards lay in the shop.\nTogether they made an egg, and the egg hatched."},
    {"A New Friend", "The egg held a pet who wanted only one thing:\nto help the fish of the tank."},
    {"Crowns", "The oldest guppy grew a tiny crown.\nNobody knew why, and nobody asked."},
    {"The Hungry Week", "Food ran short for seven days.\nThe fish shared every crumb."},
    {"Bubbles", "Every bubble that rose carried a wish\nup to the light."},
    {"The Carnivore", "A big fish with big teeth arrived.\nThe guppies learned to swim quickly."},
    {"The Lost Coin", "One coin rolled under a stone.\nThe snail is still looking for it."},
    {"Pearls", "An oyster opened once a day\nand gave the tank a pearl."},
    {"The Storm Above", "The water shook, the lamp flickered,\nand the fish held still until morning."},
    {"Tadpole Dreams", "The tadpole dreamed of being a shark,\na whale and a sea horse, all at once."},
    {"The Long Bones", "An alien like a string of bones uncoiled.\nOnly the bravest pets faced it."},
    {"Sea Horse Gifts", "The sea horse dropped food from its pouch\nwhenever a fish looked sad."},
    {"Shells for Everyone", "Shells fell like rain that day,\nand every fin caught one."},
    {"The Whale", "A gentle whale swallowed the little fish\nand kept them safe inside."},
    {"Lamp Fish", "When the dark came, the lamp fish glowed\nand the aliens could not see."},
    {"The Sneeze", "One great sneeze blew every fish\nto the far side of the tank."},
    {"Boxing Day", "The boxing pet punched an alien\nright out of the water."},
    {"The Crab's Claw", "Under the sand a crab waited,\nclaws ready for anything that fell."},
    {"Swordfish", "Fast as a thought, the swordfish\ncut through the alien's shadow."},
    {"The Boss", "The biggest alien of all rose from below.\nEvery pet swam out to meet it."},
    {"After the Battle", "The tank was quiet again.\nThe fish counted their coins and slept."},
    {"The Virtual Tank", "A second tank opened, with fish\nof every colour and every song."},
    {"Melodies", "Each fish hummed a note,\nand together they made a song."},
    {"The Portal", "A door in the water opened on other tanks.\nSometimes something came through."},
    {"Home", "The guppy, old now, looked around\nat the tank it had filled with friends."},
    {"The Next Pellet", "Far away, a pellet began to drift down,\nand a new little fish looked up."},
};

// Taken in turn by n % 6: story 1 gets the second colour, story 6 the first, story 7 the second
// again. A colour added here is not used until that 6 is raised.
const Color kFishColours[] = {Color::rgb(255, 170, 60), Color::rgb(255, 140, 170), Color::rgb(120, 220, 160),
                              Color::rgb(250, 220, 90), Color::rgb(150, 190, 255), Color::rgb(220, 150, 255)};

// A small picture for each story: water, sand and a fish of the story's colour.
platform::SpritePtr story_picture(int n) {
  // Coordinates run from -0.5 to 0.5 across the picture, with y upwards. Shapes are listed from
  // back to front: water, sand, then the fish and its bubbles.
  std::vector<ArtShape> s{a::with_gradient(a::box({0, 0}, {1, 1}, 0.05f, Color::rgb(90, 190, 235), Color::rgb(120, 70, 30), 0.015f),
                                           Color::rgb(20, 80, 150)),
                          a::polygon({{-0.48f, -0.34f}, {0, -0.4f}, {0.48f, -0.32f}, {0.48f, -0.47f}, {-0.48f, -0.47f}},
                                     Color::rgb(230, 200, 140))};
  const Color c = kFishColours[n % 6];
  const bool left = n % 2 == 0;
  // d is the way the fish faces, -1 (left) on even pages and 1 (right) on odd ones; it multiplies
  // the x offsets so that one set of numbers serves both. Page 1 gives w = 0.22 + 0.02 = 0.24 and
  // h = 0.24 * 1.4 * 0.6 = 0.2016, about 101 by 60 on the 420 by 300 picture, so the body is 0.6
  // as tall as it is long.
  const float d = left ? -1.f : 1.f, w = 0.22f + 0.02f * static_cast<float>(n % 4), h = w * kAspect * 0.6f;
  // Moves the fish back by a tenth of the width, leaving room ahead of it for the bubbles.
  const Vec2 at{0.1f * d * -1.f, 0.05f};
  // The tail's point lies 0.45 w behind the centre, inside the body's half length of 0.5 w, so the
  // ellipse added next covers the joint.
  s.push_back(a::polygon({{at.x - d * w * 0.45f, at.y}, {at.x - d * w * 0.8f, at.y + h * 0.5f}, {at.x - d * w * 0.8f, at.y - h * 0.5f}}, c));
  s.push_back(a::ellipse(at, {w, h}, c, Color{0, 0, 0, 0.3f}, 0.005f));
  // The heights of the eye and the pupil carry the aspect, which makes them round on the wide
  // picture.
  s.push_back(a::ellipse({at.x + d * w * 0.25f, at.y + h * 0.12f}, {w * 0.16f, w * 0.16f * kAspect}, Color::white()));
  s.push_back(a::ellipse({at.x + d * w * 0.28f, at.y + h * 0.12f}, {w * 0.07f, w * 0.07f * kAspect}, Color::black()));
  // Each bubble is further ahead, higher and larger than the one before. The last is centred at y
  // = 0.05 + 0.15 + 0.24 = 0.44 and is 0.063 high, so its top stays under the picture's edge at
  // 0.5.
  for (int i = 0; i < 3; ++i) {
    const float r = 0.025f + 0.01f * static_cast<float>(i);
    s.push_back(a::ellipse({at.x + d * (w * 0.6f + 0.05f * static_cast<float>(i)), at.y + 0.15f + 0.12f * static_cast<float>(i)},
                           {r, r * kAspect}, Color{1, 1, 1, 0.25f}, Color{1, 1, 1, 0.7f}, 0.004f));
  }
  return a::sprite("StoryPicture" + std::to_string(n), kPictureSize / 100.f, std::move(s));
}

// Builds page n, which must lie between 1 and kStoryCount because the table is read at n - 1. Of
// the 980 units of width the picture takes 30 to 450 and the words 470 to 950, so widening either
// one closes the gap of 20.
void add_story(Engine& e, GameObject& sub, int n) {
  const std::string name = std::to_string(n);
  GameObject& story = centred(e, name.c_str(), sub, {0, -20}, {980, 470});
  picture(story, face("StoryPage", {980, 470}, kCream, Color::rgb(240, 220, 175), Color::rgb(120, 70, 30)));
  picture(ui(e, "Picture", story, {0, 0.5f}, {0, 0.5f}, {30, 0}, kPictureSize), story_picture(n));
  const Story& st = kStories[n - 1];
  label(ui(e, "Title", story, {1, 1}, {1, 1}, {-30, -40}, {480, 60}), st.title, 40, kInk).fit = platform::TextFit::Shrink;
  label(ui(e, "Text", story, {1, 0.5f}, {1, 0.5f}, {-30, -20}, {480, 200}), st.text, 26, kInk, false);
  story.set_active(false);
}

}  // namespace

void StoriesSceneBuilder::build(Engine& e) {
  GameObject& canvasObject = open_menu_scene(e, "StoriesSea");
  ui(e, "BubblePlaceHolder", canvasObject, {0.5f, 0}, {0.5f, 0.5f}, {0, 10}, {10, 10});

  // A canvas of its own, sorted in the GUI layer, keeps the pages and buttons over the sea.
  GameObject& subObject = e.create_object("SubCanvas");
  auto& sub = subObject.add_component<platform::Canvas>();
  sub.sorting_layer = "GUI";
  sub.sorting_order = 1;
  for (int n = 1; n <= StoriesScene::kStoryCount; ++n) add_story(e, subObject, n);

  // The two arrows take 110 each at the ends of the 600, leaving 380 for the index label's 360.
  GameObject& bar = ui(e, "TopBar", subObject, {0.5f, 1}, {0.5f, 1}, {0, -20}, {600, 80});
  const platform::SpritePtr arrowFace =
      face("StoryArrowFace", {110, 72}, Color::rgb(120, 215, 255), Color::rgb(40, 130, 220), Color::rgb(20, 60, 120));
  GameObject& prev = button(e, "BtnPrev", bar, {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 72}, arrowFace);
  caption(e, prev, "<", 40, Color::white());
  GameObject& next = button(e, "BtnNext", bar, {1, 0.5f}, {1, 0.5f}, {0, 0}, {110, 72}, arrowFace);
  caption(e, next, ">", 40, Color::white());
  label(centred(e, "TextIndexInfo", bar, {0, 0}, {360, 70}), "", 40, Color::rgb(255, 225, 90));

  GameObject& back = button(e, "BtnReturnBack", subObject, {0, 0}, {0, 0}, {15, 15}, {200, 76},
                            face("StoryReturnFace", {200, 76}, Color::rgb(255, 205, 70), Color::rgb(235, 140, 30), Color::rgb(90, 50, 20)));
  caption(e, back, "BACK", 32, Color::white());

  subObject.add_component<StoriesScene>();
}

}  // namespace content
