/*
 * Edits one line of UTF-8 text while the field has focus. The private set function is the one path
 * by which the text changes: it enforces the character limit, refreshes the label and placeholder,
 * then notifies listeners if asked. Typed characters and Backspace are gathered into a copy that
 * goes through it once, so one call of handle_input gives at most one change event.
 */
#include "platform/ui/input_field.hpp"

#include "platform/core/engine.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/text.hpp"

namespace platform {
namespace {

// In UTF-8 the bytes after a character's first have the form 10xxxxxx.
bool is_continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

std::size_t count_chars(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s)
    if (!is_continuation(c)) ++n;
  return n;
}

// At most max characters of s, never cutting one in half.
std::string first_chars(const std::string& s, std::size_t max) {
  std::size_t n = 0, i = 0;
  for (; i < s.size(); ++i) {
    if (!is_continuation(static_cast<unsigned char>(s[i]))) {
      // Stopping at the next lead byte, not as soon as the count is reached, keeps the last
      // character's continuation bytes.
      if (n == max) break;
      ++n;
    }
  }
  return s.substr(0, i);
}

}  // namespace

void InputField::set(std::string text, bool notify) {
  if (character_limit > 0 && count_chars(text) > std::size_t(character_limit))
    text = first_chars(text, std::size_t(character_limit));
  // Compared after cutting, so text that differs only beyond the limit raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  show_text();
  if (notify) on_value_changed.invoke(text_);
}

void InputField::focus() {
  if (!can_interact()) return;
  focused_ = true;
  if (auto* events = game_object().engine().system<EventSystem>()) events->take_focus(*this);
}

void InputField::end_edit() {
  if (!focused_) return;
  // Cleared before the listeners run, so a nested end_edit returns at once.
  focused_ = false;
  on_end_edit.invoke(text_);
}

void InputField::handle_input(const InputState& input) {
  if (!focused_ || !can_interact()) return;
  if (!read_only) {
    std::string typed;
    for (char c : input.typed_text())
      if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) typed += c;
    std::string next = text_;
    if (!typed.empty()) {
      if (character_limit > 0) {
        std::size_t have = count_chars(next);
        std::size_t room = have < std::size_t(character_limit) ? std::size_t(character_limit) - have : 0;
        typed = first_chars(typed, room);
      }
      next += typed;
    }
    for (const std::string& key : input.keys()) {
      if (key != "Backspace" || next.empty()) continue;
      // Walks back to the lead byte, so a two-byte character goes with one press.
      std::size_t cut = next.size() - 1;
      while (cut > 0 && is_continuation(static_cast<unsigned char>(next[cut]))) --cut;
      next.erase(cut);
    }
    set_text(std::move(next));
  }
  // Checked after the edit is stored, so on_end_edit receives what was typed along with the key.
  if (input.key_pressed("Return") || input.key_pressed("Enter") || input.key_pressed("Escape")) end_edit();
}

void InputField::on_start() {
  Selectable::on_start();
  show_text();
}

void InputField::on_disabled() {
  Selectable::on_disabled();
  focused_ = false;
}

void InputField::show_text() {
  if (Text* t = text_component.get()) t->set_text(text_);
  if (Graphic* p = placeholder.get()) p->enabled = text_.empty();
}

}  // namespace platform
