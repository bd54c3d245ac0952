// The desk graph's declaration against its level design: the 269 nodes by class and label
// with the three nested graphs, the 332 object variables over 139 names in hook-up order, the
// 42 listeners and their 126 handlers, the shared sources, the variables, the properties and
// the per-frame order.
#include "game/levels/study/STU_Desk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/vscript/GraphTable.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/study/STU_DeskData.h"

namespace cindral::levels {
namespace {

// Compares the desk graph's declaration with figures and tables written out by hand, by taking
// apart the text the fixture dumps from the resolved graph. Most tests ask for a section or a line
// of that dump, cut it at fixed markers such as the first space, a quote or " events ", and
// compare the pieces as exact text. The constants and the flags are read from the graph itself
// instead, through its table and its flag calls. A change in the dump's wording or order therefore
// breaks these tests as surely as a change in the graph.
class DeskStructureTest : public testing::GraphStructureTest<STU_Desk, RegisterStudyTypes> {
 protected:
  // Keeps the lines in the dump's own order, which the hook-up and listener tests rely on.
  std::vector<std::string> Section(const std::string& head) const {
    return structure_.Section(head);
  }
  // Finds a line by how it starts and returns it whole, so expected texts repeat the heading they
  // searched for.
  std::string Line(const std::string& starts) const { return structure_.Line(starts); }
  // Puts a space before every label, the first included, to match the text that follows the colon
  // in a node line: Labels({88, 90}) gives " N088 N090".
  static std::string Labels(std::initializer_list<int> nodes) {
    std::string out;
    for (int n : nodes) out += " " + STU_Desk::NodeLabel(n);
    return out;
  }
  // The object variable lines by label.
  std::map<std::string, std::string> Bindings() const {
    // Keyed by the text before the first space, so "V02 <written by relays>" is found under V02.
    // Sorting by label loses the hook-up order; tests of order read the section directly.
    std::map<std::string, std::string> out;
    for (const std::string& line : Section("bindings")) out[line.substr(0, line.find(' '))] = line;
    return out;
  }
};

TEST_F(DeskStructureTest, TheNodesHaveTheirClassesAndLabels) {
  // The label lists are compared as text, so the numbers must stand in the order the dump prints
  // them, which is ascending within a class.
  const std::map<std::string, std::string> expected = {
      {"SetPuzzleStateNode",
       Labels({3,   5,   9,   10,  22,  23,  24,  28,  51,  56,  59,  61,  62,  69,  71,
               75,  76,  87,  93,  94,  98,  99,  109, 115, 133, 139, 148, 154, 158, 159,
               160, 174, 188, 195, 196, 197, 198, 200, 201, 212, 214, 216, 235, 239})},
      {"SaveProgressAndCheckpointNode",
       Labels({78,  79,  80,  81,  82,  83,  84,  85,  86,  128, 129, 130, 131,
               132, 136, 171, 172, 173, 176, 187, 189, 190, 250, 252, 263, 264})},
      {"SetHintAvailableNode", Labels({165, 166, 167, 168, 169, 170, 175, 177, 178, 184, 211, 213,
                                       215, 220, 228, 257, 258, 259, 260})},
      {"LockFaceNode",
       Labels({1, 16, 36, 38, 58, 63, 70, 73, 105, 117, 135, 147, 149, 150, 209, 261, 265, 266})},
      {"UnlockFaceNode",
       Labels({13, 27, 43, 46, 57, 60, 64, 74, 106, 113, 118, 134, 141, 146, 151, 183, 186, 262})},
      {"PlaySavedAnimationNode",
       Labels({6, 11, 17, 19, 20, 25, 26, 31, 35, 40, 49, 52, 53, 68, 95, 101, 145, 193})},
      {"SetBoolNode",
       Labels({2, 30, 37, 39, 107, 110, 111, 112, 124, 127, 240, 241, 242, 255, 268, 269})},
      {"CompareBoolNode",
       Labels({4, 8, 14, 15, 33, 34, 108, 122, 179, 202, 221, 234, 238, 243, 251, 267})},
      {"FocusOnFaceNode", Labels({7, 45, 47, 48, 67, 72, 96, 102, 104, 152, 180, 181, 194, 253})},
      {"WaitNode", Labels({32, 100, 116, 125, 137, 140, 142, 143, 182, 204, 226, 245, 254})},
      {"ToggleComponentNode",
       Labels({103, 163, 164, 205, 206, 207, 208, 229, 230, 233, 236, 237, 256})},
      {"ToggleVisibilityNode", Labels({18, 29, 65, 66, 144, 161, 162, 199, 232})},
      {"TriggerCutsceneNode", Labels({114, 153, 155, 157, 192, 203, 210})},
      {"PlaceInventoryItemNode", Labels({12, 41, 77, 97})},
      {"ShowTextNode", Labels({120, 121, 123, 126})},
      {"CompareGameObjectsNode", Labels({21, 42, 44, 54})},
      {"PlayAnimationNode", Labels({222, 223, 224, 225})},
      {"LogNode", Labels({55, 89, 91})},
      {"CompareIntNode", Labels({88, 90})},
      {"ToggleGogglesNode", Labels({156, 247})},
      {"CompareGogglesStateNode", Labels({191, 246})},
      {"FadeNode", Labels({244, 248})},
      {"ShowMessageNode", Labels({119})},
      {"SetHintSetNode", Labels({185})},
      {"SliderFindNewPathNode", Labels({92})},
      {"PlayAudioEventSourceNode", Labels({249})},
      {"SetFloatNode", Labels({138})},
      {"StopAnimationNode", Labels({227})},
      {"CompareStringNode", Labels({231})},
      {"InputEventsFilterNode", Labels({50})},
  };
  // Two views of the same lines: the map checks which class holds which labels, the set checks
  // that no label turns up twice.
  std::map<std::string, std::string> found;
  std::set<std::string> labels;
  for (const std::string& line : Section("nodes")) {
    // The class name ends at " x" and the labels begin after the first colon. The space after the
    // colon is kept, since Labels() writes one too.
    std::size_t x = line.find(" x");
    std::string name = line.substr(0, x);
    // The component calls carry M labels, not node numbers, and are left out before the labels are
    // gathered, so the total below counts numbered nodes alone.
    if (name == "MethodStepNode") continue;
    found[name] = line.substr(line.find(':') + 1);
    std::istringstream each(found[name]);
    // insert().second is false for a label already seen, which reports a node listed under two
    // classes or twice under one.
    for (std::string label; each >> label;) EXPECT_TRUE(labels.insert(label).second) << label;
  }
  EXPECT_EQ(found, expected) << dump_;
  // 266 plain nodes and the three nested graphs make up the 269 numbers.
  EXPECT_EQ(labels.size(), 266u);
  EXPECT_EQ(Section("nested"),
            (std::vector<std::string>{"N217 ShowSuperZoomEffect", "N218 ShowSuperZoomEffect",
                                      "N219 SuperZoomEffectTransition"}));
  // The nested graphs take their numbers from the same range, so none of the three may also appear
  // as a plain node.
  for (int n : {217, 218, 219}) EXPECT_EQ(labels.count(STU_Desk::NodeLabel(n)), 0u);
  EXPECT_EQ(Line("external output"), "external output X001 \"External_1\"");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 332 object variables over 139 names, 86 of them shared, but for the three hint variables that
// name the puzzle their hint leads to; the goggles and property owners first, then the shared
// pass, the hook-up's first visits with V7 among them, V2 and the rest.
TEST_F(DeskStructureTest, TheObjectVariablesShareTheirNamesAndFollowTheHookUpOrder) {
  // The map groups labels by the object name they are bound to, while the vector keeps all labels
  // in hook-up order, unnamed ones included.
  std::map<std::string, std::vector<std::string>> by_name;
  std::vector<std::string> order;
  for (const std::string& line : Section("bindings")) {
    std::string label = line.substr(0, line.find(' '));
    order.push_back(label);
    std::size_t open = line.find('"');
    // A line with no quoted name, such as V02's, counts in the order but joins no name group.
    if (open == std::string::npos) continue;
    by_name[line.substr(open + 1, line.find('"', open + 1) - open - 1)].push_back(label);
  }
  // Fatal on a mismatch, because the checks further down take the first 40 entries and the last
  // one. The sum is 337.
  ASSERT_EQ(order.size(), 332u + 2u + 3u) << dump_;  // the two written by relays, the sources
  // Each hint variable joins its puzzle's name: S207 the lens's receiver's, S260 the name S128 and
  // S261 share, S271 S167's, which had a name of its own.
  EXPECT_EQ(by_name.size(), 139u - 3u);
  int shared = 0;
  for (const auto& [name, labels] : by_name) shared += labels.size() > 1 ? 1 : 0;
  // The one on top of 86 is S167's name: it had a single user until S271 joined it. The other two
  // hints join names that were shared already, so they add no new group.
  EXPECT_EQ(shared, 86 + 1);
  for (auto [hint, puzzle] : {std::pair{207, 113}, std::pair{260, 261}, std::pair{271, 167}}) {
    // Indexing adds an empty group for an unknown name, so the size and the shared count are taken
    // before this loop.
    const std::vector<std::string>& labels = by_name[STU_Desk::ObjectName(puzzle)];
    EXPECT_NE(std::find(labels.begin(), labels.end(), STU_Desk::BindingLabel(hint)), labels.end())
        << hint;
  }
  // A few groups as the level has them.
  EXPECT_EQ(by_name[STU_Desk::ObjectName(12)],
            (std::vector<std::string>{"S188", "S316", "S012", "S195", "S212"}));
  EXPECT_EQ(by_name[STU_Desk::ObjectName(144)].size(), 5u);
  EXPECT_EQ(by_name[STU_Desk::ObjectName(69)].size(), 11u);
  // Pins the first 40 labels. The ten component owners come before the shared sources H1 to H3,
  // and V07 stands well ahead of V02 because the hook-up reaches it first.
  const std::vector<std::string> head = {
      "S329", "S330", "S331", "S332", "S323", "S324", "S325", "S326", "S327", "S328",
      "H1",   "H2",   "H3",   "S313", "S318", "S005", "S010", "S050", "S084", "S119",
      "S125", "S133", "V07",  "S143", "S170", "S182", "S188", "S242", "S291", "S314",
      "S315", "S316", "S317", "S319", "S320", "S321", "S322", "V02",  "S001", "S002"};
  EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + head.size()), head);
  EXPECT_EQ(order.back(), "S312");
}

// 42 listeners adding 126 handlers, heard in the level's event order; S316 is set up before
// S12 and the zoom view's three in the order S237, S243, S269.
TEST_F(DeskStructureTest, TheListenersHearTheirEventsInTheLevelsOrder) {
  std::vector<std::string> listeners;
  std::map<std::string, std::string> heard;
  for (const std::string& line : Section("bindings")) {
    std::size_t at = line.find(" events ");
    // Shared sources list events too, but their labels start with H. Passing over them keeps the
    // count to the 42 scene listeners.
    if (at == std::string::npos || line[0] == 'H') continue;
    // Listener labels are four characters wide, as in S012, and the 8 below is the length of "
    // events " with both its spaces.
    std::string label = line.substr(0, 4);
    listeners.push_back(label);
    heard[label] = line.substr(at + 8);
  }
  EXPECT_EQ(listeners.size(), 42u);
  // A label that is not found stands at end(), so a missing first argument fails the check.
  auto before = [&](const std::string& a, const std::string& b) {
    return std::find(listeners.begin(), listeners.end(), a) <
           std::find(listeners.begin(), listeners.end(), b);
  };
  // Both listen to the same slider object, so the set-up order decides whose handler hears a pass
  // first: S316's writes V07 before S012's writes V02.
  EXPECT_TRUE(before("S316", "S012"));
  EXPECT_TRUE(before("S237", "S243"));
  EXPECT_TRUE(before("S243", "S269"));
  // Event names are compared letter for letter. "On Unsolved" here and "On UnSolved" in other
  // classes are different names, as are "Dimissed" and the double space in "Slid Away from
  // Point", so none may be tidied here alone.
  const std::string solved = "PuzzleItemSolvedEvent (On Solved, On Unsolved)";
  const std::string pickup =
      "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)";
  const std::string drop =
      "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item Dropped "
      "Inactive)";
  const std::string slider =
      "PuzzleItemSlider (Upper Limit Hit, Lower Limit Hit, Upper Limit Released, Lower Limit "
      "Released, On Solved, On UnSolved, LockedTouch)";
  const std::string zoom = "FaceZoomView (ZoomedIn, ZoomedOut, ZoomInStarted, ZoomOutStarted)";
  const std::string touch = "TouchInterface (Touch Start, Touch Move, Touch End)";
  // Spells out 22 of the 42 listeners; the others are held by the listener count and by the
  // handler total at the end.
  const std::map<std::string, std::string> expected = {
      {"S012", "PathSliderSlidOverPointEvent (Slid Over Point, Slid Away from  Point)"},
      {"S316", "PathSliderSlidOverPointEvent (Slid Over Point, Slid Away from  Point)"},
      {"S019", solved},
      {"S314", solved},
      {"S317", solved},
      {"S143", solved},
      {"S050", pickup},
      {"S182", pickup},
      {"S216", pickup},
      {"S093", drop},
      {"S291", drop},
      {"S315", drop},
      {"S132", slider},
      {"S279", slider},
      {"S237", zoom},
      {"S269", zoom},
      {"S280", touch},
      {"S281", touch},
      {"S096", "PuzzleItemFreeRotateWithSolution (On Solved, On UnSolved, LockedTouch)"},
      {"S127",
       "PuzzleItemRotateBetweenPoints (Hit Upper Limit, Hit Lower Limit, Left Upper Limit, Left "
       "Lower Limit, On Solved, On UnSolved, LockedTouch)"},
      {"S144", "GogglesController (Activated)"},
      {"S231", "PuzzleItemCombo (On Solved, On UnSolved, LockedTouch)"},
  };
  for (const auto& [label, events] : expected) EXPECT_EQ(heard[label], events) << label;
  // The indexes count on exactly ten component lines ahead of the shared sources. Another owner
  // hooked up first would shift all three.
  EXPECT_EQ(Section("bindings")[10].substr(0, 2), "H1");
  EXPECT_NE(Section("bindings")[10].find("InputEvents (On Input Event)"), std::string::npos);
  EXPECT_NE(Section("bindings")[11].find("UScriptEvents (On Graph Start, On Graph Late Start)"),
            std::string::npos);
  EXPECT_NE(Section("bindings")[12].find("DebugCommandEventNode"), std::string::npos);
  // Every event of the animation, focus, placing, visibility, cutscene, component, zoom-effect,
  // clip, fade, message and sound nodes, led on or not.
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 131, scene events 126, shared events 4");
}

TEST_F(DeskStructureTest, TheVariablesPropertiesAndPerFrameOrderAreDeclared) {
  // V02 and V07 are missing here because they hold objects and are listed among the bindings. The
  // string lines end in a space that the whole-line comparison needs.
  const std::vector<std::string> expected = {
      "V01 bool false exposed SliderInterlock",
      "V03 string ",
      "V04 string ",
      "V05 int 0",
      "V06 string ",
      "V08 bool false",
      "V09 bool false",
      "V10 bool false",
      "V11 string ",
      "V12 bool false",
      "V13 string ",
      "V14 float 0.06",
      "V15 bool true",
      "V16 float 0.26",
      "V17 bool false exposed EyepiecePromptShown",
      "V18 bool false exposed SliderCheckpointFirst",
      "V19 bool false exposed SliderCheckpointSecond",
      "V20 bool false exposed SliderCheckpointThird",
  };
  EXPECT_EQ(Section("variables"), expected);
  // Read with at(), which throws for a missing label and so fails the test, where indexing would
  // need a map that can grow.
  const std::map<std::string, std::string> bindings = Bindings();
  EXPECT_EQ(bindings.at("V02"), "V02 <written by relays>");
  EXPECT_EQ(bindings.at("V07"), "V07 <written by relays>");
  EXPECT_EQ(Section("properties"),
            (std::vector<std::string>{"P1 on S323", "P2 on S324", "P3 on S325", "P4 on S326",
                                      "P5 on S327", "P6 on S328"}));
  // Two runs, each in ascending order: the animations, nested graphs and the sound node first,
  // then the starred labels, which are exactly the thirteen WaitNode numbers. A new wait belongs
  // in the second run.
  EXPECT_EQ(Line("per frame:"),
            "per frame: N006 N011 N017 N019 N020 N025 N026 N031 N035 N040 N049 N052 N053 N068 "
            "N095 N101 N145 N193 N217 N218 N219 N222 N223 N224 N225 N249 N032* N100* N116* "
            "N125* N137* N140* N142* N143* N182* N204* N226* N245* N254*");
}

// The constants that decide behaviour, read back from the nodes.
TEST_F(DeskStructureTest, TheNodesHoldTheirConstants) {
  engine::GraphTable& table = *graph_.Table();
  // Looks a node up by label and its socket by name. A negative index means the node has no such
  // socket, and the search then runs out and ends in the failure below.
  auto value = [&](int n, const char* socket) {
    for (const engine::GraphTable::Node& node : table.Nodes()) {
      if (node.label != STU_Desk::NodeLabel(n)) continue;
      const int at = node.adapter->FindSocket(socket);
      if (at >= 0) return node.sockets.At(at);
    }
    // ASSERT macros cannot be used in a lambda that returns a value, so the failure is recorded
    // here, naming node and socket, and an empty Variant lets the remaining checks run.
    ADD_FAILURE() << n << " " << socket;
    return engine::Variant();
  };
  EXPECT_FLOAT_EQ(value(11, "Speed Factor").AsFloat(), -1.0f);
  EXPECT_FLOAT_EQ(value(6, "Speed Factor").AsFloat(), 1.0f);
  EXPECT_FALSE(value(145, "Should Save").AsBool());
  EXPECT_TRUE(value(68, "Stop Other Animation").AsBool());
  EXPECT_FALSE(value(6, "Stop Other Animation").AsBool());
  // Comparing two nodes' clips with each other checks that they work on the same animation without
  // writing its name here: N006 with N035, N011 with N031.
  EXPECT_EQ(value(6, "Animation").AsString(), value(35, "Animation").AsString());
  EXPECT_EQ(value(11, "Animation").AsString(), value(31, "Animation").AsString());
  EXPECT_NE(value(19, "Animation").AsString(), value(40, "Animation").AsString());
  EXPECT_FLOAT_EQ(value(7, "Speed Factor").AsFloat(), 0.1f);
  EXPECT_FLOAT_EQ(value(181, "Speed Factor").AsFloat(), 0.4f);
  EXPECT_FLOAT_EQ(value(72, "Speed Factor").AsFloat(), 0.8f);
  EXPECT_FLOAT_EQ(value(116, "Duration").AsFloat(), 2.0f);
  EXPECT_FLOAT_EQ(value(226, "Duration").AsFloat(), 9.0f);
  EXPECT_FALSE(value(226, "Block Input").AsBool());
  EXPECT_TRUE(value(32, "Block Input").AsBool());
  EXPECT_EQ(value(3, "State").AsInt(), 2);
  EXPECT_EQ(value(5, "State").AsInt(), 0);
  EXPECT_FALSE(value(165, "Available").AsBool());
  EXPECT_TRUE(value(166, "Available").AsBool());
  // Checkpoint names are object names, so N078's follows S143 and N083's follows S010 if the level
  // renames them.
  EXPECT_EQ(value(78, "Checkpoint Name").AsString(), STU_Desk::ObjectName(143));
  EXPECT_EQ(value(83, "Checkpoint Name").AsString(), STU_Desk::ObjectName(10));
  std::set<std::string> checkpoints;
  // CheckpointName() is empty for nodes that save nothing. The set drops repeats, so 26 names for
  // the 26 checkpoint nodes means that no two share one, and a save can be told by its name.
  for (int n = 1; n <= 269; ++n)
    if (!STU_Desk::CheckpointName(n).empty()) checkpoints.insert(STU_Desk::CheckpointName(n));
  EXPECT_EQ(checkpoints.size(), 26u);
  EXPECT_EQ(value(50, "Key Code").AsInt(), 108);
  // N090 is reached from N088's Not Equal, so this 1 is what the selector's second test compares
  // with.
  EXPECT_EQ(value(90, "B").AsInt(), 1);
  EXPECT_FLOAT_EQ(value(223, "Speed Factor").AsFloat(), -0.15f);
  EXPECT_FLOAT_EQ(value(119, "Dismiss Delay").AsFloat(), 0.6f);
  EXPECT_FALSE(value(156, "Play Audio").AsBool());
}

// The five exposed flags by name, in the component's order V20, V19, V18, V17, V1; a name that
// is not one reads false and a write to it is logged.
TEST_F(DeskStructureTest, TheFiveFlagsAreReadAndWrittenByName) {
  // Runs parallel to kFlags by index, so reordering the flags means reordering these labels too.
  const char* labels[] = {"V20", "V19", "V18", "V17", "V01"};
  for (int k = 0; k < STU_Desk::kFlagCount; ++k) {
    // Flags set in earlier rounds stay true, so a name that led to a variable already written
    // would fail here. Reading back by label then shows that the write reached the intended
    // variable.
    EXPECT_FALSE(graph_.Flag(STU_Desk::kFlags[k]));
    graph_.SetFlag(STU_Desk::kFlags[k], true);
    EXPECT_TRUE(graph_.Flag(STU_Desk::kFlags[k]));
    EXPECT_TRUE(graph_.VariableValue(labels[k])->AsBool()) << labels[k];
  }
  // Taken before the deliberate bad write, so the single error counted at the end can come from
  // nothing earlier.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  graph_.SetFlag("noSuchFlag", true);
  EXPECT_FALSE(graph_.Flag("noSuchFlag"));
  // V15 is true by default, so reading false shows that the name was refused and not that the
  // variable was off.
  EXPECT_FALSE(graph_.Flag("V15")) << "an unexposed variable is not a flag";
  // Still one after two reads of names that are not flags: the failed write logs, the reads do
  // not.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
}

}  // namespace
}  // namespace cindral::levels
