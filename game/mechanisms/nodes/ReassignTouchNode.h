#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// "Reassign Touch": hands every touch active on one object's touch receiver over to another's,
// so that a finger that started on one object goes on driving the other.
class ReassignTouchNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Reassign Touch";
  static constexpr const char* kDescription = "Reassign touch to another object";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "TouchSource" and "TouchTarget"; a missing object or receiver does nothing.
  void In(engine::GameObject* touch_source, engine::GameObject* touch_target);
  bool Out() const { return true; }

  // Sockets TouchSource and TouchTarget; output Out.
  static void DescribeSockets(engine::NodeAdapter<ReassignTouchNode>& a);

  static void RegisterType(engine::TypeBuilder<ReassignTouchNode>& t);
};

}  // namespace cindral
