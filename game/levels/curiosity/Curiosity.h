#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/curiosity/CUR_AnatomicalModel.h"
#include "game/levels/curiosity/CUR_Globe.h"

namespace cindral::levels {

// The curiosity area's graph. It hosts the anatomical model and the globe. Entering the area
// gives two hints once and, when the blackboard says so, runs a one-time set-up. Four receivers
// take their items and lead to their rewards; four watched puzzle items open the cabinet, swap
// two faces, activate the segment ring's mechanism and close with a flash and a cutscene. The
// ring's segment lights its marker and, once the mechanism is active, poses the mechanism when
// the ring comes to rest. Three pickups follow; the last one's message ends the area. Two
// developer commands replay the set-up and the first receiver's reward.
//
// Its four exposed bools, and through its nest labels the model's flags, are kept by the one
// state saver beside its component; everything else is carried by the services it calls.
class Curiosity : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/Curiosity";
  static constexpr const char* kModelLabel = "G001";
  static constexpr const char* kGlobeLabel = "G002";
  // The exposed bools, in the component's order.
  static constexpr const char* kExposed[] = {"mechanismInEvenPose", "ringWatchEnabled",
                                             "entryHintsGiven", "setUpDone"};

  Curiosity();
  ~Curiosity() override;

  CUR_AnatomicalModel& Model() { return model_; }
  CUR_Globe& Globe() { return globe_; }

  static void RegisterType(engine::TypeBuilder<Curiosity>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Declaration;
  CUR_AnatomicalModel model_;
  CUR_Globe globe_;
};

// The curiosity area's graph component; it exposes the graph's four bools.
class CuriosityComponent : public engine::GraphComponent {
 public:
  CuriosityComponent();

  // Null after a version mismatch.
  Curiosity* Graph() const { return LogicAs<Curiosity>(); }

  // An exposed bool by name; false (and a write does nothing) for a name that is not one or
  // without a logic object, with an error logged.
  bool GetFlag(const std::string& name) const;
  void SetFlag(const std::string& name, bool value);

  static void RegisterType(engine::TypeBuilder<CuriosityComponent>& t) {
    t.Base<engine::GraphComponent>().Description(Curiosity::kMenuPath);
  }
};

}  // namespace cindral::levels
