// The doll's house's last hand-offs, by drops and developer commands: the eyepiece switched off
// under a white fade at receiver #108's hold and the study's hint after cutscene #106, and the
// three commands that lock an area round a cutscene; and the chains of these hand-offs, of the
// hint bookkeeping and of the areas' cutscenes against their tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/FadeManager.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/StructureDump.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseRunTestSupport.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral::levels {
namespace {

using namespace dollshouse;

class DollsHouseHandOffsTest : public testing::DollsHouseRunTest {
 protected:
  void Build() {
    DollsHouseRunTest::Build();
    AddHints();
  }
  void Command(const std::string& text) {
    auto* commands = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
    ASSERT_NE(commands, nullptr);
    commands->Fire(text);
  }
  // The eyepiece on, and #180's sound one the audio manager can play.
  void EyepieceOnWithItsSound() {
    GogglesController* goggles = GogglesController::Instance();
    ASSERT_NE(goggles, nullptr);
    goggles->Activate(false);
    ASSERT_TRUE(goggles->IsActive());
    auto* sound = Component<AudioEventSource>(180);
    ASSERT_NE(sound, nullptr);
    sound->SetReference(MakeSound("DOL_EyepieceOff"));
  }
  bool EyepieceOn() const { return GogglesController::Instance()->IsActive(); }
};

// With the eyepiece on when receiver #108's hold ends, #180's sound plays and the screen fades
// to white over 0.2 s beside cutscene #106; covered, the eyepiece goes off and the screen comes
// back. After the cutscene face #104 locks and the study's desk hint is offered, its timer
// restarted. With the eyepiece off only the cutscene runs.
TEST_F(DollsHouseHandOffsTest, TheEyepieceOnAtReceiver108GoesOffUnderAWhiteFade) {
  for (bool eyepiece : {true, false}) {
    SCOPED_TRACE(eyepiece ? "eyepiece on" : "eyepiece off");
    Build();
    if (eyepiece) EyepieceOnWithItsSound();
    FadeManager* fade = FadeManager::Instance();
    ASSERT_NE(fade, nullptr);
    FaceOf(104)->Unlock();
    const HintRow& desk = kHints[14];
    ASSERT_FALSE(HintOn(desk.area, kHintTargets[desk.target]));

    Place(13, kItemStates[1]);
    ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(106); }, 60));
    EXPECT_EQ(Component<AudioEventSource>(180)->IsPlaying(), eyepiece);
    EXPECT_EQ(fade->IsFadingOut(), eyepiece);
    if (eyepiece) {
      EXPECT_EQ(fade->TargetColour(), engine::Color(1, 1, 1, 1));
      EXPECT_TRUE(EyepieceOn()) << "until the screen is covered";
      ASSERT_TRUE(StepUntil([&] { return !EyepieceOn(); }, 30));
      EXPECT_TRUE(fade->IsFadingIn() || fade->IsClear());
    }
    EXPECT_FALSE(EyepieceOn());
    ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(106); }, 600));
    ASSERT_TRUE(StepUntil([&] { return Locked(104); }, 120));
    EXPECT_TRUE(HintOn(desk.area, kHintTargets[desk.target]));
    StepThroughBlocks();
    EXPECT_TRUE(StepUntil([&] { return fade->IsClear(); }, 60));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// The house disabled while the screen fades to white: the fade's block is let go at once, and
// enabled again the input is free, the screen clear and the eyepiece off.
TEST_F(DollsHouseHandOffsTest, TheEyepieceFadeCutByADisableLeavesTheInputFree) {
  Build();
  EyepieceOnWithItsSound();
  ASSERT_TRUE(graph_->Table()->RunInput(DollsHouse::NodeLabel("CompareGogglesStateNode", 1), "In"));
  EXPECT_EQ(Blocks(), 1) << "the fade's block";
  Step(3);
  component_->SetEnabled(false);
  Step();
  EXPECT_EQ(Blocks(), 0);
  StepSeconds(1.0f);
  component_->SetEnabled(true);
  StepThroughBlocks();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(controller_->IsInputBlocked());
  EXPECT_TRUE(StepUntil([&] { return FadeManager::Instance()->IsClear(); }, 120))
      << "the screen is not left white";
  EXPECT_FALSE(EyepieceOn());
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// One developer command: the area it locks, the cutscene it plays (with or without the HUD) and
// its end face, and the checkpoint of the thread it shortcuts.
struct AreaCommand {
  int compare;  // its "Compare String"; 0: a text of no command
  int area;
  int cutscene;
  bool hud;
  int end_face;
  int checkpoint;
};

// The first locks area 3 and plays cutscene #143 onto face #23, which opens (checkpoint 4); the
// second locks area 7 and hides #177, and after its hold the HUD goes for cutscene #138 onto
// face #63 (checkpoint 12); the third locks faces #5, #18 and #24, opens #19, locks area 2 and
// plays cutscene #31 onto #19 (checkpoint 8). Another text does nothing.
TEST_F(DollsHouseHandOffsTest, TheLastThreeCommandsLockTheirAreasRoundTheirCutscenes) {
  const AreaCommand commands[] = {{26, 3, 143, true, 23, 4},
                                  {27, 7, 138, false, 63, 12},
                                  {28, 2, 31, true, 19, 8},
                                  {0, 0, 0, true, 0, 0}};
  for (const AreaCommand& c : commands) {
    SCOPED_TRACE(c.compare);
    Build();
    Component<VisibilityController>(177)->SetVisibleForReason(true, VisibilityReason::kScript);
    for (int face : {5, 18, 24}) FaceOf(face)->Unlock();
    FaceOf(19)->Lock();
    Command(c.compare != 0 ? CompareStringB(c.compare) : "no_such_command");
    if (c.compare == 0) {
      Step(60);
      EXPECT_TRUE(locked_areas_.empty());
      EXPECT_TRUE(started_cutscenes_.empty());
      EXPECT_TRUE(Visible(177));
      EXPECT_EQ(Errors(), 0) << Logged().Dump();
      continue;
    }
    EXPECT_TRUE(AreaLocked(c.area));
    EXPECT_EQ(Visible(177), c.compare != 27);
    for (int face : {5, 18, 24}) EXPECT_EQ(Locked(face), c.compare == 28) << face;
    ASSERT_TRUE(StepUntil([&] { return CutscenePlaying(c.cutscene); }, 60));
    EXPECT_TRUE(Started(c.cutscene, c.hud));
    EXPECT_EQ(locked_areas_.size(), 1u);
    ASSERT_TRUE(StepUntil([&] { return !CutscenePlaying(c.cutscene); }, 600));
    ASSERT_TRUE(StepUntil([&] { return Checkpointed(Checkpoint(c.checkpoint)); }, 120));
    EXPECT_TRUE(StepUntil([&] { return HudShown(); }, 120));
    EXPECT_FALSE(Locked(c.end_face));
    EXPECT_TRUE(SettlesOn(c.end_face));
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

// Each new chain step by step as its table tells it, what the steps' sockets are fed with, and
// the dump's account of the nodes and values they added: seven comparisons after the others,
// one flag of the controller's state, the shared blackboard names.
TEST_F(DollsHouseHandOffsTest, TheLastChainsLinkTheirStepsAsTheirTablesTell) {
  Build();
  const engine::GraphTable& table = *graph_->Table();
  auto n = [](const char* node_class, int k) { return DollsHouse::NodeLabel(node_class, k); };
  auto links = [&](const std::string& from, const std::string& output) {
    return testing::LinksFrom(table, from, output);
  };
  using Inputs = std::vector<std::string>;
  const char* kHint = "SetHintAvailableNode";
  struct Step {
    std::string from;
    std::string output;
    Inputs to;
  };
  const Step steps[] = {
      // S8, S14 and step 7.
      {n("LockFaceNode", 19), "Out", {n(kHint, 14) + ".In"}},
      {n("CompareGogglesStateNode", 1), "Goggles On", {n("PlayAudioEventSourceNode", 1) + ".In"}},
      {n("CompareGogglesStateNode", 1), "Goggles Off", {}},
      {n("PlayAudioEventSourceNode", 1), "Out", {n("FadeNode", 9) + ".FadeOut"}},
      {n("ToggleGogglesNode", 1), "Out", {n("FadeNode", 8) + ".FadeIn"}},
      // The three developer commands.
      {n("CompareStringNode", 26), "Same", {"LockSubLevel03.In"}},
      {n("CompareStringNode", 27), "Same", {"LockSubLevel07.In"}},
      {n("CompareStringNode", 28), "Same", {n("LockFaceNode", 4) + ".In"}},
      {n("CompareStringNode", 28), "Different", {}},
      // Reactions 1-6, 10 of the hint bookkeeping.
      {n(kHint, 4), "Out", {n("SetBlackboardBoolNode", 3) + ".In"}},
      {n(kHint, 5), "Out", {n("SetBlackboardBoolNode", 2) + ".In"}},
      {n("GetBoolFromBlackboardNode", 1), "True", {n("SetPuzzleStateNode", 27) + ".In"}},
      {n("GetBoolFromBlackboardNode", 1), "False", {}},
      {n(kHint, 6), "Out", {}},
      {n(kHint, 7), "Out", {}},
      {n(kHint, 10), "Out", {n(kHint, 11) + ".In"}},
      {n(kHint, 11), "Out", {n(kHint, 8) + ".In"}},
      {n(kHint, 8), "Out", {n("SetHintSetNode", 1) + ".In"}},
      {n(kHint, 12), "Out", {n(kHint, 13) + ".In"}},
      {n(kHint, 13), "Out", {n(kHint, 9) + ".In"}},
      {n("CompareStringNode", 25), "Same", {n("SaveProgressAndCheckpointNode", 25) + ".In"}},
      {n("CompareStringNode", 25), "Different", {}},
  };
  for (const Step& step : steps)
    EXPECT_EQ(links(step.from, step.output), step.to) << step.from << "." << step.output;

  // Each area's frame reads the controller, then tests what it read: while a cutscene plays the
  // frame runs again, else the area's cutscene starts.
  const int delays[7] = {40, 39, 41, 42, 43, 44, 45};
  const int cutscenes[7] = {17, 16, 18, 19, 20, 21, 22};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    const std::string wait = n("WaitNode", delays[i]);
    const std::string busy = n("CompareBoolNode", 18 + i);
    EXPECT_EQ(links(wait, "After Delay"), (Inputs{"CutsceneRunning01.In", busy + ".In"}));
    EXPECT_EQ(links(busy, "True"), Inputs{wait + ".In"});
    EXPECT_EQ(links(busy, "False"), Inputs{n("TriggerCutsceneNode", cutscenes[i]) + ".In"});
    EXPECT_TRUE(Const("WaitNode", delays[i], "Single Frame").AsBool());
    EXPECT_EQ(Const("WaitNode", delays[i], "Block Input").AsBool(), delays[i] != 39);
  }
  EXPECT_EQ(links("CutsceneRunning01", "Out"), Inputs{});

  // The hints' constants: targets, availability, timer, the cross-scene names.
  struct Hint {
    int k;
    std::vector<int> targets;
    bool available;
    bool reset;
    int area;
  };
  const Hint hints[] = {
      {4, {128}, false, false, 0}, {5, {128}, true, false, 0}, {6, {92}, false, false, 0},
      {7, {92}, true, false, 0},   {8, {130}, true, false, 0}, {9, {130}, false, false, 0},
      {10, {}, true, true, 6},     {11, {}, true, true, 6},    {12, {}, false, true, 6},
      {13, {}, false, true, 6},    {14, {}, true, true, 3}};
  for (const Hint& h : hints) {
    SCOPED_TRACE(::testing::Message() << kHint << " #" << h.k);
    graph_->Table()->RunInput(n(kHint, h.k), "In");  // fills the target lists
    EXPECT_EQ(Targets(kHint, h.k), h.targets);
    EXPECT_EQ(Const(kHint, h.k, "Available").AsBool(), h.available);
    EXPECT_EQ(Const(kHint, h.k, "Reset Hint Timer").AsBool(), h.reset);
    EXPECT_EQ(Const(kHint, h.k, "Cross Scene: Scene Name").AsString(),
              h.area != 0 ? DollsHouse::AreaName(h.area) : "");
  }
  EXPECT_EQ(Const(kHint, 10, "Cross Scene: Target Name"),
            Const(kHint, 12, "Cross Scene: Target Name"));
  EXPECT_EQ(Const(kHint, 11, "Cross Scene: Target Name"),
            Const(kHint, 13, "Cross Scene: Target Name"));
  EXPECT_NE(Const(kHint, 10, "Cross Scene: Target Name"),
            Const(kHint, 11, "Cross Scene: Target Name"));
  EXPECT_EQ(Const("SetHintSetNode", 1, "Set").AsInt(), 1);
  EXPECT_TRUE(Const("SetHintSetNode", 1, "Reset Hint Timer").AsBool());
  // The blackboard: the ring's state written under the names the art room reads, the art
  // room's drop read under the pair both areas share, the first ring's segment for its dial.
  graph_->Table()->RunInput(n("SetBlackboardBoolNode", 3), "In");
  graph_->Table()->RunInput(n("SetBlackboardBoolNode", 2), "In");
  for (int k : {2, 3}) {
    EXPECT_EQ(Const("SetBlackboardBoolNode", k, "Object Name Reference").AsString(),
              kArtRoomLinkObject);
    EXPECT_EQ(Const("SetBlackboardBoolNode", k, "Variable Name").AsString(), kArtRoomLinkVariable);
  }
  EXPECT_EQ(Const("GetBoolFromBlackboardNode", 1, "Object Name Reference").AsString(),
            kArtRoomDropDoneObject);
  EXPECT_EQ(Const("GetBoolFromBlackboardNode", 1, "Variable Name").AsString(),
            kArtRoomDropDoneVariable);
  EXPECT_EQ(Const("SetBlackboardIntNode", 1, "Object Name Reference").AsString(), kVaneBoard);
  EXPECT_EQ(Const("SetBlackboardIntNode", 1, "Variable Name").AsString(), kArtRoomLinkObject);

  const testing::StructureDump dump(graph_->DescribeStructure());
  std::string compares;
  for (int k = 1; k <= 24; ++k) compares += " " + n("CompareBoolNode", k);
  EXPECT_EQ(dump.NodeClasses()["CompareBoolNode"], compares.substr(1));
  EXPECT_EQ(n("CompareBoolNode", 18), "N410") << "after every node of the inventory";
  std::vector<std::string> values;
  for (const std::string& line : dump.Section("variables"))
    for (const char* label : {"V006 ", "V007 ", "V053 ", "V054 ", "V088 "})
      if (line.rfind(label, 0) == 0) values.push_back(line);
  EXPECT_EQ(values.size(), 5u);
  for (const std::string& line : values) {
    if (line.rfind("V006 ", 0) == 0) {
      EXPECT_NE(line.find(kArtRoomLinkObject), std::string::npos);
    }
    if (line.rfind("V007 ", 0) == 0) {
      EXPECT_NE(line.find(kArtRoomLinkVariable), std::string::npos);
    }
    if (line.rfind("V088 ", 0) == 0) {
      EXPECT_NE(line.find("false"), std::string::npos) << line;
    }
  }
  EXPECT_EQ(Text("V053"), "") << "the two read names stay empty and unused";
  EXPECT_EQ(Text("V054"), "");
}

}  // namespace
}  // namespace cindral::levels
