#pragma once

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "game/nodes/CrossSceneReference.h"

namespace engine {
class Component;
}

namespace cindral {

// Declares one staged hint: the object it belongs to (its cross-scene key is the hint's key),
// the key prefixes of its alternative stage sets and how it ranks and waits. The hint manager
// loads every one from kResourceFolder at wake and never writes them.
class HintDefinition : public CrossSceneReference {
 public:
  static constexpr const char* kResourceFolder = "Hints";

  const std::vector<std::string>& HintSets() const { return hint_sets_; }
  void SetHintSets(std::vector<std::string> sets) { hint_sets_ = std::move(sets); }
  bool InitiallyAvailable() const { return initially_available_; }
  void SetInitiallyAvailable(bool available) { initially_available_ = available; }
  int Priority() const { return priority_; }
  void SetPriority(int priority) { priority_ = priority; }
  bool LeaveAreaHint() const { return leave_area_hint_; }
  void SetLeaveAreaHint(bool leave) { leave_area_hint_ = leave; }
  // Seconds before the first stage; 0 means the manager's default.
  float Delay() const { return delay_; }
  void SetDelay(float seconds) { delay_ = seconds; }

  // Editing aid: a fixed prefix and the component's object name.
  static std::string KeyForObject(const engine::Component* component);

  static void RegisterType(engine::TypeBuilder<HintDefinition>& t);

 private:
  std::vector<std::string> hint_sets_ = {std::string()};
  bool initially_available_ = true;
  int priority_ = 0;
  bool leave_area_hint_ = false;
  float delay_ = 0.0f;
};

}  // namespace cindral
