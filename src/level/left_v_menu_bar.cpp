#include "level/left_v_menu_bar.hpp"

#include "platform/dump_fields.hpp"

void LeftVMenuBar::describe(platform::DumpFields& out) const {
  out.add("currentShiWuType", static_cast<int>(currentShiWuType));
  out.add("currentMaxShiWuCount", currentMaxShiWuCount);
  out.add("currentWQLevel", static_cast<int>(currentWQLevel));
}
