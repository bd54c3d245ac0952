/*
 * Builds the garden's area graph, which nests four smaller graphs and adds its own chains for the
 * lock, two pickups and the reward. Bound scene objects raise the events, and each chain passes
 * control from node to node, waiting on Finished or After Delay outputs where a step takes time.
 * The nested graphs are not linked to these chains; they meet them through shared scene objects,
 * such as the reward that the bowl reveals and whose pickup ends the area.
 */
#include "game/levels/garden/Garden.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/LogNode.h"
#include "game/core/CindralController.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;

// The table is indexed by object number with an empty slot 0, so 1 gives the lock, 10 the exit
// cutscene, and 0 or 11 gives "".
const char* Garden::ObjectName(int o) {
  static constexpr const char* kNames[kObjectCount + 1] = {
      "",           kLock,          kLockHandle, kFace,        kChest,        kPickup,
      kSeedPickup, kReward,        garden::kControllerObject, kExitFace, kExitCutscene};
  return o >= 1 && o <= kObjectCount ? kNames[o] : "";
}

Garden::Garden() {
  // Hook-up order: O1, O2, O3, O4, O3, O5, O5, O3, O6, O7, O8, O9, O10, O8.
  Bind("O001", kLock).Events<PuzzleItem>().Kind("PuzzleItemButton");
  Bind("O002", kLockHandle).Kind("PuzzleItemButton");
  Bind("O003_1", kFace).Kind("Face");
  Bind("O004", kChest).Kind("Animation");
  Bind("O003_2", kFace);
  Bind("O005_1", kPickup);
  // Two variables hold this pickup: O005_1 is the target that the reveal activates, O005_2 the
  // source of the event that starts chain B.
  Bind("O005_2", kPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O003_3", kFace);
  Bind("O006", kSeedPickup).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  Bind("O007", kReward).Events<InventoryItemPickup>().Kind("InventoryItemPickup");
  // The same name is bound in the bowl's graph, which shows and activates this object; chain C can
  // start only once the player has been able to collect it.
  Bind("O008_1", garden::kControllerObject);
  Bind("O009", kExitFace).Kind("Face");
  Bind("O010", kExitCutscene).Kind("Cutscene");
  Bind("O008_2", garden::kControllerObject);

  auto log = [this](const char* label) {
    Node<engine::LogNode>(label).Set("Prefix", std::string()).Set("Postfix", std::string());
  };
  // The target comes through a link, so the cross-scene inputs stay empty. As in the bowl's graph,
  // 0 disables an item and 2 activates it.
  auto state = [this](const char* label, int value) {
    Node<SetPuzzleStateNode>(label)
        .Set("State", value)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  };
  // Unlike the state nodes, these find their hint by scene and object name, so N011, N020 and N021
  // have no Target link below.
  auto hint = [this](const char* label, bool available, const char* scene, const char* name) {
    Node<SetHintAvailableNode>(label)
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", std::string(scene))
        .Set("Cross Scene: Target Name", VariantList{name})
        .Set("Reset Hint Timer", true);
  };
  auto checkpoint = [this](const char* label, const char* name, bool dev) {
    Node<SaveProgressAndCheckpointNode>(label)
        .Set("With Checkpoint", std::string(name))
        .Set("Plus Dev Save", dev);
  };

  // The nodes with the nested graphs at their places.
  Nest(kFountainLabel, fountain);
  log("N001");
  Nest(kColumnsLabel, columns);
  log("N002");
  state("N003", 0);
  Node<PlaySavedAnimationNode>("N004")
      .Set("Animation", kChestClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<WaitNode>("N005")
      .Set("Duration", kRevealPause)
      .Set("Single Frame", false)
      .Set("Block Input", true);
  Node<FocusOnFaceNode>("N006")
      .Set("Speed Factor", 1.0f)
      .Set("Calculate cam radius", false)
      .Set("Block Physical Input", true)
      .Set("Play zoom audio", false);
  state("N007", 2);
  Node<UnlockFaceNode>("N008");
  Node<LockFaceNode>("N009");
  Nest(kBowlLabel, bowl);
  log("N010");
  hint("N011", true, kSeedHintScene, kSeedHint);
  Nest(kBackWallLabel, back_wall);
  log("N012");
  checkpoint("N013", kSeedCheckpoint, false);
  checkpoint("N014", kRevealCheckpoint, false);
  checkpoint("N015", kPickupCheckpoint, true);
  state("N016", 0);
  Node<SendCrossSceneEventNode>("N017").Set("Event Name", kLeftEvent);
  Node<ToggleGogglesNode>("N018").Set("Enabled", false).Set("Play Audio", true);
  Node<TriggerCutsceneNode>("N019");
  hint("N020", true, kPickupHintScene, kPickupHint);
  hint("N021", false, kLockHintScene, kLockHint);

  // The three calls on the controller; a missing component skips its call.
  Method<CindralController>("M001", "O008_1", [](CindralController&, const SocketValues& s) {
    // The HUD call is static and does not use the instance, but the binding still has to find the
    // controller for the step to run.
    CindralController::SetHudVisible(s.Bool(0));
  }).Set("Visible", false);
  Method<CindralController>("M002", "O008_1",
                            [](CindralController& controller, const SocketValues& s) {
                              // The text passed is the garden's own scene name, given through the
                              // Sub Level input.
                              controller.UnlockSubLevel(s.Text(0));
                            })
      .Set("Sub Level", kUnlockedArea);
  Method<CindralController>("M003", "O008_2", [](CindralController& controller,
                                                 const SocketValues&) {
    controller.ExitSubLevelImmediate();
  });

  // Each nested graph's external output writes a log line; none of them raises it.
  Link("G001.External_1", "N001.In");
  Link("G002.External_1", "N002.In");
  Link("G003.External_1", "N010.In");
  Link("G004.External_1", "N012.In");

  Link("O002", "N003.Target");
  Link("O004", "N004.Target");
  Link("O003_2", "N006.Face");
  Link("O005_1", "N007.Target");
  Link("O003_1", "N008.Target");
  Link("O003_3", "N009.Target");
  Link("O001", "N016.Target");
  Link("O010", "N019.Cutscene");
  Link("O009", "N019.EndFace");

  // A: the lock solved; the reveal.
  Link("O001.On Solved", "N016.In");
  Link("N016.Out", "N005.In");
  // The face is unlocked first and focused next, so the camera move goes to a face that is already
  // open.
  Link("N005.After Delay", "N008.In");
  Link("N008.Out", "N006.In");
  // From here each step waits for the one before to finish: the clip starts after the camera move,
  // and the handle goes off and the pickup on after the clip.
  Link("N006.Finished", "N004.In");
  Link("N004.Finished", "N003.In");
  Link("N003.Out", "N007.In");
  Link("N007.Out", "N021.In");
  // The checkpoint comes last, after the handle, pickup and lock hint have changed, so it is
  // requested with the reveal complete.
  Link("N021.Out", "N014.In");
  // B: the first pickup.
  Link("O005_2.On Message Dimissed", "N009.In");
  Link("N009.Out", "N020.In");
  Link("N020.Out", "N015.In");
  // C: the reward collected; leaving the garden.
  Link("O007.On Message Dimissed", "M001.In");
  Link("M001.Out", "M002.In");
  Link("M002.Out", "N018.In");
  Link("N018.Out", "N019.In");
  // The event goes out before the exit call, because that call leaves the garden at once. Both
  // depend on the cutscene finishing.
  Link("N019.Finished", "N017.In");
  Link("N017.Out", "M003.In");
  // D: the seed pickup.
  Link("O006.On Message Dimissed", "N011.In");
  Link("N011.Out", "N013.In");

  // This list mixes the four nested graphs with the clip and wait nodes. It follows the order of
  // creation except for N005, which was created before the bowl and the back wall but comes last
  // here.
  UpdateOrder({kFountainLabel, kColumnsLabel, "N004", kBowlLabel, kBackWallLabel, "N005"});
}

GardenComponent::GardenComponent() : engine::GraphComponent(std::make_unique<Garden>()) {}

}  // namespace cindral::levels
