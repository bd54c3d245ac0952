#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/foyer/MedallionGraph.h"

namespace cindral::levels {

// The hub medallion: solved, it fits its medallion item, activates its foyer socket, moves
// its disc into place and saves.
class HUB_Medallion : public MedallionGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/HUB_Medallion";
  // Level data.
  static constexpr const char* kPuzzle = "HUB_MedallionPuzzle";
  static constexpr const char* kDisc = "HUB_MedallionDisc";
  static constexpr const char* kDiscPlace = "HUB_MedallionDiscPlace";
  static constexpr const char* kCheckpoint = "HUB_MedallionFitted";

  HUB_Medallion();

  static void RegisterType(engine::TypeBuilder<HUB_Medallion>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the HUB_Medallion graph; it has no exposed variables.
class HUB_MedallionComponent : public engine::GraphComponent {
 public:
  HUB_MedallionComponent();

  // Null after a version mismatch.
  HUB_Medallion* Graph() const { return LogicAs<HUB_Medallion>(); }

  static void RegisterType(engine::TypeBuilder<HUB_MedallionComponent>& t) {
    t.Base<engine::GraphComponent>().Description(HUB_Medallion::kMenuPath);
  }
};

}  // namespace cindral::levels
