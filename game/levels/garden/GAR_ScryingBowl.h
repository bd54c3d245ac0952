#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/garden/GardenData.h"

namespace cindral::levels {

// The garden's scrying bowl. The first focus on the bowl's face makes its first item active and
// offers that item's hint; while the first item is solved the second item's hint is offered,
// while it is unsolved its own. The second item solved closes the bowl: both items off, the
// eyepiece switch blocked, a cutscene to a face, an object shown and the bowl's clip with a
// blocked 4 s wait beside it, then a white flash under which the reward appears, the portal
// closes, faces change and the eyepiece may be switched again.
//
// The first-focus flag is exposed, so that the area's state saver keeps it: a bowl finished
// before a reload must not hand out its first item and hint again. Nothing else is kept.
class GAR_ScryingBowl : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/GAR_ScryingBowl";
  static constexpr const char* kFirstFocusFlag = "V001";
  static constexpr const char* kFirstFocusExposed = "firstFocusDone";
  static constexpr const char* kExternalOutput = "External_1";
  static constexpr int kObjectCount = 13;

  // Level data.
  static constexpr const char* kGoggles = "Goggles";
  static constexpr const char* kPortal = garden::kScryingPortal;
  static constexpr const char* kFirstItem = garden::kScryingBowlItemA;
  static constexpr const char* kSecondItem = garden::kScryingBowlItemB;
  static constexpr const char* kReward = garden::kReward;
  static constexpr const char* kBowlFace = garden::kBowlFace;
  static constexpr const char* kBowl = "GAR_Bowl";
  static constexpr const char* kCutscene = "GAR_BowlCutscene";
  static constexpr const char* kCutsceneFace = "GAR_BowlCutsceneFace";
  static constexpr const char* kShownAfterCutscene = "GAR_BowlWater";
  static constexpr const char* kLockedFaceA = "GAR_BowlCloseFace";
  static constexpr const char* kLockedFaceB = "GAR_BowlPortalFace";
  static constexpr const char* kUnlockedFace = "GAR_BowlRewardFace";
  static constexpr const char* kBowlClip = "GAR_BowlSettle";
  static constexpr float kWait = 4.0f;
  static constexpr float kFlash = 0.3f;

  GAR_ScryingBowl();

  // The scene object name of object o (1-13), "" outside.
  static const char* ObjectName(int o);

  static void RegisterType(engine::TypeBuilder<GAR_ScryingBowl>& t) {
    t.Base<engine::ScriptGraph>();
  }
};

// Drives the GAR_ScryingBowl graph when a scene places it alone; in the garden the area graph
// nests it. It has no exposed variables of its own: the flag is the graph's.
class GAR_ScryingBowlComponent : public engine::GraphComponent {
 public:
  GAR_ScryingBowlComponent();

  // Null after a version mismatch.
  GAR_ScryingBowl* Graph() const { return LogicAs<GAR_ScryingBowl>(); }

  static void RegisterType(engine::TypeBuilder<GAR_ScryingBowlComponent>& t) {
    t.Base<engine::GraphComponent>().Description(GAR_ScryingBowl::kMenuPath);
  }
};

}  // namespace cindral::levels
