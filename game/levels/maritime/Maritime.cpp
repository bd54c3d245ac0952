/*
 * Wires one area's script graph: the constructor declares variables, scene bindings and configured
 * nodes, then links them into event chains that the scripting engine runs. One chain answers a
 * matching cross-scene event; the other three follow the player from placing an item, to pulling a
 * handle, to solving a final mechanism. The pulled flag joins the last two: the pull sets it, and
 * the solve needs it and clears it. Four further graphs are nested under labels of their own, and
 * this graph only listens to their external outputs. The component at the end owns the graph and
 * passes the flag through.
 */
#include "game/levels/maritime/Maritime.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareGameObjectsNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetStringNode.h"
#include "game/core/CindralController.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/machines/PuzzleItemPullSlider.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::Variant;
using engine::VariantList;

namespace {
constexpr const char* kIncoming = "IncomingEventName";
constexpr const char* kDropped = "DroppedItemName";
constexpr const char* kCurrentFace = "CurrentFace";
// A socket label for the property on O002, not the name of a clip; the clip's name is kFadeClip,
// which N024 writes into it.
constexpr const char* kFadeClipName = "P001";
constexpr const char* kReveal = "R001";
}  // namespace

Maritime::Maritime() {
  using namespace maritime;
  // Starts false, so a solve that comes before any pull gets no further than N023, where only the
  // True output is linked.
  Var(kPulled, false).Expose(kPulled);
  Var(kIncoming, std::string());
  // All three item-name outputs of the receiver write here, so it holds the name from whichever
  // drop event came last.
  Var(kDropped, std::string());

  SharedEventsHere();
  BindShared(kReveal, kControllerObject).Events<ReceiveCrossSceneEventNode>({"Event Received"});
  Bind("O001", kControllerObject);  // the current face
  Bind("O002", kFadeObject).Kind("FadeAnimationEventSource");
  Bind("O003", kPullHandle).Events<PuzzleItemPullSlider>().Kind("PuzzleItemPullSlider");
  // The same object as O003, bound again as a target. M001 needs its PuzzleItemPullSlider while
  // N005 and N006 need its HintLink, so the object must carry both.
  Bind("O004", kPullHandle).Kind("HintLink");  // armed; its hint
  Bind("O005", kReceiver)
      .Events<InventoryDroppedOnReceiverEvent>(
          {"Valid Item Dropped", "Item Dropped Invalid", "Item Dropped Inactive"})
      .Kind("PuzzleItemReceiveInventory");
  Bind("O006", kReceiver);  // its state
  Bind("O007", kPlacedPart).Kind("VisibilityController");
  Bind("O008", kFinalMechanism)
      .Events<PuzzleItemSolvedEvent>({"On Solved", "On Unsolved"})
      .Kind("PuzzleItemButton");
  Bind("O009", kFinalMechanism).Kind("HintLink");  // its hint
  Bind("O010", kCutscene).Kind("Cutscene");
  Bind("O011", kCutsceneEndFace).Kind("Face");
  Bind("O012", kSharedAnimated).Kind("Animation");
  Bind("O013", kActivatedItem).Kind("PuzzleItem");
  Bind("O014", kEventHidden).Kind("VisibilityController");
  Bind("O015", kLitGroup).Kind("ObjectGroupToggle");
  Bind("O016", kFaceA).Kind("Face");
  Bind("O017", kFaceB).Kind("Face");
  Bind("O018", kSecondToggled).Kind("VisibilityController");
  Bind("O019", kFinaleObject).Kind("VisibilityController");
  Bind("O020", kEventLockedFace).Kind("Face");
  // Names no scene object: M002 fills it at run time and N014 reads it, so M002 has to run first
  // in the chain.
  BindUnnamed(kCurrentFace);
  // Ties P001 to the clip name of the component on O002, so a write to the label goes through
  // SetClipName.
  Property<FadeAnimationEventSource>(
      kFadeClipName, "O002", &FadeAnimationEventSource::ClipName,
      &FadeAnimationEventSource::SetClipName);

  auto state = [this](const char* label, int value) {
    Node<SetPuzzleStateNode>(label)
        .Set("State", value)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{});
  };
  // The four uses form two pairs: N005 and N006 turn the handle's hint on and off, N007 and N008
  // do the same for the final mechanism's hint.
  auto hint = [this](const char* label, bool available) {
    Node<SetHintAvailableNode>(label)
        .Set("Available", available)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", VariantList{})
        .Set("Reset Hint Timer", true);
  };
  Node<CheckIncomingEventNode>("N001").Set("Receiver Event Name", std::string(kRevealEvent));
  Node<PlaceInventoryItemNode>("N002")
      .Set("RemoveFromInventory", true)
      .Set("CorrectState", std::string());
  state("N003", 0);
  state("N004", 2);
  hint("N005", true);
  hint("N006", false);
  hint("N007", true);
  hint("N008", false);
  for (const char* label : {"N009", "N010", "N011"}) Node<LockFaceNode>(label);
  for (const char* label : {"N012", "N013"}) Node<UnlockFaceNode>(label);
  // With tag and name comparison both off, the objects themselves are compared, so a different
  // face with the same name does not count as face A.
  Node<engine::CompareGameObjectsNode>("N014")
      .Set("Compare By Tag", false)
      .Set("Compare By Name", false)
      .Set("Report Null", true);
  // Input stays blocked during the move, so the player cannot steer away while the chain waits for
  // Finished.
  Node<FocusOnFaceNode>("N015")
      .Set("Speed Factor", 1.0f)
      .Set("Calculate cam radius", false)
      .Set("Block Physical Input", true)
      .Set("Play zoom audio", false);
  for (const char* label : {"N016", "N017", "N018"}) Node<ToggleVisibilityNode>(label);
  Node<TriggerCutsceneNode>("N019");
  Node<PlaySavedAnimationNode>("N020")
      .Set("Animation", kFinaleClip)
      .Set("Speed Factor", 1.0f)
      .Set("Wrap Mode", 0)
      .Set("Stop Other Animation", true)
      .Set("Block Input While Playing", true)
      .Set("Should Save", true);
  Node<engine::SetBoolNode>("N021");
  Node<engine::SetBoolNode>("N022");
  Node<engine::CompareBoolNode>("N023");
  Node<engine::SetStringNode>("N024")
      .Set("Value", std::string(kFadeClip))
      .Set("To Upper Case", false)
      .Set("To Lower Case", false)
      .Set("Trim Whitespace", false);
  // A full white flash that rises over a quarter of a second and is gone almost at once, in 0.01
  // s.
  Node<FireLightingBlowoutEffect>("N025")
      .Set("Red", 1.0f)
      .Set("Green", 1.0f)
      .Set("Blue", 1.0f)
      .Set("Alpha", 1.0f)
      .Set("Fade In Time", 0.25f)
      .Set("Fade Out Time", 0.01f);
  // Builds the labels N026, N027 and N028 from k = 0, 1, 2, one for the end of each player stage.
  // The sum must stay a single digit: k = 4 would give N0210.
  for (int k = 0; k < 3; ++k)
    Node<SaveProgressAndCheckpointNode>("N02" + std::to_string(6 + k))
        .Set("Checkpoint Name", kCheckpoints[k])
        .Set("Plus Dev Save", false);
  // The nested graphs are members of this one, so they live exactly as long as it does.
  Nest(kStrongboxLabel, strongbox);
  Nest(kDumbwaiterLabel, dumbwaiter);
  Nest(kSubmarineLabel, submarine);
  Nest(kRadioLabel, radio);

  Method<PuzzleItemPullSlider>("M001", "O004", [](PuzzleItemPullSlider& handle, const SocketValues&) {
    handle.SetArmed(true);
  });
  // Upcast so that the result is a plain object reference, which N014 can compare with the one
  // bound at O016.
  Method<CindralController>("M002", "O001", [](CindralController& c, const SocketValues&) {
    return static_cast<engine::Object*>(c.CurrentFaceObject());
  });
  Method<ObjectGroupToggle>("M003", "O015", [](ObjectGroupToggle& group, const SocketValues&) {
    group.ActivateAll();
  });

  // The doll's house's reveal, when recorded: one object hidden, one face locked.
  Link(std::string(kReveal) + ".Event Name", kIncoming);
  Link(std::string(kReveal) + ".Event Received", "N001.In");
  Link(kIncoming, "N001.Incoming Event Name");
  Link("N001.Matched", "N016.Turn Off");
  Link("O014", "N016.Target");
  // The lock hangs on the visibility node's output, so it follows the hiding and happens only for
  // the matched event.
  Link("N016.Out", "N011.In");
  Link("O020", "N011.Target");

  // The item placed: the receiver off, the handle armed, the faces swapped, the move to face B
  // when the player stands at face A, the handle's hint and the first save.
  for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
    Link(std::string("O005.") + arg, kDropped);
  Link("O005.Valid Item Dropped", "N002.In");
  // The same name goes to both inputs, so the node has no difference to find between them. Which
  // items count is settled earlier: only the receiver's valid drop leads here.
  Link(kDropped, "N002.Object");
  Link(kDropped, "N002.CorrectObject");
  Link("O007", "N002.ObjectToMakeVisible");
  Link("N002.Correct", "N003.In");
  Link("O006", "N003.Target");
  Link("N003.Out", "M001.In");
  Link("M001.Out", "N009.In");
  Link("O016", "N009.Target");
  // Face B is unlocked before the current face is looked up, so it is already open when N015 moves
  // the camera there.
  Link("N009.Out", "N012.In");
  Link("O017", "N012.Target");
  Link("N012.Out", "M002.In");
  Link("M002.Result", kCurrentFace);
  Link("M002.Out", "N014.In");
  Link(kCurrentFace, "N014.A");
  Link("O016", "N014.B");
  Link("N014.Same", "N015.In");
  Link("O017", "N015.Face");
  // Both branches meet at N005, so the hint and the first save come either way. From face A they
  // wait for the move to finish; from elsewhere they follow at once.
  Link("N015.Finished", "N005.In");
  Link("N014.Different", "N005.In");
  Link("O004", "N005.Target");
  Link("N005.Out", "N026.In");

  // The handle pulled: the flag, the hints handed over, the faces swapped back, the second save.
  Link("O003.Pulled", "N021.Set True");
  Link("N021.Target", kPulled);
  Link("N021.Out", "N006.In");
  Link("O004", "N006.Target");
  Link("N006.Out", "N007.In");
  Link("O009", "N007.Target");
  Link("N007.Out", "N010.In");
  Link("O017", "N010.Target");
  Link("N010.Out", "N013.In");
  Link("O016", "N013.Target");
  Link("N013.Out", "N027.In");

  // The finale, once per pull: the cutscene (then the item and the last save), the shown object
  // with the shared animation, and the flash of the clip written just before it.
  Link("O008.On Solved", "N023.In");
  Link(kPulled, "N023.Bool");
  // Cleared before the rest of the finale runs. After one pull the first solve finds true and goes
  // on; a second solve finds false and stops, until another pull sets the flag again.
  Link("N023.True", "N022.Set False");
  Link("N022.Target", kPulled);
  Link("N022.Out", "N008.In");
  Link("O009", "N008.Target");
  // A toggle depends on the state it finds: the placed part, made visible by N002, is hidden here,
  // while O018 flips from whatever it was.
  Link("N008.Out", "N017.Toggle");
  Link("O007", "N017.Target");
  Link("O018", "N017.Target");
  Link("N017.Out", "M003.In");
  Link("M003.Out", "N019.In");
  Link("O010", "N019.Cutscene");
  Link("O011", "N019.EndFace");
  Link("N019.Finished", "N004.In");
  Link("O013", "N004.Target");
  Link("N004.Out", "N028.In");
  // M003.Out feeds three branches. Only the one through N019 waits for the cutscene, so this
  // animation and the flash do not delay, or wait for, the last save.
  Link("M003.Out", "N018.Turn On");
  Link("O019", "N018.Target");
  Link("N018.Out", "N020.In");
  Link("O012", "N020.Target");
  Link("M003.Out", "N024.In");
  Link("N024.Target", kFadeClipName);
  Link("N024.Out", "N025.In");

  // Each nested graph's external output is heard from the wake on; none carries anything on.
  for (auto [nested, name] : {std::pair<ScriptGraph*, const char*>{&strongbox,
                                                                    MAR_Strongbox::kExternalOutput},
                              {&dumbwaiter, MAR_Dumbwaiter::kExternalOutput},
                              {&submarine, MAR_Submarine::kExternalOutput},
                              {&radio, MAR_Radio::kExternalOutput}}) {
    // A graph that yields no event under that name is skipped, leaving the other subscriptions
    // intact.
    if (engine::Event<engine::EventArgs>* output = nested->ExternalOutputEvent(name))
      OnNodeEvent(*output, this, &Maritime::OnNestedOutput);
  }
}

// One handler serves all four graphs and tells them apart by the sender. A sender that is null or
// not a ScriptGraph makes the cast yield null, and the log then says "a graph".
void Maritime::OnNestedOutput(engine::Object* sender, const engine::EventArgs&) {
  const auto* nested = dynamic_cast<const ScriptGraph*>(sender);
  engine::Log::Info(engine::Str("Maritime: the external output of ",
                                nested != nullptr ? nested->GraphName() : std::string("a graph"),
                                " arrived; nothing follows it"));
}

// A missing variable reads as not pulled.
bool Maritime::Pulled() const {
  const Variant* value = VariableValue(kPulled);
  return value != nullptr && value->AsBool();
}
// Changes the flag alone. The hints, face locks and second save hang on the handle's Pulled event,
// so they do not follow from this call.
void Maritime::SetPulled(bool value) { SetVariableValue(kPulled, value); }

// Hands the new graph over to the base component, which Graph() then reads it back from.
MaritimeComponent::MaritimeComponent() : engine::GraphComponent(std::make_unique<Maritime>()) {}

// Without a graph the answer is false, and the setter below does nothing.
bool MaritimeComponent::GetPulled() const {
  Maritime* graph = Graph();
  return graph != nullptr && graph->Pulled();
}
void MaritimeComponent::SetPulled(bool value) {
  if (Maritime* graph = Graph()) graph->SetPulled(value);
}

}  // namespace cindral::levels
