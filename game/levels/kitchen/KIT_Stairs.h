#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"

namespace cindral::levels {

// The kitchen's stairs: three trigger items, each starting a fixed stage of pauses, camera
// move, clips, sounds, state, hint and saver changes and a checkpoint. Stage one wakes its two
// pieces and poses the moved object, then plays the first clip (blocking) and switches the
// pieces' savers on. Stage two forbids leaving the examine view, moves the camera beside the
// hatch clip, and after a pause plays the second clip, wakes the second pieces, poses the moved
// object again and allows the exit just before saving. Stage three retires the second pieces,
// changes the lantern's state, hint and description and plays the second clip backwards before
// allowing the exit and saving. Stages are not gated: one solved again runs again. A clip on an
// object without an animator never finishes, so its stage (and the exit's release) stays
// undone; a missing pose, camera point or clip holder ends its stage with an error.
class KIT_Stairs : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/KIT_Stairs";
  // Level data.
  static constexpr const char* kFirstTrigger = "KIT_StairsStep1";
  static constexpr const char* kSecondTrigger = "KIT_StairsStep2";
  static constexpr const char* kThirdTrigger = "KIT_StairsStep3";
  static constexpr const char* kStageOnePieceA = "KIT_StairsBoardA";
  static constexpr const char* kStageOnePieceB = "KIT_StairsBoardB";
  static constexpr const char* kStageTwoPieceA = "KIT_StairsRailA";
  static constexpr const char* kStageTwoPieceB = "KIT_StairsRailB";
  static constexpr const char* kMoved = "KIT_StairsRunner";
  static constexpr const char* kFirstPose = "KIT_StairsRunnerPose1";
  static constexpr const char* kSecondPose = "KIT_StairsRunnerPose2";
  static constexpr const char* kCameraPoint = "KIT_StairsCamPoint";
  static constexpr const char* kHatch = "KIT_StairsHatch";  // the legacy-animated object
  static constexpr const char* kFlight = "KIT_StairsFlight";  // the clips' animator
  static constexpr const char* kFirstClipHolder = "KIT_StairsClip1";
  static constexpr const char* kSecondClipHolder = "KIT_StairsClip2";
  static constexpr const char* kStageOneSound = "KIT_StairsSound1";
  static constexpr const char* kStageTwoSound = "KIT_StairsSound2";
  static constexpr const char* kStageThreeSound = "KIT_StairsSound3";
  // The item and its examined object; the doll's house takes it in this state.
  static constexpr const char* kLantern = kKitchenLanternItem;
  static constexpr const char* kLanternState = kLanternLitState;
  static constexpr const char* kHatchClip = "StairsHatchOpen";
  static constexpr const char* kStageOneCheckpoint = "KIT_StairsStage1";
  static constexpr const char* kStageTwoCheckpoint = "KIT_StairsStage2";
  static constexpr const char* kStageThreeCheckpoint = "KIT_StairsStage3";
  static constexpr float kPause = 0.5f;

  KIT_Stairs();

  static void RegisterType(engine::TypeBuilder<KIT_Stairs>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the KIT_Stairs graph; it has no exposed variables.
class KIT_StairsComponent : public engine::GraphComponent {
 public:
  KIT_StairsComponent();

  // Null after a version mismatch.
  KIT_Stairs* Graph() const { return LogicAs<KIT_Stairs>(); }

  static void RegisterType(engine::TypeBuilder<KIT_StairsComponent>& t) {
    t.Base<engine::GraphComponent>().Description(KIT_Stairs::kMenuPath);
  }
};

}  // namespace cindral::levels
