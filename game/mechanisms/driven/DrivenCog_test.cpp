/*
 * Builds cogs, racks, sliders, motors and trains in a game scene, turns them and checks where each
 * part ends up. A typical test creates the parts, links them through SetDriven, steps the scene
 * once so that Start has run, then turns the first cog and reads positions downstream. TestRack
 * stands at the end of a chain and records exactly what it was handed, while cogs are judged by
 * position in teeth or by pose angle. Turns add up within a test, so the order of statements and
 * table rows matters.
 */
#include "game/mechanisms/driven/DrivenCog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/mechanisms/driven/CogMotor.h"
#include "game/mechanisms/driven/CogSlider.h"
#include "game/mechanisms/driven/CogTrain.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// A rack-like part that takes at most `room` teeth either way and records what it was turned.
class TestRack : public DrivenCogBase {
 public:
  // Limits only the answer to a query. Tests change it between calls to see how a limit travels
  // back up a chain.
  float room = 100.0f;
  std::vector<float> turns;
  float GetAllowedTurn(float teeth) override { return std::clamp(teeth, -room, room); }
  // Records the amount without clamping it to room, so a test sees what the driving cog really
  // passed on.
  void Turn(float teeth) override { turns.push_back(teeth); }
  static void RegisterType(engine::TypeBuilder<TestRack>& t) { t.Base<DrivenCogBase>(); }
};

class DrivenCogTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    // Registration comes before the base set-up, so the rack type is already in the global
    // registry while the base fixture prepares itself.
    engine::TypeRegistry::Global().Register<TestRack>("DrivenCogTestRack");
    FamilyTest::SetUp();
  }
  DrivenCog* MakeCog(const std::string& name) {
    auto* cog = engine::GameObject::CreateIn(game_scene_, name)->AddComponent<DrivenCog>();
    cogs_.push_back(cog);
    return cog;
  }
  TestRack* MakeRack() {
    return engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<TestRack>();
  }
  // Measures the angle about z, which is the default axis of a cog, so it holds only for cogs
  // whose axis was left alone.
  static float Pose(const DrivenCog* cog) { return AngleOfPose(cog, {0, 0, 1}); }
  // Counts matching errors instead of testing for one, because several tests must tell a message
  // logged once from one repeated on every call.
  int Errors(const std::string& text) {
    int n = 0;
    for (const std::string& m : Logged().Messages(LogLevel::kError)) {
      if (m.find(text) != std::string::npos) ++n;
    }
    return n;
  }

  std::vector<DrivenCog*> cogs_;
};

TEST_F(DrivenCogTest, ATurnPassesTheReversedAmountThroughTheRatio) {
  DrivenCog* cog = MakeCog("Cog");
  TestRack* rack = MakeRack();
  TestRack* idle = MakeRack();
  idle->SetEngaged(false);  // disengaged: neither asked nor turned
  cog->SetDriven({rack, idle});
  Step();
  cog->Turn(6);
  // Six of twelve teeth is half a turn. The sign is dropped because +180 and -180 degrees are the
  // same pose.
  EXPECT_NEAR(std::fabs(Pose(cog)), 180.0f, 1e-2f);
  EXPECT_FLOAT_EQ(cog->Position(), 6.0f);
  EXPECT_EQ(rack->turns, std::vector<float>{-6.0f});
  EXPECT_TRUE(idle->turns.empty());

  cog->SetRatio(2);
  rack->room = 1;  // the rack can take one more tooth
  // The ratio scales the cog's own motion before it is reversed: -1 becomes -2 here and +2 at the
  // rack. The rack accepts 1, half of what was asked, so the answer in the caller's teeth is -0.5.
  // The 0.25 below needs only half a tooth of room and passes uncut.
  EXPECT_FLOAT_EQ(cog->GetAllowedTurn(-1), -0.5f);
  EXPECT_FLOAT_EQ(cog->GetAllowedTurn(0.25f), 0.25f);
}

TEST_F(DrivenCogTest, TeethPassedAlongATrainWithRatiosAndADisengagedCog) {
  // a -> b (ratio 2 at a) -> c (ratio 0.5 at b) -> d, with d disengaged.
  DrivenCog* a = MakeCog("A");
  DrivenCog* b = MakeCog("B");
  DrivenCog* c = MakeCog("C");
  DrivenCog* d = MakeCog("D");
  a->SetRatio(2);
  b->SetRatio(0.5f);
  a->SetDriven({b});
  b->SetDriven({c});
  c->SetDriven({d});
  d->SetEngaged(false);
  Step();
  // Rows build on each other. In the second, a turn of 2 moves a by 4 to 6, b by -4 * 0.5 = -2
  // from 11 to 9, and c by 2 to 3. The disengaged d stays at 0 throughout.
  struct Case {
    float turn;
    float a, b, c, d;  // positions after the turn
  };
  const Case cases[] = {
      {1, 2, 11, 1, 0},  // a +2; b takes -2 at its ratio: -1, wrapped to 11; c +1
      {2, 6, 9, 3, 0},
      {-3, 0, 12, 0, 0},  // b back up to exactly its count: kept as 12
  };
  for (const Case& k : cases) {
    a->Turn(k.turn);
    EXPECT_NEAR(a->Position(), k.a, 1e-4f) << k.turn;
    EXPECT_NEAR(b->Position(), k.b, 1e-4f) << k.turn;
    EXPECT_NEAR(c->Position(), k.c, 1e-4f) << k.turn;
    EXPECT_NEAR(d->Position(), k.d, 1e-4f) << k.turn;
  }
}

TEST_F(DrivenCogTest, WrapsHomeAndTurnCompleted) {
  DrivenCog* cog = MakeCog("Cog");
  int home = 0;
  int completed = 0;
  cog->AtHome.Add([&](engine::Object*, const engine::EventArgs&) { ++home; });
  cog->TurnCompleted.Add([&](engine::Object*, const engine::EventArgs&) { ++completed; });
  Step();
  struct Case {
    float turn;
    float position;
    int home, completed;  // running counts
  };
  // Quarters keep the sums exact.
  const Case cases[] = {
      {13, 1, 0, 1},            // past a full count: position 1, one full run
      {-0.75f, 0.25f, 1, 1},    // reversing restarts the travel; near 0 is home
      {11.5f, 11.75f, 2, 1},    // above 12 - 0.5 is home too
      {-5, 6.75f, 2, 1},        {5, 11.75f, 3, 1},  // back and forth never completes
      {24, 11.75f, 4, 2},       // a whole 24 in one go: one event, position unchanged
      {-11.75f, 0, 5, 2},
      {-12, 0, 6, 3},           // exactly a full count below 0 comes back to 0
  };
  // The cog is not reset between rows, so travel carries over too. The row of -11.75 ends a
  // quarter tooth short of a full run, and the -12 after it continues in the same direction and
  // completes one.
  for (const Case& c : cases) {
    cog->Turn(c.turn);
    EXPECT_NEAR(cog->Position(), c.position, 1e-4f) << c.turn;
    EXPECT_EQ(home, c.home) << c.turn;
    EXPECT_EQ(completed, c.completed) << c.turn;
  }
  // Rest is checked from the high side: 11.75 is within half a tooth of 12, while 5.75 is far from
  // both ends.
  cog->Turn(11.75f);
  EXPECT_TRUE(cog->IsAtRest());
  cog->Turn(-6);
  EXPECT_FALSE(cog->IsAtRest());
}

TEST_F(DrivenCogTest, ACycleInTheDrivenListsIsSkippedAndLoggedOnce) {
  DrivenCog* a = MakeCog("A");
  DrivenCog* b = MakeCog("B");
  TestRack* rack = MakeRack();
  a->SetDriven({b});
  b->SetDriven({a, rack});  // leads back to a
  Step();
  a->Turn(1);
  a->Turn(1);
  EXPECT_FLOAT_EQ(a->Position(), 2.0f);
  // Each turn of a moves b by -1, from 0 to 11 and then to 10. The link back to a must not move a
  // again, and the rack listed after it must still get its turn.
  EXPECT_FLOAT_EQ(b->Position(), 10.0f);
  EXPECT_EQ(rack->turns, (std::vector<float>{1.0f, 1.0f}));
  rack->room = 0.5f;
  // The query meets the same loop. The link back sets no limit, so the rack's half tooth decides,
  // and two reversals leave it positive.
  EXPECT_FLOAT_EQ(a->GetAllowedTurn(3), 0.5f);
  // Two turns and one query all ran into the loop, yet there is one message.
  EXPECT_EQ(Errors("lead back"), 1);
}

TEST_F(DrivenCogTest, ACogReachedAlongTwoPathsTurnsOncePerPath) {
  DrivenCog* a = MakeCog("A");
  DrivenCog* b = MakeCog("B");
  DrivenCog* c = MakeCog("C");
  DrivenCog* d = MakeCog("D");
  a->SetDriven({b, c});
  b->SetDriven({d});
  c->SetDriven({d});
  Step();
  a->Turn(1);
  // Both b and c turn by -1 and each hands d +1, giving 2. The cycle guard covers only the path
  // being followed, so meeting a cog again on a separate path is no error.
  EXPECT_FLOAT_EQ(d->Position(), 2.0f);
  EXPECT_EQ(Errors("lead back"), 0);
}

TEST_F(DrivenCogTest, NoTeethOrNoRatioTakesNoTurn) {
  struct Case {
    int teeth;
    float ratio;
  };
  const Case cases[] = {{0, 1}, {-3, 1}, {12, 0}};
  for (const Case& c : cases) {
    DrivenCog* cog = MakeCog("Broken");
    TestRack* rack = MakeRack();
    cog->SetTeeth(c.teeth);
    cog->SetRatio(c.ratio);
    cog->SetDriven({rack});
    Step();
    EXPECT_FLOAT_EQ(cog->GetAllowedTurn(2), 0.0f) << c.teeth << " " << c.ratio;
    // Turn is called without regard to the zero just returned, so it has to refuse by itself and
    // must pass nothing to the rack.
    cog->Turn(2);
    EXPECT_FLOAT_EQ(cog->Position(), 0.0f);
    EXPECT_TRUE(rack->turns.empty());
  }
  // One message for each of the three cogs, although each was both queried and turned.
  EXPECT_EQ(Errors("take no turn"), 3);
}

TEST_F(DrivenCogTest, AlignmentTurnsTowardThePartnersPhaseAtItsSpeed) {
  DrivenCog* partner = MakeCog("Partner");
  DrivenCog* cog = MakeCog("Cog");
  cog->SetSyncSpeed(60);  // a degree a frame; a tooth is 30 degrees
  Step();
  partner->Turn(0.1f);
  cog->SetSyncTarget(partner);
  // The gap of 0.1 teeth is 3 degrees, so two frames at one degree each stop just short of it.
  Step(2);
  EXPECT_NEAR(cog->Position(), -2.0f / 30.0f, 1e-4f);  // toward -0.1 teeth
  Step(10);
  EXPECT_NEAR(cog->Position(), -0.1f, 1e-4f);  // there: the alignment ends
  // Further frames must not carry the cog past the target, even though its position is a small
  // negative number and not 11.9.
  Step(5);
  EXPECT_NEAR(cog->Position(), -0.1f, 1e-4f);
}

TEST_F(DrivenCogTest, SavedPoseComesBackAndADamagedRotationIsRepaired) {
  DrivenCog* cog = MakeCog("Cog");
  Step();
  cog->Turn(3);
  // Reversing makes travel -1 while position is 2, so the check after the restore can tell the two
  // saved fields apart.
  cog->Turn(-1);
  cog->SetEngaged(false);
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();

  // Position, travel and the engaged flag all move away from their saved values, so a restore that
  // skipped one of them would show.
  cog->Turn(5);
  cog->SetEngaged(true);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  EXPECT_FLOAT_EQ(cog->Position(), 2.0f);
  EXPECT_FLOAT_EQ(cog->Travel(), -1.0f);
  EXPECT_FALSE(cog->Engaged());
  EXPECT_NEAR(Pose(cog), 60.0f, 1e-2f);

  DrivenCogState damaged;
  // NaN spreads through any sum it enters, so a loaded one would spoil all later turns unless it
  // were replaced during the load.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  damaged.rotation = engine::Quaternion(nan, 0, 0, 1);
  damaged.position = nan;
  cog->LoadState(damaged, 0);
  EXPECT_FLOAT_EQ(cog->Position(), 0.0f);
  EXPECT_NEAR(Pose(cog), 0.0f, 1e-3f);  // the initial rotation
}

TEST_F(DrivenCogTest, ATrainEngagesEachMeshOnceAndDisengagesIt) {
  DrivenCog* a = MakeCog("A");
  DrivenCog* b = MakeCog("B");
  TestRack* rack = MakeRack();
  CogTrain train;
  train.links = {{a, b}, {b, rack}, {a, nullptr}};  // a broken link is skipped
  train.Engage();
  train.Engage();
  // The second Engage must not list b again, since a repeated entry would hand it the same turn
  // twice.
  EXPECT_EQ(a->Driven().size(), 1u);
  EXPECT_EQ(b->Driven().size(), 1u);
  Step();
  a->Turn(1);
  EXPECT_EQ(rack->turns, std::vector<float>{1.0f});
  train.Disengage();
  EXPECT_TRUE(a->Driven().empty());
  EXPECT_TRUE(b->Driven().empty());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "misses its driving cog"));
}

TEST_F(DrivenCogTest, AMotorTurnsItsCogEveryFrameRegardlessOfEngagementAndTime) {
  DrivenCog* cog = MakeCog("Cog");
  // The engaged flag is consulted by drivers walking their driven lists. The motor turns its cog
  // directly, so the flag does not hold it back.
  cog->SetEngaged(false);
  auto* motor = cog->GetGameObject()->AddComponent<CogMotor>();
  motor->SetCog(cog);
  motor->SetAmount(0.25f);
  Step(4);
  // Zero-length frames count as well: six frames of 0.25 teeth make 1.5.
  Step(2, 0.0f);
  EXPECT_FLOAT_EQ(cog->Position(), 1.5f);
}

TEST_F(DrivenCogTest, ASliderCutsTurnsAtItsEndsAndRaisesReachedEndEachTimeItPushes) {
  DrivenCog* cog = MakeCog("Cog");
  auto* slider = engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<CogSlider>();
  // The direction's length of 2 is dropped, leaving a track 2 units long with 10 teeth. A start
  // fraction of 0.95 is therefore y = 1.9, with half a tooth left to the end.
  slider->SetTrack({0, 2, 0}, 2.0f, 10);  // normalised at start
  slider->SetStartFraction(0.95f);
  cog->SetDriven({slider});
  int ends = 0;
  int starts = 0;
  slider->ReachedEnd.Add([&](engine::Object*, const engine::EventArgs&) { ++ends; });
  slider->ReachedStart.Add([&](engine::Object*, const engine::EventArgs&) { ++starts; });
  Step();
  // The slider needs no update of its own, because the turns it receives move it.
  EXPECT_FALSE(slider->Enabled());
  EXPECT_NEAR(slider->GetTransform()->LocalPosition().y, 1.9f, 1e-5f);

  float allowed = cog->GetAllowedTurn(-1);  // the rack takes +1, but has half a tooth left
  EXPECT_FLOAT_EQ(allowed, -0.5f);
  cog->Turn(allowed);
  EXPECT_NEAR(slider->Fraction(), 1.0f, 1e-6f);
  EXPECT_NEAR(slider->GetTransform()->LocalPosition().y, 2.0f, 1e-5f);
  EXPECT_EQ(ends, 1);
  cog->Turn(cog->GetAllowedTurn(-1));  // pushed against the end again
  EXPECT_EQ(ends, 2);

  // Twenty teeth are asked for but the track has ten, so the query cuts the turn and the slider
  // stops exactly at its start.
  cog->Turn(cog->GetAllowedTurn(20));  // all the way back
  EXPECT_NEAR(slider->Fraction(), 0.0f, 1e-6f);
  EXPECT_EQ(starts, 1);

  slider->Lock();
  EXPECT_FLOAT_EQ(slider->GetAllowedTurn(-3), 0.0f);
  slider->Turn(-3);
  EXPECT_NEAR(slider->Fraction(), 0.0f, 1e-6f);
}

TEST_F(DrivenCogTest, ASliderSavesItsPlaceFractionAndLock) {
  auto* slider = engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<CogSlider>();
  Step();
  // On the default track 4 teeth give a fraction of 0.4 and a height of 0.4.
  slider->Turn(slider->GetAllowedTurn(4));
  slider->Lock();
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> saved = RegistrationOf(game_scene_)->CaptureScene();
  Restart();
  MakeDefinitionsAndScene();
  auto* again = engine::GameObject::CreateIn(game_scene_, "Rack")->AddComponent<CogSlider>();
  manager_->FlushPending();
  // The state is applied before the first Step, so Start runs on a restored slider and must keep
  // the fraction instead of returning to the start fraction.
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  Step();
  EXPECT_NEAR(again->Fraction(), 0.4f, 1e-6f);
  EXPECT_NEAR(again->GetTransform()->LocalPosition().y, 0.4f, 1e-5f);
  EXPECT_TRUE(again->Locked());
}

}  // namespace
}  // namespace cindral
