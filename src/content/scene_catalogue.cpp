#include "content/scene_catalogue.hpp"

#include <memory>

#include "content/asset_catalogue.hpp"
#include "content/level_scene.hpp"
#include "platform/button.hpp"
#include "platform/camera.hpp"
#include "platform/canvas.hpp"
#include "platform/engine.hpp"
#include "platform/image.hpp"
#include "platform/rect_transform.hpp"
#include "platform/scene_manager.hpp"
#include "platform/text.hpp"

namespace content {
namespace {
using namespace platform;

// Every scene shows the tank through one orthographic camera, made before any canvas.
void add_main_camera(Engine& engine) {
  GameObject& cam = engine.create_object("Main Camera");
  cam.set_tag("MainCamera");
  cam.add_component<Camera>();
}

SpritePtr sea_backdrop() {
  auto art = std::make_shared<SpriteArt>();
  ArtShape sea;
  sea.kind = ArtShape::Kind::RoundedRect;
  sea.gradient = true;
  sea.fill = Color::rgb(70, 170, 220);
  sea.fill_bottom = Color::rgb(10, 50, 110);
  art->shapes.push_back(sea);
  for (float x : {-0.35f, -0.1f, 0.2f, 0.38f}) {
    ArtShape bubble;
    bubble.center = {x, -0.2f + x * 0.4f};
    bubble.size = {0.02f, 0.035f};
    bubble.fill = Color::rgb(200, 240, 255, 90);
    bubble.outline = Color::rgb(230, 250, 255, 200);
    bubble.outline_width = 0.004f;
    art->shapes.push_back(bubble);
  }
  auto sprite = std::make_shared<Sprite>();
  sprite->name = "MenuBackdrop";
  sprite->size = {12.8f, 7.2f};
  sprite->art = art;
  return sprite;
}

GameObject& ui_object(Engine& engine, const char* name, GameObject& parent, Vec2 at, Vec2 size) {
  GameObject& go = engine.create_object(name, &parent);
  go.add_component<RectTransform>();
  auto& rt = *go.get_component<RectTransform>();
  rt.set_size_delta(size);
  rt.set_anchored_position(at);
  return go;
}

Text& label(Engine& engine, const char* name, GameObject& parent, Vec2 at, const char* text, float size) {
  GameObject& go = ui_object(engine, name, parent, at, {900, size * 1.6f});
  auto& t = go.add_component<Text>();
  t.set_text(text);
  t.font_size = size;
  return t;
}

// Until the main menu is built, the entry scene is a title card that leads into the tank.
void build_main_scene(Engine& engine) {
  add_main_camera(engine);
  GameObject& canvas = engine.create_object("Canvas");
  canvas.add_component<Canvas>();
  GameObject& bg = ui_object(engine, "Backdrop", canvas, {0, 0}, {1280, 720});
  bg.add_component<Image>().sprite = sea_backdrop();
  label(engine, "Title", canvas, {0, 160}, "Aquarium", 96).bold = true;
  label(engine, "Subtitle", canvas, {0, 60}, "Keep fish, feed them, fight off aliens.", 34);

  GameObject& play = ui_object(engine, "BtnPlay", canvas, {0, -110}, {320, 90});
  play.set_tag("Button");
  auto& face = play.add_component<Image>();
  face.set_color(Color::rgb(250, 190, 60));
  auto& button = play.add_component<Button>();
  label(engine, "Label", play, {0, 0}, "Play", 44).set_color(Color::rgb(60, 30, 10));
  button.on_click.add_listener([] {
    if (SceneManager::has_builder("RiskLV1")) SceneManager::load_scene("RiskLV1");
  });
}

}  // namespace

void register_scenes() {
  AssetCatalogue::install();
  SceneManager::register_builder("MainScene", build_main_scene);
  register_level_scenes();
}

}  // namespace content
