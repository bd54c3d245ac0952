// The aeolipile graph's declaration against its level design: the 99 nodes by class, the 89
// links over 40 names in hook-up order with the 14 that hear events, the handlers the hook-up
// adds, the three properties, the five reads, the latches and the per-frame order.
#include "game/levels/study/STU_Aeolipile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/GraphStructureTest.h"
#include "game/levels/StructureDump.h"
#include "game/levels/study/RegisterStudyTypes.h"
#include "game/levels/study/STU_AeolipileData.h"

namespace cindral::levels {
namespace {

// Both helpers forward to the dump the base fixture holds, so the tests compare printed lines; a
// change in the dump's wording fails them even when the graph itself is the same.
class AeolipileStructureTest : public testing::GraphStructureTest<STU_Aeolipile, RegisterStudyTypes> {
 protected:
  std::vector<std::string> Section(const std::string& head) const {
    return structure_.Section(head);
  }
  std::string Line(const std::string& starts) const { return structure_.Line(starts); }
};

TEST_F(AeolipileStructureTest, TheNinetyNineNodesHaveTheirClasses) {
  const std::map<std::string, std::string> expected = {
      {"LogNode", " Log1 Log2"},
      {"ToggleVisibilityNode", " Visibility1 Visibility2 Visibility3"},
      {"SetPuzzleStateNode",
       " PuzzleState1 PuzzleState2 PuzzleState3 PuzzleState4 PuzzleState5 PuzzleState6"
       " PuzzleState7 PuzzleState8 PuzzleState9 PuzzleState10 PuzzleState11"},
      {"SetBoolNode",
       " SetBool1 SetBool2 SetBool3 SetBool4 SetBool5 SetBool6 SetBool7 SetBool8 SetBool9"
       " SetBool10 SetBool11"},
      {"LockFaceNode", " LockFace1 LockFace2 LockFace3 LockFace4"},
      {"UnlockFaceNode", " UnlockFace1 UnlockFace2"},
      {"PlaceInventoryItemNode", " PlaceItem1"},
      {"FocusOnFaceNode", " FocusFace1 FocusFace2 FocusFace3 FocusFace4 FocusFace5"},
      {"SetFloatNode", " SetFloat1"},
      {"SaveProgressAndCheckpointNode",
       " SaveCheckpoint1 SaveCheckpoint2 SaveCheckpoint3 SaveCheckpoint4 SaveCheckpoint5"
       " SaveCheckpoint6 SaveCheckpoint7 SaveCheckpoint8"},
      {"SaveProgressNode", " Save1"},
      {"PlaySavedAnimationNode", " PlayAnim1 PlayAnim2 PlayAnim3 PlayAnim4"},
      {"CompareBoolNode",
       " CompareBool1 CompareBool2 CompareBool3 CompareBool4 CompareBool5 CompareBool6"
       " CompareBool7 CompareBool8 CompareBool9 CompareBool10 CompareBool11 CompareBool12"
       " CompareBool13 CompareBool14 CompareBool15 CompareBool16 CompareBool17"},
      {"TriggerCutsceneNode", " Cutscene1 Cutscene2 Cutscene3"},
      {"GetBoolFromBlackboardNode", " GetBBBool1 GetBBBool2 GetBBBool3"},
      {"SetBlackboardBoolNode", " SetBBBool1 SetBBBool2"},
      {"CompareStringNode", " CompareString1 CompareString2 CompareString3"},
      {"SetInventoryItemStateNode", " ItemState1 ItemState2"},
      {"ShowMessageNode", " Message1"},
      {"WaitNode", " Delay1 Delay2 Delay3 Delay4 Delay5"},
      {"CheckAllItemsSolvedNode", " AllSolved1 AllSolved2"},
      {"SetHintAvailableNode",
       " HintAvail1 HintAvail2 HintAvail3 HintAvail4 HintAvail5 HintAvail6 HintAvail7"
       " HintAvail8"},
  };
  std::map<std::string, std::string> found;
  int nodes = 0, steps = 0;
  // Each line reads as a class, a count and its labels: "LogNode x2: Log1 Log2" gives the name
  // LogNode, the count 2 and the labels " Log1 Log2".
  for (const std::string& line : Section("nodes")) {
    const std::string name = line.substr(0, line.find(" x"));
    // stoi stops at the colon after the number, so the labels behind it do no harm.
    const int count = std::stoi(line.substr(line.find(" x") + 2));
    // Method steps are counted apart and kept out of found; otherwise they would swell the 99 and
    // appear as a class with no expectation.
    if (name == "MethodStepNode") {
      steps = count;
      continue;
    }
    nodes += count;
    found[name] = line.substr(line.find(':') + 1);
  }
  // Labels sort as text within a class; compare sets of labels.
  for (auto& [name, labels] : found) {
    // Both sides are split at spaces and sorted the same way, since text order puts SetBool10
    // before SetBool2 while the table above counts upward.
    std::istringstream in(labels);
    std::vector<std::string> got;
    for (std::string l; in >> l;) got.push_back(l);
    // A class missing from the table gives an empty list, so it fails below under its own name
    // instead of throwing from at().
    std::istringstream want_in(expected.count(name) ? expected.at(name) : "");
    std::vector<std::string> want;
    for (std::string l; want_in >> l;) want.push_back(l);
    std::sort(got.begin(), got.end());
    std::sort(want.begin(), want.end());
    EXPECT_EQ(got, want) << name;
  }
  // The loop visits only classes that were found; this size check catches an expected class that
  // the dump lacks altogether.
  EXPECT_EQ(found.size(), expected.size()) << dump_;
  EXPECT_EQ(nodes, 99);
  // 38 component calls and the 5 reads.
  EXPECT_EQ(steps, 38 + 5);
  EXPECT_EQ(Line("external output"), "external output X001 \"External_1\"");
  EXPECT_EQ(Section("nested"), std::vector<std::string>{});
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

// 89 links over the 40 names, the two property owners first, then the shared pass's two
// command listeners on the script master; 14 links hear their events.
TEST_F(AeolipileStructureTest, TheLinksAreInHookUpOrderWithTheirEvents) {
  // Indexed by object number, so entry 0 is padding. The rows add up to 27 + 27 + 19 + 16 = 89,
  // the number of links; a link added to an object changes both its entry here and that total.
  const int kLinks[aeolipile::kObjectCount + 1] = {
      0, 3, 8, 3, 1, 2, 2, 1, 2, 3, 2,  // 1-10
      1, 1, 5, 1, 8, 2, 2, 3, 2, 2,     // 11-20
      1, 1, 3, 4, 3, 1, 1, 2, 2, 1,     // 21-30
      1, 1, 5, 2, 2, 1, 1, 1, 1, 1,     // 31-40
  };
  const std::vector<std::string> bindings = Section("bindings");
  // An assertion rather than an expectation, because the checks below index into bindings and call
  // back() on it.
  ASSERT_EQ(bindings.size(), 89u + 2u) << dump_;
  std::map<std::string, int> per_name;
  std::vector<std::string> heard;
  int master = 0;
  for (const std::string& line : bindings) {
    // The two listeners on the script master belong to no level object, so they are checked here
    // and left out of the count by name.
    if (line.find("<script master>") != std::string::npos) {
      ++master;
      EXPECT_NE(line.find(" shared kind DebugCommandEventNode events DebugCommandEventNode (On "
                          "Button Pressed)"),
                std::string::npos)
          << line;
      continue;
    }
    const std::size_t open = line.find('"');
    // The object's name is the text between the first two quotes; several links can carry the same
    // name, which is what the count measures.
    ++per_name[line.substr(open + 1, line.find('"', open + 1) - open - 1)];
    // The first four characters are the link's label, such as O01b, whose letter tells apart the
    // links to one object.
    if (line.find(" events ") != std::string::npos) heard.push_back(line.substr(0, 4));
  }
  EXPECT_EQ(master, 2);
  ASSERT_EQ(per_name.size(), 40u);
  // Indexing the map adds a zero for a name no link carries, and no entry of kLinks from 1 on is
  // zero, so a missing name fails with its object number.
  for (int o = 1; o <= aeolipile::kObjectCount; ++o)
    EXPECT_EQ(per_name[STU_Aeolipile::ObjectName(o)], kLinks[o]) << o;
  EXPECT_EQ(bindings[0].substr(0, 4), "O01a");
  EXPECT_EQ(bindings[1].substr(0, 4), "O02a");
  EXPECT_EQ(bindings[2].substr(0, 3), "S01");
  EXPECT_EQ(bindings[3].substr(0, 3), "S02");
  EXPECT_EQ(bindings[4].substr(0, 4), "O01b");
  EXPECT_EQ(bindings.back().substr(0, 4), "O40a");
  // Hook-up order, not number order: O02b comes after O06b and O15b after O16a. Sorting either
  // side would hide a change in the order.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"O01b", "O05a", "O06b", "O02b", "O09a", "O13b", "O16a",
                                      "O15b", "O17b", "O21a", "O22a", "O23a", "O25a", "O33a"}));
  // The hook-up adds the 42 scene handlers, the 2 command handlers; the nodes' 25.
  EXPECT_EQ(Line("subscriptions:"),
            "subscriptions: node events 25, scene events 42, shared events 2");
}

TEST_F(AeolipileStructureTest, ThePropertiesLatchesAndPerFrameOrderAreDeclared) {
  EXPECT_EQ(Section("properties"),
            (std::vector<std::string>{"DisableWhenSolvedVar on O01a", "SpringForceVar on O09b",
                                      "DriveFlagVar on O02a"}));
  // Variables that are not exposed are skipped, so adding an internal one does not disturb this
  // comparison, while a new exposed one does.
  std::vector<std::string> exposed;
  for (const std::string& line : Section("variables"))
    if (line.find(" exposed ") != std::string::npos) exposed.push_back(line);
  std::vector<std::string> expected;
  // The expected lines follow the order of kFlags, and each flag must start false and be exposed
  // under its own name.
  for (const char* flag : STU_Aeolipile::kFlags)
    expected.push_back(std::string(flag) + " bool false exposed " + flag);
  EXPECT_EQ(exposed, expected);
  // The list above is built from kFlags itself, so a renamed flag could pass it; this literal pins
  // the first name.
  EXPECT_EQ(expected.front(), "TopSpeedCutscenePlayed bool false exposed TopSpeedCutscenePlayed");
  // The whole line is compared, so the order counts as well as the members: the four players come
  // before the five delays.
  EXPECT_EQ(Line("per frame:"),
            "per frame: PlayAnim1 PlayAnim2 PlayAnim3 PlayAnim4 Delay1* Delay2* Delay3* Delay4* "
            "Delay5*");
}

}  // namespace
}  // namespace cindral::levels
