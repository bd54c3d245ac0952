#pragma once

#include <map>
#include <pugixml.hpp>
#include <string>

#include "engine/base/Variant.h"
#include "game/nodes/ObjectSyncBlackboardEntry.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

// The blackboard's tables by object name, written as a map of maps of typed values so that
// every value reads back with its own type.
class ObjectSyncBlackboardTables {
 public:
  std::map<std::string, ObjectSyncBlackboardEntry> by_object;

  // True for the kinds a blackboard value may have.
  static bool IsValueKind(engine::Variant::Kind kind);

  void WriteXml(pugi::xml_node node) const;
  // False when the element holds no map of tables; a value of another kind is skipped with a
  // warning, so one bad value costs only itself.
  bool ReadXml(const pugi::xml_node& node);
};

struct ObjectSyncBlackboardState : SavedState {
  ObjectSyncBlackboardTables objects;

  static void RegisterFields(SavedStateBuilder<ObjectSyncBlackboardState>& b) {
    b.Base<SavedState>().Field("Objects", &ObjectSyncBlackboardState::objects);
  }
};

}  // namespace cindral
