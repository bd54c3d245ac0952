#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/foyer/MedallionGraph.h"

namespace cindral::levels {

// The foyer medallion: solved, it fits its medallion item, activates its foyer socket, moves
// its disc into place and saves.
class FOY_Medallion : public MedallionGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/FOY_Medallion";
  // Level data.
  static constexpr const char* kPuzzle = "FOY_MedallionPuzzle";
  static constexpr const char* kDisc = "FOY_MedallionDisc";
  static constexpr const char* kDiscPlace = "FOY_MedallionDiscPlace";
  static constexpr const char* kCheckpoint = "FOY_MedallionFitted";

  FOY_Medallion();

  static void RegisterType(engine::TypeBuilder<FOY_Medallion>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the FOY_Medallion graph; it has no exposed variables.
class FOY_MedallionComponent : public engine::GraphComponent {
 public:
  FOY_MedallionComponent();

  // Null after a version mismatch.
  FOY_Medallion* Graph() const { return LogicAs<FOY_Medallion>(); }

  static void RegisterType(engine::TypeBuilder<FOY_MedallionComponent>& t) {
    t.Base<engine::GraphComponent>().Description(FOY_Medallion::kMenuPath);
  }
};

}  // namespace cindral::levels
