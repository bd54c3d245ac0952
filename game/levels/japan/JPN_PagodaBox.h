#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/japan/JPN_PagodaObject.h"

namespace cindral::levels {

// The pagoda box of the Japanese area: two box pieces dropped on two receivers in either order
// open the slider stage and then the parts stage, each with its cutscene; the sliders switch
// two spring bodies' clamps; the slider puzzle opens the compartment with pickup B, the parts
// puzzle swaps the parts and wakes pickup A; an insert item cycles through a third receiver; the
// two switch indicators, once the pagoda's check puzzle is solved, release the area's final
// item, whose pickup unlocks a sub-level and leaves the area. It nests the pagoda object and
// drives it; it saves nothing itself: FinalItemRevealed and the nested graph's flag are kept by
// the state saver beside the host's component.
class JPN_PagodaBox : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_PagodaBox";
  static constexpr const char* kFinalItemRevealed = "FinalItemRevealed";
  // The nested pagoda object's label.
  static constexpr const char* kPagodaObjectLabel = "PagodaObjectGraph";

  JPN_PagodaBox();

  JPN_PagodaObject& PagodaObject() { return pagoda_object_; }
  bool FinalItemRevealed() const;
  void SetFinalItemRevealed(bool revealed);

  static void RegisterType(engine::TypeBuilder<JPN_PagodaBox>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Builder;

  JPN_PagodaObject pagoda_object_;
};

// Drives the pagoda box when it is placed by itself (nested in the area's main graph, the host
// drives it). It exposes FinalItemRevealed.
class JPN_PagodaBox_Component : public engine::GraphComponent {
 public:
  JPN_PagodaBox_Component();

  // Null after a runtime version mismatch.
  JPN_PagodaBox* Graph() const { return LogicAs<JPN_PagodaBox>(); }

  // False (and a write does nothing) without a logic object.
  bool FinalItemRevealed() const;
  void SetFinalItemRevealed(bool revealed);

  static void RegisterType(engine::TypeBuilder<JPN_PagodaBox_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_PagodaBox::kMenuPath);
  }
};

}  // namespace cindral::levels
