// The dragon graph's declaration against its level design: the nodes by class and label with
// the two zoom effects, the 220 object variables over 91 names, the listeners in their set-up
// order, the handlers the hook-up adds, the properties, the latches and the per-frame order.
#include "game/levels/japan/JPN_Dragon.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/japan/JPN_DragonData.h"
#include "game/levels/japan/RegisterJapanTypes.h"

namespace cindral::levels {
namespace {

// Helpers over the text dump of the built graph. The tests compare the dump's lines by label and
// wording, so a change in a class, a label, a default or an order shows up as a difference in
// text.
class DragonStructureTest : public testing::GraphStructureTest<JPN_Dragon, RegisterJapanTypes> {
 protected:
  // The lines of a section ("nodes 252" and the indented lines under it).
  std::vector<std::string> Section(const std::string& head) const {
    return structure_.Section(head);
  }
  // Serves the entries that stand on one line, such as "per frame:"; entries with several lines go
  // through Section.
  std::string Line(const std::string& starts) const { return structure_.Line(starts); }
  // Builds a label list in the form the dump prints after a class's colon, with a space before
  // each label, so Labels({3, 10}) gives " N003 N010". The leading space has to stay, because the
  // parsed text keeps the one after the colon.
  static std::string Labels(std::initializer_list<int> nodes) {
    std::string out;
    for (int n : nodes) out += " " + JPN_Dragon::NodeLabel(n);
    return out;
  }
};

// Each class with the labels the level gives it; the labels run N001-N203 with no gap.
TEST_F(DragonStructureTest, TheTwoHundredAndThreeNodesHaveTheirClassesAndLabels) {
  // Compared as whole strings, so the order of the labels within a class counts as well as their
  // membership. MethodStepNode has no entry here, since its steps are checked by number further
  // down.
  const std::map<std::string, std::string> expected = {
      {"LockFaceNode", Labels({3, 10, 23, 33, 37, 101, 104, 128, 135, 177})},
      {"UnlockFaceNode", Labels({4, 11, 16, 22, 103, 105, 176, 178})},
      {"ToggleVisibilityNode", Labels({15, 20, 34, 36, 41, 159, 172, 191, 197})},
      {"TriggerCutsceneNode", Labels({19, 27, 38})},
      {"CompareBoolNode", Labels({13,  24,  29,  30,  32,  43,  44,  48,  49,  57,  61,  66,
                                  71,  94,  95,  98,  108, 111, 114, 115, 117, 118, 121, 122,
                                  123, 124, 144, 148, 149, 162, 164, 167, 175, 180, 203})},
      {"SetBoolNode", Labels({25, 31, 45, 47, 116, 146, 153, 170})},
      {"SetParentNode", Labels({28})},
      {"AreMetalEnhancementsEnabled", Labels({185, 187, 189})},
      {"SetPuzzleStateNode",
       Labels({5, 6, 7, 8, 12, 14, 21, 40, 74, 91, 92, 100, 102, 127, 134, 182, 183, 184, 196})},
      {"SetHintAvailableNode",
       Labels({42, 46, 50, 54, 55, 56, 58, 59, 63,  64,  65,  67,  68,  69, 73,
               75, 77, 78, 79, 82, 93, 97, 99, 106, 107, 110, 129, 132, 147})},
      {"SetHintSetNode",
       Labels({51, 52, 53, 60, 62, 70, 72, 76, 83, 96, 109, 112, 113, 119, 120, 125, 126, 145})},
      {"SaveProgressAndCheckpointNode", Labels({84, 85, 86, 87, 88, 89, 90, 130, 131, 160})},
      {"WaitNode", Labels({18, 39, 143, 163, 171, 192})},
      {"FadeNode", Labels({157, 158, 166, 168, 188, 194})},
      {"CameraShakeNode", Labels({154, 174, 193})},
      {"PlaySavedAnimationNode", Labels({26, 35, 80, 81, 156, 186, 190})},
      {"ShowMessageNode", Labels({133, 140})},
      {"FocusOnFaceNode", Labels({142})},
      {"ToggleGogglesNode", Labels({136, 137})},
      {"LogNode", Labels({1})},
      {"PlaceInventoryItemNode", Labels({2, 17})},
      {"CompareStringNode", Labels({138, 139, 141})},
      {"CompareFloatNode", Labels({9, 152, 165, 202})},
      {"SetFloatNode", Labels({198, 199, 200, 201})},
      {"ToggleComponentNode", Labels({150, 151, 169, 173, 195})},
      {"ReplaceValueAtIndexNode", Labels({155, 161, 179, 181})},
  };
  std::map<std::string, std::string> found;
  std::set<std::string> labels;
  int method_steps = 0;
  for (const std::string& line : Section("nodes")) {
    // A line such as "LogNode x1: N001" is cut at " x" (position 7) and at the colon (position
    // 10), which leaves the name "LogNode" and the list " N001".
    std::size_t x = line.find(" x");
    std::size_t colon = line.find(':');
    std::string name = line.substr(0, x);
    std::string listed = line.substr(colon + 1);
    if (name == "MethodStepNode") {
      // Skips the space and the x; stoi then stops at the colon, so "x47:" reads as 47. These
      // steps stay out of both the class map and the label set, which hold the N labels only.
      method_steps = std::stoi(line.substr(x + 2));
      continue;
    }
    found[name] = listed;
    std::istringstream each(listed);
    // The insert fails for a label already in the set, so a label listed under two classes, or
    // twice under one, is reported by name.
    for (std::string label; each >> label;) EXPECT_TRUE(labels.insert(label).second) << label;
  }
  EXPECT_EQ(found, expected) << dump_;
  EXPECT_EQ(labels.size(), 203u);
  // Together with the size of 203 this proves the set is exactly N001 to N203: none missing and no
  // label outside the range.
  for (int n = 1; n <= 203; ++n) EXPECT_EQ(labels.count(JPN_Dragon::NodeLabel(n)), 1u) << n;
  // The component calls M1-M23, 18 reads and six further calls.
  EXPECT_EQ(method_steps, 23 + 18 + 6);
  // The total of 47 would still match if one call had the wrong label, so each of M001 to M023 is
  // also looked up in the graph's table.
  for (int m = 1; m <= 23; ++m)
    EXPECT_NE(graph_.Table()->FindNode(JPN_Dragon::MethodLabel(m)), nullptr) << m;
  EXPECT_EQ(Section("nested"),
            (std::vector<std::string>{"S1 ShowSuperZoomEffect", "S2 ShowSuperZoomEffect"}));
  EXPECT_EQ(Line("external input"), "external input X001 \"External_1\"");
  // Building the graph must log no error; the dumped log is shown if it does.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 220 variables over the 91 names, as many per name as the level has, and the script master's
// two; the variables of the property owners come first, then the shared pass.
TEST_F(DragonStructureTest, TheObjectsHaveTheirVariablesInHookUpOrder) {
  // Entry 0 is padding, so that kVars[o] lines up with dragon::kObjects[o], which is read from 1
  // here. The rows add up to 50, 31, 27, 18, 29, 22, 16, 11, 15 and 1, which makes 220. An object
  // variable added to the level needs its count raised here and the total of 222 below raised with
  // it.
  const int kVars[dragon::kObjectCount + 1] = {
      0, 10, 14, 2, 6, 3, 2, 6, 3, 2, 2,  // 1-10
      6, 6,  4,  6, 2, 2, 2, 1, 1, 1,     // 11-20
      2, 3,  3,  9, 2, 1, 1, 3, 1, 2,     // 21-30
      2, 4,  2,  1, 1, 2, 2, 1, 2, 1,     // 31-40
      1, 2,  8,  3, 3, 3, 4, 2, 2, 1,     // 41-50
      2, 2,  1,  1, 1, 7, 2, 1, 2, 3,     // 51-60
      3, 2,  3,  1, 2, 1, 1, 1, 1, 1,     // 61-70
      1, 1,  1,  1, 1, 1, 1, 1, 1, 2,     // 71-80
      2, 2,  2,  1, 1, 1, 1, 1, 2, 2,     // 81-90
      1,                                  // 91
  };
  std::map<std::string, int> per_name;
  std::vector<std::string> first_seen;
  int master = 0;
  const std::vector<std::string> bindings = Section("bindings");
  for (const std::string& line : bindings) {
    // Counted apart and skipped before the name is cut out, so these lines do not add a name to
    // the 91.
    if (line.find("<script master>") != std::string::npos) {
      ++master;
      continue;
    }
    // The object's name is the text between the first two quotation marks; the length leaves out
    // both marks.
    std::size_t open = line.find('"');
    std::string name = line.substr(open + 1, line.find('"', open + 1) - open - 1);
    // The old count is tested while the new one is stored, so a name enters first_seen once, at
    // its first line, however many variables it has.
    if (per_name[name]++ == 0) first_seen.push_back(name);
  }
  // The 220 object variables and the script master's two.
  EXPECT_EQ(bindings.size(), 222u);
  EXPECT_EQ(master, 2);
  // Stops the test here on a mismatch. The loop below reads per_name with the index operator,
  // which would add an empty entry for a missing name, so the size has to be checked first.
  ASSERT_EQ(per_name.size(), 91u);
  for (int o = 1; o <= dragon::kObjectCount; ++o)
    EXPECT_EQ(per_name[dragon::kObjects[o].name], kVars[o]) << dragon::kObjects[o].name;
  // Names first looked up in the order that numbers them, the shared pass's two aside.
  std::vector<std::string> numbered;
  // Objects 24 and 56 are left out of both lists, which leaves 89 names whose first appearances
  // must follow their numbers.
  for (const std::string& name : first_seen)
    if (name != dragon::kObjects[24].name && name != dragon::kObjects[56].name)
      numbered.push_back(name);
  std::vector<std::string> in_order;
  for (int o = 1; o <= dragon::kObjectCount; ++o)
    if (o != 24 && o != 56) in_order.push_back(dragon::kObjects[o].name);
  EXPECT_EQ(numbered, in_order);
  // The first six lines are the variables that own properties, two for each of three objects: k /
  // 2 gives 0, 0, 1, 1, 2, 2, so the labels begin O001, O001, O002, O002, O003, O003. Four
  // characters are compared, which leaves off the closing a or b.
  for (int k = 0; k < 6; ++k)
    EXPECT_EQ(bindings[k].substr(0, 4), "O00" + std::to_string(1 + k / 2));
  // The shared listeners follow at once, in places 6 to 9. Only the two ends are checked here; the
  // listener test fixes E09 and E25 as the ones between them.
  EXPECT_EQ(bindings[6].substr(0, 3), "E06");
  EXPECT_EQ(bindings[9].substr(0, 3), "E31");
}

// 37 listeners: the four shared ones, then the rest as the hook-up sets them up, each hearing
// every event of its component kind that the level knows, the dials their segment change only.
TEST_F(DragonStructureTest, TheListenersAreSetUpInTheLevelsOrderWithTheLevelsEvents) {
  std::vector<std::string> order;
  std::map<std::string, std::string> heard;
  for (const std::string& line : Section("bindings")) {
    // Listener labels begin with E; the object variables in the same section begin with O and are
    // passed over.
    if (line[0] != 'E') continue;
    std::string label = line.substr(0, 3);
    order.push_back(label);
    // The marker " events " is eight characters long, so what is kept is the component kind
    // followed by its event names in brackets.
    heard[label] = line.substr(line.find(" events ") + 8);
  }
  // After the four shared ones the labels rise in order, except that E01 comes after E05.
  const std::vector<std::string> expected = {
      "E06", "E09", "E25", "E31", "E02", "E03", "E04", "E05", "E01", "E07", "E08", "E10", "E11",
      "E12", "E13", "E14", "E15", "E16", "E17", "E18", "E19", "E20", "E21", "E22", "E23", "E24",
      "E26", "E27", "E28", "E29", "E30", "E32", "E33", "E34", "E35", "E36", "E37"};
  EXPECT_EQ(order, expected) << dump_;
  const std::string selector = "PuzzleItemSelector (EventA, EventB, EventC, EventD)";
  const std::string slider =
      "(Upper Limit Hit, Lower Limit Hit, Upper Limit Released, Lower Limit Released, On Solved, "
      "On UnSolved, LockedTouch)";
  // A selection, not all 37. GlobalUpdateEvent appears twice on purpose of coverage: E31 belongs
  // to the shared set-up and E27 to the later one, and both must hear the same three events.
  const std::map<std::string, std::string> some = {
      {"E01",
       "InventoryDroppedOnReceiverEvent (Valid Item Dropped, Item Dropped Invalid, Item Dropped "
       "Inactive)"},
      {"E02", "PuzzleItemSlider " + slider},
      {"E03", selector},
      {"E06",
       "PuzzleItemCurveSlider (Pulled, FacesUnlocked, FacesLocked, Upper Limit Hit, Lower "
       "Limit Hit, Upper Limit Released, Lower Limit Released, On Solved, On UnSolved, "
       "LockedTouch)"},
      {"E09", "SubLevelLoadedEvent (On Level Loaded, On Level Unloaded)"},
      {"E11", "InventoryItemPickup (On Message Dimissed, On Solved, On UnSolved, LockedTouch)"},
      {"E13", "TouchInterface (Touch Start, Touch Move, Touch End)"},
      {"E15", "PuzzleItemRotateSegments (On Segment Change)"},
      {"E21", "Face (On Focused, On Unfocused, On Arrived)"},
      {"E22", "PuzzleItemSolvedEvent (On Solved, On Unsolved)"},
      {"E25", "DebugCommandEventNode (On Button Pressed)"},
      {"E27", "GlobalUpdateEvent (On Update, On Late Update, On Fixed Update)"},
      {"E31", "GlobalUpdateEvent (On Update, On Late Update, On Fixed Update)"},
  };
  // A label that was never found reads as an empty string and fails the comparison under its own
  // name.
  for (const auto& [label, events] : some) EXPECT_EQ(heard[label], events) << label;
  // Node events: every event of the visibility, component, placing, cutscene, animation,
  // focus, fade and message nodes, led on or not, and the two outputs of each nested zoom-effect
  // graph.
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 77, scene events 105, shared events 16");
}

TEST_F(DragonStructureTest, ThePropertiesLatchesAndPerFrameOrderAreDeclared) {
  // Each property sits on one of the six leading variables, two to an object, and the a or b tells
  // which of the two.
  EXPECT_EQ(Section("properties"),
            (std::vector<std::string>{"SelectorBTargetsA on O001a", "SelectorBTargetsB on O001b",
                                      "SelectorATargetsA on O002a", "SelectorATargetsB on O002b",
                                      "YawLimitMin on O003a", "YawLimitMax on O003b"}));
  // Only the exposed variables are held to an exact list, in declared order with type and default.
  // FirstLevelLoadPending is the one that starts true.
  std::vector<std::string> exposed;
  for (const std::string& line : Section("variables"))
    if (line.find(" exposed ") != std::string::npos) exposed.push_back(line);
  EXPECT_EQ(exposed, (std::vector<std::string>{
                         "FirstLevelLoadPending bool true exposed FirstLevelLoadPending",
                         "SliderAPastThreshold bool false exposed SliderAPastThreshold",
                         "SliderBPastThreshold bool false exposed SliderBPastThreshold",
                         "ChainsBrokenSeen bool false exposed ChainsBrokenSeen",
                         "DialTurned bool false exposed DialTurned",
                         "PadTouched bool false exposed PadTouched",
                         "SelectorBTowerClampSeen bool false exposed SelectorBTowerClampSeen"}));
  // The entries without a star are the seven PlaySavedAnimationNode labels of the class map, with
  // the two nested graphs S1 and S2 after N081. The starred ones are its six WaitNode labels. A
  // clip or a wait added to the level therefore changes this line as well as the map.
  EXPECT_EQ(Line("per frame:"),
            "per frame: N026 N035 N080 N081 S1 S2 N156 N186 N190 N018* N039* N143* N163* N171* "
            "N192*");
}

}  // namespace
}  // namespace cindral::levels
