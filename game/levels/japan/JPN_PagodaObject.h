#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The pagoda object of the Japanese area: three parts dropped on their receivers while the
// pagoda's slots controller is idle are placed, animated and reported to the controller; the
// third starts the finale (pieces revealed, faces locked, unlocked and re-parented, the camera
// moved, two clips and a cutscene, the box's check puzzle woken). The controller's three slot
// events bring the camera to face C; they and three pickups choose the dragon's hint sets by
// which other pickups are solved, and save. The pagoda box nests it; it saves nothing itself:
// its one exposed flag is kept by the state saver beside the host's component.
class JPN_PagodaObject : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_PagodaObject";
  static constexpr const char* kPartOnePlaced = "PartOnePlaced";
  // The external output, raised only after a log step that nothing reaches.
  static constexpr const char* kExternalOutput = "External_1";

  JPN_PagodaObject();

  bool PartOnePlaced() const;
  void SetPartOnePlaced(bool placed);

  static void RegisterType(engine::TypeBuilder<JPN_PagodaObject>& t) {
    t.Base<engine::ScriptGraph>();
  }

 private:
  class Builder;
};

// Drives the pagoda object when it is placed by itself (nested in the pagoda box, the host
// drives it). It exposes PartOnePlaced.
class JPN_PagodaObject_Component : public engine::GraphComponent {
 public:
  JPN_PagodaObject_Component();

  // Null after a runtime version mismatch.
  JPN_PagodaObject* Graph() const { return LogicAs<JPN_PagodaObject>(); }

  // False (and a write does nothing) without a logic object.
  bool PartOnePlaced() const;
  void SetPartOnePlaced(bool placed);

  static void RegisterType(engine::TypeBuilder<JPN_PagodaObject_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_PagodaObject::kMenuPath);
  }
};

}  // namespace cindral::levels
