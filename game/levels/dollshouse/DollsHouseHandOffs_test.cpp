// The doll's house's last hand-offs, by drops and developer commands: the eyepiece switched off
// under a white fade at receiver #108's hold and the stove hint after cutscene #106, and the
// three commands that lock an area round a cutscene.
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/FadeManager.h"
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
// back. After the cutscene face #104 locks and the kitchen's stove hint is offered, its timer
// restarted. With the eyepiece off only the cutscene runs.
TEST_F(DollsHouseHandOffsTest, TheEyepieceOnAtReceiver108GoesOffUnderAWhiteFade) {
  for (bool eyepiece : {true, false}) {
    SCOPED_TRACE(eyepiece ? "eyepiece on" : "eyepiece off");
    Build();
    if (eyepiece) EyepieceOnWithItsSound();
    FadeManager* fade = FadeManager::Instance();
    ASSERT_NE(fade, nullptr);
    FaceOf(104)->Unlock();
    const HintRow& stove = kHints[14];
    ASSERT_FALSE(HintOn(stove.area, kHintTargets[stove.target]));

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
    EXPECT_TRUE(HintOn(stove.area, kHintTargets[stove.target]));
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

}  // namespace
}  // namespace cindral::levels
