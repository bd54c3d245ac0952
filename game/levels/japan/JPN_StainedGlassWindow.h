#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The stained-glass window: each of its four rings writes the segment it turned to into its own
// entry of the window's blackboard record, so that whatever reads the record follows the rings.
// When the graph starts it also has the held items' icons rendered again unless the window's
// flag is set.
class JPN_StainedGlassWindow : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/JPN_StainedGlassWindow";
  static constexpr int kRingCount = 4;
  // Level data.
  static constexpr const char* kRings[kRingCount] = {
      "JPN_StainedGlassRing1", "JPN_StainedGlassRing2", "JPN_StainedGlassRing3",
      "JPN_StainedGlassRing4"};
  // The Japanese final item's record: the window's flag is the one that graph writes.
  static constexpr const char* kRecord = kJapanFinalItemRecord;
  static constexpr const char* kSegmentEntries[kRingCount] = {"Ring1Segment", "Ring2Segment",
                                                              "Ring3Segment", "Ring4Segment"};
  // The same text as the codex's enabling flag, under this record.
  static constexpr const char* kFlag = kFinalItemCollectedFlag;

  JPN_StainedGlassWindow();

  static void RegisterType(engine::TypeBuilder<JPN_StainedGlassWindow>& t) {
    t.Base<engine::ScriptGraph>();
  }
};

// Drives the window graph; it has no exposed variables.
class JPN_StainedGlassWindow_Component : public engine::GraphComponent {
 public:
  JPN_StainedGlassWindow_Component();

  // Null after a runtime version mismatch.
  JPN_StainedGlassWindow* Graph() const { return LogicAs<JPN_StainedGlassWindow>(); }

  static void RegisterType(engine::TypeBuilder<JPN_StainedGlassWindow_Component>& t) {
    t.Base<engine::GraphComponent>().Description(JPN_StainedGlassWindow::kMenuPath);
  }
};

}  // namespace cindral::levels
