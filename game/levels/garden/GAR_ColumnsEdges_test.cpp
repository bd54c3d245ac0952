// The columns' edges: the gates in every order their branches can end in and opened again, the
// developer shortcuts, and scenes that lack what a step needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/vscript/GraphTable.h"
#include "game/levels/garden/GAR_Columns.h"
#include "game/levels/garden/GAR_ColumnsTestSupport.h"
#include "game/nodes/TriggerCutsceneNode.h"

namespace cindral::levels {
namespace {

using testing::ColumnsHost;

// The stages: first item, second item, closing checkpoint, flags.
struct Stage {
  int first, second, checkpoint;
  std::vector<const char*> flags;
};
const Stage kStages[] = {
    {4, 13, 2, {"F1", "F2"}},
    {34, 20, 4, {"F3", "F4", "F5"}},
    {45, 46, 6, {"F6", "F7"}},
};

class ColumnsEdgesTest : public testing::ColumnsTest {
 protected:
  void PlayStages(int count) {
    for (int s = 0; s < count; ++s)
      PlayStage(kStages[s].first, kStages[s].second, kStages[s].checkpoint);
  }
  int Shows() const {
    int n = 0;
    for (bool shown : HudCalls()) n += shown ? 1 : 0;
    return n;
  }
};

// The flags of a stage are set in the order its branches end; the HUD comes back and the
// checkpoint is saved in the frame of the last, never before.
TEST_F(ColumnsEdgesTest, EachGateOpensWithItsLastFlagInWhateverOrderTheyCome) {
  struct Case {
    int stage;
    float cutscene;
    const char* order;
  };
  const Case cases[] = {
      {0, 0.5f, "F1 F2"},      // the cutscene ends before the wait and the clips after it
      {0, 20.0f, "F2 F1"},     // after them
      {1, 0.5f, "F5 F4 F3"},   // cutscene, the 7.5 s loop, the reward
      {1, 10.0f, "F4 F5 F3"},  //
      {1, 20.0f, "F4 F3 F5"},  //
      {2, 0.5f, "F6 F7"},      // the cutscene before the 16 s
      {2, 20.0f, "F7 F6"},     // after them
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stage ") + "ABC"[c.stage] + ", cutscene " +
                 std::to_string(c.cutscene) + " s");
    cutscene_seconds_ = c.cutscene;
    Build();
    PlayStages(c.stage);
    const Stage& stage = kStages[c.stage];
    const int shows = Shows();
    TapItem(stage.first);
    SecondPart(stage.second);
    std::string order;
    std::vector<bool> seen(stage.flags.size(), false);
    bool opened_with_last = false;
    for (int frame = 0; frame < 4800 && !Checkpointed(Checkpoint(stage.checkpoint)); ++frame) {
      Step();
      int newly = 0;
      for (size_t f = 0; f < stage.flags.size(); ++f) {
        if (seen[f] || !Flag(stage.flags[f])) continue;
        seen[f] = true;
        ++newly;
        order += (order.empty() ? "" : " ") + std::string(stage.flags[f]);
      }
      const bool all = std::find(seen.begin(), seen.end(), false) == seen.end();
      if (Checkpointed(Checkpoint(stage.checkpoint))) opened_with_last = all && newly > 0;
      if (!all) {
        EXPECT_FALSE(Checkpointed(Checkpoint(stage.checkpoint))) << order;
      }
    }
    EXPECT_EQ(order, c.order);
    EXPECT_TRUE(opened_with_last);
    Step();
    EXPECT_EQ(Shows(), shows + 1);
    EXPECT_FALSE(HudCalls().empty());
    EXPECT_TRUE(HudCalls().back());
    StepThroughBlocks();
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Flags are never cleared: a flag of an open gate set again shows the HUD and saves again.
TEST_F(ColumnsEdgesTest, AnOpenGateOpensAgainWithEachLaterFlag) {
  Build();
  PlayStages(1);
  Step(10);
  const int shows = Shows();
  ASSERT_TRUE(columns_->Table()->RunInput(GAR_Columns::NodeLabel(111), "Set True"));
  Step(10);
  EXPECT_EQ(Shows(), shows + 1);
  ASSERT_TRUE(columns_->Table()->RunInput(GAR_Columns::NodeLabel(112), "Set True"));
  Step(10);
  EXPECT_EQ(Shows(), shows + 2);
  // A gate not yet open stays shut.
  ASSERT_TRUE(columns_->Table()->RunInput(GAR_Columns::NodeLabel(113), "Set True"));
  Step(10);
  EXPECT_EQ(Shows(), shows + 2);
  EXPECT_FALSE(Checkpointed(Checkpoint(4)));
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The first shortcut during the last stage's 16 s: D1b at once and again when the wait ends; the
// portal keeps one subscription, and with the cutscene over the gate opens both times.
TEST_F(ColumnsEdgesTest, TheFinishShortcutDuringTheLastWaitRunsTheEndTwice) {
  Build();
  PlayStages(2);
  TapItem(45);
  SecondPart(46);
  ASSERT_LT(Until([&] { return Flag("F6"); }), 2400) << "the cutscene has ended";
  ASSERT_FALSE(Shown(59));
  const int shows = Shows();
  const int portal_handlers = goggles_->Activated.Count();
  Command(GAR_Columns::kCommandFinish);
  EXPECT_TRUE(Shown(59)) << "D1 shows O59 at once";
  EXPECT_TRUE(Playing(58, Clip(92)));
  Step(3);
  EXPECT_TRUE(ItemOf(59)->IsActive());
  EXPECT_TRUE(ItemOf(64)->IsActive());
  EXPECT_TRUE(Component<ScryingPortal>(63)->GogglesRegistered());
  EXPECT_TRUE(HintAvailable(89));
  EXPECT_TRUE(Checkpointed(Checkpoint(6)));
  EXPECT_EQ(Shows(), shows + 1);
  EXPECT_EQ(goggles_->Activated.Count(), portal_handlers + 1);
  // The 16 s end: C13 and D1b again.
  Until([&] { return Playing(58, Clip(54)); });
  Step(3);
  EXPECT_EQ(Shows(), shows + 2);
  EXPECT_EQ(goggles_->Activated.Count(), portal_handlers + 1) << "re-armed, not doubled";
  EXPECT_EQ(columns_->VariableValue("DebugText1")->AsString(), GAR_Columns::kCommandFinish);
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The second shortcut runs the first stage's second item's entry with the item never solved.
TEST_F(ColumnsEdgesTest, TheSecondShortcutRunsTheFirstStagesEndWithoutItsItem) {
  Build();
  for (int o : {2, 3}) ItemOf(o)->SetState(PuzzleItem::kActive);
  Command(GAR_Columns::kCommandFirstSecondItem);
  EXPECT_FALSE(ItemOf(13)->IsSolved());
  EXPECT_EQ(StateOf(2), PuzzleItem::kDisabled);
  EXPECT_EQ(StateOf(3), PuzzleItem::kDisabled);
  EXPECT_TRUE(Locked(10));
  EXPECT_EQ(Blocks(), 1) << "the 1.7 s wait";
  int frames = Until([&] { return fades_->IsFadingOut(); });
  EXPECT_NEAR(Seconds(frames), 1.7f, 4 * kFrameTime);
  ASSERT_LT(Until([&] { return Flag("F1"); }), 2400) << "on to the cutscene";
  EXPECT_EQ(HudCalls(), std::vector<bool>{false});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

TEST_F(ColumnsEdgesTest, ACommandThatIsNeitherTextDoesNothing) {
  for (const char* text : {"", "columns", "Columns Finish", "columns finish "}) {
    SCOPED_TRACE(std::string("\"") + text + "\"");
    Build();
    Command(text);
    Step(60);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_FALSE(Shown(59));
    EXPECT_FALSE(Locked(10));
    EXPECT_TRUE(HudCalls().empty());
    for (const char* copy : {"DebugText1", "DebugText2", "EventText1", "EventText2"})
      EXPECT_EQ(columns_->VariableValue(copy)->AsString(), text) << copy;
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Level data: the scene holds every cutscene the graph plays and every face they end on.
TEST_F(ColumnsEdgesTest, EveryCutsceneAndTheFaceItEndsOnAreInTheScene) {
  Build();
  const engine::GraphTable& table = *columns_->Table();
  int checked = 0;
  for (const engine::GraphTable::Node& node : table.Nodes()) {
    if (dynamic_cast<TriggerCutsceneNode*>(node.object) == nullptr) continue;
    for (const engine::GraphTable::Feed& feed : node.feeds) {
      ASSERT_EQ(feed.source.kind, engine::GraphTable::ValueRef::kBinding) << node.label;
      const std::string& socket = node.adapter->Sockets().at(static_cast<size_t>(feed.socket)).name;
      const engine::GraphTable::Binding& binding =
          table.Bindings().at(static_cast<size_t>(feed.source.index));
      engine::GameObject* object = binding.object->HeldObject();
      ASSERT_NE(object, nullptr) << node.label << " " << socket << ": "
                                 << binding.object->BindingName() << " is not in the scene";
      if (socket == "Cutscene") {
        EXPECT_NE(object->GetComponent<engine::Cutscene>(), nullptr) << object->Name();
      } else {
        EXPECT_EQ(socket, "EndFace") << node.label;
        EXPECT_NE(object->GetComponent<Face>(), nullptr) << object->Name();
      }
      ++checked;
    }
  }
  EXPECT_EQ(checked, 6);
}

// Broken data: a cutscene that does not exist ends its chain with one error naming the graph
// and the step, so its flag stays unset, the HUD stays hidden and the closing checkpoint is
// lost, while the rest of the stage plays (the level-data check above keeps the scene from it).
TEST_F(ColumnsEdgesTest, ACutsceneThatDoesNotExistLeavesItsGateShutWithAnError) {
  struct Case {
    const char* what;
    std::vector<int> left_out, bare;
  };
  const Case cases[] = {
      {"no cutscene object", {83}, {}},
      {"a cutscene object without its cutscene", {}, {83}},
      {"no end face", {14}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int o : c.left_out) left_out_.push_back(Name(o));
    for (int o : c.bare) bare_.push_back(Name(o));
    Build();
    TapItem(4);
    SecondPart(13);
    ASSERT_LT(Until([&] { return Flag("F2"); }), 2400);
    Step(60);
    EXPECT_FALSE(Flag("F1"));
    EXPECT_FALSE(Checkpointed(Checkpoint(2)));
    EXPECT_EQ(HudCalls(), std::vector<bool>{false}) << "the HUD stays hidden";
    EXPECT_EQ(Blocks(), 0);
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "' (Trigger Cutscene): "))
        << Logged().Dump();
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    left_out_.clear();
    bare_.clear();
    Again();
  }
}

// A direct call whose object is not in the scene at all ends its own chain with an error that
// names the graph and the step; the rest of the graph and later entries go on.
TEST_F(ColumnsEdgesTest, ADirectCallOnAMissingObjectEndsOnlyItsChain) {
  left_out_ = {Name(31)};
  Build();
  TapItem(4);
  SecondPart(13);
  ASSERT_LT(Until([&] { return Shown(30); }), 2400);
  Step(60);
  EXPECT_EQ(Errors(), 1) << Logged().Dump();
  const std::string log = Logged().Dump();
  EXPECT_NE(log.find("GAR_Columns"), std::string::npos) << log;
  EXPECT_FALSE(Playing(26, Clip(33))) << "the chain after the call ended";
  EXPECT_FALSE(Flag("F2"));
  EXPECT_TRUE(Flag("F1"));
  PlayStage(34, 20, 4);
  EXPECT_EQ(Errors(), 1);
}

// A direct call on an object without its component is skipped with an error that names the
// step and what is missing, and its entry goes on.
TEST_F(ColumnsEdgesTest, ADirectCallOnAnObjectWithoutItsComponentIsSkipped) {
  struct Case {
    const char* what;
    int bare;
    int stages;
    std::function<bool()> check;
    int errors;
    const char* error;
  };
  const Case cases[] = {
      // Its face is unlocked and locked, and its eyepiece reaction called twice.
      {"no eyepiece reaction or face on O10: the hand-over still activates and saves", 10, 1,
       [this] { return ItemOf(13)->IsSolved(); }, 4,
       "step 'M002' finds no GogglesReactiveBase on 'GAR_ColFace10'"},
      {"no group toggle on O29: O27 still plays and the stage closes", 29, 2,
       [this] { return Flag("F3"); }, 1, "step 'M013' finds no ObjectGroupToggle"},
      {"no path point on O51: the hint still comes", 51, 2, [this] { return HintAvailable(45); },
       1, "step 'M014' finds no PathSliderPoint"},
      {"no portal on O63: the hint and the gate still come", 63, 3,
       [this] { return HintAvailable(89); }, 1, "step 'M020' finds no ScryingPortal"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bare_ = {Name(c.bare)};
    Build();
    PlayStages(c.stages);
    EXPECT_TRUE(c.check());
    EXPECT_EQ(Errors(), c.errors) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, c.error)) << Logged().Dump();
    Again();
  }
}

// Without the last stage's face the camera stays where it is, and O54's clip still plays.
TEST_F(ColumnsEdgesTest, WithoutTheLastStagesFaceItsClipStillPlays) {
  left_out_ = {Name(75)};
  Build();
  PlayStages(2);
  Face* before = controller_->CurrentFace();
  TapItem(45);
  int frames = Until([&] { return Playing(54, Clip(45)); });
  EXPECT_NEAR(Seconds(frames), 0.7f, 4 * kFrameTime);
  EXPECT_EQ(controller_->CurrentFace(), before);
  EXPECT_EQ(Blocks(), 1) << "the clip's block alone";
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Nothing leads to the log node whose output would raise the external output: wired, but
// never raised in play (the stage runs above check the host heard nothing).
TEST_F(ColumnsEdgesTest, TheExternalOutputIsWiredFromTheUnreachedLogNode) {
  Build();
  ASSERT_FALSE(host_->Graph()->VariableValue(ColumnsHost::kHeardExternal)->AsBool());
  ASSERT_TRUE(columns_->Table()->RunInput(GAR_Columns::NodeLabel(1), "In"));
  EXPECT_TRUE(host_->Graph()->VariableValue(ColumnsHost::kHeardExternal)->AsBool());
}

}  // namespace
}  // namespace cindral::levels
