/*
 * Builds the doll's house level's script graph out of the level's data tables and gives access to
 * its exposed flags. The constructor runs the builder once, which declares variables, bindings,
 * event holders, property links and nodes, and links them together. A label is a letter and a
 * running number, so an entry's place in its table is its identity. NodeLabel and FlagLabel find
 * labels by counting through the same tables the builder walks, so both sides must count alike,
 * and a row inserted in the middle shifts the labels after it.
 */
#include "game/levels/dollshouse/DollsHouse.h"

#include <iterator>
#include <map>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/DestroyNode.h"
#include "engine/vscript/GetGameObjectByNameNode.h"
#include "engine/vscript/SendCustomEventNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "engine/vscript/SetStringNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/CindralController.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/dollshouse/DollsHouseBuilder.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseScene.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/AreMetalEnhancementsEnabled.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FadeNode.h"
#include "game/nodes/FireLightingBlowoutEffect.h"
#include "game/nodes/FocusOnFaceInstantNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleGogglesNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/CompareGogglesStateNode.h"
#include "game/scenefx/nodes/GetBoolFromBlackboardNode.h"
#include "game/scenefx/nodes/GetIntFromBlackboardNode.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlayAudioEventSourceNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetBlackboardIntNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"
#include "game/scenefx/nodes/ShowTextNode.h"
#include "game/scenefx/nodes/StopSavedAnimationNode.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {

using engine::Variant;
using engine::VariantList;
using namespace dollshouse;

// Two counters run through the layout: n counts the nodes of all classes passed so far, seen those
// of the wanted class. With blocks of 2 WaitNodes, 3 FadeNodes and 1 WaitNode, the third WaitNode
// is reached with n at 5 and seen at 2, so its number is 6. A k below 1 or beyond the class's last
// node matches no block and gives "".
std::string DollsHouse::NodeLabel(std::string_view node_class, int k) {
  int n = 0;
  int seen = 0;
  for (const NodeBlock& block : kNodeLayout) {
    // The tutorial uses up no N number, so it adds nothing to either counter. The skip must also
    // come before the comparisons below, since a string_view cannot be compared with a null name.
    if (block.node_class == nullptr) {  // the nested tutorial
      continue;
    }
    if (node_class == block.node_class && k > seen && k <= seen + block.count)
      return Label("N", n + (k - seen));
    // The counters move only after the range test, which needs the totals from before this block.
    if (node_class == block.node_class) seen += block.count;
    n += block.count;
  }
  return "";
}

namespace dollshouse {

// Gives the variable label behind a flag's name. It depends on Variables() declaring the flags in
// kFlags order straight after the lists, and on kFlagsFrom being the number of variables before
// the first flag.
std::string FlagLabel(const char* flag) {
  // "artRoomCutscenePlayed" stands at index 4, so its variable is number kFlagsFrom + 5.
  for (int k = 0; k < DollsHouse::kFlagCount; ++k)
    if (std::string_view(DollsHouse::kFlags[k]) == flag) return Label("V", kFlagsFrom + 1 + k);
  return "";
}

}  // namespace dollshouse

// A valid k indexes the table directly, with no shift by one, so entry 0 is never handed out.
// AreaName works the same way.
const char* DollsHouse::ObjectName(int k) {
  return k >= 1 && k <= kSceneObjectCount ? kSceneObjects[k].name : "";
}

const char* DollsHouse::AreaName(int k) { return k >= 1 && k <= kAreaCount ? kAreas[k] : ""; }

// Declares the graph in its orders: the variables, the method targets, the fade-source bindings
// with their property links, the shared pass, the scene's variables in hook-up order, then the
// nodes in allocation order with the tutorial at its place, and what links them.
void DollsHouse::Builder::Build() {
  Variables();
  MethodTargets();
  PropertyLinks();
  SharedHolders();
  SceneVariables();
  Nodes();
  Methods();
  FadeSourceWrites();
  SocketFeeds();
  SceneEntries();
  SharedEntries();
  NodeEntries();
  DelayEnds();
  StartOfPlay();
  AreaReturns();
  AreaTwo();
  AreaFour();
  AreaThree();
  SmallReceivers();
  VaneAndAreaFive();
  FlashAndAttic();
  LightingFlash();
  SolvedItems();
  CatchUpAndShortcuts();
  VaneSwitchesAndDials();
  LatePlacements();
  ReceivedEventsAndCommands();
  AreaCutscenes();
  HandOffs();
  HintBookkeeping();
}

// The numbering runs on through texts, lists, flags and rings without a gap. With 50 texts and 4
// lists, for example, the lists would be 51 to 54 and the first flag 55, and kFlagsFrom would have
// to be 54. A text or list added here means kFlagsFrom must move too.
void DollsHouse::Builder::Variables() {
  for (int k = 1; k <= kTextVariableCount; ++k)
    g_.Var(Label("V", k), std::string(kTextVariables[k]));
  // v holds the last number used, so each declaration below increments it first.
  int v = kTextVariableCount;
  for (int slots : kListSlots) g_.Var(Label("V", ++v), VariantList(static_cast<size_t>(slots)));
  // Each flag starts false and is exposed under its own name, the name Flag and SetFlag use to
  // reach it.
  for (const char* flag : DollsHouse::kFlags) g_.Var(Label("V", ++v), false).Expose(flag);
  // The segment each ring last reported.
  for (size_t r = 0; r < std::size(kRings); ++r) g_.Var(Label("V", ++v), 0);
  // V077 and V078 are the objects found by name; then the reactions' own values.
  for (const char* value : {kInArea, kFaceLocked, kTextureSwapRequest}) g_.Var(value, false);
}

// The objects whose components method steps call: the texture-swapped facade, then the
// controller twelve times. They are the first names the hook-up looks up.
void DollsHouse::Builder::MethodTargets() {
  g_.Bind("O001", kTextureSwapped).Kind("MaterialTextureSwapper");
  for (int k = 2; k <= 13; ++k) g_.Bind(Label("O", k), LevelSkeleton::kControllerObject);
}

// The shared pass runs after the fade-source variables: the controller's holder for the
// area-complete screen, then ten holders of the script master's developer commands.
void DollsHouse::Builder::SharedHolders() {
  g_.SharedEventsHere();
  g_.BindShared("H001", LevelSkeleton::kControllerObject)
      .Events<CindralController>({"Area Complete Closed"});
  for (int k = 2; k <= 11; ++k)
    g_.BindShared(Label("H", k), engine::kScriptMasterObject).Events<DebugCommandEventNode>();
}

// Both links name the one fade-animation source; each keeps its own object and value.
void DollsHouse::Builder::PropertyLinks() {
  for (const char* binding : {"O014", "O015"})
    g_.Bind(binding, kFadeSource).Kind("FadeAnimationEventSource");
  g_.Property<FadeAnimationEventSource>("P001", "O014", &FadeAnimationEventSource::ClipName,
                                        &FadeAnimationEventSource::SetClipName);
  g_.Property<FadeAnimationEventSource>("P002", "O015", &FadeAnimationEventSource::ClipName,
                                        &FadeAnimationEventSource::SetClipName);
}

// Gives each node two numbers: n, its place in the whole graph, which becomes its label, and its
// place within its class, which Declare uses to pick its settings. NodeLabel repeats this count,
// so a change to the numbering here has to be made there as well.
void DollsHouse::Builder::Nodes() {
  int n = 0;
  std::map<std::string, int> per_class;
  for (const NodeBlock& block : kNodeLayout) {
    if (block.node_class == nullptr) {
      // Nested in the middle of the walk because the tutorial's place among the nodes is part of
      // the allocation order; n stays as it is.
      g_.Nest(DollsHouse::kTutorialLabel, g_.tutorial_);
      continue;
    }
    for (int i = 0; i < block.count; ++i)
      Declare(block.node_class, ++per_class[block.node_class], Label("N", ++n));
  }
}

// The animation names the lighting flashes play go through the property links.
void DollsHouse::Builder::FadeSourceWrites() {
  // Nodes 1 and 2 write through P001, 3 and 4 through P002. Both links end in SetClipName on the
  // same source, so whichever write comes last decides the clip name.
  for (int k = 1; k <= 4; ++k)
    g_.Link(DollsHouse::NodeLabel("SetStringNode", k) + ".Target", k <= 2 ? "P001" : "P002");
}

// Creates node n with the fixed settings of the k-th node of class c. k starts at 1 and indexes
// the per-class tables directly, so a block's count may not grow without a matching row in the
// table its class reads. The literal numbers in the branches are the same k, and they go stale if
// nodes of that class are reordered.
void DollsHouse::Builder::Declare(const std::string& c, int k, const std::string& n) {
  if (c == "WaitNode") {
    g_.Node<WaitNode>(n)
        .Set("Duration", kDelays[k].duration)
        .Set("Single Frame", kDelays[k].single_frame)
        .Set("Block Input", !In(k, {3, 39}));
  } else if (c == "SetPuzzleStateNode") {
    // The listed nodes set state 2, the state the level's tests expect of a woken puzzle; the
    // others set 0.
    auto node = g_.Node<SetPuzzleStateNode>(n).Set(
        "State",
        In(k, {1, 2, 3, 5, 7, 10, 11, 12, 14, 15, 17, 20, 21, 27, 31, 32, 33, 34}) ? 2 : 0);
    // Four nodes act on puzzles in another area's scene, so they name the scene and the targets
    // instead of relying on an object in this one. Node 31 is the one with two targets.
    if (k == 21) {
      node.Set("Cross Scene: Scene Name", AreaName(4))
          .Set("Cross Scene: Target Name", VariantList{kStateTargets[0]});
    } else if (k == 31) {
      node.Set("Cross Scene: Scene Name", AreaName(4))
          .Set("Cross Scene: Target Name", VariantList{kStateTargets[1], kStateTargets[2]});
    } else if (k == 33) {
      node.Set("Cross Scene: Scene Name", AreaName(1))
          .Set("Cross Scene: Target Name", VariantList{kReopenedAreaTarget});
    } else if (k == 34) {
      node.Set("Cross Scene: Scene Name", AreaName(7))
          .Set("Cross Scene: Target Name", VariantList{kPolishingAreaTarget});
    }
  } else if (c == "SaveProgressAndCheckpointNode") {
    g_.Node<SaveProgressAndCheckpointNode>(n).Set("With Checkpoint", kCheckpoints[k]);
  } else if (c == "PlaySavedAnimationNode") {
    // Nodes 18, 19 and 20 run at 1000 times the speed, so a two-second clip is over in about two
    // milliseconds and the objects reach their end pose practically at once. None of the four
    // nodes with wrap mode 2 blocks input while playing, and node 8 alone leaves other animations
    // running.
    g_.Node<PlaySavedAnimationNode>(n)
        .Set("Animation", kAnimations[k])
        .Set("Speed Factor", In(k, {18, 19, 20}) ? 1000.0f : 1.0f)
        .Set("Wrap Mode", In(k, {2, 8, 21, 22}) ? 2 : 0)
        .Set("Stop Other Animation", k != 8)
        .Set("Block Input While Playing", In(k, {3, 4, 5, 6, 7, 9, 10, 11, 12, 17, 18, 19, 20, 23}))
        .Set("Should Save", !In(k, {1, 4}));
  } else if (c == "UnlockFaceNode") {
    g_.Node<UnlockFaceNode>(n);
  } else if (c == "ToggleVisibilityNode") {
    g_.Node<ToggleVisibilityNode>(n);
  } else if (c == "LockFaceNode") {
    g_.Node<LockFaceNode>(n);
  } else if (c == "TriggerCutsceneNode") {
    g_.Node<TriggerCutsceneNode>(n);
  } else if (c == "FocusOnFaceNode") {
    g_.Node<FocusOnFaceNode>(n)
        .Set("Speed Factor", kFaceMoveSpeeds[k])
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", k != 17)
        .Set("Play zoom audio", false);
  } else if (c == "PlaceInventoryItemNode") {
    g_.Node<PlaceInventoryItemNode>(n)
        .Set("CorrectObject", kItems[k])
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string(k == 8    ? kItemStates[0]
                                         : k == 13 ? kItemStates[1]
                                                   : ""));
  } else if (c == "SetHintAvailableNode") {
    // An area of 0 marks a hint in this scene, and the row's target is then not read. Any other
    // area is a number for AreaName, and the target indexes kHintTargets.
    const HintRow& row = kHints[k];
    auto node = g_.Node<SetHintAvailableNode>(n)
                    .Set("Available", row.available)
                    .Set("Reset Hint Timer", row.reset_timer);
    if (row.area != 0)
      node.Set("Cross Scene: Scene Name", AreaName(row.area))
          .Set("Cross Scene: Target Name", VariantList{kHintTargets[row.target]});
  } else if (c == "SendCrossSceneEventNode") {
    // The name is found in two steps: kSentEvent turns the node's number into an index into
    // kCrossSceneEvents, so several nodes can share one event name.
    g_.Node<SendCrossSceneEventNode>(n).Set("Event Name", kCrossSceneEvents[kSentEvent[k]]);
  } else if (c == "FadeNode") {
    g_.Node<FadeNode>(n)
        .Set("Time", kFades[k].time)
        .Set("Colour", kFades[k].white ? engine::Color(1, 1, 1, 1) : engine::Color(0, 0, 0, 1));
  } else if (c == "FocusOnFaceInstantNode") {
    g_.Node<FocusOnFaceInstantNode>(n);
  } else if (c == "SetBlackboardIntNode") {
    // kArtRoomLinkObject serves here as a variable name on the vane's board, whereas the ring's
    // solved state uses it as an object name. The two entries therefore do not collide.
    auto node = g_.Node<SetBlackboardIntNode>(n);
    // The first ring's segment goes where the art room reads its first dial.
    if (k == 1)
      node.Set("Object Name Reference", std::string(kVaneBoard))
          .Set("Variable Name", std::string(kArtRoomLinkObject));
  } else if (c == "GetIntFromBlackboardNode") {
    // The default is what the node yields while nothing has been written under its key yet.
    g_.Node<GetIntFromBlackboardNode>(n)
        .Set("Object Name Reference", kBlackboardObject)
        .Set("Variable Name", kBlackboardVariables[k])
        .Set("Default Value", kBlackboardDefaults[k]);
  } else if (c == "ShowMessageNode") {
    g_.Node<ShowMessageNode>(n)
        .Set("Text", kMessages[k])
        .Set("Delay", 0.0f)
        .Set("Position", 0)
        .Set("Dismiss Delay", k == 3 ? 1.0f : 2.0f);
  } else if (c == "FireLightingBlowoutEffect") {
    g_.Node<FireLightingBlowoutEffect>(n)
        .Set("Red", 1.0f)
        .Set("Green", 1.0f)
        .Set("Blue", 1.0f)
        .Set("Alpha", 1.0f)
        .Set("Fade In Time", 0.1f)
        .Set("Fade Out Time", k == 3 ? 0.5f : 0.1f);
  } else if (c == "AreMetalEnhancementsEnabled") {
    g_.Node<AreMetalEnhancementsEnabled>(n);
  } else if (c == "SetBlackboardBoolNode") {
    // Node 2 is the one that writes false; the others write true.
    g_.Node<SetBlackboardBoolNode>(n).Set("Value", k != 2);
  } else if (c == "CheckIncomingEventNode") {
    // These nodes listen for names this graph also sends: node 1 for the event of send node 2, the
    // other for that of send node 11. Reading them through kSentEvent keeps both sides equal when
    // the table changes.
    g_.Node<CheckIncomingEventNode>(n).Set(
        "Receiver Event Name", kCrossSceneEvents[k == 1 ? kSentEvent[2] : kSentEvent[11]]);
  } else if (c == "AddToInventoryNode") {
    // The items given are the same table entries that PlaceInventoryItemNode 1 and 10 accept, so
    // what is handed out here fits there.
    g_.Node<AddToInventoryNode>(n)
        .Set("Target", VariantList{kItems[k == 1 ? 1 : 10]})
        .Set("Suppress Message", true);
  } else if (c == "ShowTextNode") {
    auto node = g_.Node<ShowTextNode>(n)
                    .Set("Randomise", false)
                    .Set("Override default duration", true)
                    .Set("Duration", 0.0f);
    if (k == 2) node.Set("Text", VariantList{kTextLine}).Set("Title", VariantList{kTextTitle});
  } else if (c == "PlayAudioEventSourceNode") {
    g_.Node<PlayAudioEventSourceNode>(n);
  } else if (c == "SaveProgressNode") {
    g_.Node<SaveProgressNode>(n);
  } else if (c == "GetBoolFromBlackboardNode") {
    // The art room's drop, read under the key pair both areas share.
    g_.Node<GetBoolFromBlackboardNode>(n)
        .Set("Object Name Reference", std::string(kArtRoomDropDoneObject))
        .Set("Variable Name", std::string(kArtRoomDropDoneVariable));
  } else if (c == "SetHintSetNode") {
    g_.Node<SetHintSetNode>(n).Set("Set", 1).Set("Reset Hint Timer", true);
  } else if (c == "StopSavedAnimationNode") {
    g_.Node<StopSavedAnimationNode>(n).Set("Animation", kStoppedAnimation);
  } else if (c == "ToggleGogglesNode") {
    g_.Node<ToggleGogglesNode>(n).Set("Enabled", false).Set("Play Audio", false);
  } else if (c == "CompareGogglesStateNode") {
    g_.Node<CompareGogglesStateNode>(n);
  } else if (c == "CompareStringNode") {
    // The tests take their event names from the same function: 18 is the garden's event, 19 the
    // art room's and 20 the kitchen's, in the order of the cutscene flags from index 3 on. Number
    // 25 is a cutscene's name. Renumbering these nodes breaks that match.
    g_.Node<engine::CompareStringNode>(n).Set("B", CompareStringB(k));
  } else if (c == "CompareBoolNode") {
    g_.Node<engine::CompareBoolNode>(n);
  } else if (c == "SetBoolNode") {
    g_.Node<engine::SetBoolNode>(n);
  } else if (c == "ToggleComponentNode") {
    g_.Node<engine::ToggleComponentNode>(n).Set("Component Name", VariantList{ToggledComponent(k)});
  } else if (c == "SetStringNode") {
    // Case and whitespace handling are all off so that the string arrives exactly as the table has
    // it; four of these nodes set a clip name.
    g_.Node<engine::SetStringNode>(n)
        .Set("Value", kSetStrings[k])
        .Set("To Upper Case", false)
        .Set("To Lower Case", false)
        .Set("Trim Whitespace", false);
  } else if (c == "SendCustomEventNode") {
    g_.Node<engine::SendCustomEventNode>(n)
        .Set("Event Name", kCustomEvents[k == 2 ? 1 : 0])
        .Set("Send To", 0);
  } else if (c == "GetGameObjectByNameNode") {
    g_.Node<engine::GetGameObjectByNameNode>(n).Set("Name", kFoundObjects[k]);
  } else if (c == "DestroyNode") {
    g_.Node<engine::DestroyNode>(n).Set("Delay", 0.0f);
  } else {
    // An unknown class is only logged. Its number has already been counted in Nodes(), so the
    // labels of later nodes stay right, but no node exists under this one.
    engine::Log::Error(engine::Str("DollsHouse: no declaration for node class '", c, "'"));
  }
}

// The base and tutorial_ are already constructed when the body runs, so the builder can nest the
// tutorial. The builder itself is a temporary and is gone once Build returns.
DollsHouse::DollsHouse() { Builder(*this).Build(); }

DollsHouse::~DollsHouse() = default;

// A name without a variable reads as false and logs nothing, unlike SetFlag.
bool DollsHouse::Flag(const std::string& name) const {
  const Variant* value = VariableValue(name);
  return value != nullptr && value->AsBool();
}

// The name is checked against kFlags first, so this setter cannot overwrite the graph's other
// variables, such as a ring's last segment.
void DollsHouse::SetFlag(const std::string& name, bool value) {
  bool known = false;
  for (const char* flag : kFlags) known = known || name == flag;
  // For an unknown name the short circuit skips the write altogether. A known flag whose write
  // fails logs the same message.
  if (!known || !SetVariableValue(name, value))
    engine::Log::Error(engine::Str("DollsHouse: there is no flag '", name, "'"));
}

}  // namespace cindral::levels
