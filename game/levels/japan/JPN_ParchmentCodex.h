#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The parchment codex: each time the codex's segment relay reports a change while both flags of
// the codex's blackboard record are set, the held items' icons are rendered again, the codex
// item's added message is shown and the notice flag is cleared. Other graphs raise the notice;
// this graph consumes it once, and only while the enabling flag is set.
class JPN_ParchmentCodex : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_ParchmentCodex";
  // Level data.
  static constexpr const char* kRelayObject = "JPN_ParchmentCodexRelay";
  static constexpr const char* kRecord = "JPN_ParchmentCodexRecord";
  // Also the stained-glass window's flag, there under the window's record.
  static constexpr const char* kEnablingFlag = "IconsReady";
  static constexpr const char* kNoticeFlag = "PagePending";
  // The item named in the message; the relay stores its own entries under the same text.
  static constexpr const char* kCodexItem = "JPN_ParchmentCodex";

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
