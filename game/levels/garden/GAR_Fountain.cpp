/*
 * Builds the fountain's graph out of labelled parts: a table of scene objects becomes variables
 * (O), nodes (N) and method calls (M, P) are declared with their settings, and links between named
 * sockets join them. Building runs once, in the constructor, and plays nothing itself. Later a
 * scene event enters at an O variable and control passes from node to node along the links, while
 * object links tell the nodes what to act on. The stages share one variable, the dropped item's
 * name; otherwise they affect one another through the scene objects they activate, retire, lock or
 * show.
 */
#include "game/levels/garden/GAR_Fountain.h"

#include <initializer_list>
#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/Variant.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/LogNode.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/levels/garden/GardenData.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/LockFaceNode.h"
#include "game/nodes/SaveProgressAndCheckpointNode.h"
#include "game/nodes/SaveProgressNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/UnlockFaceNode.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemRotateSegmentsWithLimits.h"
#include "game/puzzles/framework/PuzzleItemSolvedEvent.h"
#include "game/puzzles/machines/PuzzleItemFollowPath.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/SetHintAvailableNode.h"
#include "game/scenefx/nodes/SetPathSliderPointUseableNode.h"
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

namespace cindral::levels {
namespace {

using engine::SocketValues;

struct SceneObject {
  const char* name;
  // How many variables bind this one name. An object with several is labelled O001_1, O001_2 and
  // so on, so changing a count from or to 1 also changes the label of its first variable.
  int variables;
  // The six pieces, objects 30 to 35, are the exception: Bindings puts their kind on the second
  // variable.
  const char* kind;  // asked of a skeleton scene by the object's first variable
};

constexpr const char* kItem = "PuzzleItemButton";
constexpr const char* kFace = "Face";
constexpr const char* kShown = "VisibilityController";
constexpr const char* kAnimated = "Animation";

// In the order of first lookup. The path puzzle's eight variables: its events, a state target
// and the targets of the six path steps; the controller's four: the four HUD calls.
constexpr SceneObject kObjects[GAR_Fountain::kObjectCount + 1] = {
    {nullptr, 0, nullptr},
    {"GAR_FountainPath", 8, "PuzzleItemFollowPath"},                // 1
    {garden::kControllerObject, 4, nullptr},                        // 2
    {"GAR_FountainFace", 2, kFace},                                 // 3
    {"GAR_FountainJugPlaced", 1, kShown},                           // 4
    {garden::kFountainReceiver, 2, "PuzzleItemReceiveInventory"},  // 5
    {"GAR_FountainSpout", 1, kAnimated},                            // 6
    {"GAR_FountainFaceHigh", 1, kFace},                             // 7
    {"GAR_FountainFaceBasin", 1, kFace},                            // 8
    {"GAR_FountainWater09", 2, kShown},                             // 9
    {"GAR_FountainWater10", 2, kShown},                             // 10
    {"GAR_FountainWater11", 2, kShown},                             // 11
    {"GAR_FountainStone12", 1, kShown},                             // 12
    {"GAR_FountainStone13", 1, kShown},                             // 13
    {"GAR_FountainStone14", 1, kShown},                             // 14
    {"GAR_FountainBasinLid", 1, kItem},                             // 15
    {"GAR_FountainFacePath", 1, kFace},                             // 16
    {"GAR_FountainSecondItem", 2, kItem},                           // 17
    {"GAR_FountainPoint18", 1, "PathSliderPoint"},                  // 18
    {"GAR_FountainPoint19", 1, "PathSliderPoint"},                  // 19
    {"GAR_FountainPoint20", 1, "PathSliderPoint"},                  // 20
    {"GAR_FountainPoint21", 1, "PathSliderPoint"},                  // 21
    {"GAR_FountainPathHandle", 1, kItem},                           // 22
    {"GAR_FountainBowl", 1, kAnimated},                             // 23
    {"GAR_FountainDialA", 1, "PuzzleItemRotateSegmentsWithLimits"}, // 24
    {"GAR_FountainDialB", 1, "PuzzleItemRotateSegmentsWithLimits"}, // 25
    {"GAR_FountainFaceDials", 1, kFace},                            // 26
    {"GAR_FountainFaceBottom", 2, kFace},                           // 27
    {"GAR_FountainPickup", 2, "InventoryItemPickup"},               // 28
    {garden::kColumnsFirstItem, 1, "HintLink"},                     // 29
    {"GAR_FountainPiece30", 2, "PathFollower"},                     // 30
    {"GAR_FountainPiece31", 2, "PathFollower"},                     // 31
    {"GAR_FountainPiece32", 2, "PathFollower"},                     // 32
    {"GAR_FountainPiece33", 2, "PathFollower"},                     // 33
    {"GAR_FountainPiece34", 2, "PathFollower"},                     // 34
    {"GAR_FountainPiece35", 2, "PathFollower"},                     // 35
    {"GAR_FountainGate36", 1, kItem},                               // 36
    {"GAR_FountainGate37", 1, kItem},                               // 37
    {"GAR_FountainGate38", 1, kItem},                               // 38
    {"GAR_FountainRim", 1, kAnimated},                              // 39
};

// Path step p answers the tap on this piece and moves its follower.
constexpr int kStepPiece[7] = {0, 30, 31, 33, 32, 34, 35};

}  // namespace

// Entry 0 of the table is a filler, so an object's number is its index. Numbers outside 1 to 39,
// such as 0 or 40, give an empty name instead of reading past the table.
const char* GAR_Fountain::ObjectName(int o) {
  return o >= 1 && o <= kObjectCount ? kObjects[o].name : "";
}

int GAR_Fountain::VariableCount(int o) {
  return o >= 1 && o <= kObjectCount ? kObjects[o].variables : 0;
}

// With one variable the label has no suffix: object 4 gives "O004", while object 30 with k = 2
// gives "O030_2". An object or k out of range gives an empty string, as VariableCount is 0 for an
// unknown object.
std::string GAR_Fountain::VariableLabel(int o, int k) {
  if (k < 1 || k > VariableCount(o)) return std::string();
  const std::string label = engine::NumberedLabel("O", o);
  return VariableCount(o) == 1 ? label : label + "_" + std::to_string(k);
}

// Steps 3 and 4 are crossed: step 3 answers piece 33 and step 4 piece 32. A step outside 1 to 6
// gives 0, which is no object.
int GAR_Fountain::PieceOfStep(int p) { return p >= 1 && p <= 6 ? kStepPiece[p] : 0; }

// Lives only while the constructor runs. Callbacks handed to the graph outlast it, so they must
// not capture the builder or its locals by reference; the setup lambdas in Nodes may, as they run
// at once.
class GAR_Fountain::Builder {
 public:
  explicit Builder(GAR_Fountain& graph) : g_(graph) {}

  // Declares the variables, nodes and calls first, then wires the stages that refer to them by
  // label. A label misspelt in a link is a plain string and passes the compiler.
  void Build() {
    Bindings();
    Nodes();
    Calls();
    Placement();
    PathSolved();
    SecondItem();
    Pickup();
    PathSteps();
  }

 private:
  static std::string N(int n) {
    return engine::NumberedLabel("N", n);
  }
  static std::string O(int o, int k = 1) { return VariableLabel(o, k); }
  static std::string In(int n) { return N(n) + ".In"; }
  void L(const std::string& from, const std::string& to) { g_.Link(from, to); }
  // Links several objects into one Target socket. Each pair is an object number and which of its
  // variables to use, so {10, 2} means O010_2.
  void Targets(int n, std::initializer_list<std::pair<int, int>> objects) {
    for (const auto& [o, k] : objects) L(O(o, k), N(n) + ".Target");
  }
  // A run from an event or output: each later step goes on from the "Out" of the one before.
  void Run(std::initializer_list<std::string> steps) {
    // The first step is an output and is used as written; the rest are inputs.
    // Run({"N003.Finished", "N015.In", "N017.In"}) links N003.Finished to N015.In, then N015.Out
    // to N017.In. A node that should go on from another output, such as "After Delay" or
    // "Finished", must therefore end its run, and a new run or link starts from that output.
    std::string previous;
    for (const std::string& step : steps) {
      if (!previous.empty()) {
        L(previous, step);
        // Cuts at the first dot, so "N010.Turn On" also continues from "N010.Out".
        previous = step.substr(0, step.find('.')) + ".Out";
      } else {
        previous = step;
      }
    }
  }

  void Bindings() {
    for (int o = 1; o <= kObjectCount; ++o) {
      for (int k = 1; k <= kObjects[o].variables; ++k) {
        auto binding = g_.Bind(O(o, k), kObjects[o].name);
        // A piece has two jobs: its first variable hears the touches, its second is the object
        // passed to the path step, so the PathFollower kind belongs on the second.
        const bool piece = o >= 30 && o <= 35;
        if (k == 1 && kObjects[o].kind != nullptr && !piece) binding.Kind(kObjects[o].kind);
        if (piece && k == 2) binding.Kind(kObjects[o].kind);
        // Events are attached to the first variable alone. Otherwise the path puzzle, bound eight
        // times, would be subscribed to eight times for the same solve.
        if (k != 1) continue;
        if (o == 1 || o == 17) binding.Events<PuzzleItemSolvedEvent>();
        if (o == 5) binding.Events<InventoryDroppedOnReceiverEvent>();
        if (o == 28) binding.Events<InventoryItemPickup>();
        if (piece) binding.Events<TouchInterface>();
      }
    }
    g_.Var(kDroppedItem, std::string());
  }

  void Nodes() {
    // Each pause blocks input, so the player cannot act between the steps of a stage.
    auto wait = [&](int n, float seconds) {
      g_.Node<WaitNode>(N(n))
          .Set("Duration", seconds)
          .Set("Single Frame", false)
          .Set("Block Input", true);
    };
    // The first clip blocks input and leaves other animations running; the second and third stop
    // others and leave input free.
    auto clip = [&](int n, const char* name, bool stop_other, bool block) {
      g_.Node<PlaySavedAnimationNode>(N(n))
          .Set("Animation", std::string(name))
          .Set("Speed Factor", 1.0f)
          .Set("Wrap Mode", 0)
          .Set("Stop Other Animation", stop_other)
          .Set("Block Input While Playing", block)
          .Set("Should Save", true);
    };
    // The speeds differ widely: 0.01 and 0.005 make the two slow moves after the path is solved,
    // against 0.3 and 1.0 for the moves in the other stages.
    auto focus = [&](int n, float speed) {
      g_.Node<FocusOnFaceNode>(N(n))
          .Set("Speed Factor", speed)
          .Set("Calculate cam radius", false)
          .Set("Block Physical Input", true)
          .Set("Play zoom audio", false);
    };
    // The stages pass 2 for the items they make active, and 0 for the receiver and the three
    // gates.
    auto state = [&](int n, int value) {
      g_.Node<SetPuzzleStateNode>(N(n))
          .Set("State", value)
          .Set("Cross Scene: Scene Name", std::string())
          .Set("Cross Scene: Target Name", engine::VariantList{});
    };
    // k must be 1 to 3: entry 0 of kCheckpoints is null, and a std::string cannot be built from a
    // null pointer.
    auto checkpoint = [&](int n, int k, bool dev) {
      g_.Node<SaveProgressAndCheckpointNode>(N(n))
          .Set("With Checkpoint", std::string(kCheckpoints[k]))
          .Set("Plus Dev Save", dev);
    };
    // Nothing leads here; its output would raise the external output.
    g_.Node<engine::LogNode>(N(1))
        .Set("Prefix", std::string())
        .Set("Target", engine::VariantList{std::string(kLogText)})
        .Set("Postfix", std::string());
    // Checks the dropped name against the accepted item. Of its results only "Correct" is linked,
    // so any other outcome ends the stage here.
    g_.Node<PlaceInventoryItemNode>(N(2))
        .Set("CorrectObject", std::string(kAcceptedItem))
        .Set("RemoveFromInventory", true)
        .Set("CorrectState", std::string());
    focus(3, 0.3f);
    wait(4, 1.0f);
    clip(5, kFirstClip, false, true);
    wait(6, 2.0f);
    focus(7, 0.01f);
    wait(8, 1.3f);
    focus(9, 0.005f);
    g_.Node<ToggleVisibilityNode>(N(10));
    g_.Node<ToggleVisibilityNode>(N(11));
    state(12, 2);
    g_.Node<LockFaceNode>(N(13));
    g_.Node<UnlockFaceNode>(N(14));
    state(15, 0);
    g_.Node<SetPathSliderPointUseableNode>(N(16)).Set("Enable", true);
    state(17, 2);
    clip(18, kSecondClip, true, false);
    wait(19, 0.5f);
    g_.Node<LockFaceNode>(N(20));
    g_.Node<UnlockFaceNode>(N(21));
    focus(22, 1.0f);
    state(23, 2);
    checkpoint(24, 1, false);
    checkpoint(25, 2, true);
    g_.Node<SaveProgressNode>(N(26));
    checkpoint(27, 3, true);
    g_.Node<SetHintAvailableNode>(N(28))
        .Set("Available", true)
        .Set("Cross Scene: Scene Name", std::string())
        .Set("Cross Scene: Target Name", engine::VariantList{})
        .Set("Reset Hint Timer", true);
    state(29, 0);
    wait(30, 0.5f);
    // Pickup links this node's "Out", not its "Finished", to the last checkpoint, so that save
    // does not hang on the clip's end as the first one does.
    clip(31, kThirdClip, true, false);
    g_.Node<LockFaceNode>(N(32));
    g_.ExternalOutput("X001", kExternalOutput);
    L(N(1) + ".Out", "X001");

    // A data link: the node reads the name that the receiver's drop events store in V001.
    L(kDroppedItem, N(2) + ".Object");
    L(O(4), N(2) + ".ObjectToMakeVisible");
    L(O(3, 1), N(3) + ".Face");
    L(O(7), N(7) + ".Face");
    L(O(8), N(9) + ".Face");
    L(O(27, 1), N(22) + ".Face");
    Targets(5, {{6, 1}});
    Targets(10, {{10, 1}, {11, 1}, {9, 1}});
    // The three water objects are also N010's targets. N010 turns them on when the path is solved,
    // and this later toggle flips them off again, while the three stones are flipped once.
    Targets(11, {{10, 2}, {11, 2}, {9, 2}, {13, 1}, {12, 1}, {14, 1}});
    Targets(12, {{15, 1}, {17, 2}});
    Targets(13, {{16, 1}, {3, 2}});
    Targets(14, {{8, 1}});
    Targets(15, {{5, 2}});
    Targets(16, {{18, 1}, {21, 1}, {19, 1}, {20, 1}});
    Targets(17, {{22, 1}, {1, 2}});
    Targets(18, {{23, 1}});
    Targets(20, {{26, 1}});
    // The same face is N022's camera target, so it is unlocked before the camera goes there. Its
    // second variable lets the last stage lock it again.
    Targets(21, {{27, 1}});
    Targets(23, {{28, 2}});
    Targets(28, {{29, 1}});
    Targets(29, {{36, 1}, {37, 1}, {38, 1}});
    Targets(31, {{39, 1}});
    Targets(32, {{27, 2}});
  }

  void Calls() {
    // Indexed by call number, with entry 0 unused. M001 hides the HUD and M002 brings it back
    // after the path; M004 hides it and M003 brings it back after the second item. Changing one
    // value of a pair would leave the HUD in the wrong state.
    const bool visible[5] = {false, false, true, true, false};
    for (int m = 1; m <= 4; ++m) {
      g_.Method<CindralController>(M(m), O(2, m), [](CindralController&, const SocketValues& s) {
          CindralController::SetHudVisible(s.Bool(0));
        }).Set("Visible", visible[m]);
    }
    for (int m = 5; m <= 6; ++m) {
      // The callback reads its inputs by position: 0 is "Enabled" and 1 is "Use Common Wiggle", in
      // the order they are set below.
      g_.Method<PuzzleItemRotateSegmentsWithLimits>(
            M(m), O(m == 5 ? 24 : 25),
            [](PuzzleItemRotateSegmentsWithLimits& dial, const SocketValues& s) {
              dial.SetLimitsEnabled(s.Bool(0), s.Bool(1));
            })
          .Set("Enabled", false)
          .Set("Use Common Wiggle", false);
    }
    // A path step hands the tapped piece's follower to the path puzzle; a piece without one is
    // skipped with a warning (the level gives every piece a follower).
    for (int p = 1; p <= 6; ++p) {
      const std::string label = engine::NumberedLabel("P", p);
      // Copied into the callback, which runs long after this loop has ended; the name is needed
      // for the warning.
      const std::string step = label;
      // The path puzzle's first two variables are its events and its state target, so step p takes
      // variable 2 + p: step 1 uses O001_3 and step 6 uses O001_8.
      g_.Method<PuzzleItemFollowPath>(
            step, O(1, 2 + p),
            [step](PuzzleItemFollowPath& path, const SocketValues& s) {
              engine::GameObject* piece = s.Object(0);
              // Covers both a missing piece and a piece without the component; either one leaves
              // the path puzzle untouched.
              PathFollower* follower =
                  piece != nullptr ? piece->GetComponent<PathFollower>() : nullptr;
              if (follower == nullptr) {
                engine::Log::Warning("Graph 'GAR_Fountain': step '" + step + "' finds no " +
                                     "PathFollower on '" +
                                     (piece != nullptr ? piece->Name() : std::string("(none)")) +
                                     "'; skipped");
                return;
              }
              path.RetreatFromGroupPoints(follower);
            })
          .Set("Follower", engine::Variant());
      // Fills the socket left empty above. The piece must be the one whose touch starts this step
      // in PathSteps; both look it up in kStepPiece, which keeps them in agreement.
      L(O(kStepPiece[p], 2), step + ".Follower");
    }
  }
  static std::string M(int m) {
    return engine::NumberedLabel("M", m);
  }

  // A: the right item on the receiver.
  void Placement() {
    // All three name arguments write to V001, so a refused drop replaces the stored name too, but
    // only a valid drop goes on to N002.
    for (const char* arg : {"Item Name", "Invalid Item Name", "Inactive Item Name"})
      L(O(5, 1) + "." + arg, kDroppedItem);
    L(O(5, 1) + ".Valid Item Dropped", In(2));
    L(N(2) + ".Correct", In(19));
    L(N(19) + ".After Delay", In(3));
    // Starts once the camera has arrived. The receiver is retired before the path puzzle and its
    // handle become active, and the checkpoint waits for the clip to finish.
    Run({N(3) + ".Finished", In(15), In(17), In(16), M(5) + ".In", M(6) + ".In", In(18)});
    L(N(18) + ".Finished", In(24));
  }

  // B: the path puzzle solved; two branches after the HUD goes.
  void PathSolved() {
    // The gates are set to 0 and the water turned on at once; the HUD goes after the 1 s pause of
    // N004.
    Run({O(1, 1) + ".On Solved", In(29), N(10) + ".Turn On", In(4)});
    Run({N(4) + ".After Delay", M(1) + ".In", In(6)});
    // The second branch from M001, beside N006. N006 waits 2 s, so the clip starts about 3 s after
    // the solve, while this branch moves the camera, waits 1.3 s and moves it again. The branches
    // do not join: nothing waits for the clip.
    L(M(1) + ".Out", In(7));
    L(N(6) + ".After Delay", In(5));
    L(N(7) + ".Finished", In(8));
    L(N(8) + ".After Delay", In(9));
    // Runs after the second slow move, with the camera on the basin face. That face is unlocked,
    // the two earlier ones are locked, and the lid and second item become active before the HUD
    // returns and the checkpoint is saved.
    Run({N(9) + ".Finished", In(14), In(13), In(12), N(11) + ".Toggle", M(2) + ".In", In(25)});
  }

  // C: the second item solved.
  void SecondItem() {
    L(O(17, 1) + ".On Solved", In(30));
    // The dials' face is locked and the bottom face opened before the camera moves to it; the
    // pickup becomes active only on arrival.
    Run({N(30) + ".After Delay", M(4) + ".In", In(20), In(21), In(22)});
    // This stage ends with a plain progress save, N026, which has no checkpoint name.
    Run({N(22) + ".Finished", In(23), M(3) + ".In", In(26)});
  }

  // D: the pickup's message dismissed.
  void Pickup() { Run({O(28, 1) + ".On Message Dimissed", In(28), In(32), In(31), In(27)}); }

  void PathSteps() {
    for (int p = 1; p <= 6; ++p) {
      const std::string label = engine::NumberedLabel("P", p);
      // The step answers the end of a touch, so pressing a piece does nothing until the touch is
      // over. Nothing is linked after the step.
      L(O(kStepPiece[p], 1) + ".Touch End", std::string(label) + ".In");
    }
  }

  GAR_Fountain& g_;
};

GAR_Fountain::GAR_Fountain() { Builder(*this).Build(); }

// The component is handed a new graph, separate from the one nested in the garden's area graph.
GAR_FountainComponent::GAR_FountainComponent()
    : engine::GraphComponent(std::make_unique<GAR_Fountain>()) {}

}  // namespace cindral::levels
