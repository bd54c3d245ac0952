#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/japan/JPN_Dragon.h"
#include "game/levels/japan/JPN_PagodaBox.h"
#include "game/levels/japan/JPN_Shelves.h"

namespace cindral::levels {

// The Japanese area's main graph. It has no objects, variables or nodes of its own: it hosts the
// area's puzzles and passes every lifecycle message and frame to them in their order, and never
// enters them through an input. It saves nothing itself; the area's one state saver beside its
// component keeps the nested graphs' exposed variables, each under its nest label.
class JPN_Main : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_Main";
  static constexpr const char* kShelvesLabel = "G001";
  static constexpr const char* kPagodaBoxLabel = "G002";
  static constexpr const char* kDragonLabel = "G003";

  JPN_Main();

  JPN_Shelves& Shelves() { return shelves_; }
  JPN_PagodaBox& PagodaBox() { return pagoda_box_; }
  JPN_Dragon& Dragon() { return dragon_; }

  static void RegisterType(engine::TypeBuilder<JPN_Main>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  JPN_Shelves shelves_;
  JPN_PagodaBox pagoda_box_;
  JPN_Dragon dragon_;
};

// The Japanese area's main graph component; it exposes nothing of its own.
class JPN_Main_Component : public engine::GraphComponent {
 public:
  JPN_Main_Component();

  // Null after a version mismatch.
  JPN_Main* Graph() const { return LogicAs<JPN_Main>(); }

  static void RegisterType(engine::TypeBuilder<JPN_Main_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_Main::kMenuPath);
  }
};

}  // namespace cindral::levels
