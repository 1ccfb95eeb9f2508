#pragma once
// A one-line text entry: a click focuses it; while focused it takes typed text, Backspace removes
// the last character and Return ends the edit. A press elsewhere ends the edit too.
#include <string>

#include "platform/core/object.hpp"
#include "platform/ui/selectable.hpp"
#include "platform/ui/text.hpp"
#include "platform/ui/ui_event.hpp"

namespace platform {

class InputState;

class InputField : public Selectable {
 public:
  Ref<Text> text_component;  // shows the text
  Ref<Graphic> placeholder;  // shown while the text is empty
  int character_limit = 0;   // characters (not bytes); 0 for none
  bool read_only = false;
  UiEvent<const std::string&> on_value_changed;
  UiEvent<const std::string&> on_end_edit;

  const std::string& text() const { return text_; }
  void set_text(std::string text) { set(std::move(text), true); }
  void set_text_without_notify(std::string text) { set(std::move(text), false); }

  bool focused() const { return focused_; }
  void focus();
  // Leaves the field, telling the end-edit listeners.
  void end_edit();

  // Called by the event system while focused.
  void handle_input(const InputState& input);
  void perform_click() override { focus(); }

 protected:
  void on_start() override;
  void on_disabled() override;

 private:
  void set(std::string text, bool notify);
  void show_text();
  std::string text_;
  bool focused_ = false;
};

}  // namespace platform
