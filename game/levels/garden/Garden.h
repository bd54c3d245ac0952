#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/garden/GAR_BackWall.h"
#include "game/levels/garden/GAR_Columns.h"
#include "game/levels/garden/GAR_Fountain.h"
#include "game/levels/garden/GAR_ScryingBowl.h"
#include "game/levels/garden/GardenData.h"

namespace cindral::levels {

// The garden's area graph. It holds the fountain, the columns, the scrying bowl and the back
// wall at their places in its node order and drives them. Its own logic: a lock solved unlocks
// and shows a face and plays a clip, then activates a pickup (A); two pickups switch hints and
// save checkpoints (B, D); the garden's reward collected hides the HUD, unlocks the next area,
// switches the eyepiece off and plays the exit cutscene, after which a cross-scene event goes
// out and the garden is left at once (C). Nothing starts on entering the area.
//
// The level places the area's one state saver beside its component: it keeps the exposed
// variables of this graph and of its nested graphs (the bowl's first-focus flag).
class Garden : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/Garden";
  static constexpr const char* kFountainLabel = "G001";
  static constexpr const char* kColumnsLabel = "G002";
  static constexpr const char* kBowlLabel = "G003";
  static constexpr const char* kBackWallLabel = "G004";
  static constexpr int kObjectCount = 10;

  // Level data.
  static constexpr const char* kLock = "GAR_AreaLock";
  static constexpr const char* kLockHandle = "GAR_AreaLockHandle";
  static constexpr const char* kFace = "GAR_AreaFace";
  static constexpr const char* kChest = "GAR_AreaChest";
  static constexpr const char* kPickup = "GAR_AreaPickup";
  static constexpr const char* kSeedPickup = "GAR_AreaSeedPickup";
  static constexpr const char* kReward = garden::kReward;
  static constexpr const char* kExitFace = "GAR_ExitFace";
  static constexpr const char* kExitCutscene = "GAR_ExitCutscene";
  static constexpr const char* kChestClip = "GAR_AreaChestOpen";         // X1
  static constexpr const char* kSeedHintScene = garden::kGardenScene;     // X2
  static constexpr const char* kSeedHint = garden::kFountainReceiver;     // X3
  static constexpr const char* kSeedCheckpoint = kSeedPickup;             // X4
  static constexpr const char* kRevealCheckpoint = "GAR_AreaRevealed";    // X5
  static constexpr const char* kPickupCheckpoint = "GAR_AreaPickupTaken"; // X6
  static constexpr const char* kLeftEvent = kGardenLeftEvent;             // X7
  static constexpr const char* kPickupHintScene = garden::kGardenScene;   // X8
  static constexpr const char* kPickupHint = garden::kBackWallReceiver;  // X9
  static constexpr const char* kLockHintScene = garden::kRewardHintScene; // X10
  static constexpr const char* kLockHint = kLock;                         // X11
  static constexpr const char* kUnlockedArea = garden::kGardenScene;     // X12: itself, finished
  static constexpr float kRevealPause = 0.5f;

  Garden();

  // The scene object name of object o (1-10), "" outside it.
  static const char* ObjectName(int o);

  GAR_Fountain fountain;
  GAR_Columns columns;
  GAR_ScryingBowl bowl;
  GAR_BackWall back_wall;

  static void RegisterType(engine::TypeBuilder<Garden>& t) { t.Base<engine::ScriptGraph>(); }
};

// Drives the Garden graph; it has no exposed variables of its own.
class GardenComponent : public engine::GraphComponent {
 public:
  GardenComponent();

  // Null after a version mismatch.
  Garden* Graph() const { return LogicAs<Garden>(); }

  static void RegisterType(engine::TypeBuilder<GardenComponent>& t) {
    t.Base<engine::GraphComponent>().Description(Garden::kMenuPath);
  }
};

}  // namespace cindral::levels
