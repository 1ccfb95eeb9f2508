/*
 * Gives components their transform, a readable type name and an empty default for describe.
 */
#include "platform/core/component.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "platform/core/game_object.hpp"

namespace platform {

Transform& Component::transform() const { return owner_->transform(); }

std::string Component::type_name() const {
  const char* mangled = typeid(*this).name();
  int status = 0;
  // The demangler allocates with malloc, hence std::free. If it fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // The dump shows class names without their namespace.
  auto cut = name.rfind("::");
  // "platform::AudioSource" becomes "AudioSource".
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

void Component::describe(DumpFields&) const {}

}  // namespace platform
