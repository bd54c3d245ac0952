/*
 * Looks the scene's blackboard up afresh on each call and returns null after logging the failure,
 * so callers must test the result.
 */
#include "game/scenefx/nodes/BlackboardAccess.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral {

ObjectSyncBlackboard* BlackboardAccess::Board(const char* node) {
  ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
  if (board == nullptr) engine::Log::Error(engine::Str(node, ": the scene has no blackboard"));
  return board;
}

}  // namespace cindral
