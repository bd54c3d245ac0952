#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral::app {

// Stands in for the front end in the demo: once the slot list is ready it continues the demo's
// slot when one exists and is usable, and otherwise starts a new game in it (a damaged slot
// file is kept aside), saying which.
class DemoSession : public engine::Behaviour {
 public:
  void Update() override;
  bool Started() const { return started_; }

  static void RegisterType(engine::TypeBuilder<DemoSession>& t);

 private:
  std::string slot_name_ = "Demo";
  bool started_ = false;
};

}  // namespace cindral::app
