/*
 * Decides whether a run may block input, and ends a watched run for the derived play nodes.
 */
#include "game/scenefx/nodes/PlayNodeBase.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

bool PlayNodeBase::BlockAllowed(bool block_input, engine::WrapMode wrap_mode, const char* node,
                                const std::string& what) {
  // Only a requested block on a looping run is refused; otherwise the request is returned as it
  // came.
  if (!block_input || wrap_mode != engine::WrapMode::Loop) return block_input;
  engine::Log::Warning(engine::Str(node, ": '", what,
                                   "' loops and would block input for good; it plays without "
                                   "blocking"));
  return false;
}

void PlayNodeBase::FinishRun() {
  // Released before the event, so a block taken by a Finished handler for a new run is not dropped
  // here.
  block_.Release();
  if (Finished.HasHandlers()) Finished.Invoke(this, engine::EventArgs{});
}

}  // namespace cindral
