// The doll's house graph's method steps and its entry points: where each scene event, node
// event and delay end leads. The reactions beyond those first inputs are told with the threads
// they belong to.
#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Variant.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/SocketValues.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/dollshouse/DollsHouseBuilder.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseScene.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/playeraids/GogglesReactiveBase.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemWeatherVane.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {

using engine::SocketValues;
using engine::Variant;
using namespace dollshouse;

namespace {

// The post-effect features each of the four steps sets, in the stack's parameter order.
constexpr bool kFeatures[5][5] = {{},
                                  {true, true, true, true, false},
                                  {true, true, true, true, true},
                                  {false, true, true, true, true},
                                  {false, true, true, true, false}};

}  // namespace

// Every component operation the reactions call, with its constant parameters; each calls the
// component on its own variable's object.
void DollsHouse::Builder::Methods() {
  // The lambda reads its parameters by position while the Set calls name them: Int(0) is the first
  // one set below, here the constant 2. The steps further down work the same way, so adding or
  // moving a Set call means changing the indexes in its lambda too.
  g_.Method<MaterialTextureSwapper>("SetTextureSet01", "O001",
                                    [](MaterialTextureSwapper& swapper, const SocketValues& s) {
                                      swapper.SetTextureSet(s.Int(0));
                                    })
      .Set("Set", 2);
  // The HUD steps are named after their variables, O002-O013.
  for (int o = 2; o <= 13; ++o) {
    // One number names both the step and its variable: 2 gives SetHudVisible02 on O002. The
    // operation is called on the class, so the controller passed in goes unused. This In is the
    // set test, not the helper that appends ".In" to a node: steps 3, 5, 7, 8, 10 and 12 show the
    // HUD, while 2, 4, 6, 9, 11 and 13 hide it.
    g_.Method<CindralController>(StepLabel("SetHudVisible", o), Label("O", o),
                                 [](CindralController&, const SocketValues& s) {
                                   CindralController::SetHudVisible(s.Bool(0));
                                 })
        .Set("Visible", In(o, {3, 5, 7, 8, 10, 12}));
  }
  // The step number is the area number, so links elsewhere can pick an area by label: the solved
  // event of #62 enters LockSubLevel07, animation 17 enters LockSubLevel03 and delay 22 enters
  // LockSubLevel01. Renumbering the areas would redirect those links without a compile error.
  for (int area = 1; area <= kAreaCount; ++area) {
    const std::string step = StepLabel("LockSubLevel", area);
    g_.Method<CindralController>(
          step, BindingOf(step),
          [](CindralController& c, const SocketValues& s) { c.LockSubLevel(s.Text(0)); })
        .Set("Level Name", std::string(AreaName(area)));
  }
  // The one area the graph loads and enters itself.
  g_.Method<CindralController>(
        "LoadSubLevel01", BindingOf("LoadSubLevel01"),
        [](CindralController& c, const SocketValues& s) { c.LoadSubLevel(s.Text(0)); })
      .Set("Level Name", std::string(CompareStringB(12)));
  // The level name comes from the same table entry as in LoadSubLevel01 and as Compare String 12,
  // "Attic", so the load, the entry and the comparison agree on one name. The colour is opaque
  // black and the fade time 0.1. Delay 34 leads here.
  g_.Method<CindralController>("EnterSubLevel01", BindingOf("EnterSubLevel01"),
                               [](CindralController& c, const SocketValues& s) {
                                 c.EnterSubLevel(s.Text(0), s.At(1).Get<engine::Color>(),
                                                 s.Float(2));
                               })
      .Set("Level Name", std::string(CompareStringB(12)))
      .Set("Fade Colour", engine::Color(0, 0, 0, 1))
      .Set("Fade Time", 0.1f);
  // This step returns a value, as do IsSolved01, IsLocked01 and CutsceneRunning01 below; the other
  // lambdas here return nothing and are called for their effect.
  g_.Method<CindralController>(
      "IsInSubLevel01", BindingOf("IsInSubLevel01"),
      [](CindralController& c, const SocketValues&) { return c.IsInSubLevel(); });
  for (int k = 1; k <= 4; ++k) {
    const std::string step = StepLabel("SetFeatures", k);
    // The handle is kept so that the loop below can go on adding parameters to the same step.
    auto features = g_.Method<QMPostFXStack>(
        step, BindingOf(step), [](QMPostFXStack& stack, const SocketValues& s) {
          stack.SetFeatures(s.Bool(0), s.Bool(1), s.Bool(2), s.Bool(3), s.Bool(4));
        });
    const char* names[] = {"Bloom", "Saturation", "Vignetting", "Fisheye", "Chromatic Aberration"};
    // Three orders have to agree: the names, the columns of kFeatures and the positions the lambda
    // reads. Row 0 is a filler because steps count from 1. Step 1 turns on all but Chromatic
    // Aberration, step 2 turns on all five, step 3 all but Bloom, and step 4 leaves out both Bloom
    // and Chromatic Aberration.
    for (int f = 0; f < 5; ++f) features.Set(names[f], kFeatures[k][f]);
  }
  // The weather vane: four counted switches, then whether it is solved.
  for (int k = 1; k <= 4; ++k) {
    const std::string step = StepLabel("CountSwitch", k);
    // The four steps do the same thing, but each is entered from its own animation: NodeEntries
    // links the end of animation 13 to CountSwitch01, and so on up to animation 16 and
    // CountSwitch04.
    g_.Method<PuzzleItemWeatherVane>(
        step, BindingOf(step),
        [](PuzzleItemWeatherVane& vane, const SocketValues&) { vane.CountSwitch(); });
  }
  g_.Method<PuzzleItem>("IsSolved01", BindingOf("IsSolved01"),
                        [](PuzzleItem& item, const SocketValues&) { return item.IsSolved(); });
  for (int k = 1; k <= 4; ++k) {
    const std::string step = StepLabel("SetSegment", k);
    // Segment is declared with the constant 0, and this function links nothing to it.
    g_.Method<PuzzleItemRotateSegments>(
          step, BindingOf(step),
          [](PuzzleItemRotateSegments& ring, const SocketValues& s) { ring.SetSegment(s.Int(0)); })
        .Set("Segment", 0);
  }
  g_.Method<ObjectGroupToggle>("SetActive01", BindingOf("SetActive01"),
                               [](ObjectGroupToggle& group, const SocketValues& s) {
                                 // With the constants below this calls SetActive(true, false). The
                                 // flash of lighting effect 2 is what enters the step, through
                                 // NodeEntries.
                                 group.SetActive(s.Bool(0), s.Bool(1));
                               })
      .Set("Active", true)
      .Set("Clear On Stop", false);
  // A face's parent becomes the face of the object fed in (none when it has none).
  for (int k = 1; k <= 4; ++k) {
    const std::string step = StepLabel("SetParentFace", k);
    g_.Method<Face>(step, BindingOf(step), [](Face& face, const SocketValues& s) {
        // The holder may be null, and the check keeps GetComponent from being called on it. The
        // empty Variant below declares the socket without naming an object.
        engine::GameObject* holder = s.Object(0);
        face.SetParentFace(holder != nullptr ? holder->GetComponent<Face>() : nullptr);
      }).Set("Parent Face", Variant());
  }
  g_.Method<Face>("IsLocked01", BindingOf("IsLocked01"),
                  [](Face& face, const SocketValues&) { return face.IsLocked(); });
  // The controller refuses a transition cutscene while another plays.
  g_.Method<CindralController>(
      "CutsceneRunning01", "O002",
      [](CindralController& c, const SocketValues&) { return c.RunningCutscene() != nullptr; });
  for (int k = 1; k <= 2; ++k) {
    // The two steps belong to different puzzles: SceneEntries enters the first when #10 is solved
    // and the second when #107 is solved.
    const std::string touches = StepLabel("CancelAllTouches", k);
    g_.Method<TouchInterface>(
        touches, BindingOf(touches),
        [](TouchInterface& touch, const SocketValues&) { touch.CancelAllTouches(); });
    const std::string listening = StepLabel("StopListening", k);
    g_.Method<GogglesReactiveBase>(
        listening, BindingOf(listening),
        [](GogglesReactiveBase& reactive, const SocketValues&) { reactive.StopListening(); });
  }
}

// Scene events, in hook-up order: what each keeps and the input its reaction begins at.
void DollsHouse::Builder::SceneEntries() {
  // Both counters advance once for a row of their kind, so the order of the rows in kHookUp
  // decides which variable and node a listener gets. Moving a cross-scene or ring row past another
  // of its kind gives both a different comparison or blackboard write.
  int cross_scene = 0, ring = 0;
  for (const HookUpRow& row : kHookUp) {
    const std::string o = Label("O", row.label);
    // Rows that hear nothing, and face rows, get no link here.
    switch (row.hears) {
      case Hears::kNothing:
      case Hears::kFace:
        break;
      case Hears::kDrops: {
        // Zero means not found, and it would produce the labels V015 and placement node 0, so a
        // row that hears drops must have its object in kPlacementReceivers. Receiver #4 is
        // placement 1: its item name goes to V016 and its drop enters PlaceInventoryItemNode 1.
        int placement = 0;
        for (int k = 1; k <= 14; ++k)
          if (kPlacementReceivers[k] == row.object) placement = k;
        const std::string dropped = Label("V", kDroppedItems + placement);
        const std::string node = N("PlaceInventoryItemNode", placement);
        // The receiver's three name outputs write one variable, so the node reads the dropped item
        // from the same place whatever the outcome. Of the drop events, Valid Item Dropped alone
        // is linked to start the node.
        for (const char* item : {".Item Name", ".Invalid Item Name", ".Inactive Item Name"})
          L(o + item, dropped);
        L(dropped, node + ".Object");
        L(o + ".Valid Item Dropped", In(node));
        break;
      }
      case Hears::kSolvedEvent: {
        std::string target;
        switch (row.object) {
          case 58:
            target = In(N("LockFaceNode", 4));
            break;
          case 10:
            target = In("CancelAllTouches01");
            break;
          case 107:
            target = In("CancelAllTouches02");
            break;
          case 62:
            target = In("LockSubLevel07");
            break;
          case 69:
            target = In(N("PlaySavedAnimationNode", 23));
            break;
          case 73:
            target = In(N("SetHintAvailableNode", 1));
            break;
          default:
            // The four switches #94-#97 map to delays 18-21. For #94 the path is delay 18 (0.5),
            // face move 11, animation 13 and then CountSwitch01. Another object number that hears
            // the solved event needs its own case above, or this formula would send it to an
            // unrelated delay.
            target = In(N("WaitNode", 18 + row.object - 94));
            break;  // #94-#97
        }
        L(o + ".On Solved", target);
        break;
      }
      case Hears::kFreeRotate:
        L(o + ".On Solved", In(N("SetPuzzleStateNode", 17)));
        L(o + ".On UnSolved", In(N("SetPuzzleStateNode", 18)));
        break;
      case Hears::kRingSolved:
        // Solving has two effects: hint row 4 makes the hint unavailable, and the blackboard flag
        // is read. Undoing the solution enters hint row 5, which makes the hint available again
        // without resetting its timer.
        L(o + ".On Solved", In(N("SetHintAvailableNode", 4)));
        L(o + ".On Solved", In(N("GetBoolFromBlackboardNode", 1)));
        L(o + ".On UnSolved", In(N("SetHintAvailableNode", 5)));
        break;
      case Hears::kPuzzleItem: {
        // The two kinds of row work in opposite directions. For #101, solving withdraws a hint
        // (row 6) and unsolving restores it (row 7). For the other, solving offers hint target 2
        // in area 6 (row 10) and unsolving withdraws it (row 12).
        const bool first = row.object == 101;
        L(o + ".On Solved", In(N("SetHintAvailableNode", first ? 6 : 10)));
        L(o + ".On UnSolved", In(N("SetHintAvailableNode", first ? 7 : 12)));
        break;
      }
      case Hears::kPickup:
        // The reaction waits for the pickup's message to be dismissed. #57 and #77 go on to an
        // animation; the remaining case saves checkpoint 26 straight away, so a new pickup row
        // needs its own branch here.
        L(o + ".On Message Dimissed",
          In(row.object == 57   ? N("PlaySavedAnimationNode", 4)
             : row.object == 77 ? N("PlaySavedAnimationNode", 12)
                                : N("SaveProgressAndCheckpointNode", 26)));
        break;
      case Hears::kSegmentChange: {
        // The counter is raised before use, so the first ring, #92, gets V072 and blackboard node
        // 1, and the fifth, #113, gets V076 and node 5. The variable carries the new segment from
        // the event to the node that writes it.
        const std::string segment = Label("V", kRingSegments + ++ring);
        const std::string node = N("SetBlackboardIntNode", ring);
        L(o + ".New Segment", segment);
        L(segment, node + ".Value");
        L(o + ".On Segment Change", In(node));
        break;
      }
      case Hears::kFadeSource:
        L(o + ".Fired", In(N("CompareBoolNode", 4)));
        break;
      case Hears::kGameStarted:
        L(o + ".Game Started", In(N("CompareBoolNode", 1)));
        break;
      case Hears::kSubLevelUnloaded:
        // The name is stored and nothing is started from this event here.
        L(o + ".Unloaded Level Name", kUnloadedArea);
        break;
      case Hears::kCutsceneFinished:
        L(o + ".Cutscene Name", kFinishedCutscene);
        L(kFinishedCutscene, N("CompareStringNode", 25) + ".A");
        L(o + ".Cutscene Finished", In(N("CompareStringNode", 25)));
        break;
      case Hears::kGameLoaded:
        L(o + ".Dev Save loaded", In("IsInSubLevel01"));
        break;
      case Hears::kCrossScene: {
        // Nine listeners on one component, each with its own name and comparison.
        const std::string name = Label("V", kCrossSceneNames + ++cross_scene);
        // Listeners 1 and 2 use the dedicated check nodes; 3 to 9 use Compare String 18 to 24. The
        // third gets V032 and Compare String 18, the ninth V038 and Compare String 24. A tenth
        // would run into V039, the first developer command's text, and Compare String 25, which
        // tests finished cutscenes.
        const std::string node = cross_scene <= 2 ? N("CheckIncomingEventNode", cross_scene)
                                                  : N("CompareStringNode", 15 + cross_scene);
        L(o + ".Event Name", name);
        L(name, node + (cross_scene <= 2 ? ".Incoming Event Name" : ".A"));
        L(o + ".Event Received", In(node));
        break;
      }
      case Hears::kCustomEvent:
        L(o + ".Event Name", kCustomEventName);
        L(kCustomEventName, N("CompareStringNode", 17) + ".A");
        L(o + ".On Custom Event", In(N("CompareStringNode", 17)));
        break;
    }
  }
}

// The shared holders: the area-complete screen's eight comparisons in order, and the ten
// developer commands, each with its own text and comparison.
void DollsHouse::Builder::SharedEntries() {
  for (int area = 1; area <= kAreaCount; ++area)
    L("H001.Area Complete Closed", In(N("CompareStringNode", area)));
  // Compare String numbers by command position; the order is not ascending, so it can't be
  // computed. The first command uses H002, V039 and Compare String 10, the tenth H011, V048 and
  // Compare String 28. The list has to stay in step with the order of the holders.
  const int kCommands[] = {10, 9, 11, 13, 14, 15, 16, 26, 27, 28};
  for (int k = 0; k < 10; ++k) {
    const std::string holder = Label("H", k + 2);
    const std::string text = Label("V", kCommandTexts + k + 1);
    const std::string node = N("CompareStringNode", kCommands[k]);
    L(holder + ".Button Name", text);
    L(text, node + ".A");
    L(holder + ".On Button Pressed", In(node));
  }
}

// Node events that lead somewhere, by class and event, in node order.
void DollsHouse::Builder::NodeEntries() {
  const auto on = [this](const char* node_class, int k, const char* event,
                         std::initializer_list<std::string> targets) {
    // Links are made from label strings, so a misspelled event or input name is not caught by the
    // compiler. Targets are linked in the order listed.
    for (const std::string& target : targets) L(N(node_class, k) + "." + event, target);
  };
  const char* kPlace = "PlaceInventoryItemNode";
  const char* kState = "SetPuzzleStateNode";
  for (auto [k, state] :
       {std::pair{1, 6}, {2, 8}, {3, 22}, {4, 9}, {5, 4}, {7, 23}, {8, 25}, {9, 30}, {10, 13}})
    on(kPlace, k, "Correct", {In(N(kState, state))});
  // This placement enters by Turn On, because the visibility node has separate inputs for what it
  // should do; effect 3 below uses Toggle instead.
  on(kPlace, 6, "Correct", {N("ToggleVisibilityNode", 2) + ".Turn On"});
  on(kPlace, 12, "Correct", {In(N("WaitNode", 22))});
  on(kPlace, 13, "Correct", {In(N("WaitNode", 30)), In(N("GetGameObjectByNameNode", 1))});
  on(kPlace, 14, "Correct",
     {In(N(kState, 28)), In(N("GetIntFromBlackboardNode", 1)), In(N("GetIntFromBlackboardNode", 2)),
      In(N("GetIntFromBlackboardNode", 3)), In(N("GetIntFromBlackboardNode", 4))});
  // Placement 13 is one of the two that ask for a state of their item. The right item in the wrong
  // state ends in message 3 rather than in the Correct links above.
  on(kPlace, 13, "IncorrectState", {In(N("ShowMessageNode", 3))});

  const char* kMove = "FocusOnFaceNode";
  const char* kPlay = "PlaySavedAnimationNode";
  const char* kSave = "SaveProgressAndCheckpointNode";
  on(kMove, 1, "Finished", {In(N("UnlockFaceNode", 4))});
  on(kMove, 2, "Finished", {In(N(kState, 1))});
  on(kMove, 3, "Finished", {In(N(kSave, 1))});
  // Two branches start together: animation 1, which leads to animation 2 and a sound, and delay 3,
  // which starts cutscene 1 after 3.5 whether or not the animations have ended.
  on(kMove, 4, "Finished", {In(N(kPlay, 1)), In(N("WaitNode", 3))});
  on(kMove, 5, "Finished", {N("ToggleVisibilityNode", 1) + ".Turn On"});
  on(kMove, 6, "Finished", {In(N("ShowMessageNode", 1))});
  on(kMove, 7, "Finished", {In(N("UnlockFaceNode", 12))});
  on(kMove, 8, "Finished", {In(N(kSave, 16))});
  on(kMove, 10, "Finished", {In(N(kSave, 30))});
  on(kMove, 11, "Finished", {In(N(kPlay, 13))});
  on(kMove, 12, "Finished", {In(N(kPlay, 14))});
  on(kMove, 20, "Finished", {In(N(kPlay, 5))});

  on(kPlay, 1, "Finished", {In(N(kPlay, 2)), In(N("PlayAudioEventSourceNode", 2))});
  on(kPlay, 3, "Finished", {In(N(kState, 2))});
  on(kPlay, 4, "Finished", {In(N("UnlockFaceNode", 13))});
  on(kPlay, 5, "Finished", {In(N(kState, 3))});
  on(kPlay, 9, "Finished", {In(N("AreMetalEnhancementsEnabled", 1))});
  // Animations 10 and 19 play the same clip but lead to different places: 10 goes on to delay 13
  // (2.5) and then cutscene 4, while 19 goes on to animation 20. Links therefore go by node
  // number, not by clip.
  on(kPlay, 10, "Finished", {In(N("WaitNode", 13))});
  on(kPlay, 11, "Finished", {In(N(kState, 12))});
  on(kPlay, 12, "Finished", {In(N("SetHintAvailableNode", 2))});
  for (int k = 13; k <= 16; ++k) on(kPlay, k, "Finished", {In(StepLabel("CountSwitch", k - 12))});
  on(kPlay, 17, "Finished", {In("LockSubLevel03")});
  on(kPlay, 19, "Finished", {In(N(kPlay, 20))});

  // The nested tutorial's two outputs: its finale shown, its area entered.
  L(std::string(kTutorialLabel) + ".ExternalOutput", N("SetBoolNode", 16) + ".Set True");
  L(std::string(kTutorialLabel) + ".ExternalOutput2", N("SetBoolNode", 1) + ".Set True");

  const char* kCutscene = "TriggerCutsceneNode";
  // Cutscene 10 has no entry. Delay 37 starts it together with delay 36, so what follows is timed
  // by that delay's 4.35 instead of by the cutscene's Finished event.
  const std::pair<int, std::string> kCutsceneEnds[] = {
      {1, In(N("UnlockFaceNode", 9))},
      {2, In("SetHudVisible03")},
      {3, In(N(kSave, 8))},
      {4, In(N("UnlockFaceNode", 11))},
      {5, In(N(kState, 15))},
      {6, In(N("LockFaceNode", 12))},
      {7, In("SetHudVisible05")},
      {8, In(N("WaitNode", 34))},
      {9, In(N("UnlockFaceNode", 17))},
      {11, In("SetHudVisible08")},
      {12, In(N("UnlockFaceNode", 10))},
      {13, In("SetHudVisible07")},
      {14, In("SetHudVisible10")},
      {15, In(N("UnlockFaceNode", 6))},
      // An area's cutscene marks itself played before its effects and checkpoint.
      {16, N("SetBoolNode", 10) + ".Set True"},
      {17, N("SetBoolNode", 9) + ".Set True"},
      {18, N("SetBoolNode", 11) + ".Set True"},
      {19, N("SetBoolNode", 12) + ".Set True"},
      {20, N("SetBoolNode", 13) + ".Set True"},
      {21, N("SetBoolNode", 14) + ".Set True"},
      {22, N("SetBoolNode", 15) + ".Set True"},
  };
  for (const auto& [k, target] : kCutsceneEnds) on(kCutscene, k, "Finished", {target});

  const char* kFade = "FadeNode";
  on(kFade, 1, "FadeOutFinished", {In(N("FocusOnFaceInstantNode", 4))});
  on(kFade, 4, "FadeOutFinished", {In(N("FocusOnFaceInstantNode", 5))});
  // Fade 6 goes out with a time of 0 and hands over to fade 5, which comes back in over 1.0: an
  // instant cut to the fade colour, then a slow return.
  on(kFade, 6, "FadeOutFinished", {N(kFade, 5) + ".FadeIn"});
  // The goggles are toggled once the white fade has fully gone out, so the change itself happens
  // behind it.
  on(kFade, 9, "FadeOutFinished", {In(N("ToggleGogglesNode", 1))});
  on(kFade, 2, "FadeInFinished", {In(N(kPlay, 15))});
  on(kFade, 3, "FadeInFinished", {In(N(kPlay, 16))});
  on("ShowMessageNode", 2, "On Dismissed", {In(N(kSave, 28))});
  on("FireLightingBlowoutEffect", 2, "OnFlash", {In("SetActive01")});
  on("FireLightingBlowoutEffect", 3, "OnFlash", {N("ToggleVisibilityNode", 21) + ".Toggle"});
}

// Where each of the 46 delays goes on when its time has run out.
void DollsHouse::Builder::DelayEnds() {
  const char* kMove = "FocusOnFaceNode";
  const char* kSend = "SendCrossSceneEventNode";
  const char* kCutscene = "TriggerCutsceneNode";
  // Indexed by delay number, with an empty entry at 0. The entries are whole input labels, since
  // some nodes are entered by Turn On or FadeOut rather than In. Delays 39-45 share one step,
  // which asks whether a cutscene is running.
  const std::string kEnds[47] = {
      "",
      In(N(kMove, 1)),                            // 1
      In(N("LockFaceNode", 17)),                  // 2
      In(N(kCutscene, 1)),                        // 3
      N("ToggleVisibilityNode", 3) + ".Turn On",  // 4
      In(N(kMove, 3)),                            // 5
      In(N(kMove, 6)),                            // 6
      In(N(kSend, 4)),                            // 7
      In(N(kSend, 2)),                            // 8
      In(N(kSend, 5)),                            // 9
      In("SetHudVisible13"),                      // 10
      In("SetHudVisible06"),                      // 11
      In("SetHudVisible09"),                      // 12
      In(N(kCutscene, 4)),                        // 13
      In(N(kMove, 7)),                            // 14
      In(N(kMove, 9)),                            // 15
      In("SetHudVisible11"),                      // 16
      In(N("UnlockFaceNode", 19)),                // 17
      In(N(kMove, 11)),                           // 18
      In(N(kMove, 12)),                           // 19
      N("FadeNode", 1) + ".FadeOut",              // 20
      N("FadeNode", 4) + ".FadeOut",              // 21
      In("LockSubLevel01"),                       // 22
      In(N(kMove, 13)),                           // 23
      In(N("SetPuzzleStateNode", 19)),            // 24
      In(N(kMove, 14)),                           // 25
      In(N(kMove, 15)),                           // 26
      In(N(kMove, 16)),                           // 27
      In(N(kMove, 17)),                           // 28
      In(N(kMove, 18)),                           // 29
      In("SetHudVisible04"),                      // 30, then the eyepiece test
      In(N(kSend, 10)),                           // 31
      In(N(kSend, 11)),                           // 32
      In(N("SendCustomEventNode", 1)),            // 33
      In("EnterSubLevel01"),                      // 34
      In(N(kSend, 12)),                           // 35
      In(N("AreMetalEnhancementsEnabled", 2)),    // 36
      In(N(kCutscene, 10)),                       // 37, then delay 36
      In(N("ShowMessageNode", 2)),                // 38
      In("CutsceneRunning01"),                    // 39, then its area's cutscene
      In("CutsceneRunning01"),                    // 40
      In("CutsceneRunning01"),                    // 41
      In("CutsceneRunning01"),                    // 42
      In("CutsceneRunning01"),                    // 43
      In("CutsceneRunning01"),                    // 44
      In("CutsceneRunning01"),                    // 45
      In(N("LockFaceNode", 20)),                  // 46
  };
  for (int k = 1; k <= 46; ++k) {
    const std::string delay = N("WaitNode", k) + ".After Delay";
    L(delay, kEnds[k]);
    // The table holds one target per delay, so the second targets of delays 30 and 37 are added
    // here, after the first has been linked. Delay 30 hides the HUD and then compares the goggles'
    // state.
    if (k == 30) L(delay, In(N("CompareGogglesStateNode", 1)));
    if (k == 37) L(delay, In(N("WaitNode", 36)));
  }
}

}  // namespace cindral::levels
