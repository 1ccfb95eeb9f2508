/*
 * Counts each request to display and logs it, nothing more.
 */
#include "frontend/store_stand_in.hpp"

#include "platform/core/log.hpp"

void StoreStandIn::Display(bool /*notSetTimeScale*/, bool /*isPosNeedDown*/) {
  ++displayCount;
  platform::Log::info("the shell store is not open yet");
}
