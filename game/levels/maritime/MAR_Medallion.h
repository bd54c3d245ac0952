#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The maritime medallion. The opening item solved wakes the pickup; the pickup taken refreshes
// the inventory's held items; its message dismissed opens the examine view, gives the doll's
// house item its placing state, offers the doll's house receiver's hint and saves. Any of four
// placement items solved puts the placed object onto its mark in local space, every time. Its
// shape differs from the foyer's medallions (no cross-scene socket, an examine and a refresh),
// so it does not share their form. The graph keeps nothing.
class MAR_Medallion : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/MAR_Medallion";
  // Level data.
  // Asleep until the hub's medallion is taken (the doll's house wakes it).
  static constexpr const char* kOpening = kMaritimeMedallionCase;
  static constexpr const char* kPickup = "MAR_MedallionPickup";
  static constexpr const char* kPlaceSource = "MAR_MedallionMark";
  static constexpr const char* kPlaceTarget = "MAR_MedallionSeat";
  static constexpr const char* kPlacements[4] = {"MAR_MedallionPlacement1", "MAR_MedallionPlacement2",
                                                 "MAR_MedallionPlacement3", "MAR_MedallionPlacement4"};
  static constexpr const char* kCheckpoint = "MAR_MedallionFound";

  MAR_Medallion();

  static void RegisterType(engine::TypeBuilder<MAR_Medallion>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the MAR_Medallion graph; it has no exposed variables.
class MAR_MedallionComponent : public engine::GraphComponent {
 public:
  MAR_MedallionComponent();

  // Null after a version mismatch.
  MAR_Medallion* Graph() const { return LogicAs<MAR_Medallion>(); }

  static void RegisterType(engine::TypeBuilder<MAR_MedallionComponent>& t) {
    t.Base<engine::GraphComponent>().Description(MAR_Medallion::kMenuPath);
  }
};

}  // namespace cindral::levels
