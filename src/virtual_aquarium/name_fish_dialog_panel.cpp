/*
 * Asks for a fish's name and hands an accepted one to onOKBtnClickAction. Show resets the dialog
 * to an empty, editable field; DisplayPreName may then fill and lock it, so it has to be called
 * after Show. OK runs the text through CheckedName, and either shows the error picture and stays
 * open or closes and reports the name. Cancel closes without calling the action.
 */
#include "virtual_aquarium/name_fish_dialog_panel.hpp"

#include "foundation/audio_manager.hpp"
#include "foundation/global.hpp"
#include "platform/animation/tweens.hpp"
#include "platform/core/game_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/input_field.hpp"

namespace {

// Stored backwards, as the game keeps the texts it composes.
const char* StoredPreName(XNiFishType type) {
  switch (type) {
    case XNiFishType::PreNameCookie: return "eikooC";
    case XNiFishType::PreNamePelllarV: return "V ralleP";
    case XNiFishType::PreNameTessaaly: return "ylasseT";
    case XNiFishType::PreNameMooorvant: return "tnavroM";
    case XNiFishType::PreNameGraaavo: return "ovarG";
    case XNiFishType::PreNameHollinn: return "nilloH";
    default: return "";
  }
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

std::string NameFishDialogPanel::PreNameOf(XNiFishType type) { return Global::HandleString(StoredPreName(type)); }

// Trims first and then tests: "  Bob " gives "Bob", while "a|b" or a text of blanks gives "". The
// length is not tested here; Find sets that limit on the input field.
std::string NameFishDialogPanel::CheckedName(std::string_view typed) {
  while (!typed.empty() && IsBlank(typed.front())) typed.remove_prefix(1);
  while (!typed.empty() && IsBlank(typed.back())) typed.remove_suffix(1);
  // The marks that join the saved lists of fish are not part of a name.
  if (typed.find_first_of("|@*") != std::string_view::npos) return "";
  return std::string(typed);
}

void NameFishDialogPanel::on_created() { Find(); }

void NameFishDialogPanel::Find() {
  if (found_) return;
  found_ = true;
  platform::GameObject& root = game_object();
  if (platform::GameObject* b = root.find("bg/BtnOK")) btnOK = b->get_component<platform::Button>();
  if (platform::GameObject* b = root.find("bg/BtnCancel")) btnCancel = b->get_component<platform::Button>();
  if (platform::GameObject* f = root.find("bg/InputField")) nameText = f->get_component<platform::InputField>();
  dialog = root.find("bg");
  // Taken once, before Show first shrinks the dialog. Reading it again during a pop-in would take
  // a half-grown size for the full one.
  if (platform::GameObject* d = dialog.get()) dialogLocalScale = d->transform().local_scale();
  errorImg = root.find("bg/ErrorImg");
  if (platform::Button* b = btnOK.get()) b->on_click.add_listener([this] { OnBtnOkClick(); });
  if (platform::Button* b = btnCancel.get()) b->on_click.add_listener([this] { OnBtnCacelClick(); });
  if (platform::InputField* f = nameText.get()) f->character_limit = kMaxNameCharacters;
}

void NameFishDialogPanel::Show() {
  game_object().set_active(true);
  // Finds the children if on_created has not done so yet; otherwise it returns at once.
  Find();
  if (platform::InputField* f = nameText.get()) {
    // Undoes what DisplayPreName may have left from the last use: its text, the read-only state
    // and the hidden subtitle.
    f->set_text_without_notify("");
    f->read_only = false;
    f->set_interactable(true);
    f->focus();
  }
  if (platform::GameObject* sub = game_object().find("bg/SubTitle")) sub->set_active(true);
  if (platform::GameObject* d = dialog.get()) {
    platform::Transform& t = d->transform();
    // A pop-in still running from an earlier Show would go on changing the scale beside the new
    // one.
    platform::Tweens::kill_all(t);
    // Starts at half size and grows back to the stored scale: 0.5 to 1 for a dialog of scale 1.
    // OutBack overshoots a little before it settles.
    t.set_local_scale({dialogLocalScale.x * 0.5f, dialogLocalScale.y * 0.5f, 1});
    platform::Tweens::scale(t, platform::Vec3{dialogLocalScale.x, dialogLocalScale.y, 1}, kPopInSeconds)
        .set_ease(platform::Ease::OutBack)
        .set_update(true);
  }
  if (platform::GameObject* e = errorImg.get()) e->set_active(false);
}

void NameFishDialogPanel::DisplayPreName(XNiFishType type) {
  const std::string name = PreNameOf(type);
  if (name.empty()) return;
  if (platform::InputField* f = nameText.get()) {
    f->set_text_without_notify(name);
    f->end_edit();
    f->read_only = true;
    f->set_interactable(false);
  }
  if (platform::GameObject* sub = game_object().find("bg/SubTitle")) sub->set_active(false);
}

void NameFishDialogPanel::OnBtnOkClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  platform::InputField* f = nameText.get();
  const std::string name = CheckedName(f ? f->text() : std::string{});
  // The dialog stays open with the typed text untouched, so the player can correct it. The error
  // picture remains until the next Show.
  if (name.empty()) {
    if (platform::GameObject* e = errorImg.get()) e->set_active(true);
    return;
  }
  if (f) f->end_edit();
  // Closed before the action runs, so an action that calls Show again leaves the dialog open.
  game_object().set_active(false);
  if (onOKBtnClickAction) onOKBtnClickAction(name);
}

void NameFishDialogPanel::OnBtnCacelClick() {
  AudioManager::PlaySound(SoundType::BtnClick, 1);
  if (platform::InputField* f = nameText.get()) {
    f->end_edit();
    f->set_text_without_notify("");
  }
  game_object().set_active(false);
}
