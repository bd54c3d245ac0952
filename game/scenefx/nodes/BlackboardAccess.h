#pragma once

namespace cindral {

class ObjectSyncBlackboard;

// How the blackboard nodes reach the scene's blackboard: read at every In, never cached; a
// scene without one is logged naming the node, which then reads defaults and writes nothing.
class BlackboardAccess {
 public:
  static ObjectSyncBlackboard* Board(const char* node);
};

}  // namespace cindral
