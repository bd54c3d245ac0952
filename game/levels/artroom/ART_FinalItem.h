#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The art room's final item. Its opening puzzle solved: a blocked 0.4 s pause, the camera eases
// toward a point of the face, a further blocked 0.8 s, then the reveal clip (blocking, saved),
// and only when it ends is the item's pickup made active. The pickup's message dismissed: the
// examine view opens on the item and the item it used up is removed. The graph keeps nothing.
class ART_FinalItem : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/ART_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "ART_FinalItemReveal";
  static constexpr const char* kCameraPoint = "ART_FinalItemCamPoint";
  // Every area's final item reveals itself with the same clip.
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  static constexpr const char* kRemovedItem = "ART_PaintTube";
  static constexpr float kFirstPause = 0.4f;
  static constexpr float kSecondPause = 0.8f;
  static constexpr float kCameraSpeed = 0.1f;

  ART_FinalItem();

  static void RegisterType(engine::TypeBuilder<ART_FinalItem>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the ART_FinalItem graph; it has no exposed variables.
class ART_FinalItemComponent : public engine::GraphComponent {
 public:
  ART_FinalItemComponent();

  // Null after a version mismatch.
  ART_FinalItem* Graph() const { return LogicAs<ART_FinalItem>(); }

  // No node of the graph hears it.
  void OnApplicationQuit();

  static void RegisterType(engine::TypeBuilder<ART_FinalItemComponent>& t) {
    t.Base<engine::GraphComponent>().Description(ART_FinalItem::kMenuPath);
  }
};

}  // namespace cindral::levels
