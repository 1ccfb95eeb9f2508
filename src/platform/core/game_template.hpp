#pragma once
// A template is a recipe that fills a fresh root object with its children and components; the
// catalogue holds them by name and the engine creates objects from them.
#include <functional>
#include <string>

namespace platform {

class GameObject;

struct GameTemplate {
  std::string name;
  std::function<void(GameObject& root)> build;
  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace platform
