#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/dollshouse/DollsHouse.h"

namespace cindral::levels {

// Drives the doll's house graph. Its eleven flags are exposed by name (DollsHouse::kFlags); the
// level's state saver sits beside it and keeps them with the nested tutorial's.
class DollsHouseComponent : public engine::GraphComponent {
 public:
  DollsHouseComponent();

  // Null after a runtime version mismatch.
  DollsHouse* Graph() const { return LogicAs<DollsHouse>(); }

  // A flag; false (and a write does nothing) without a logic object.
  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  // Passed on to the nested tutorial only; nothing without a logic object.
  void OnApplicationPause(bool paused);
  void OnApplicationQuit();

  static void RegisterType(engine::TypeBuilder<DollsHouseComponent>& t);
};

}  // namespace cindral::levels
