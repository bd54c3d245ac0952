#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"
#include "game/levels/artroom/ArtRoomData.h"

namespace cindral::levels {

// The art room's final item, in the shared form of FinalItemGraph: its opening puzzle's solve
// and unsolve are heard (the unsolve leads nowhere); the collection examines and removes the
// used-up item, then wakes the sealed jar, the room's way out, with neither hint nor save (the
// jar's own collection saves).
class ART_FinalItem : public FinalItemGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/ART_FinalItem";
  // Level data.
  static constexpr const char* kReveal = "ART_FinalItemReveal";
  static constexpr const char* kCameraPoint = "ART_FinalItemCamPoint";
  // Every area's final item reveals itself with the same clip.
  static constexpr const char* kRevealClip = kFinalItemRevealClip;
  static constexpr const char* kRemovedItem = kArtRoomThirdReward;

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
