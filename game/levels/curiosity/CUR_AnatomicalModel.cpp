/*
 * Builds the visual-script graph of one puzzle area as the object is constructed. Scene events
 * enter through bound object variables and run along links from one node's output to the next
 * node's input, while data such as dropped item names passes through graph variables. A nested
 * builder declares variables, bindings, nodes and component calls first and links them into chains
 * afterwards, because links refer to them by label. The first variables carry exposed names,
 * through which Flag and SetFlag read and write them for callers.
 */
#include "game/levels/curiosity/CUR_AnatomicalModel.h"

#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CUR_AnatomicalModelData.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/LogicalAndNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/FullScreenMoviePlayer.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"
#include "game/scenefx/nodes/SetBlackboardBoolNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetHintSetNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"
#include "game/scenefx/setpieces/RenderTextureCapture.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::VariantList;
using namespace anatomy;

namespace {

// The variables.
constexpr const char* kFirstFlag = "V001";
constexpr const char* kSecondFlag = "V002";
constexpr const char* kThirdFlag = "V003";
// These four have no exposed name, so Flag() and SetFlag() do not reach them. The viewer pair
// feeds kViewerReady; the model pair takes the result read_model_ gives when the button is
// pressed.
constexpr const char* kViewerRaised = "V004";
constexpr const char* kViewerOn = "V005";
constexpr const char* kModelSolved = "V006";
constexpr const char* kModelSolvedRead = "V007";
// The index is the receiver's: kDropped[k], kPlace[k] and receivers[k] in Receivers() belong
// together, so k = 2 writes V010 and starts N076. Reordering one array alone would hand a drop to
// the wrong place node.
constexpr const char* kDropped[4] = {"V008", "V009", "V010", "V011"};
constexpr const char* kCommandText = "V012";
constexpr const char* kFirstItemName = "V013";
constexpr const char* kThirdItemName = "V014";
constexpr const char* kFinaleEventName = "V015";
// A list variable: Bindings() fills it from kModelParts, and it is linked as a target beside
// single objects for kWakeModel and kModelOff.
constexpr const char* kModelPartsList = "V016";
constexpr const char* kCommandSource = "H001";

// The nodes in node order: the saved-animation players with the two zoom-effect graphs among
// them (the order the frame advances them in), then the other classes.
constexpr const char* kPlayMechanismFirst = "N001";
constexpr const char* kPlayButton = "N002";
constexpr const char* kPlayButtonBack = "N003";
constexpr const char* kPlayViewerUp = "N004";
constexpr const char* kPlayViewerDown = "N005";
constexpr const char* kPlayMechanismThirdBack = "N006";
constexpr const char* kPlayMechanismSecond = "N007";
constexpr const char* kPlayDetail = "N008";
constexpr const char* kPlayThird = "N009";
constexpr const char* kPlayOpen = "N010";
constexpr const char* kPlayOpenBack = "N011";
constexpr const char* kSaveFirstReceiver = "N012";
constexpr const char* kSaveSecondReceiver = "N013";
constexpr const char* kSaveFourthReceiver = "N014";
constexpr const char* kSaveSecondPickup = "N015";
constexpr const char* kSaveThirdReceiver = "N016";
constexpr const char* kSaveMovie = "N017";
constexpr const char* kSaveFirstPickup = "N018";
constexpr const char* kSaveViewer = "N019";
constexpr const char* kSaveModelRelease = "N020";
constexpr const char* kSaveEnding = "N021";
constexpr const char* kSaveFinale = "N022";
constexpr const char* kWakeThirdReceiver = "N023";
constexpr const char* kFirstReceiverOff = "N024";
constexpr const char* kSecondReceiverOff = "N025";
constexpr const char* kWakeSecondPickup = "N026";
constexpr const char* kThirdReceiverOff = "N027";
constexpr const char* kWakeFirstPickup = "N028";
constexpr const char* kWakeViewerScreen = "N029";
constexpr const char* kWakeModel = "N030";
constexpr const char* kModelOff = "N031";
constexpr const char* kWakePiece = "N032";
// The delays, in the order the frame polls them.
constexpr const char* kDelayEnding = "N033";
constexpr const char* kDelayCompartment = "N034";
constexpr const char* kDelayViewerRise = "N035";
constexpr const char* kDelayFirstMaterial = "N036";
constexpr const char* kDelaySecondMaterial = "N037";
constexpr const char* kDelayMechanismSecond = "N038";
constexpr const char* kDelayMechanismFirst = "N039";
constexpr const char* kDelayZoomEffect = "N040";
constexpr const char* kDelayDetailFocus = "N041";
constexpr const char* kDelayViewerFocus = "N042";
constexpr const char* kHintModel = "N043";
constexpr const char* kHintThirdReceiver = "N044";
constexpr const char* kHintZoomOn = "N045";
constexpr const char* kHintZoomOff = "N046";
constexpr const char* kHintFirstPickup = "N047";
constexpr const char* kHintHouseViewer = "N048";
constexpr const char* kHintViewerReleaseOff = "N049";
constexpr const char* kHintPieceOff = "N050";
constexpr const char* kHintCompass = "N051";
constexpr const char* kUnlockDetailFace = "N052";
constexpr const char* kUnlockZoomFace = "N053";
constexpr const char* kUnlockModelFace = "N054";
constexpr const char* kUnlockEndingFaces = "N055";
constexpr const char* kUnlockMaterialFaceFirst = "N056";
constexpr const char* kUnlockMaterialFaceSecond = "N057";
constexpr const char* kLockOuterFace = "N058";
constexpr const char* kLockZoomFace = "N059";
constexpr const char* kLockViewerFaces = "N060";
constexpr const char* kLockModelFace = "N061";
constexpr const char* kLockPieceFaceFirst = "N062";
constexpr const char* kLockPieceFaceSecond = "N063";
constexpr const char* kCutsceneModelRelease = "N064";
constexpr const char* kCutsceneFirstMaterial = "N065";
constexpr const char* kCutsceneSecondMaterial = "N066";
constexpr const char* kCutsceneEnding = "N067";
constexpr const char* kCutsceneZoom = "N068";
constexpr const char* kSetFirstFlag = "N069";
constexpr const char* kSetSecondFlag = "N070";
constexpr const char* kSetThirdFlag = "N071";
constexpr const char* kSetViewerRaised = "N072";
constexpr const char* kSetViewerOn = "N073";
constexpr const char* kPlace[4] = {"N074", "N075", "N076", "N077"};
constexpr const char* kShowSwaps = "N078";
constexpr const char* kShowThirdReceiver = "N079";
constexpr const char* kHideSwaps = "N080";
constexpr const char* kShowFirstPickup = "N081";
constexpr const char* kFocusKeyFace = "N082";
constexpr const char* kFocusDetailFace = "N083";
constexpr const char* kFocusCompartmentFace = "N084";
constexpr const char* kFocusViewerFace = "N085";
constexpr const char* kCheckModel = "N086";
constexpr const char* kCheckFirstFlag = "N087";
constexpr const char* kCheckSecondFlag = "N088";
constexpr const char* kBlackboardFirstSet = "N089";
constexpr const char* kBlackboardSecondSet = "N090";
constexpr const char* kHintSetFirst = "N091";
constexpr const char* kHintSetSecond = "N092";
constexpr const char* kCompareCommand = "N093";
constexpr const char* kSendFinale = "N094";
constexpr const char* kViewerReady = "N095";
// The check's own start of the tuning, as the shortcut leaves it.
constexpr const char* kBlackboardFirstCheck = "N096";
constexpr const char* kBlackboardSecondCheck = "N097";

// Label("V", 1) has to give "V001", the form of the constants above, since Variables() declares
// the flags this way and the chains link to them by constant.
std::string Label(const char* prefix, int n) { return engine::NumberedLabel(prefix, n); }

// The label of a scene-object variable by its row of the binding table.
std::string O(int row) { return Label("O", row); }

}  // namespace

// Declares the graph in its orders: the variables, the command source and the scene-object
// variables in hook-up order (the model parts before the last), the nodes in node order with
// the zoom-effect graphs at their places, the reflected calls, then the links of each chain.
class CUR_AnatomicalModel::Builder {
 public:
  explicit Builder(CUR_AnatomicalModel& graph) : g_(graph) {}

  // Declarations come before links. The chain methods also need the call labels, such as
  // hide_for_zoom_, which are empty strings until Calls() has filled them, so Calls() must stay
  // ahead of the chains.
  void Build() {
    Variables();
    Bindings();
    Nodes();
    Calls();
    g_.ExternalOutput("X001", kExternalOutput);  // offered to the host, raised by no chain
    Receivers();
    Compartment();
    ZoomAndMovie();
    Viewer();
    CheckAndEnding();
    Materials();
  }

 private:
  // A node or object end is written as label, dot, socket; a variable is its label alone.
  // L("V001", "N087.Bool") feeds a variable to an input, and L("N069.Target", "V001") names the
  // variable a node writes. The ends are plain text, so the compiler does not catch a misspelt
  // one.
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // from.Out -> to.In, for a straight run of steps.
  void Run(std::initializer_list<std::string> steps) {
    // The pointer looks into the initializer list, whose elements live until the call returns.
    // Steps a, b, c make two links, a.Out to b.In and b.Out to c.In; a single step makes none. A
    // step that must wait for Finished, Correct or After Delay has to be linked with L() instead.
    const std::string* previous = nullptr;
    for (const std::string& step : steps) {
      if (previous != nullptr) L(*previous + ".Out", step + ".In");
      previous = &step;
    }
  }
  // The variables into a node's list socket, in order.
  void Targets(const std::string& node, std::initializer_list<std::string> from) {
    for (const std::string& source : from) L(source, node + ".Target");
  }

  void Variables() {
    // Labels count from 1 and the array from 0, so kFlags[0] is the exposed name of V001. The
    // order of kFlags must match kFirstFlag, kSecondFlag and kThirdFlag; with two entries swapped,
    // Flag() would answer for the other variable.
    for (int k = 0; k < kFlagCount; ++k) g_.Var(Label("V", k + 1), false).Expose(kFlags[k]);
    for (const char* internal : {kViewerRaised, kViewerOn, kModelSolved, kModelSolvedRead})
      g_.Var(internal, false);
    for (const char* dropped : kDropped) g_.Var(dropped, std::string());
    g_.Var(kCommandText, std::string());
    g_.Var(kFirstItemName, std::string(kFirstItem));
    g_.Var(kThirdItemName, std::string(kThirdItem));
    g_.Var(kFinaleEventName, std::string(kFinaleEvent));
  }

  void Bindings() {
    g_.BindShared(kCommandSource, engine::kScriptMasterObject).Events<DebugCommandEventNode>();
    // Rows count from 1, so kBindings[0] is not read and row 12 becomes O012. The switch, the
    // calls and the chains use the same numbers as literals: a row inserted in the table moves the
    // later objects to new labels, and those numbers must move with them.
    for (int row = 1; row <= kBindingCount; ++row) {
      // The list is bound in the middle of the loop to take its place in the hook-up order. Were
      // the constant outside 1 to kBindingCount, the list would not be bound at all, and
      // kWakeModel and kModelOff would lose those targets.
      if (row == kPartsLookedUpBefore) {
        g_.BindList(kModelPartsList,
                    std::vector<std::string>(std::begin(kModelParts), std::end(kModelParts)))
            .Kind("PuzzleItem");
      }
      auto binding = g_.Bind(O(row), kBindings[row].object);
      // The component type decides which event sockets an object offers, so it must agree with the
      // socket names in the chains. Rows 2, 6, 7 and 8 are the drop receivers, for instance, from
      // which Receivers() links Valid Item Dropped. Rows in the default branch raise no event here
      // and serve as targets, faces, cutscenes or the objects of calls.
      switch (row) {
        case 1:
        case 3:
          binding.Events<PuzzleItemSolvedEvent>();
          break;
        case 2:
        case 6:
        case 7:
        case 8:
          binding.Events<InventoryDroppedOnReceiverEvent>();
          break;
        case 4:
          binding.Events<PuzzleItemButton>();
          break;
        case 5:
          binding.Events<FaceZoomView>();
          break;
        case 9:
          binding.Events<AnatomicalModelPiece>();
          break;
        case 10:
        case 12:
          binding.Events<InventoryItemPickup>();
          break;
        case 11:
          binding.Events<FullScreenMoviePlayer>();
          break;
        default:
          break;
      }
      if (kBindings[row].kind != nullptr) binding.Kind(kBindings[row].kind);
    }
  }

  // A negative speed runs the same clip the other way: kPlayOpen and kPlayOpenBack share
  // kCompartmentOpenClip at 1 and -1, and the viewer goes down at -1.5. The two players with block
  // false, kPlayViewerDown and kPlayMechanismThirdBack, leave input free while they run.
  void Anim(const char* n, const char* clip, float speed = 1.0f, bool block = true) {
    g_.Node<PlaySavedAnimationNode>(n)
        .Set("Animation", clip)
        .Set("Speed Factor", speed)
        .Set("Wrap Mode", 0)
        .Set("Stop Other Animation", true)
        .Set("Block Input While Playing", block)
        .Set("Should Save", true);
  }
  void Checkpoint(const char* n, const char* name) {
    g_.Node<SaveProgressAndCheckpointNode>(n).Set("Checkpoint Name", name);
  }
  // The wake nodes pass 2 and the off nodes 0; the objects that take the state are linked later
  // with Targets().
  void State(const char* n, int state) { g_.Node<SetPuzzleStateNode>(n).Set("State", state); }
  // Input is blocked during the wait, so the player does not act in the gap between two steps of a
  // chain.
  void Delay(const char* n, float seconds) {
    g_.Node<WaitNode>(n)
        .Set("Duration", seconds)
        .Set("Single Frame", false)
        .Set("Block Input", true);
  }
  // A hint is aimed in one of two ways. Without a target name, its objects come from a Target link
  // in a chain; with one, the node names a scene and an object there and needs no link.
  // kHintHouseViewer and kHintCompass are of the second sort, the first in the default scene, the
  // other in kFinaleHintScene.
  void Hint(const char* n, bool available, const char* target = nullptr,
            const char* scene = kCuriosityHintScene) {
    auto node =
        g_.Node<SetHintAvailableNode>(n).Set("Available", available).Set("Reset Hint Timer", true);
    if (target != nullptr) {
      node.Set("Cross Scene: Scene Name", scene)
          .Set("Cross Scene: Target Name", VariantList{target});
    }
  }
  // The four camera moves differ in speed alone: 0.1 for the slow one to the detail, 0.5 for the
  // key and the viewer, 1.0 for the compartment.
  void Focus(const char* n, float speed) {
    g_.Node<FocusOnFaceNode>(n)
        .Set("Speed Factor", speed)
        .Set("Calculate cam radius", false)
        .Set("Block Physical Input", true)
        .Set("Play zoom audio", false);
  }

  // The order of these statements matters where the frame advances or polls nodes in turn, so a
  // new player or delay needs a deliberate place, not just one beside a related node. Targets,
  // faces and cutscenes are left open here and linked by the chains.
  void Nodes() {
    Anim(kPlayMechanismFirst, kMechanismFirstClip);
    Anim(kPlayButton, kButtonClip);
    Anim(kPlayButtonBack, kButtonClip, -1.0f);
    Anim(kPlayViewerUp, kViewerClip);
    Anim(kPlayViewerDown, kViewerClip, -1.5f, false);
    // The effect has one nested graph for its start and another for its end: ZoomAndMovie() links
    // the begin input of this one and the end input of the second. Both are members of the graph,
    // so they outlive the builder.
    g_.Nest(kFirstZoomEffect, g_.first_zoom_);
    Anim(kPlayMechanismThirdBack, kMechanismThirdClip, -1.0f, false);
    g_.Nest(kSecondZoomEffect, g_.second_zoom_);
    Anim(kPlayMechanismSecond, kMechanismSecondClip);
    Anim(kPlayDetail, kCompartmentDetailClip);
    Anim(kPlayThird, kCompartmentThirdClip);
    Anim(kPlayOpen, kCompartmentOpenClip);
    Anim(kPlayOpenBack, kCompartmentOpenClip, -1.0f);

    Checkpoint(kSaveFirstReceiver, kCheckpointFirstReceiver);
    Checkpoint(kSaveSecondReceiver, kCheckpointSecondReceiver);
    Checkpoint(kSaveFourthReceiver, kCheckpointFourthReceiver);
    Checkpoint(kSaveSecondPickup, kCheckpointSecondPickup);
    Checkpoint(kSaveThirdReceiver, kCheckpointThirdReceiver);
    Checkpoint(kSaveMovie, kCheckpointMovie);
    Checkpoint(kSaveFirstPickup, kCheckpointFirstPickup);
    Checkpoint(kSaveViewer, kCheckpointViewer);
    Checkpoint(kSaveModelRelease, kCheckpointModelRelease);
    Checkpoint(kSaveEnding, kCheckpointEnding);
    Checkpoint(kSaveFinale, kCheckpointFinale);

    State(kWakeThirdReceiver, 2);
    State(kFirstReceiverOff, 0);
    State(kSecondReceiverOff, 0);
    State(kWakeSecondPickup, 2);
    State(kThirdReceiverOff, 0);
    State(kWakeFirstPickup, 2);
    State(kWakeViewerScreen, 2);
    State(kWakeModel, 2);
    State(kModelOff, 0);
    State(kWakePiece, 2);

    Delay(kDelayEnding, 0.5f);
    Delay(kDelayCompartment, 0.8f);
    Delay(kDelayViewerRise, 0.5f);
    Delay(kDelayFirstMaterial, 0.5f);
    Delay(kDelaySecondMaterial, 0.5f);
    Delay(kDelayMechanismSecond, 0.3f);
    Delay(kDelayMechanismFirst, 0.3f);
    Delay(kDelayZoomEffect, 1.5f);
    Delay(kDelayDetailFocus, 1.0f);
    Delay(kDelayViewerFocus, 0.5f);

    Hint(kHintModel, true);
    Hint(kHintThirdReceiver, true);
    Hint(kHintZoomOn, true);
    Hint(kHintZoomOff, false);
    Hint(kHintFirstPickup, true);
    Hint(kHintHouseViewer, true, kHouseHintViewer);
    Hint(kHintViewerReleaseOff, false);
    Hint(kHintPieceOff, false);
    Hint(kHintCompass, true, kFinaleHintTarget, kFinaleHintScene);

    for (const char* n : {kUnlockDetailFace, kUnlockZoomFace, kUnlockModelFace, kUnlockEndingFaces,
                          kUnlockMaterialFaceFirst, kUnlockMaterialFaceSecond})
      g_.Node<UnlockFaceNode>(n);
    for (const char* n : {kLockOuterFace, kLockZoomFace, kLockViewerFaces, kLockModelFace,
                          kLockPieceFaceFirst, kLockPieceFaceSecond})
      g_.Node<LockFaceNode>(n);
    for (const char* n : {kCutsceneModelRelease, kCutsceneFirstMaterial, kCutsceneSecondMaterial,
                          kCutsceneEnding, kCutsceneZoom})
      g_.Node<TriggerCutsceneNode>(n);
    for (const char* n :
         {kSetFirstFlag, kSetSecondFlag, kSetThirdFlag, kSetViewerRaised, kSetViewerOn})
      g_.Node<engine::SetBoolNode>(n);
    for (int k = 0; k < 4; ++k) {
      auto place = g_.Node<PlaceInventoryItemNode>(kPlace[k])
                       .Set("RemoveFromInventory", true)
                       .Set("CorrectState", std::string());
      // This is how each place node learns its item: N074 and N076 get CorrectObject by link from
      // V013 and V014, N075 has it fixed here, and N077 is given the dropped name itself, so
      // whatever was dropped matches.
      if (k == 1) place.Set("CorrectObject", kSecondItem);
    }
    for (const char* n : {kShowSwaps, kShowThirdReceiver, kHideSwaps, kShowFirstPickup})
      g_.Node<ToggleVisibilityNode>(n);
    Focus(kFocusKeyFace, 0.5f);
    Focus(kFocusDetailFace, 0.1f);
    Focus(kFocusCompartmentFace, 1.0f);
    Focus(kFocusViewerFace, 0.5f);
    for (const char* n : {kCheckModel, kCheckFirstFlag, kCheckSecondFlag})
      g_.Node<engine::CompareBoolNode>(n);
    Condition(kBlackboardFirstSet, kBlackboardFirst);
    Condition(kBlackboardSecondSet, kBlackboardSecond);
    g_.Node<SetHintSetNode>(kHintSetFirst).Set("Set", 1).Set("Reset Hint Timer", true);
    g_.Node<SetHintSetNode>(kHintSetSecond).Set("Set", 2).Set("Reset Hint Timer", true);
    // B is the fixed side of the comparison; A is linked from V012, which the command source fills
    // with the button's name.
    g_.Node<engine::CompareStringNode>(kCompareCommand).Set("B", kShortcutCommand);
    g_.Node<SendCrossSceneEventNode>(kSendFinale);
    g_.Node<LogicalAndNode>(kViewerReady);
    // These set the same conditions as N089 and N090 but need nodes of their own, because their
    // run goes on to kDelayEnding while the shortcut's goes straight to hiding the HUD. Shared
    // nodes would have both followers on one Out.
    Condition(kBlackboardFirstCheck, kBlackboardFirst);
    Condition(kBlackboardSecondCheck, kBlackboardSecond);
  }
  // One of the two conditions the piece's restore reads, set true.
  void Condition(const char* node, const char* variable) {
    g_.Node<SetBlackboardBoolNode>(node)
        .Set("Object Name Reference", kBlackboardObject)
        .Set("Variable Name", variable)
        .Set("Value", true);
  }

  // The reflected calls: a missing component skips the call and its chain goes on.
  std::string Hud(int row, bool visible) {
    // The counter is raised before use, so the first call is M001 and the order of statements in
    // Calls() fixes the labels. The caller must keep the returned label, as nothing else here
    // records it.
    std::string m = Label("M", ++methods_);
    // SetHudVisible is called on the class, so the controller passed in goes unused. The bound
    // object still needs a CindralController: without one the call is skipped and the HUD stays as
    // it was.
    g_.Method<CindralController>(m, O(row), [](CindralController&, const SocketValues& s) {
        CindralController::SetHudVisible(s.Bool(0));
      }).Set("Visible", visible);
    return m;
  }
  std::string CancelTouches(int row) {
    std::string m = Label("M", ++methods_);
    g_.Method<TouchInterface>(m, O(row), [](TouchInterface& touches, const SocketValues&) {
      touches.CancelAllTouches();
    });
    return m;
  }

  // Twelve single calls take M001 to M012 and the six touch cancels M013 to M018. Each label is
  // stored in a member because the chains that link it are built later.
  void Calls() {
    hide_for_zoom_ = Hud(51, false);
    play_movie_ = Label("M", ++methods_);
    // The arguments are read by position: Text(0), Bool(1) and Int(2) are the sockets in the order
    // of the Set calls below, so name, cancel flag and scaling must stay in that order.
    g_.Method<FullScreenMoviePlayer>(play_movie_, O(92),
                                     [](FullScreenMoviePlayer& player, const SocketValues& s) {
                                       player.PlayMovie(s.Text(0), s.Bool(1), s.Int(2));
                                     })
        .Set("Movie Name", kMovie)
        .Set("Cancel On Input", false)
        .Set("Scaling", kMovieScaling);
    show_after_movie_ = Hud(52, true);
    viewer_on_ = Label("M", ++methods_);
    // On and off are two nodes with a constant argument, both acting on O014, so a chain chooses
    // the power state by the node it enters.
    g_.Method<RenderTextureCapture>(
          viewer_on_, O(14),
          [](RenderTextureCapture& viewer, const SocketValues& s) { viewer.SetPowered(s.Bool(0)); })
        .Set("On", true);
    viewer_off_ = Label("M", ++methods_);
    g_.Method<RenderTextureCapture>(
          viewer_off_, O(14),
          [](RenderTextureCapture& viewer, const SocketValues& s) { viewer.SetPowered(s.Bool(0)); })
        .Set("On", false);
    viewer_solved_ = Label("M", ++methods_);
    g_.Method<RenderTextureCapture>(
        viewer_solved_, O(14),
        [](RenderTextureCapture& viewer, const SocketValues&) { viewer.SetSolved(); });
    solve_fourth_ = Label("M", ++methods_);
    // This acts on row 85, while the drop events of the same receiver come from row 8. If the
    // component is absent, the chain still goes on to the hint and the save.
    g_.Method<PuzzleItemReceiveInventory>(
        solve_fourth_, O(85),
        [](PuzzleItemReceiveInventory& receiver, const SocketValues&) { receiver.SolveOnDrop(); });
    read_model_ = Label("M", ++methods_);
    // This lambda returns a value, which the links in CheckAndEnding() pick up from the Result
    // socket; the other calls return nothing and are linked by Out.
    g_.Method<PuzzleItem>(read_model_, O(20),
                          [](PuzzleItem& model, const SocketValues&) { return model.IsSolved(); });
    hide_for_ending_ = Hud(53, false);
    show_after_ending_ = Hud(54, true);
    activate_piece_ = Label("M", ++methods_);
    g_.Method<AnatomicalModelPiece>(
        activate_piece_, O(89),
        [](AnatomicalModelPiece& piece, const SocketValues&) { piece.Activate(); });
    start_tuning_ = Label("M", ++methods_);
    // The same call on the same object as activate_piece_, under a second label. From here the run
    // goes to N096, from the other node to N089; with a single node both would hang on one Out,
    // and the check and the shortcut would each start the other's chain.
    g_.Method<AnatomicalModelPiece>(
        start_tuning_, O(89),
        [](AnatomicalModelPiece& piece, const SocketValues&) { piece.Activate(); });
    // Six nodes for three rows, 48 to 50: each material has its own set because the last cancel
    // leads to that material's delay. cancel_[1][2] acts on O050 and goes on to
    // kDelaySecondMaterial.
    for (int material = 0; material < 2; ++material)
      for (int control = 0; control < 3; ++control)
        cancel_[material][control] = CancelTouches(48 + control);
  }

  // --- The chains.

  void Receivers() {
    // Every drop event copies the dropped item's name first.
    const int receivers[4] = {2, 6, 7, 8};
    for (int k = 0; k < 4; ++k) {
      // The valid, invalid and inactive names go to the same variable, so V008 holds the last name
      // dropped on the first receiver whatever the outcome. Only Valid Item Dropped goes on to the
      // place node.
      for (const char* argument : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
        L(O(receivers[k]) + "." + argument, kDropped[k]);
      L(O(receivers[k]) + ".Valid Item Dropped", std::string(kPlace[k]) + ".In");
      L(kDropped[k], std::string(kPlace[k]) + ".Object");
    }

    // R1: the jaw placed; the mechanism's first clip wakes the third receiver, then the first
    // goes off and the stage is saved.
    L(kFirstItemName, std::string(kPlace[0]) + ".CorrectObject");
    L(O(15), std::string(kPlace[0]) + ".ObjectToMakeVisible");
    // Correct is the one output linked from the place node, so a valid drop that does not match
    // ends there, without a clip, a state change or a save from this chain.
    L(std::string(kPlace[0]) + ".Correct", std::string(kDelayMechanismFirst) + ".In");
    L(std::string(kDelayMechanismFirst) + ".After Delay", std::string(kPlayMechanismFirst) + ".In");
    Targets(kPlayMechanismFirst, {O(16)});
    // Finished holds the next stage back until the clip has ended; after that the steps follow by
    // Out. The save stands last so that it comes after both receivers have changed state.
    L(std::string(kPlayMechanismFirst) + ".Finished", std::string(kWakeThirdReceiver) + ".In");
    Targets(kWakeThirdReceiver, {O(80)});
    Run({kWakeThirdReceiver, kFirstReceiverOff, kSaveFirstReceiver});
    Targets(kFirstReceiverOff, {O(76)});

    // R2: the heart placed; the receiver goes off, the compartment opens after 0.8 s, the camera
    // goes to the key, which wakes.
    L(O(78), std::string(kPlace[1]) + ".ObjectToMakeVisible");
    L(std::string(kPlace[1]) + ".Correct", std::string(kSecondReceiverOff) + ".In");
    Targets(kSecondReceiverOff, {O(79)});
    // This receiver goes off at once, before the delay, the clip and the camera move, while the
    // first stays on until its clip has ended. The save waits until the second pickup is awake, so
    // it does not fall between the two changes.
    Run({kSecondReceiverOff, kDelayCompartment});
    L(std::string(kDelayCompartment) + ".After Delay", std::string(kPlayOpen) + ".In");
    Targets(kPlayOpen, {O(67)});
    L(std::string(kPlayOpen) + ".Finished", std::string(kFocusKeyFace) + ".In");
    L(O(72), std::string(kFocusKeyFace) + ".Face");
    L(std::string(kFocusKeyFace) + ".Finished", std::string(kWakeSecondPickup) + ".In");
    Targets(kWakeSecondPickup, {O(93)});
    Run({kWakeSecondPickup, kSaveSecondReceiver});

    // R4: any item the receiver takes; the receiver solves itself and the model's hint comes.
    L(kDropped[3], std::string(kPlace[3]) + ".CorrectObject");
    L(O(38), std::string(kPlace[3]) + ".ObjectToMakeVisible");
    L(std::string(kPlace[3]) + ".Correct", solve_fourth_ + ".In");
    Run({solve_fourth_, kHintModel, kSaveFourthReceiver});
    Targets(kHintModel, {O(21)});
  }

  void Compartment() {
    // P2: the key's message closed; the compartment closes while the camera waits 1 s, then the
    // slow focus on its detail and the detail clip; the third flag, the swap objects, the third
    // receiver's hint and the save.
    L(O(12) + ".On Message Dimissed", std::string(kLockOuterFace) + ".In");
    Targets(kLockOuterFace, {O(71)});
    // The clip is left by Out, so the 1 s counts from its start. A longer clip would still be
    // running when the camera sets off.
    Run({kLockOuterFace, kUnlockDetailFace, kPlayOpenBack, kDelayDetailFocus});
    Targets(kUnlockDetailFace, {O(69)});
    Targets(kPlayOpenBack, {O(68)});
    L(std::string(kDelayDetailFocus) + ".After Delay", std::string(kFocusDetailFace) + ".In");
    L(O(70), std::string(kFocusDetailFace) + ".Face");
    L(O(42), std::string(kFocusDetailFace) + ".Transition Transform");
    L(std::string(kFocusDetailFace) + ".Finished", std::string(kPlayDetail) + ".In");
    Targets(kPlayDetail, {O(65)});
    // The flag and visibility nodes are entered by Set True, Turn On or Turn Off, which Run()
    // cannot reach because it links to In. Hence the single L() calls around them.
    L(std::string(kPlayDetail) + ".Finished", std::string(kSetThirdFlag) + ".Set True");
    L(std::string(kSetThirdFlag) + ".Target", kThirdFlag);
    L(std::string(kSetThirdFlag) + ".Out", std::string(kShowSwaps) + ".Turn On");
    Targets(kShowSwaps, {O(62), O(73)});
    Run({kShowSwaps, kHintThirdReceiver, kSaveSecondPickup});
    Targets(kHintThirdReceiver, {O(84)});
  }

  void ZoomAndMovie() {
    // R3: the eye placed and shown; after 0.3 s the mechanism's second clip and the zoom
    // cutscene start, and the zoom effect begins 1.5 s later whether or not the cutscene has
    // ended. The cutscene's end unlocks the zoom face and saves.
    L(kThirdItemName, std::string(kPlace[2]) + ".CorrectObject");
    L(O(81), std::string(kPlace[2]) + ".ObjectToMakeVisible");
    L(std::string(kPlace[2]) + ".Correct", std::string(kShowThirdReceiver) + ".Turn On");
    Targets(kShowThirdReceiver, {O(82)});
    Run({kShowThirdReceiver, kDelayMechanismSecond});
    L(std::string(kDelayMechanismSecond) + ".After Delay",
      std::string(kPlayMechanismSecond) + ".In");
    Targets(kPlayMechanismSecond, {O(17)});
    // Counted from the correct drop, the clip and the cutscene start at 0.3 s and the effect at
    // 0.3 + 1.5 = 1.8 s. Both nodes are left by Out, so their lengths do not shift the effect.
    Run({kPlayMechanismSecond, kCutsceneZoom, kDelayZoomEffect});
    L(O(61), std::string(kCutsceneZoom) + ".Cutscene");
    L(O(57), std::string(kCutsceneZoom) + ".EndFace");
    // An input of a nested graph is addressed as graph and input, and an argument of that input
    // one level deeper, as graph, input and parameter.
    const std::string begin =
        std::string(kFirstZoomEffect) + "." + ShowSuperZoomEffect::kBeginInput;
    L(std::string(kDelayZoomEffect) + ".After Delay", begin);
    L(O(55), begin + "." + ShowSuperZoomEffect::kEffectParam);
    // This is the cutscene's second way out, beside the effect's delay on Out. The third receiver
    // goes off on this branch, so it keeps its state until the cutscene has ended.
    L(std::string(kCutsceneZoom) + ".Finished", std::string(kUnlockZoomFace) + ".In");
    Targets(kUnlockZoomFace, {O(25)});
    Run({kUnlockZoomFace, kThirdReceiverOff, kHintZoomOn, kSaveThirdReceiver});
    Targets(kThirdReceiverOff, {O(83)});
    Targets(kHintZoomOn, {O(40)});

    // Z1, Z2: zooming in hides the HUD; zoomed in, the zoom's hint goes and the movie plays.
    L(O(5) + ".ZoomInStarted", hide_for_zoom_ + ".In");
    L(O(5) + ".ZoomedIn", std::string(kHintZoomOff) + ".In");
    Targets(kHintZoomOff, {O(41)});
    Run({kHintZoomOff, play_movie_});

    // M: after the movie the HUD is back, the swap objects give way to the lens and what it
    // reveals, the compartment plays its third clip, the lens wakes and the camera comes back.
    L(O(11) + ".MovieFinished", show_after_movie_ + ".In");
    L(show_after_movie_ + ".Out", std::string(kHideSwaps) + ".Turn Off");
    Targets(kHideSwaps, {O(63), O(74)});
    L(std::string(kHideSwaps) + ".Out", std::string(kShowFirstPickup) + ".Turn On");
    Targets(kShowFirstPickup, {O(90), O(64)});
    // The third clip is left by Out: the pickup wakes and the camera sets off while it runs. The
    // save waits for the camera's Finished, not for the clip's.
    Run({kShowFirstPickup, kPlayThird, kWakeFirstPickup, kFocusCompartmentFace});
    Targets(kPlayThird, {O(66)});
    Targets(kWakeFirstPickup, {O(91)});
    L(O(58), std::string(kFocusCompartmentFace) + ".Face");
    L(std::string(kFocusCompartmentFace) + ".Finished", std::string(kSaveMovie) + ".In");

    // P1: the lens's message closed; its hint, the mechanism back (not blocking), and the end of
    // the effect by the second zoom-effect graph, whose end locks the zoom face.
    L(O(10) + ".On Message Dimissed", std::string(kHintFirstPickup) + ".In");
    Targets(kHintFirstPickup, {O(43)});
    Run({kHintFirstPickup, kPlayMechanismThirdBack});
    Targets(kPlayMechanismThirdBack, {O(18)});
    // The end takes its own object variable, O056, where the start took O055. The lock hangs on
    // the end-finished output, so the zoom face is not locked while the effect is still fading.
    const std::string end = std::string(kSecondZoomEffect) + "." + ShowSuperZoomEffect::kEndInput;
    L(std::string(kPlayMechanismThirdBack) + ".Out", end);
    L(O(56), end + "." + ShowSuperZoomEffect::kEffectParam);
    L(std::string(kSecondZoomEffect) + "." + ShowSuperZoomEffect::kEndFinished,
      std::string(kLockZoomFace) + ".In");
    Targets(kLockZoomFace, {O(26)});
    Run({kLockZoomFace, kSaveFirstPickup});
  }

  void Viewer() {
    // V1: after 0.5 s the camera goes to the viewer; beside the move, after another 0.5 s, the
    // viewer rises. The focus ended switches it on and wakes its screen. Whichever of the two
    // ends last saves.
    L(O(1) + ".On Solved", std::string(kDelayViewerFocus) + ".In");
    L(std::string(kDelayViewerFocus) + ".After Delay", std::string(kFocusViewerFace) + ".In");
    L(O(27), std::string(kFocusViewerFace) + ".Face");
    // The focus is left by Out, so the viewer starts to rise 0.5 + 0.5 = 1.0 s after the solve,
    // whether or not the camera has arrived.
    Run({kFocusViewerFace, kDelayViewerRise});
    L(std::string(kDelayViewerRise) + ".After Delay", std::string(kPlayViewerUp) + ".In");
    Targets(kPlayViewerUp, {O(13)});
    L(std::string(kPlayViewerUp) + ".Finished", std::string(kSetViewerRaised) + ".Set True");
    L(std::string(kSetViewerRaised) + ".Target", kViewerRaised);
    L(std::string(kSetViewerRaised) + ".Out", std::string(kViewerReady) + ".In");
    L(std::string(kFocusViewerFace) + ".Finished", viewer_on_ + ".In");
    Run({viewer_on_, kWakeViewerScreen});
    Targets(kWakeViewerScreen, {O(29)});
    L(std::string(kWakeViewerScreen) + ".Out", std::string(kSetViewerOn) + ".Set True");
    L(std::string(kSetViewerOn) + ".Target", kViewerOn);
    L(std::string(kSetViewerOn) + ".Out", std::string(kViewerReady) + ".In");
    // Both branches enter N095, which looks at both flags. If the clip ends first, V004 is true
    // but V005 still false and nothing is saved; the camera's branch then sets V005 and enters
    // again, and Result leads to the save. Each flag must therefore be written before its branch
    // enters the node.
    L(kViewerRaised, std::string(kViewerReady) + ".Bools");
    L(kViewerOn, std::string(kViewerReady) + ".Bools");
    L(std::string(kViewerReady) + ".Result", std::string(kSaveViewer) + ".In");

    // V2: the release cutscene, then the model wakes with its button and parts, the faces
    // change, the viewer goes off, solved, and down (not blocking), and the hints move on.
    L(O(3) + ".On Solved", std::string(kCutsceneModelRelease) + ".In");
    L(O(34), std::string(kCutsceneModelRelease) + ".Cutscene");
    L(O(30), std::string(kCutsceneModelRelease) + ".EndFace");
    L(std::string(kCutsceneModelRelease) + ".Finished", std::string(kWakeModel) + ".In");
    Targets(kWakeModel, {O(19), O(77), kModelPartsList});
    // Both calls on the viewer come before its clip, so it is switched off before it starts down.
    // kHintHouseViewer has no Targets line below because Nodes() gives it its target by name.
    Run({kWakeModel, kUnlockModelFace, kLockViewerFaces, viewer_off_, viewer_solved_,
         kPlayViewerDown, kHintHouseViewer, kHintViewerReleaseOff, kSaveModelRelease});
    Targets(kUnlockModelFace, {O(31)});
    Targets(kLockViewerFaces, {O(33), O(28), O(39)});
    Targets(kPlayViewerDown, {O(13)});
    Targets(kHintViewerReleaseOff, {O(75)});
  }

  void CheckAndEnding() {
    // B: the model read, the button pressed; unsolved it comes back, solved the model is put
    // away, the piece's tuning started with the two conditions its restore reads (else nothing
    // in play ever starts it), and the ending follows after 0.5 s.
    L(O(4) + ".Button pressed", read_model_ + ".In");
    // The value read (kept when the model has no puzzle item), and the copy the check reads.
    L(read_model_ + ".Result", kModelSolvedRead);
    L(read_model_ + ".Result", kModelSolved);
    L(read_model_ + ".Out", std::string(kPlayButton) + ".In");
    Targets(kPlayButton, {O(23)});
    // The check runs after the clip but reads V006, which was written at the press. It therefore
    // judges the model as it was when the button went down, not when the clip ended.
    L(std::string(kPlayButton) + ".Finished", std::string(kCheckModel) + ".In");
    L(kModelSolved, std::string(kCheckModel) + ".Bool");
    // An unsolved model leads to the reversed button clip and nothing more: no save, and no state
    // change on the model.
    L(std::string(kCheckModel) + ".False", std::string(kPlayButtonBack) + ".In");
    Targets(kPlayButtonBack, {O(24)});
    L(std::string(kCheckModel) + ".True", std::string(kModelOff) + ".In");
    Targets(kModelOff, {kModelPartsList, O(94)});
    // The tuning and its conditions come before the delay, so they are in place before the ending
    // cutscene starts and well before kSaveEnding.
    Run({kModelOff, start_tuning_, kBlackboardFirstCheck, kBlackboardSecondCheck, kDelayEnding});
    // Both ways to the ending meet at this HUD call. The check arrives after its 0.5 s delay; the
    // shortcut arrives directly, without that delay and without having put the model away.
    L(std::string(kDelayEnding) + ".After Delay", hide_for_ending_ + ".In");

    // The ending: HUD away for the ending cutscene, then the faces, the piece woken, the save.
    Run({hide_for_ending_, kCutsceneEnding});
    L(O(60), std::string(kCutsceneEnding) + ".Cutscene");
    L(O(59), std::string(kCutsceneEnding) + ".EndFace");
    L(std::string(kCutsceneEnding) + ".Finished", show_after_ending_ + ".In");
    Run({show_after_ending_, kUnlockEndingFaces, kLockModelFace, kWakePiece, kSaveEnding});
    Targets(kUnlockEndingFaces, {O(22), O(35)});
    Targets(kLockModelFace, {O(32)});
    Targets(kWakePiece, {O(86)});

    // D: the developer shortcut to the ending.
    L(std::string(kCommandSource) + ".Button Name", kCommandText);
    L(std::string(kCommandSource) + ".On Button Pressed", std::string(kCompareCommand) + ".In");
    L(kCommandText, std::string(kCompareCommand) + ".A");
    // Same is the one output linked, so any other button name ends at the comparison.
    L(std::string(kCompareCommand) + ".Same", activate_piece_ + ".In");
    Run({activate_piece_, kBlackboardFirstSet, kBlackboardSecondSet, hide_for_ending_});
  }

  void Materials() {
    // M1, M2: the piece's controls let go, a cutscene to the material face after 0.5 s, the
    // faces, the piece's hint set and the flag, then the finale check.
    struct Material {
      // The event is a socket of O009, the int fields are rows of the binding table, and the other
      // texts are labels of nodes or, for flag, of a variable.
      const char* event;
      const char* delay;
      const char* cutscene;
      int cutscene_row;
      // Used twice: the face the cutscene ends on is also the one unlocked after it, O044 for the
      // first material and O045 for the second.
      int face_row;
      const char* unlock;
      const char* lock;
      int piece_face_row;
      const char* hint_set;
      const char* set_flag;
      const char* flag;
    };
    const Material materials[2] = {
        {"FirstMaterialApplied", kDelayFirstMaterial, kCutsceneFirstMaterial, 46, 44,
         kUnlockMaterialFaceFirst, kLockPieceFaceFirst, 36, kHintSetFirst, kSetFirstFlag,
         kFirstFlag},
        {"SecondMaterialApplied", kDelaySecondMaterial, kCutsceneSecondMaterial, 47, 45,
         kUnlockMaterialFaceSecond, kLockPieceFaceSecond, 37, kHintSetSecond, kSetSecondFlag,
         kSecondFlag},
    };
    for (int k = 0; k < 2; ++k) {
      const Material& m = materials[k];
      // For k = 0, FirstMaterialApplied runs M013 to M015, waits 0.5 s, plays the cutscene of O046
      // to face O044, unlocks that face, locks O036, chooses hint set 1 and sets V001. The touches
      // go first so that no control is still held when the cutscene takes over.
      L(O(9) + "." + m.event, cancel_[k][0] + ".In");
      Run({cancel_[k][0], cancel_[k][1], cancel_[k][2], m.delay});
      L(std::string(m.delay) + ".After Delay", std::string(m.cutscene) + ".In");
      L(O(m.cutscene_row), std::string(m.cutscene) + ".Cutscene");
      L(O(m.face_row), std::string(m.cutscene) + ".EndFace");
      L(std::string(m.cutscene) + ".Finished", std::string(m.unlock) + ".In");
      Targets(m.unlock, {O(m.face_row)});
      Run({m.unlock, m.lock, m.hint_set});
      Targets(m.lock, {O(m.piece_face_row)});
      Targets(m.hint_set, {O(88)});
      L(std::string(m.hint_set) + ".Out", std::string(m.set_flag) + ".Set True");
      L(std::string(m.set_flag) + ".Target", m.flag);
      // Both materials enter at the first flag's check. With the second alone, V002 is true but
      // V001 false, and the run stops at N087, whose False is not linked. When the first follows,
      // both checks pass and the finale runs. Setting the flag before this link matters: otherwise
      // the later material would not find its own flag.
      L(std::string(m.set_flag) + ".Out", std::string(kCheckFirstFlag) + ".In");
    }

    // The finale, once both flags are set: the piece's hint goes, the house's comes, the event
    // is sent and the game saves.
    L(kFirstFlag, std::string(kCheckFirstFlag) + ".Bool");
    L(std::string(kCheckFirstFlag) + ".True", std::string(kCheckSecondFlag) + ".In");
    L(kSecondFlag, std::string(kCheckSecondFlag) + ".Bool");
    L(std::string(kCheckSecondFlag) + ".True", std::string(kHintPieceOff) + ".In");
    Targets(kHintPieceOff, {O(87)});
    // The save closes the run, after the hints have changed and the event has been sent.
    Run({kHintPieceOff, kHintCompass, kSendFinale, kSaveFinale});
    L(kFinaleEventName, std::string(kSendFinale) + ".Event Name");
  }

  // Held by reference, so the builder must not outlive the graph; as a temporary in the
  // constructor it does not.
  CUR_AnatomicalModel& g_;
  int methods_ = 0;
  // Labels of the single calls, empty until Calls() has run.
  std::string hide_for_zoom_, play_movie_, show_after_movie_, viewer_on_, viewer_off_,
      viewer_solved_, solve_fourth_, read_model_, hide_for_ending_, show_after_ending_,
      activate_piece_, start_tuning_;
  // Indexed by material, then by control, where controls 0 to 2 stand for rows 48 to 50.
  std::string cancel_[2][3];
};

// The builder lives for this one statement and its call labels go with it; the declarations stay
// in the graph. The flags therefore exist, set to false, as soon as the object does.
CUR_AnatomicalModel::CUR_AnatomicalModel() { Builder(*this).Build(); }

CUR_AnatomicalModel::~CUR_AnatomicalModel() = default;

// Answers for the names in kFlags alone. Another name gives false without a log entry, the same
// answer as for a flag that is not set, so a caller cannot tell a misspelt name from an unset
// flag. A listed name whose variable cannot be found also gives false.
bool CUR_AnatomicalModel::Flag(const std::string& name) const {
  for (const char* flag : kFlags) {
    if (name != flag) continue;
    const engine::Variant* value = VariableValue(name);
    return value != nullptr && value->AsBool();
  }
  return false;
}

void CUR_AnatomicalModel::SetFlag(const std::string& name, bool value) {
  bool known = false;
  for (const char* flag : kFlags) known = known || name == flag;
  // The order of the test matters: a name outside kFlags is stopped before SetVariableValue(), so
  // internal variables cannot be written this way. A listed name whose write fails is logged with
  // the same text.
  if (!known || !SetVariableValue(name, value))
    engine::Log::Error(engine::Str("CUR_AnatomicalModel: there is no flag '", name, "'"));
}

}  // namespace cindral::levels
