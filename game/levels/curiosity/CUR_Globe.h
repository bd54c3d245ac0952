#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The globe puzzle of the curiosity area. A path slider travels the globe's path network: five
// segment rings and a notched slider open and close the route junctions, a turntable ring and
// two rotating switches the points beyond them. Three receivers take the items that wake the
// stage puzzle items, five pickups hand out items and hints, and four cutscenes, the beam and a
// finale close the stages.
//
// Nested in the area's graph. It exposes nothing and saves nothing itself: its progress is
// carried by puzzle states, path links, visibility, face locks, saved clips, the inventory and
// the beam's record. A trial placement, which lives on its messages alone, is ended at start.
// Its external output is never raised.
class CUR_Globe : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/CUR_Globe";
  static constexpr const char* kExternalOutput = "External_1";
  static constexpr int kNodeCount = 141;
  // Calls on scene components, beside the nodes: reads, link switches and the other calls.
  static constexpr int kMethodCount = 95;

  CUR_Globe();
  ~CUR_Globe() override;

  void OnStart() override;

  static void RegisterType(engine::TypeBuilder<CUR_Globe>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;
  void EndTrialsLeftBySave();
};

}  // namespace cindral::levels
