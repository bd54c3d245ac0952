#include "game/puzzles/families/PuzzleItemSpinningCube.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/playeraids/GogglesController.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemSegmentsEmpty.h"
#include "game/puzzles/families/PuzzleItemSpinningCubeFace.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

const Vector3 kY(0, 1, 0);
const Vector3 kZ(0, 0, 1);

// Rings of four segments in front of the camera (A and C turn about y, B and D about z) and a
// cube far behind them.
class SpinningCubeTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"RingA", "RingB", "RingC", "RingD", "Cube", "FaceCube"})
      Define(name, 2);
    MakeGameScene();
    goggles_ = engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    MakeCube();
  }

  void MakeCube(bool start = true) {
    rings_[0] = MakeRing("RingA", {-2.5f, 0, 5}, kY);
    rings_[1] = MakeRing("RingB", {0, 0, 5}, kZ);
    rings_[2] = MakeRing("RingC", {2.5f, 0, 5}, kY);
    rings_[3] = MakeRing("RingD", {0, 2.5f, 5}, kZ);
    cube_ = MakeItem<PuzzleItemSpinningCube>("Cube", {0, 0, 20});
    cube_->SetRings(rings_[0], rings_[1], rings_[2], rings_[3]);
    cube_->SetCube(cube_->GetTransform());
    cube_->SetAxes(kY, kZ);  // clear of the gimbal pole of the Euler angles
    cube_->FirstTargetReached.Add([this](engine::Object*, const engine::EventArgs&) { ++firsts_; });
    cube_->SecondTargetReached.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++seconds_; });
    if (start) Step();
  }

  PuzzleItemSegmentsEmpty* MakeRing(const std::string& name, const Vector3& at, const Vector3& axis) {
    auto* ring = MakeItem<PuzzleItemSegmentsEmpty>(name, at);
    ring->SetSegmentCount(4);
    ring->SetAxis(axis);
    ring->SetAllowMomentum(false);  // settles on the nearest segment
    return ring;
  }

  // A finger on the ring for a few frames, then lifted.
  void Touch(PuzzleItemRotateSegments* ring) {
    Down(ring->GetTransform()->Position() - Vector3(0, 0, 0.5f));
    Step(4);
    Up();
  }
  // Taken by a finger that holds still while the ring is put at the angle, then let go to
  // settle and sleep: one turn of a ring.
  void TurnRing(int index, float angle) {
    PuzzleItemRotateSegments* ring = rings_[index];
    Down(ring->GetTransform()->Position() - Vector3(0, 0, 0.5f));
    Step(4);
    ring->SetAngle(angle);
    Step();
    Up();
    StepUntil([&] { return !ring->Enabled(); }, 1200);
  }

  Quaternion CubePose() const { return cube_->GetTransform()->LocalRotation(); }
  static float Angle(const Quaternion& a, const Quaternion& b) { return Quaternion::Angle(a, b); }

  GogglesController* goggles_ = nullptr;
  std::array<PuzzleItemSegmentsEmpty*, 4> rings_{};
  PuzzleItemSpinningCube* cube_ = nullptr;
  int firsts_ = 0;
  int seconds_ = 0;
};

// Done by finger: ring B dragged a quarter turn turns the cube about the B axis, committed only
// with the eyepiece on.
TEST_F(SpinningCubeTest, ARingTurnedByFingerIsCommittedOnlyWithTheEyepieceOn) {
  const Vector3 front(0, 0, 4.5f);
  PuzzleItemRotateSegments* ring = rings_[1];
  for (bool eyepiece : {false, true}) {
    SCOPED_TRACE(eyepiece);
    if (eyepiece) goggles_->Activate(false);
    Quaternion base = cube_->CubeBaseRotation();
    float from = ring->TotalAngle();
    Down(OnCircle(front, 0.4f, from));
    TurnTo(ring, front, 0.4f, from + 90.0f);
    EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kB);
    Up();
    ASSERT_TRUE(StepUntil([&] { return !ring->Enabled(); }, 1200));
    float turned = engine::Mathf::DeltaAngle(from, ring->TotalAngle());
    ASSERT_NEAR(std::fabs(turned), 90.0f, 1e-3f) << "settled one segment on";
    EXPECT_LT(Angle(CubePose(), Quaternion::AngleAxis(turned, kZ) * base), 0.01f);
    if (eyepiece) {
      EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kNone);
      EXPECT_EQ(cube_->LastRing(), PuzzleItemSpinningCube::kB);
      EXPECT_LT(Angle(cube_->CubeBaseRotation(), CubePose()), 0.01f);
    } else {
      EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kB) << "waits for the eyepiece";
      EXPECT_LT(Angle(cube_->CubeBaseRotation(), base), 0.01f);
      // Switched on while the ring rests: committed in that frame.
      goggles_->Activate(false);
      Step();
      EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kNone);
      EXPECT_LT(Angle(cube_->CubeBaseRotation(), CubePose()), 0.01f);
      goggles_->Deactivate(false);
    }
  }
}

TEST_F(SpinningCubeTest, ARingWaitsUntilItsPartnerHasComeToRest) {
  rings_[0]->Wake();  // ring A still turning down
  ASSERT_TRUE(rings_[0]->Enabled());
  Down(rings_[1]->GetTransform()->Position() - Vector3(0, 0, 0.5f));
  Step(2);
  EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kNone);
  EXPECT_FALSE(rings_[1]->IsTouched()) << "the touch on B was cancelled";
  Up();
  ASSERT_TRUE(StepUntil([&] { return !rings_[0]->Enabled(); }, 600));
  Touch(rings_[1]);
  EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kB);
  // While B is active its partner's touches are cancelled; the other pair is free.
  Down(rings_[0]->GetTransform()->Position() - Vector3(0, 0, 0.5f));
  Step(2);
  EXPECT_FALSE(rings_[0]->IsTouched());
  Up();
}

TEST_F(SpinningCubeTest, TurningTheSameRingTwiceAddsUpWithoutAJump) {
  goggles_->Activate(false);
  TurnRing(0, 90.0f);
  ASSERT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kNone);
  Quaternion after_first = CubePose();
  EXPECT_LT(Angle(after_first, Quaternion::AngleAxis(90.0f, kY)), 0.01f);
  Down(rings_[0]->GetTransform()->Position() - Vector3(0, 0, 0.5f));
  Step(4);
  EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kA);
  EXPECT_LT(Angle(CubePose(), after_first), 0.01f) << "no jump when the ring is taken again";
  Up();
  TurnRing(0, 180.0f);
  EXPECT_LT(Angle(CubePose(), Quaternion::AngleAxis(180.0f, kY)), 0.01f);
}

TEST_F(SpinningCubeTest, EachTargetCountsOnlyAfterARingOfItsPair) {
  Quaternion first = Quaternion::AngleAxis(90.0f, kY);
  Quaternion second = Quaternion::AngleAxis(90.0f, kY) * first;
  cube_->SetTargets(first.EulerAngles(), second.EulerAngles(), 0.05f);
  AudioEventReference chime = MakeSound("Chime");
  cube_->SetTargetAudio(chime, chime);

  // The first pose reached with the eyepiece off: nothing until it is on and all rings rest.
  TurnRing(0, 90.0f);
  EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kA);
  EXPECT_EQ(firsts_, 0);
  goggles_->Activate(false);
  Step();
  EXPECT_EQ(firsts_, 1);
  EXPECT_TRUE(cube_->FirstReached());
  EXPECT_EQ(cube_->LastRing(), PuzzleItemSpinningCube::kNone);
  EXPECT_EQ(Plays(chime, cube_->GetTransform()), 1);
  EXPECT_FALSE(cube_->IsSolved());

  // The second pose by ring C of the second pair.
  TurnRing(2, 90.0f);
  EXPECT_EQ(seconds_, 1);
  EXPECT_TRUE(cube_->IsSolved());
  Step(10);
  EXPECT_EQ(firsts_, 1);
  EXPECT_EQ(seconds_, 1);
}

TEST_F(SpinningCubeTest, TheSecondTargetAloneDoesNotSolve) {
  Quaternion second = Quaternion::AngleAxis(90.0f, kZ);
  cube_->SetTargets({0, 45, 0}, second.EulerAngles(), 0.05f);
  goggles_->Activate(false);
  // Reached by ring B of the first pair: not tested.
  TurnRing(1, 90.0f);
  EXPECT_EQ(seconds_, 0);
  TurnRing(1, 0.0f);
  TurnRing(3, 90.0f);
  EXPECT_EQ(seconds_, 1);
  EXPECT_FALSE(cube_->IsSolved());
}

TEST_F(SpinningCubeTest, TargetsMatchPerComponentTheShortWayRound) {
  struct Case {
    Vector3 pose, target;
    float tolerance;
    bool matches;
  };
  const Case cases[] = {
      {{0, 359.99f, 0}, {0, 0, 0}, 0.05f, true},
      {{0, 359.99f, 0}, {0, 90, 0}, 0.05f, false},
      {{0, 90, 0}, {0, 90, 0}, 0.0f, true},
      {{0, 90.01f, 0}, {0, 90, 0}, 0.0f, false},  // no tolerance: exact only
      {{10, 20, 30}, {10, 20, 31}, 0.5f, false},
      {{10, 20, 30}, {10.3f, 19.7f, 30.4f}, 0.5f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PuzzleItemSpinningCube::Matches(Quaternion::Euler(c.pose), c.target, c.tolerance),
              c.matches)
        << c.pose.x << " " << c.pose.y << " " << c.pose.z << " vs " << c.target.y;
  }
}

TEST_F(SpinningCubeTest, TheCubesRotationsComeBackFromASave) {
  goggles_->Activate(false);
  cube_->SetTargets(Quaternion::AngleAxis(90.0f, kY).EulerAngles(), {0, 0, 45}, 0.05f);
  TurnRing(0, 90.0f);
  ASSERT_TRUE(cube_->FirstReached());
  TurnRing(1, 270.0f);
  Quaternion pose = CubePose();
  std::string saved = SavedGameScene();

  Restart();
  MakeGameScene();
  goggles_ = engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
  MakeCube(/*start=*/false);
  manager_->FlushPending();
  LoadGameScene(saved);
  Step();
  EXPECT_LT(Angle(CubePose(), pose), 0.01f);
  EXPECT_LT(Angle(cube_->CubeBaseRotation(), pose), 0.01f);
  EXPECT_TRUE(cube_->FirstReached());
  EXPECT_FALSE(cube_->SecondReached());
  // The restored ring bases: taking ring B again does not move the cube. (The rings were saved
  // asleep and start only when woken.)
  for (auto* ring : rings_) ring->Wake();
  ASSERT_TRUE(StepUntil([&] { return !rings_[0]->Enabled() && !rings_[1]->Enabled(); }, 600));
  goggles_->Activate(false);
  Down(rings_[1]->GetTransform()->Position() - Vector3(0, 0, 0.5f));
  Step(4);
  EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kB);
  EXPECT_LT(Angle(CubePose(), pose), 0.01f);
  Up();
}

TEST_F(SpinningCubeTest, ResetAndClearPutTheCubeBack) {
  cube_->SetTargets({0, 45, 0}, {0, 45, 0}, 0.0f);  // neither is the start pose
  goggles_->Activate(false);
  TurnRing(0, 90.0f);
  cube_->ResetCube();
  EXPECT_LT(Angle(CubePose(), Quaternion::Identity()), 0.01f);
  EXPECT_LT(Angle(cube_->CubeBaseRotation(), Quaternion::Identity()), 0.01f);
  Down(rings_[2]->GetTransform()->Position() - Vector3(0, 0, 0.5f));
  Step(4);
  ASSERT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kC);
  cube_->ClearActiveRing();
  Up();
  EXPECT_EQ(cube_->ActiveRing(), PuzzleItemSpinningCube::kNone);
  EXPECT_EQ(cube_->LastRing(), PuzzleItemSpinningCube::kC);
}

// The two-ring cube: markers tested at every commit with the eyepiece on.
class SpinningCubeFaceTest : public SpinningCubeTest {
 protected:
  void SetUp() override {
    SpinningCubeTest::SetUp();
    face_ = engine::GameObject::CreateIn(game_scene_, "FaceCube")->AddComponent<PuzzleItemSpinningCubeFace>();
    face_->SetStateDefinition(Definition(kGameScene, "FaceCube"));
    face_->SetRings(rings_[0], rings_[1]);
    rings_[0]->SetAxis(kZ);
    face_cube_ = engine::GameObject::CreateIn(game_scene_, "FaceCubeBody")->GetTransform();
    face_cube_->SetPosition({0, -5, 20});
    face_->SetCube(face_cube_);
    face_->SetAxes(kY, kZ);
    // The red marker sits on the cube one unit along x; its partner where a quarter turn about
    // z takes it. The blue pair coincides from the start; the gold pair never.
    auto marker = [this](const char* name, engine::Transform* parent, const Vector3& at) {
      engine::GameObject* m = engine::GameObject::Create(name, parent);
      m->GetTransform()->SetLocalPosition(at);
      return m;
    };
    std::array<engine::GameObject*, 6> markers = {
        marker("RedA", face_cube_, {1, 0, 0}),
        marker("RedB", nullptr, {0, -4, 20}),
        marker("BlueA", face_cube_, {0, 0, 0}),
        marker("BlueB", nullptr, {0, -5, 20}),
        marker("GoldA", face_cube_, {0, 1, 0}),
        marker("GoldB", nullptr, {9, 9, 9}),
    };
    face_->SetMarkers(markers);
    auto record = [this](const char* name) {
      return [this, name](engine::Object*, const engine::EventArgs&) { events_.push_back(name); };
    };
    face_->RedSolved.Add(record("red"));
    face_->BlueSolved.Add(record("blue"));
    face_->GoldSolved.Add(record("gold"));
    Step();
  }

  Quaternion FacePose() const { return face_cube_->LocalRotation(); }

  PuzzleItemSpinningCubeFace* face_ = nullptr;
  engine::Transform* face_cube_ = nullptr;
  std::vector<std::string> events_;
};

TEST_F(SpinningCubeFaceTest, EveryCommitTestsTheMarkersAndAnUnseenTurnIsLost) {
  // Unseen: the ring settles, the cube goes back.
  TurnRing(1, 90.0f);
  EXPECT_EQ(face_->ActiveRing(), PuzzleItemSpinningCubeFace::kNone);
  EXPECT_LT(Angle(FacePose(), Quaternion::Identity()), 0.01f);
  EXPECT_TRUE(events_.empty());

  goggles_->Activate(false);
  TurnRing(1, 180.0f);
  EXPECT_LT(Angle(FacePose(), Quaternion::AngleAxis(90.0f, kZ)), 0.01f)
      << "only the seen quarter turn counts";

  EXPECT_EQ(events_, (std::vector<std::string>{"red", "blue"}));
  // Ring A turns the cube the other way about its axis (y), which keeps the red marker in
  // place: red is raised again, and gold still never.
  events_.clear();
  TurnRing(0, 90.0f);
  EXPECT_LT(Angle(FacePose(), Quaternion::AngleAxis(-90.0f, kY) * Quaternion::AngleAxis(90.0f, kZ)),
            0.01f);
  EXPECT_EQ(events_, (std::vector<std::string>{"red", "blue"}));
  EXPECT_FALSE(face_->IsSolved());
}

TEST_F(SpinningCubeFaceTest, TheCubeRotationComesBackFromASaveAndResetStartsOver) {
  goggles_->Activate(false);
  TurnRing(1, 90.0f);
  Quaternion pose = FacePose();
  std::string saved = SavedGameScene();
  face_->ResetCube();
  EXPECT_LT(Angle(FacePose(), Quaternion::Identity()), 0.01f);
  LoadGameScene(saved);
  EXPECT_LT(Angle(FacePose(), pose), 0.01f);
  EXPECT_LT(Angle(face_->CubeBaseRotation(), pose), 0.01f);
}

}  // namespace
}  // namespace cindral
