#pragma once
// Holds the place of the shell store dialog in the menu until the purchase service's store
// exists: it keeps the callback slot the menu fills and opens nothing.
#include <functional>

#include "platform/core/behaviour.hpp"

class StoreStandIn : public platform::Behaviour {
 public:
  // Raised when the store changes the shell total (never, until the store exists).
  std::function<void()> bkeValueChangeAction;
  int displayCount = 0;

  void Display(bool notSetTimeScale, bool isPosNeedDown);
};
