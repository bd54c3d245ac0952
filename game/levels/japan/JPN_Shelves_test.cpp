// The shelves graph's declaration against its level design: 210 nodes of 25 kinds in
// construction order with the two zoom effects in their place, 238 object variables over 115
// names and two lists, 40 listener sets with their 116 handlers, the command handler, the 108
// node events, the exposed values and the per-frame order.
#include "game/levels/japan/JPN_Shelves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "engine/vscript/ManualSwitchNode.h"
#include "engine/vscript/ToggleComponentNode.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/japan/JPN_ShelvesData.h"
#include "game/levels/japan/RegisterJapanTypes.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/nodes/AddToInventoryNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/nodes/ToggleVisibilityNode.h"
#include "game/nodes/TriggerCutsceneNode.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/scenefx/nodes/PlaceInventoryItemNode.h"
#include "game/scenefx/nodes/PlaySavedAnimationNode.h"
#include "game/scenefx/nodes/ShowMessageNode.h"

namespace cindral::levels {
namespace {

using GraphTableNode = engine::GraphTable::Node;

// The tests look at the graph in two ways: as a text dump, searched by Section and Line for
// counts, order and wiring, and through graph_, whose table gives a node's label, adapter and
// sockets. A change in the wording or spacing of the dump therefore affects the parsing below as
// much as a change in the graph itself.
class ShelvesStructureTest : public testing::GraphStructureTest<JPN_Shelves, RegisterJapanTypes> {
 protected:
  // The lines of a section ("nodes 252" and the indented lines under it).
  std::vector<std::string> Section(const std::string& head) const {
    return structure_.Section(head);
  }
  std::string Line(const std::string& starts) const { return structure_.Line(starts); }
};

// The construction sequence: runs of one kind, "Kind first-last".
constexpr const char* kConstruction =
    "SetBool 1-2, PuzzleState 1, PlaceItem 1, PuzzleState 2, Anim 1-3, CompareBool 1, "
    "SetBool 3-4, CompareBool 2, SetBool 5-6, CompareBool 3, SetBool 7, CompareBool 4, "
    "PuzzleState 3, Focus 1, Delay 1, UnlockFace 1, LockFace 1, PlaceItem 2, PuzzleState 4, "
    "Anim 4, PuzzleState 5, Anim 5, PuzzleState 6, UnlockFace 2, LockFace 2, Focus 2, "
    "Delay 2-3, PuzzleState 7, LockFace 3, Focus 3, UnlockFace 3, PuzzleState 8, LockFace 4, "
    "UnlockFace 4, PuzzleState 9, PlaceItem 3, Anim 6, UnlockFace 5, Anim 7, PlaceItem 4, "
    "PuzzleState 10-13, ItemUnsolved 1-2, PlaceItem 5, Delay 4, PuzzleState 14-15, "
    "LockFace 5, UnlockFace 6, LockFace 6, Message 1, CompareString 1, Visibility 1, "
    "AddItem 1, Visibility 2-5, PuzzleState 16, Visibility 6, PuzzleState 17, Delay 5, "
    "PuzzleState 18, Focus 4, UnlockFace 7, Anim 8, LockFace 7-8, Delay 6, Hint 1-6, "
    "PuzzleState 19, Hint 7-10, PuzzleState 20, Hint 11, PuzzleState 21, Hint 12, "
    "CompareBool 5, Hint 13-15, CompareBool 6, Hint 16, CompareBool 7, Switch 1, "
    "LockFace 9-11, AddInt 1-3, HintSet 1-2, Hint 17, Delay 7, PuzzleState 22, CompareBool 8, "
    "HintSet 3, Checkpoint 1-4, Visibility 7, Checkpoint 5-11, Hint 18, HintSet 4, Hint 19, "
    "CompareBool 9, HintSet 5, Hint 20-21, CompareBool 10, Hint 22, ToggleComponent 1-2, "
    "Cutscene 1-3, ToggleComponent 3, Cutscene 4-5, PuzzleState 23, Anim 9, Focus 5, "
    "Anim 10, CompareBool 11, Anim 11-12, CompareBool 12, Focus 6, CompareBool 13, Focus 7, "
    "Anim 13, Cutscene 6, Checkpoint 12-17, Save 1, Checkpoint 18-24, Save 2, Anim 14-17, "
    "SetBool 8-9, Anim 18, CompareBool 14, SetBool 10-11, Anim 19, CompareBool 15, "
    "SetBool 12-13, CompareBool 16-17, ItemUnsolved 3, CompareBool 18, Checkpoint 25, "
    "UnlockFace 8, Anim 20-23, SetBool 14-15, And 1, Visibility 8-11, Cutscene 7, "
    "PuzzleState 24, Message 2, CompareString 2, Cutscene 8, Hint 23, BoardFlag 1, Log 1";

// Expands kConstruction into one label per node, in order. "Hint 7-10" has a dash, so from is 7
// and to is 10 and four labels follow; "Hint 11" has none, so to equals from and one label
// follows. Every run needs a number, because std::stoi throws on an empty string.
std::vector<std::string> ConstructionLabels() {
  std::vector<std::string> out;
  std::istringstream runs(kConstruction);
  for (std::string run; std::getline(runs, run, ',');) {
    std::istringstream parts(run);
    std::string kind, range;
    parts >> kind >> range;
    const std::size_t dash = range.find('-');
    const int from = std::stoi(range.substr(0, dash));
    const int to = dash == std::string::npos ? from : std::stoi(range.substr(dash + 1));
    for (int k = from; k <= to; ++k) out.push_back(JPN_Shelves::NodeLabel(kind.c_str(), k));
  }
  return out;
}

// 210 nodes of 25 kinds in construction order, Log 1 last; 35 component steps after them; the
// two zoom effects nested.
TEST_F(ShelvesStructureTest, TheNodesAreBuiltInConstructionOrderWithTheirKindsAndCounts) {
  // The keys are node types, while kConstruction uses the words of the labels: its Delay 1-7 are
  // the seven WaitNode entries here. The counts add up to 210, so a node added to the level has to
  // be entered in this map, in kConstruction and in the total below.
  const std::map<std::string, int> expected = {{"SaveProgressAndCheckpointNode", 25},
                                               {"SaveProgressNode", 2},
                                               {"SetPuzzleStateNode", 24},
                                               {"SetHintAvailableNode", 23},
                                               {"SetHintSetNode", 5},
                                               {"PlaySavedAnimationNode", 23},
                                               {"FocusOnFaceNode", 7},
                                               {"WaitNode", 7},
                                               {"TriggerCutsceneNode", 8},
                                               {"LockFaceNode", 11},
                                               {"UnlockFaceNode", 8},
                                               {"ToggleVisibilityNode", 11},
                                               {"SetItemUnsolvedNode", 3},
                                               {"PlaceInventoryItemNode", 5},
                                               {"AddToInventoryNode", 1},
                                               {"ShowMessageNode", 2},
                                               {"SetBlackboardBoolNode", 1},
                                               {"LogicalAndNode", 1},
                                               {"CompareBoolNode", 18},
                                               {"SetBoolNode", 15},
                                               {"CompareStringNode", 2},
                                               {"ToggleComponentNode", 3},
                                               {"AddIntNode", 3},
                                               {"ManualSwitchNode", 1},
                                               {"LogNode", 1}};
  std::map<std::string, int> found;
  int method_steps = 0;
  for (const std::string& line : Section("nodes")) {
    // A line reads as type, " x", count: "WaitNode x7" splits into "WaitNode" and, two characters
    // past the match, 7. The space in the pattern keeps an x inside a type name from ending it
    // early.
    const std::string name = line.substr(0, line.find(" x"));
    const int count = std::stoi(line.substr(line.find(" x") + 2));
    if (name == "MethodStepNode") {
      method_steps = count;
    } else {
      found[name] = count;
    }
  }
  EXPECT_EQ(found, expected) << dump_;
  EXPECT_EQ(found.size(), 25u);
  EXPECT_EQ(method_steps, 27 + 8);

  std::vector<std::string> order;
  // rfind from position 0 matches only at the start, so this is a prefix test. It leaves out the
  // method steps, which is how the list comes to 210; the zoom effects carry the same prefix but
  // are read from the nested section instead.
  for (const auto& node : graph_.Table()->Nodes())
    if (node.label.rfind("Shelves", 0) == 0) order.push_back(node.label);
  // Equal counts would not notice two nodes that changed places, so the whole sequence is
  // compared. As the two lists must be equal, the size check that follows also holds kConstruction
  // to 210 labels.
  EXPECT_EQ(order, ConstructionLabels());
  EXPECT_EQ(order.size(), 210u);
  EXPECT_EQ(order.back(), "ShelvesLog01");
  EXPECT_EQ(Section("nested"),
            (std::vector<std::string>{"ShelvesZoomEffect01 ShowSuperZoomEffect",
                                      "ShelvesZoomEffect02 ShowSuperZoomEffect"}));
  EXPECT_EQ(Line("external input"), "external input X001 \"External_1\"");
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 238 object variables over 115 names (the four property owners first, then the shared pass's
// touch source), the script master's command, and the two lists with 7 further names.
TEST_F(ShelvesStructureTest, TheObjectsHaveTheirVariablesInHookUpOrder) {
  // per_name counts the lines for a name, and first_seen keeps the order in which the names first
  // turn up; the map alone would sort them alphabetically.
  std::map<std::string, int> per_name;
  std::vector<std::string> first_seen;
  int master = 0;
  const std::vector<std::string> bindings = Section("bindings");
  for (const std::string& line : bindings) {
    if (line.find("<script master>") != std::string::npos) {
      ++master;
      continue;
    }
    // The name is the text between the first two quotes: with the quotes at 4 and 10, substr(5, 5)
    // takes the five characters between them. A line without quotes makes open + 1 wrap to 0 and
    // the length npos, so the whole line counts as a name and upsets the totals.
    const std::size_t open = line.find('"');
    const std::string name = line.substr(open + 1, line.find('"', open + 1) - open - 1);
    // The post-increment yields the count before this line, so only the first line for a name adds
    // it to first_seen.
    if (per_name[name]++ == 0) first_seen.push_back(name);
  }
  EXPECT_EQ(bindings.size(), 238u + 1u);
  EXPECT_EQ(master, 1);
  // Stops the test on a wrong count. It also guarantees at least 115 binding lines, which the
  // indexing of bindings[0] to bindings[5] below relies on.
  ASSERT_EQ(per_name.size(), 115u);
  std::vector<std::string> in_order;
  for (int o = 1; o <= shelves::kObjectCount; ++o) in_order.push_back(shelves::kObjects[o].name);
  EXPECT_EQ(first_seen, in_order);
  // The labels are not in numeric order: the touch source's set E40 comes sixth, ahead of the
  // other E sets, and this pins that place. Only the start of each line is compared, cut to the
  // label's length.
  const std::vector<std::string> heads = {"O001a", "O002a", "O003a", "O003b", "D01", "E40"};
  for (std::size_t k = 0; k < heads.size(); ++k)
    EXPECT_EQ(bindings[k].substr(0, heads[k].size()), heads[k]) << bindings[k];
  // The lists: four and eight entries, list object 1 twice in each.
  std::set<std::string> list_names;
  int lists = 0;
  for (const std::string& line : Section("variables")) {
    if (line.find(" looked up ") == std::string::npos) continue;
    ++lists;
    std::istringstream names(line.substr(line.find(" looked up ") + 11));
    int entries = 0;
    for (std::string name; std::getline(names, name, ',');) {
      ++entries;
      // Cutting at the quote drops whatever stands before it, so a name has the same form in both
      // lists and the set can merge it. The 4 + 8 = 12 entries come to 7 names that way.
      list_names.insert(name.substr(name.find('"')));
    }
    // lists was raised just above, so it is 1 for the first list and 2 for the second: the list
    // with four entries has to come first.
    EXPECT_EQ(entries, lists == 1 ? 4 : 8) << line;
  }
  EXPECT_EQ(lists, 2);
  EXPECT_EQ(list_names.size(), 7u);
}

// 40 listener sets on 38 objects with 116 handlers, the command handler, and 108 node events.
TEST_F(ShelvesStructureTest, TheListenerSetsHearTheirEvents) {
  std::vector<std::string> order;
  std::set<std::string> objects;
  int handlers = 0;
  std::map<std::string, std::string> heard;
  for (const std::string& line : Section("bindings")) {
    if (line[0] != 'E') continue;
    const std::string label = line.substr(0, 3);
    order.push_back(label);
    objects.insert(line.substr(line.find('"'), line.find('"', line.find('"') + 1)));
    const std::string events = line.substr(line.find(" events ") + 8);
    heard[label] = events;
    // Event names are separated by commas, so a set has one handler more than it has commas: "Face
    // (On Focused, On Unfocused, On Arrived)" has two commas and three handlers.
    handlers += 1 + static_cast<int>(std::count(events.begin(), events.end(), ','));
  }
  EXPECT_EQ(order.size(), 40u);
  EXPECT_EQ(order.front(), "E40");  // the touch source, in the shared pass
  EXPECT_EQ(objects.size(), 38u);
  EXPECT_EQ(handlers, 116);
  const std::map<std::string, std::string> some = {
      {"E01", "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {"E15", "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {"E16", "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {"E20",
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item Dropped "
       "Inactive)"},
      {"E25",
       "PuzzleItemRotateBetweenPoints (Hit Upper Limit, Hit Lower Limit, Left Upper Limit, Left "
       "Lower Limit, On Solved, On UnSolved, LockedTouch)"},
      {"E27", "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)"},
      {"E33", "PuzzleItem (On Solved, On UnSolved, LockedTouch)"},
      {"E34", "Face (On Focused, On Unfocused, On Arrived)"},
      {"E38", "FaceZoomView (ZoomedIn, ZoomedOut, ZoomInStarted, ZoomOutStarted)"},
      {"E39", "FaceSequenceController (FirstEvent, SecondEvent, ThirdEvent)"},
      {"E40", "TouchInterface (Touch Start, Touch Move, Touch End)"},
  };
  // operator[] adds an empty string for a label that was not found, so a missing set shows as a
  // failed comparison under its label.
  for (const auto& [label, events] : some) EXPECT_EQ(heard[label], events) << label;
  // Item 15's two sets are on one object.
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 108, scene events 113, shared events 4");
}

// The constant inputs the level gives the nodes, a sample of every kind and every exception.
TEST_F(ShelvesStructureTest, TheNodesHoldTheirConstantInputs) {
  using engine::Variant;
  using engine::VariantList;
  auto label = [](const char* kind, int k) { return JPN_Shelves::NodeLabel(kind, k); };
  struct Row {
    std::string node;
    const char* socket;
    Variant value;
  };
  // Strings are taken from the level data's constants, so a row checks which entry a node holds
  // and not its spelling. Several rows show where nodes of one kind differ: Anim 8 and Anim 12
  // hold the same clip, kClips[5], with Speed Factor -1 and 1, and PlaceItem 3 takes its object
  // from kObjects while PlaceItem 1 takes one from kInventoryItems.
  const std::vector<Row> rows = {
      {label("PuzzleState", 9), "State", Variant(PuzzleItem::kActive)},
      {label("PuzzleState", 13), "State", Variant(PuzzleItem::kActive)},
      {label("PuzzleState", 12), "State", Variant(PuzzleItem::kDisabled)},
      {label("PuzzleState", 19), "State", Variant(PuzzleItem::kDisabled)},
      {label("PuzzleState", 23), "State", Variant(PuzzleItem::kActive)},
      {label("PuzzleState", 24), "State", Variant(PuzzleItem::kDisabled)},
      {label("PlaceItem", 1), "CorrectObject", Variant(std::string(shelves::kInventoryItems[0]))},
      {label("PlaceItem", 3), "CorrectObject", Variant(std::string(shelves::kObjects[57].name))},
      {label("PlaceItem", 5), "RemoveFromInventory", Variant(true)},
      {label("PlaceItem", 5), "CorrectObject", Variant(std::string(maritime::kMedallionExamined))},
      {label("Anim", 2), "Speed Factor", Variant(-1.0f)},
      {label("Anim", 8), "Speed Factor", Variant(-1.0f)},
      {label("Anim", 12), "Speed Factor", Variant(1.0f)},
      {label("Anim", 8), "Animation", Variant(std::string(shelves::kClips[5]))},
      {label("Anim", 12), "Animation", Variant(std::string(shelves::kClips[5]))},
      {label("Anim", 11), "Stop Other Animation", Variant(false)},
      {label("Anim", 13), "Stop Other Animation", Variant(true)},
      {label("Anim", 14), "Block Input While Playing", Variant(false)},
      {label("Anim", 19), "Stop Other Animation", Variant(false)},
      {label("Anim", 20), "Block Input While Playing", Variant(true)},
      {label("Anim", 23), "Should Save", Variant(true)},
      {label("Focus", 3), "Speed Factor", Variant(1.0f)},
      {label("Focus", 4), "Speed Factor", Variant(0.1f)},
      {label("Focus", 7), "Block Physical Input", Variant(true)},
      {label("Delay", 2), "Duration", Variant(0.25f)},
      {label("Delay", 3), "Duration", Variant(0.3f)},
      {label("Delay", 6), "Duration", Variant(0.3f)},
      {label("Delay", 7), "Duration", Variant(0.5f)},
      {label("Delay", 1), "Block Input", Variant(true)},
      {label("Message", 1), "Dismiss Delay", Variant(0.6f)},
      {label("Message", 2), "Dismiss Delay", Variant(1.0f)},
      {label("Message", 2), "Text", Variant(std::string(dragon::kWrongItemMessage))},
      {label("CompareString", 1), "B", Variant(std::string(shelves::kDeveloperCommand))},
      {label("CompareString", 2), "B", Variant(std::string(dragon::kWrongItemA))},
      {"ShelvesAddItem01", "Target",
       Variant(VariantList{std::string(shelves::kInventoryItems[3])})},
      {"ShelvesAddItem01", "Suppress Message", Variant(true)},
      {label("Hint", 1), "Available", Variant(false)},
      {label("Hint", 14), "Available", Variant(false)},
      {label("Hint", 14), "Reset Hint Timer", Variant(false)},
      {label("Hint", 17), "Available", Variant(false)},
      {label("Hint", 16), "Reset Hint Timer", Variant(false)},
      {label("Hint", 20), "Available", Variant(true)},
      {label("Hint", 19), "Cross Scene: Scene Name", Variant(std::string(shelves::kCrossScene1))},
      {label("Hint", 22), "Cross Scene: Target Name",
       Variant(VariantList{std::string(shelves::kCrossTarget2)})},
      {label("HintSet", 2), "Set", Variant(2)},
      {label("HintSet", 4), "Set", Variant(1)},
      {label("HintSet", 5), "Set", Variant(3)},
      {label("AddInt", 2), "A", Variant(1)},
      {label("Checkpoint", 2), "With Checkpoint", Variant(std::string(shelves::kObjects[24].name))},
      {label("Checkpoint", 25), "Plus Dev Save", Variant(true)},
      {label("Checkpoint", 3), "Plus Dev Save", Variant(false)},
      {label("ToggleComponent", 3), "Component Name",
       Variant(VariantList{std::string(shelves::kToggledComponent)})},
      {"ShelvesBoardFlag", "Value", Variant(true)},
      {"ShelvesLog01", "Prefix", Variant(std::string())},
  };
  for (const Row& row : rows) {
    const GraphTableNode* node = nullptr;
    // n has to be a reference, as its address is used after the loop. The loop runs to the end, so
    // the last match would win; the construction list holds each label once.
    for (const auto& n : graph_.Table()->Nodes())
      if (n.label == row.node) node = &n;
    // The test stops on an unknown label, since node is dereferenced next, and on a negative
    // socket index, which must not reach At. A misspelled socket in a row thus fails with the node
    // and the socket printed.
    ASSERT_NE(node, nullptr) << row.node;
    const int socket = node->adapter->FindSocket(row.socket);
    ASSERT_GE(socket, 0) << row.node << " " << row.socket;
    EXPECT_EQ(node->sockets.At(socket), row.value)
        << row.node << " " << row.socket << ": " << node->sockets.At(socket).ToString();
  }
}

// Awake attaches one handler to each of the 108 node events; destroy removes exactly them.
TEST_F(ShelvesStructureTest, DestroyRemovesTheNodeEventsAwakeAttached) {
  // Returns the handlers attached over the node events of g and checks on the way that 108 events
  // were visited: 15 from PlaceItem, 23 Anim, 7 Focus, 33 Visibility, 8 Cutscene, 2 Message, 1
  // AddItem, 6 Switch, 9 ToggleComponent and 4 from the zoom effects. The loop bounds repeat the
  // node counts of the construction test and must change with them.
  auto count = [](JPN_Shelves& g) {
    int handlers = 0;
    int events = 0;
    // Generic, because the events of different nodes need not share a type; the reference makes it
    // count the node's own handlers, not a copy's.
    auto add = [&](const auto& event) {
      handlers += event.Count();
      ++events;
    };
    auto label = [](const char* kind, int k) { return JPN_Shelves::NodeLabel(kind, k); };
    for (int k = 1; k <= 5; ++k) {
      auto* n = g.NodeAs<PlaceInventoryItemNode>(label("PlaceItem", k));
      add(n->Correct);
      add(n->IncorrectState);
      add(n->IncorrectObject);
    }
    for (int k = 1; k <= 23; ++k) add(g.NodeAs<PlaySavedAnimationNode>(label("Anim", k))->Finished);
    for (int k = 1; k <= 7; ++k) add(g.NodeAs<FocusOnFaceNode>(label("Focus", k))->Finished);
    for (int k = 1; k <= 11; ++k) {
      auto* n = g.NodeAs<ToggleVisibilityNode>(label("Visibility", k));
      add(n->TurnedOn);
      add(n->TurnedOff);
      add(n->Toggled);
    }
    for (int k = 1; k <= 8; ++k) add(g.NodeAs<TriggerCutsceneNode>(label("Cutscene", k))->Finished);
    for (int k = 1; k <= 2; ++k) add(g.NodeAs<ShowMessageNode>(label("Message", k))->OnDismissed);
    add(g.NodeAs<AddToInventoryNode>("ShelvesAddItem01")->OnDismissed);
    auto* s = g.NodeAs<engine::ManualSwitchNode>("ShelvesSwitch01");
    // Pointers, so that add sees the switch's own events; a list of the events themselves would
    // hold copies.
    for (auto* e : {&s->Output1, &s->Output2, &s->Output3, &s->Output4, &s->Output5, &s->Output6})
      add(*e);
    for (int k = 1; k <= 3; ++k) {
      auto* n = g.NodeAs<engine::ToggleComponentNode>(label("ToggleComponent", k));
      add(n->TurnedOn);
      add(n->TurnedOff);
      add(n->Toggled);
    }
    for (ShowSuperZoomEffect* z : {&g.ZoomEffect1(), &g.ZoomEffect2()}) {
      add(z->BeginFinished);
      add(z->EndFinished);
    }
    // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a lambda returning
    // int does not allow.
    EXPECT_EQ(events, 108);
    return handlers;
  };
  // A separate graph lets this test call OnAwake and OnDestroy itself and leaves graph_ alone. The
  // zero before OnAwake shows that the constructor attaches nothing to these events, so the 108
  // come from OnAwake; the zero after OnDestroy shows that they are gone.
  JPN_Shelves fresh;
  EXPECT_EQ(count(fresh), 0);
  fresh.OnAwake();
  EXPECT_EQ(count(fresh), 108);
  fresh.OnDestroy();
  EXPECT_EQ(count(fresh), 0);
}

TEST_F(ShelvesStructureTest, ThePropertiesExposedValuesAndPerFrameOrderAreDeclared) {
  EXPECT_EQ(Section("properties"),
            (std::vector<std::string>{
                "ShelvesSliderReturnToStart on O001a", "ShelvesCollidingReturnToStart on O002a",
                "ShelvesItem1CheckSolvedA on O003a", "ShelvesItem1CheckSolvedB on O003b"}));
  std::vector<std::string> exposed;
  // Only lines with the word exposed are kept; the lists in the same section are passed over. A
  // kept line gives the name, type, value and exposed name, as in "ShelvesCounter int 0 exposed
  // ShelvesCounter".
  for (const std::string& line : Section("variables"))
    if (line.find(" exposed ") != std::string::npos) exposed.push_back(line);
  EXPECT_EQ(exposed, (std::vector<std::string>{
                         "ShelvesExposedFlagA bool false exposed ShelvesExposedFlagA",
                         "ShelvesCounter int 0 exposed ShelvesCounter",
                         "ShelvesExposedFlagB bool false exposed ShelvesExposedFlagB"}));
  // The frame order is not the construction order: the delays come after all animations, though
  // Delay 1 is built before Anim 4. The two zoom effects stand between Anim 8 and Anim 9, which is
  // why the animations take two loops. That makes 8 + 2 + 15 + 7 = 32 entries, with an asterisk
  // after each delay.
  std::string frame = "per frame:";
  for (int k = 1; k <= 8; ++k) frame += " " + JPN_Shelves::NodeLabel("Anim", k);
  frame += " ShelvesZoomEffect01 ShelvesZoomEffect02";
  for (int k = 9; k <= 23; ++k) frame += " " + JPN_Shelves::NodeLabel("Anim", k);
  for (int k = 1; k <= 7; ++k) frame += " " + JPN_Shelves::NodeLabel("Delay", k) + "*";
  EXPECT_EQ(Line("per frame:"), frame);
}

}  // namespace
}  // namespace cindral::levels
