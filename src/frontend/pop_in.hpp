#pragma once
// The profile dialogs' entrance: the object comes up and its inner panel grows from half size to
// full with an out-back ease on real time, so it moves while the game clock is stopped.
namespace platform {
class GameObject;
}

class PopIn {
 public:
  static constexpr float kSeconds = 0.35f;
  static void Show(platform::GameObject& dialog, platform::GameObject* panel);
};
