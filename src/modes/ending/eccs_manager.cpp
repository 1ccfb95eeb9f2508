/*
 * Plays the closing credits: it finds the scene's objects on creation, fills in the texts at start
 * and then moves the whole content block upward frame by frame. The height of that block also
 * serves as the cue that releases the revive fish, once per scene. From then on the fish runs its
 * passes by itself. Objects that are not found leave their references empty, and each use tests
 * for that.
 */
#include "modes/ending/eccs_manager.hpp"

#include "foundation/asset_manager.hpp"
#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "frontend/g_ad_mob_manager.hpp"
#include "modes/ending/relife_fish_for_eccs.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/graphics/camera.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "tank/effects/bubble_manager.hpp"

using platform::GameObject;

// Each paragraph is stored turned round as a whole, line breaks included, so the line written last
// in a literal is shown first. New text must be written the same way, and another paragraph also
// needs a larger array size in the header.
const std::array<const char*, 5> ECCSManager::kStory{
    ".snioc rieht tnuoc dna ,eno yb eno\ndeew eht fo tuo miws hsif elttil ehT\n.niaga teiuq si knat eht dna ,enog si ssob ehT",
    ".barc elttil evarb eht dna elahw eht\n,hsifdrows eht ,retsyo eht dna lians eht\n:thgif ot tuo maws dehctah uoy tep yrevE",
    ".no won morf uoy htiw miws lliw ti dna\n,tem sah ti tep yna otni nrut nac tI\n.elopdat a emac gge s'ssob eht fo tuO",
    ".nepo si edom egnellahc eht dna\n,nwod niar lliw sllehs eht level yreve retfA\n.nur sunob a sa niaga strats erutnevda ehT",
    ".selbbub fo lluf knat ruoy dna\nyppah step ruoy ,def hsif ruoy peeK\n.gniyalp rof uoy knahT",
};

std::string ECCSManager::StoryText() {
  std::string out = "\n";
  for (const char* p : kStory) out += Global::HandleString(p) + "\n\n";
  return out;
}

// The lookups happen on creation because on_start already writes to the two texts.
void ECCSManager::on_created() {
  platform::Engine& e = game_object().engine();
  contentObject = e.find("Canvas/ContentBg");
  if (GameObject* c = contentObject.get()) {
    if (GameObject* t = c->find("TxtConent")) txtContent = t->get_component<platform::Text>();
    if (GameObject* t = c->find("TxtZhuHe")) txtZhuHe = t->get_component<platform::Text>();
  }
  if (GameObject* b = e.find("Canvas/BtnReturn")) {
    btnReturn = b->get_component<platform::Button>();
    if (btnReturn) btnReturn->on_click.add_listener([this] { OnBtnReturnClick(); });
  }
  if (GameObject* f = e.find("Canvas/ContentBg/PetsBg/RelifeFishForECCS")) relifeFish = f->get_component<RelifeFishForECCS>();
}

void ECCSManager::on_start() {
  if (GAdMobManager* ads = GAdMobManager::Get()) ads->LoadAdmobBannerAD(platform::BannerEdge::Top);
  if (txtZhuHe) txtZhuHe->set_text(Global::HandleString(kTitle));
  if (txtContent) txtContent->set_text(StoryText());
  CreateBubbles();
  AudioManager::PlayMusic(MusicType::ECCSBg);
}

void ECCSManager::CreateBubbles() {
  platform::Engine& engine = game_object().engine();
  platform::GameObject* go =
      AssetManager::InstantiateAtPlace(engine, AssetManager::GetAssetManager().particleTemplates, 2, "Canvas/BubblePlaceHolder");
  auto* bm = go ? go->get_component<BubbleManager>() : nullptr;
  // Without the template, the placeholder or the component the credits simply run without bubbles.
  if (!bm) return;
  bm->rateOverTime = 1;
  bm->maxParticles = 100000;
  bm->orderInLayer = 30000;
  // Twice the world x of the screen's right edge is the full visible width when the camera is
  // centred on x = 0: an edge at 9 gives 18. Without a main camera the width keeps its earlier
  // value.
  if (platform::Camera* cam = platform::Camera::main())
    bm->xscale = 2 * cam->screen_to_world_point({static_cast<float>(engine.screen().width),
                                                 static_cast<float>(engine.screen().height)}).x;
}

void ECCSManager::on_update() {
  // A pause stops the rise, and with it the release of the fish.
  if (Global::isGamePaused) return;
  GameObject* content = contentObject.get();
  if (!content) return;
  platform::Vec3 p = content->transform().position();
  // Scaled by the frame time, so the speed does not depend on the frame rate: a block at -60 needs
  // 2.7 / 0.5 = 5.4 seconds to reach the release height of -57.3.
  p.y += platform::Time::delta_time() * kRiseSpeed;
  content->transform().set_position(p);
  // The flag makes this a single release. The fish clears isCanMove itself between passes, and
  // setting it again on every frame would cut those breaks short and keep it moving after the last
  // pass.
  if (p.y >= kReleaseFishAtY && !isAnimalRelifeFishShoundMoveOut) {
    isAnimalRelifeFishShoundMoveOut = true;
    if (relifeFish) relifeFish->isCanMove = true;
  }
}

void ECCSManager::OnBtnReturnClick() {
  // The banner and the credits music are ended here, before the menu scene is loaded.
  GAdMobManager::HideBannerIfAny();
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  AudioManager::StopMusic(MusicType::ECCSBg);
  platform::SceneManager::load_scene("MainScene");
}
