/*
 * Runs a paged guide in which the one field `step` decides what is on screen. on_start looks up
 * the pages, texts and buttons by name, reads and clears the flag that chooses between skip and
 * return, and then shows page 1. The next and previous handlers move `step` by one, set which
 * arrow can be pressed and call ShowStep, which redraws from `step` alone. Skip and return leave
 * by loading another scene.
 */
#include "frontend/help.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "platform/ui/button.hpp"
#include "platform/core/engine.hpp"
#include "platform/core/game_object.hpp"
#include "platform/storage/pref_store.hpp"
#include "platform/core/scene_manager.hpp"
#include "platform/ui/text.hpp"

namespace {

// Accepts null, since page 4 has no detail text and a lookup by name may find nothing.
void set_shown(platform::GameObject* go, bool shown) {
  if (go) go->set_active(shown);
}

}  // namespace

std::string Help::TitleOfPage(int page) {
  return "HOW   TO   PLAY  (" + std::to_string(page) + "/" + std::to_string(kPageCount) + ")";
}

// Gives null when the object or its Button is missing; no listener is added then, and the callers
// test the result before using it.
platform::Button* Help::bind(const char* name, void (Help::*handler)()) {
  platform::GameObject* go = Global::FindInActiveObjectByName(name);
  auto* button = go ? go->get_component<platform::Button>() : nullptr;
  if (button) button->on_click.add_listener([this, handler] { (this->*handler)(); });
  return button;
}

void Help::on_start() {
  auto find = [](const char* name) { return platform::Ref<platform::GameObject>(Global::FindInActiveObjectByName(name)); };
  if (platform::GameObject* t = Global::FindInActiveObjectByName("TxtHowtoPlay")) howToPlayText = t->get_component<platform::Text>();
  detailText1 = find("TxtDetail");
  detailText2 = find("TxtDetail2");
  detailText3 = find("TxtDetail3");
  guide1 = find("Guide");
  guide2 = find("Guide2");
  guide3 = find("Guide3");
  guide4 = platform::Ref<platform::GameObject>(transform().root().game_object().find("Guide4"));

  btnSkip = bind("BtnSkip", &Help::onBtnSkipClick);
  btnPrev = bind("BtnPrev", &Help::onPrevBtnClick);
  btnNext = bind("BtnNext", &Help::onNextBtnClick);
  btnReturn_ = bind("BtnReturn", &Help::onReturnBtnClick);
  // The guide opens on page 1, with nothing before it; onNextBtnClick enables this button again.
  if (btnPrev) btnPrev->set_interactable(false);

  // The flag holds only for the one visit it was set for.
  platform::PrefStore& prefs = game_object().engine().prefs();
  // Read before the key is deleted on the next line, or the skip variant would never be shown.
  isGuoduScene = prefs.get_int(kGuideOneShotKey, 0) == 1;
  prefs.delete_key(kGuideOneShotKey);

  if (btnSkip) btnSkip->game_object().set_active(isGuoduScene);
  if (btnReturn_) btnReturn_->game_object().set_active(!isGuoduScene);
  ShowGuide1();
}

void Help::ShowGuide1() {
  step = 1;
  ShowStep();
}

void Help::ShowStep() {
  platform::GameObject* pages[kPageCount] = {guide1.get(), guide2.get(), guide3.get(), guide4.get()};
  platform::GameObject* details[kPageCount] = {detailText1.get(), detailText2.get(), detailText3.get(), nullptr};
  // Index i stands for page i + 1. At step 4 only guide4 is shown and all three detail texts are
  // hidden.
  for (int i = 0; i < kPageCount; ++i) {
    set_shown(pages[i], i + 1 == step);
    set_shown(details[i], i + 1 == step);
  }
  if (howToPlayText) howToPlayText->set_text(TitleOfPage(step));
}

void Help::onNextBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (step >= kPageCount) return;  // the disabled button cannot be pressed; a call still stays in range
  ++step;
  if (step == kPageCount && btnNext) btnNext->set_interactable(false);
  if (btnPrev) btnPrev->set_interactable(true);
  ShowStep();
}

void Help::onPrevBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (step <= 1) return;
  --step;
  // Going from page 2 to 1 ends the way back, while next is enabled again in case page 4 had
  // disabled it.
  if (step == 1 && btnPrev) btnPrev->set_interactable(false);
  if (btnNext) btnNext->set_interactable(true);
  ShowStep();
}

void Help::onReturnBtnClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::SceneManager::load_scene(kMenuScene);
}

void Help::onBtnSkipClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  // The menu has already marked the guide as seen on this device.
  platform::SceneManager::load_scene(kLevelScene);
}
