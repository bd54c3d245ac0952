// The strongbox's structure: its 68 variables in hook-up order, one subscription per event on
// each object, its 69 nodes by kind, its polled nodes and its awake subscriptions.
#include "game/levels/maritime/MAR_Strongbox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/maritime/MAR_StrongboxData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"

namespace cindral::levels {
namespace {

using namespace strongbox;

// Both tests construct the graph directly, without a component or a skeleton scene, and compare
// its text dump, so a change in the dump's wording fails them as well.
class MarStrongboxStructureTest : public testing::MaritimeGraphTest {};

TEST_F(MarStrongboxStructureTest, TheSixtyEightVariablesFollowTheHookUpOrderOnFortyTwoNames) {
  MAR_Strongbox graph;
  const std::vector<std::string> bindings = Section(Structure(graph), "bindings");
  // Has to be an ASSERT: the loop below indexes all 68 lines and would read past the end of a
  // shorter list.
  ASSERT_EQ(bindings.size(), 68u);
  std::vector<std::string> names;
  for (int k = 1; k <= 68; ++k) {
    const std::string& line = bindings[static_cast<std::size_t>(k - 1)];
    const std::string expected =
        MAR_Strongbox::VariableLabel(k) + " \"" + kNames[kHookUp[k - 1].role] + "\"";
    // rfind from position 0 matches only at the start of the line. The expected text includes the
    // closing quote, so a longer name that merely begins the same way does not pass.
    EXPECT_EQ(line.rfind(expected, 0), 0u) << line;
    bool known = false;
    for (const std::string& name : names) known = known || name == kNames[kHookUp[k - 1].role];
    if (!known) names.push_back(kNames[kHookUp[k - 1].role]);
  }
  // The table has 42 roles, so 42 distinct names also prove that every role is used by some row
  // and that no two roles share a name.
  EXPECT_EQ(names.size(), 42u);
  // The cover and mechanism A1 each through four variables, with one subscription per event.
  int cover = 0, a1 = 0;
  for (const HookUpRow& row : kHookUp) {
    cover += row.role == kCover;
    a1 += row.role == kA1;
  }
  // The cover's rows are S32, S33, S35 and S47; A1's are S57, S58, S59 and S68.
  EXPECT_EQ(cover, 4);
  EXPECT_EQ(a1, 4);
  // Index 31 is S32, the cover's kTouches row, which takes only the three touch events.
  EXPECT_EQ(bindings[31],
            "S32 \"MAR_StrongboxCover\" kind PuzzleItemFreeRotateBetweenPoints events "
            "TouchInterface (Touch Start, Touch Move, Touch End)");
  // S33 is the same object through its kCoverItem row, with seven events and none of the touch
  // events repeated.
  EXPECT_EQ(bindings[32],
            "S33 \"MAR_StrongboxCover\" kind PuzzleItemFreeRotateBetweenPoints events "
            "PuzzleItemFreeRotateBetweenPoints (Hit Upper "
            "Limit, Hit Lower Limit, Left Upper Limit, Left Lower Limit, On Solved, On UnSolved, "
            "LockedTouch)");
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(MarStrongboxStructureTest, TheSixtyNineNodesByKindTheirPollingAndTheSubscriptions) {
  MAR_Strongbox graph;
  const std::string dump = Structure(graph);
  // The kinds add up to the first figure: 69 logic nodes plus 12 method steps make 81. Adding a
  // node therefore means changing its kind's count and the total, and for a wait or a saved
  // animation the per-frame list too, which names each node.
  ExpectLines(dump, {"nodes 81\n", "  WaitNode x12: ", "  FocusOnFaceNode x7: ",
                     "  PlaySavedAnimationNode x5: ", "  SetPuzzleStateNode x12: ",
                     "  UnlockFaceNode x4: ", "  LockFaceNode x4: ", "  SetHintAvailableNode x5: ",
                     "  SaveProgressAndCheckpointNode x5: ", "  PlaceInventoryItemNode x1: ",
                     "  ShowMessageNode x1: ", "  TriggerCutsceneNode x2: ",
                     "  ToggleVisibilityNode x1: ", "  ToggleGogglesNode x1: ",
                     "  SendCrossSceneEventNode x1: ", "  CheckAllItemsSolvedNode x1: ",
                     "  LogNode x1: ", "  CompareBoolNode x3: ", "  SetBoolNode x3: ",
                     "  MethodStepNode x12: ",
                     "  OpeningStarted bool false exposed OpeningStarted\n",
                     "external output X001 \"External_1\"\n",
                     "per frame: PlaySavedAnimation01 PlaySavedAnimation02 PlaySavedAnimation03 "
                     "PlaySavedAnimation04 PlaySavedAnimation05 Wait01* Wait02* Wait03* Wait04* "
                     "Wait05* Wait06* Wait07* Wait08* Wait09* Wait10* Wait11* Wait12*\n",
                     "subscriptions: node events 21, scene events 45, shared events 0\n"});
  // 69 logic nodes beside the 12 method steps.
  EXPECT_EQ(MAR_Strongbox::kNodeCount + 12, 81);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
