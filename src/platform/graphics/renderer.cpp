/*
 * Gathers draw items from the enabled renderers and sorts them by layer, order and sequence.
 * Layers compare by their index in the fixed name list, so reordering that list changes what
 * covers what.
 */
#include "platform/graphics/renderer.hpp"

#include <algorithm>

#include "platform/core/engine.hpp"

namespace platform {

const std::vector<std::string>& SortingLayers::names() {
  static const std::vector<std::string> layers{"Background", "Default", "Game", "Foreground", "GUI", "Top"};
  return layers;
}

int SortingLayers::value_of(const std::string& name) {
  const auto& n = names();
  auto it = std::find(n.begin(), n.end(), name);
  // "Default" is in the list, so this second search succeeds and the index stays valid.
  if (it == n.end()) it = std::find(n.begin(), n.end(), "Default");
  return static_cast<int>(it - n.begin());
}

std::vector<DrawItem> collect_draw_list(const Engine& engine) {
  std::vector<DrawItem> items;
  for (Renderer* r : engine.find_objects_of_type<Renderer>()) {
    if (!r->enabled) continue;
    std::size_t first = items.size();
    r->collect(items);
    // Stamps only the items this renderer just added, and keeps a sequence it set itself.
    for (std::size_t i = first; i < items.size(); ++i)
      if (items[i].sequence == 0) items[i].sequence = r->serial();
  }
  // Items of one renderer usually tie on all three keys; the stable sort keeps them in the order
  // they were added.
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sorting_layer != b.sorting_layer) return a.sorting_layer < b.sorting_layer;
    if (a.sorting_order != b.sorting_order) return a.sorting_order < b.sorting_order;
    return a.sequence < b.sequence;
  });
  return items;
}

}  // namespace platform
