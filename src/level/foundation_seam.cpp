/*
 * Keeps one program-wide template list in which a name occurs once, since registering a known name
 * replaces its entry.
 */
#include "level/foundation_seam.hpp"


namespace seam {

void PlaySound(std::string_view, float) {}

}  // namespace seam

#include <vector>

namespace seam {

namespace {
std::vector<platform::GameTemplate>& templates() {
  static std::vector<platform::GameTemplate> list;
  return list;
}
}  // namespace

void RegisterTemplate(platform::GameTemplate tmpl) {
  for (auto& t : templates())
    if (t.name == tmpl.name) {
      t = std::move(tmpl);
      return;
    }
  templates().push_back(std::move(tmpl));
}

// The pointer leads into the list's own storage, so a later registration can leave it dangling.
const platform::GameTemplate* FindTemplate(std::string_view name) {
  for (auto& t : templates())
    if (t.name == name) return &t;
  return nullptr;
}

}  // namespace seam
