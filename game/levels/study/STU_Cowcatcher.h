#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/study/StudyData.h"

namespace cindral::levels {

// The cowcatcher: when its puzzle item is solved, the item lets go of the finger on it, one
// object takes another's local placement, the cowcatcher's inventory item changes its state,
// the study's hint becomes available and the game saves. Each solve repeats it; an unsolve
// does nothing.
class STU_Cowcatcher : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/STU_Cowcatcher";
  // Level data.
  static constexpr const char* kPuzzle = "STU_Cowcatcher";
  static constexpr const char* kDestination = "STU_CowcatcherFitted";
  static constexpr const char* kSource = "STU_CowcatcherFitPoint";
  static constexpr const char* kItem = "STU_CowcatcherItem";
  static constexpr const char* kItemState = "Fitted";
  // The hint the fitting offers leads to what is left on that face: the final item's lock,
  // whose solve takes it away.
  static constexpr const char* kHintTarget = kStudyFinalItemTrigger;
  static constexpr const char* kCheckpoint = "STU_CowcatcherFitted";

  STU_Cowcatcher();

  static void RegisterType(engine::TypeBuilder<STU_Cowcatcher>& t) {
    t.Base<engine::ScriptGraph>();
  }
};

// Drives the STU_Cowcatcher graph; it has no exposed variables.
class STU_CowcatcherComponent : public engine::GraphComponent {
 public:
  STU_CowcatcherComponent();

  // Null after a version mismatch.
  STU_Cowcatcher* Graph() const { return LogicAs<STU_Cowcatcher>(); }

  static void RegisterType(engine::TypeBuilder<STU_CowcatcherComponent>& t) {
    t.Base<engine::GraphComponent>().Description(STU_Cowcatcher::kMenuPath);
  }
};

}  // namespace cindral::levels
