/*
 * Builds the bowl's script graph in its constructor: scene names are bound to labels, nodes get
 * their fixed inputs, and links then carry targets and control between them. Control enters at the
 * bowl's face, the first item or the second item, and each event runs down its own chain of node
 * outputs. The first-focus variable belongs to the focus chain; the closing run neither reads nor
 * writes it. Labels are plain strings, so a renamed one must change in each link that uses it.
 */
#include "game/levels/garden/GAR_ScryingBowl.h"

#include <memory>
#include <string>

#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/LogNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/Face.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/rendering/ScryingPortal.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ScreenFlashNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {

using engine::SocketValues;

// Slot 0 is an empty name, so the object numbers, which match labels O001 to O013, index the table
// directly: 3 gives the first item, while 0 and 14 give "".
const char* GAR_ScryingBowl::ObjectName(int o) {
  static constexpr const char* kNames[kObjectCount + 1] = {
      "",         kGoggles,     kPortal,      kFirstItem,         kSecondItem,
      kReward,    kBowlFace,    kBowl,        kCutscene,          kCutsceneFace,
      kShownAfterCutscene,      kLockedFaceA, kLockedFaceB,       kUnlockedFace};
  return o >= 1 && o <= kObjectCount ? kNames[o] : "";
}

GAR_ScryingBowl::GAR_ScryingBowl() {
  Var(kFirstFocusFlag, false).Expose(kFirstFocusExposed);

  // The objects in the order of first lookup; several variables may hold one name.
  Bind("O001_1", kGoggles);
  Bind("O001_2", kGoggles);
  Bind("O002", kPortal).Kind("ScryingPortal");
  // The _1 variable brings in the item's events; the other variables on this name serve as targets
  // for the state and hint nodes.
  Bind("O003_1", kFirstItem).Events<PuzzleItem>().Kind("PuzzleItemButton");
  Bind("O003_2", kFirstItem);
  Bind("O003_3", kFirstItem);
  Bind("O003_4", kFirstItem).Kind("HintLink");
  Bind("O004_1", kSecondItem).Events<PuzzleItemSolvedEvent>().Kind("PuzzleItemButton");
  Bind("O004_2", kSecondItem);
  Bind("O004_3", kSecondItem).Kind("HintLink");
  Bind("O005_1", kReward).Kind("VisibilityController");
  Bind("O005_2", kReward);
  Bind("O006", kBowlFace).Events<Face>().Kind("Face");
  Bind("O007", kBowl).Kind("Animation");
  Bind("O008", kCutscene).Kind("Cutscene");
  Bind("O009", kCutsceneFace).Kind("Face");
  Bind("O010", kShownAfterCutscene).Kind("VisibilityController");
  Bind("O011", kLockedFaceA).Kind("Face");
  Bind("O012", kLockedFaceB).Kind("Face");
  Bind("O013", kUnlockedFace).Kind("Face");

  // Scene name and target list stay empty because the object to change arrives through the node's
  // Target link. State 2 makes an item active and 0 disables it.
  auto state = [this](const char* label, int value) {
    Node<SetPuzzleStateNode>(label)
        .Set("State", value)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", engine::VariantList{});
  };
  auto hint = [this](const char* label, bool available) {
    Node<SetHintAvailableNode>(label)
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", engine::VariantList{})
        .Set("Reset Hint Timer", true);
  };
  // Nothing leads here; its output would raise the external output.
  Node<engine::LogNode>("N001").Set("Prefix", std::string()).Set("Postfix", std::string());
  state("N002", 2);
  Node<ScreenFlashNode>("N003").Set("Duration", kFlash);
  state("N004", 0);
  // Input stays blocked for these 4 s, which covers the time between the cutscene's end and the
  // flash.
  Node<WaitNode>("N005").Set("Duration", kWait).Set("Single Frame", false).Set("Block Input", true);
  state("N006", 2);
  hint("N007", true);
  hint("N008", false);
  Node<PlaySavedAnimationNode>("N009")
      .Set("Animation", kBowlClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<engine::SetBoolNode>("N010");
  hint("N011", false);
  hint("N012", true);
  hint("N013", true);
  Node<engine::CompareBoolNode>("N014");
  Node<ToggleVisibilityNode>("N015");
  Node<TriggerCutsceneNode>("N016");
  Node<ToggleVisibilityNode>("N017");
  Node<LockFaceNode>("N018");
  Node<UnlockFaceNode>("N019");
  // The lambda reads its first input socket, filled by the Set call after it, so M001 and M002
  // share one body and differ in the value: true blocks the switch, false frees it.
  Method<GogglesController>("M001", "O001_1", [](GogglesController& goggles, const SocketValues& s) {
    goggles.SetToggleBlocked(s.Bool(0));
  }).Set("Blocked", true);
  Method<GogglesController>("M002", "O001_2", [](GogglesController& goggles, const SocketValues& s) {
    goggles.SetToggleBlocked(s.Bool(0));
  }).Set("Blocked", false);
  Method<ScryingPortal>("M003", "O002",
                        [](ScryingPortal& portal, const SocketValues&) { portal.Close(); });
  ExternalOutput("X001", kExternalOutput);
  Link("N001.Out", "X001");

  // Targets, in their list order.
  Link("O003_2", "N002.Target");
  // N004 gets two targets, the second item and then the first, so one pulse disables both.
  Link("O004_2", "N004.Target");
  Link("O003_3", "N004.Target");
  Link("O005_2", "N006.Target");
  Link("O003_4", "N007.Target");
  Link("O003_4", "N008.Target");
  Link("O007", "N009.Target");
  Link("O004_3", "N011.Target");
  Link("O003_4", "N012.Target");
  Link("O004_3", "N013.Target");
  Link("O005_1", "N015.Target");
  Link("O008", "N016.Cutscene");
  Link("O009", "N016.EndFace");
  Link("O010", "N017.Target");
  Link("O011", "N018.Target");
  Link("O012", "N018.Target");
  Link("O013", "N019.Target");

  // A: the first focus only.
  Link("O006.On Focused", "N014.In");
  Link(kFirstFocusFlag, "N014.Bool");
  Link("N014.False", "N010.Set True");
  // The variable itself is the target, so N010 writes the same flag that N014 reads on the next
  // focus.
  Link("N010.Target", kFirstFocusFlag);
  Link("N010.Out", "N002.In");
  Link("N002.Out", "N012.In");
  // B and C: the offered hint follows the first item.
  Link("O003_1.On Solved", "N013.In");
  Link("N013.Out", "N008.In");
  Link("O003_1.On UnSolved", "N011.In");
  Link("N011.Out", "N007.In");
  // D: the second item solved.
  Link("O004_1.On Solved", "N004.In");
  Link("N004.Out", "M001.In");
  // The rest hangs on the cutscene's Finished output. Level data must supply the cutscene, or the
  // run stops here with the switch still blocked.
  Link("M001.Out", "N016.In");
  // E: the cutscene over; the clip and the wait start together.
  Link("N016.Finished", "N017.Turn On");
  Link("N017.Out", "N009.In");
  // Out, not Finished, starts the wait, so the 4 s count from the clip's start and not from its
  // end.
  Link("N009.Out", "N005.In");
  // F, G: the flash, and under its white the bowl's close.
  Link("N005.After Delay", "N003.In");
  // The flash is opaque halfway through its 0.3 s, so the reward shows about 4 + 0.15 = 4.15 s
  // after the clip starts.
  Link("N003.Flash Opaque", "N015.Turn On");
  Link("N015.Out", "M003.In");
  Link("M003.Out", "N018.In");
  Link("N018.Out", "N019.In");
  // The switch is freed after the portal has closed, and the reward becomes active last, when it
  // is already visible.
  Link("N019.Out", "M002.In");
  Link("M002.Out", "N006.In");
}

GAR_ScryingBowlComponent::GAR_ScryingBowlComponent()
    : engine::GraphComponent(std::make_unique<GAR_ScryingBowl>()) {}

}  // namespace cindral::levels
