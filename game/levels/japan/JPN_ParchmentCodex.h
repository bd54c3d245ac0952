#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The parchment codex: each time the segment relay it watches (the shelves') reports a change
// while both flags of the codex's blackboard record are set, the held items' icons are rendered
// again, the codex item's added message is shown and the notice flag is cleared. Other graphs
// raise the notice; this graph consumes it once, and only while the enabling flag is set.
class JPN_ParchmentCodex : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_ParchmentCodex";
  // Level data. The shelves' relay, applied when the insert is placed back on them.
  static constexpr const char* kRelayObject = kShelvesInsertRelay;
  // The record the shelves and the pagoda box raise the notice in and the maritime final item
  // enables.
  static constexpr const char* kRecord = kCodexRecord;
  // The final items' flag (the stained-glass window reads it under the Japanese one's record).
  static constexpr const char* kEnablingFlag = kFinalItemCollectedFlag;
  static constexpr const char* kNoticeFlag = kCodexNoticeFlag;
  // The item named in the message: the insert.
  static constexpr const char* kCodexItem = kPagodaInsertItem;

  JPN_ParchmentCodex();

  static void RegisterType(engine::TypeBuilder<JPN_ParchmentCodex>& t) {
    t.Base<engine::ScriptGraph>();
  }
};

// Drives the codex graph; it has no exposed variables.
class JPN_ParchmentCodex_Component : public engine::GraphComponent {
 public:
  JPN_ParchmentCodex_Component();

  // Null after a runtime version mismatch.
  JPN_ParchmentCodex* Graph() const { return LogicAs<JPN_ParchmentCodex>(); }

  static void RegisterType(engine::TypeBuilder<JPN_ParchmentCodex_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_ParchmentCodex::kMenuPath);
  }
};

}  // namespace cindral::levels
