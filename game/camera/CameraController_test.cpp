#include "game/camera/CameraController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "game/camera/CameraLimits.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/LimitsLink.h"

namespace cindral {
namespace {

using engine::Quaternion;
using engine::Vector3;

// Two faces along +z; the camera starts at the near one.
class CameraControllerTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    near_ = MakeFace("Near", {0, 0, 0}, {0, 0, -10});
    far_ = MakeFace("Far", {0, 0, 40}, {0, 0, -6});
    Step();  // the controller's start activates the driver
    ASSERT_TRUE(controller_->SetCurrentFace(near_->GetGameObject()));
  }

  engine::Transform* Rig() const { return driver_->GetTransform(); }

  Face* near_ = nullptr;
  Face* far_ = nullptr;
};

TEST_F(CameraControllerTest, InstantMoveTakesTheViewPose) {
  engine::Transform* view = near_->ViewCamera()->GetTransform();
  EXPECT_TRUE(Vector3::Distance(Rig()->Position(), view->Position()) < 1e-4f);
  EXPECT_TRUE(testing::NearRotation(Rig()->Rotation(), view->Rotation()));
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_EQ(driver_->Limits(), near_->FocusSettings());
  EXPECT_EQ(driver_->CurrentView(), near_->ViewCamera());
}

// Speed ramps up over the first second from StartSpeed; the speed factor set right after the
// move starts falls linearly to 1 over 8 - 6 x factor seconds (2 s at most 1, 8 s at 0).
TEST_F(CameraControllerTest, EasedMoveSpeedAndFactorFollowTheTimeline) {
  struct Case {
    float factor;
    int frames;
    float speed;
    float expected_factor;
  };
  const Case cases[] = {
      {1.0f, 0, 0.2f, 1.0f},   // never below the start speed
      {1.0f, 6, 0.6f, 1.0f},   // 6 x 0.1 s in
      {3.0f, 30, 3.0f, 2.5f},  // a quarter of the 2 s fall from 3
      {0.5f, 60, 6.0f, 0.6f},  // a fifth of the 5 s rise from 0.5
      {0.0f, 60, 6.0f, 0.125f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "factor " << c.factor << ", frames " << c.frames);
    ASSERT_TRUE(controller_->SetCurrentFace(near_->GetGameObject()) ||
                driver_->CurrentView() == near_->ViewCamera());
    driver_->MoveToFace(far_->ViewCamera(), false, nullptr, nullptr, false);
    driver_->SetSpeedFactor(c.factor);
    Step(c.frames);
    ASSERT_EQ(driver_->Mode(), CameraMode::FocusMove);
    float speed = 0.0f;
    float factor = 0.0f;
    driver_->MoveSpeed(speed, factor);
    EXPECT_NEAR(speed, c.speed, 1e-3f);
    EXPECT_NEAR(factor, c.expected_factor, 1e-3f);
    driver_->MoveToFaceInstant(near_->ViewCamera());
  }
}

// A move that starts with a speed factor of 0 takes no step at first; that is no arrival.
TEST_F(CameraControllerTest, AZeroSpeedFactorDoesNotJumpToTheTarget) {
  driver_->MoveToFace(far_->ViewCamera(), false, nullptr, nullptr, false);
  driver_->SetSpeedFactor(0.0f);
  Step();
  EXPECT_LT(Rig()->Position().z, -9.9f);
  Step(60);
  EXPECT_LT(Rig()->Position().z, 0.0f);
  EXPECT_EQ(driver_->Mode(), CameraMode::FocusMove);
}

TEST_F(CameraControllerTest, MoveFinishesAfterHalfASecondWithItsCallbackOnce) {
  int finished = 0;
  // The camera already sits at the target.
  driver_->MoveToFace(
      near_->ViewCamera(), false, [&finished] { ++finished; }, nullptr, false);
  Step(30);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(driver_->Mode(), CameraMode::FocusMove);
  Step(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(driver_->IsIdle());
  EXPECT_FLOAT_EQ(driver_->SpeedFactor(), 1.0f);
  Step(10);
  EXPECT_EQ(finished, 1);
}

// A move that takes the camera from one still awaited ends the awaited one's waiter as
// finished, once the new move is under way; a waiter that starts a move of its own in turn ends
// the one that replaced it, and the camera goes where the last request sent it.
TEST_F(CameraControllerTest, AMoveReplacingOneStillAwaitedEndsItsWaiterAsFinished) {
  struct Case {
    const char* what;
    bool instant;      // the replacing move is instant
    bool chain_moves;  // the replaced waiter sends the camera back to the near face
  };
  const Case cases[] = {{"eased by eased", false, false},
                        {"eased by instant", true, false},
                        {"the replaced waiter moves on", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(controller_->SetCurrentFace(near_->GetGameObject()) ||
                driver_->CurrentView() == near_->ViewCamera());
    int first = 0;
    int second = 0;
    int third = 0;
    CameraMode mode_in_first = CameraMode::FreeLook;
    engine::Camera* view_in_first = nullptr;
    driver_->MoveToFace(
        far_->ViewCamera(), false,
        [&] {
          ++first;
          mode_in_first = driver_->Mode();
          view_in_first = driver_->CurrentView();
          if (c.chain_moves)
            driver_->MoveToFace(
                near_->ViewCamera(), false, [&third] { ++third; }, nullptr, false);
        },
        nullptr, false);
    Step(2);
    Logged().Clear();
    if (c.instant) {
      driver_->MoveToFaceInstant(far_->ViewCamera());
    } else {
      driver_->MoveToFace(
          far_->ViewCamera(), true, [&second] { ++second; }, nullptr, false);
    }
    EXPECT_EQ(first, 1) << "ended at once";
    EXPECT_EQ(view_in_first, far_->ViewCamera()) << "after the new move was set up";
    if (!c.instant && !c.chain_moves) {
      EXPECT_EQ(mode_in_first, CameraMode::FocusMove);
    }
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "counts as finished")) << Logged().Dump();
    EXPECT_EQ(Logged().Count(engine::LogLevel::kWarning), 0) << Logged().Dump();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, c.instant ? 0 : 1) << "every waiter ends once";
    EXPECT_EQ(third, c.chain_moves ? 1 : 0);
    EXPECT_EQ(driver_->CurrentView(), c.chain_moves ? near_->ViewCamera() : far_->ViewCamera());
  }
  // A move after the last one ended has nothing to replace.
  Logged().Clear();
  driver_->MoveToFaceInstant(far_->ViewCamera());
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kInfo, "counts as finished")) << Logged().Dump();
}

TEST_F(CameraControllerTest, MoveReachesTheEntryPoseExactly) {
  bool finished = false;
  driver_->MoveToFace(
      far_->ViewCamera(), false, [&finished] { finished = true; }, nullptr, false);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_TRUE(finished);
  engine::Transform* view = far_->ViewCamera()->GetTransform();
  EXPECT_LT(Vector3::Distance(Rig()->Position(), view->Position()), 1e-3f);
  EXPECT_TRUE(testing::NearRotation(Rig()->Rotation(), view->Rotation()));
}

TEST_F(CameraControllerTest, AMoveStartedFromACallbackKeepsItsOwnCallback) {
  int first = 0;
  int second = 0;
  driver_->MoveToFace(
      far_->ViewCamera(), false,
      [&] {
        ++first;
        driver_->MoveToFace(
            near_->ViewCamera(), false, [&second] { ++second; }, nullptr, false);
      },
      nullptr, false);
  ASSERT_TRUE(StepUntil([&] { return first == 1; }));
  EXPECT_EQ(driver_->Mode(), CameraMode::FocusMove);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(CameraControllerTest, ZeroFrameTimeOrASecondCallInTheFrameLeavesTheCamera) {
  driver_->LimitsState()->angular_velocity = engine::Vector2(200.0f, 0.0f);
  Vector3 before = Rig()->Position();
  Step(1, 0.0f);
  EXPECT_EQ(Rig()->Position(), before);
  Step();
  Vector3 after = Rig()->Position();
  EXPECT_NE(after, before);
  driver_->Update();
  EXPECT_EQ(Rig()->Position(), after);
}

TEST_F(CameraControllerTest, TryFinishMoveEndsALooselyArrivedMoveButAnswersFalse) {
  // Half a unit in front of the view, on its axis: loosely at the entry pose.
  engine::Transform* view = near_->ViewCamera()->GetTransform();
  Rig()->SetPosition(view->Position() + view->Forward() * 0.5f);
  driver_->MoveToFace(near_->ViewCamera(), false, nullptr, nullptr, false);
  Step(20);
  EXPECT_FALSE(driver_->TryFinishMove());  // too early
  EXPECT_EQ(driver_->Mode(), CameraMode::FocusMove);
  Step(12);
  ASSERT_EQ(driver_->Mode(), CameraMode::FocusMove);
  EXPECT_FALSE(driver_->TryFinishMove());
  EXPECT_TRUE(driver_->IsIdle());
}

TEST_F(CameraControllerTest, AMoveCancelsTwoHeldFingersAndDropsThePinch) {
  Touches().TouchDown(0, 400, 384);
  Touches().TouchDown(1, 600, 384);
  Step();
  ASSERT_EQ(receiver_->TouchCount(), 2);
  std::shared_ptr<TouchRecord> a = receiver_->GetTouch(0);
  std::shared_ptr<TouchRecord> b = receiver_->GetTouch(1);
  Touches().TouchMove(0, 300, 384);
  Touches().TouchMove(1, 700, 384);
  Step();
  EXPECT_GT(driver_->PinchZoomOffset().Magnitude(), 0.5f);
  driver_->MoveToFace(far_->ViewCamera(), false, nullptr, nullptr, false);
  EXPECT_EQ(receiver_->TouchCount(), 0);
  EXPECT_TRUE(a->Cancelled());
  EXPECT_TRUE(b->Cancelled());
  EXPECT_EQ(driver_->PinchZoomOffset(), Vector3::Zero());
}

// The pinch offset slides the camera toward the pinched point: a spread that doubles the finger
// distance adds one unit, resting fingers keep it, a pinch shortens it and never reverses it.
TEST_F(CameraControllerTest, PinchOffsetFollowsTheFingers) {
  Touches().TouchDown(0, 400, 384);
  Touches().TouchDown(1, 600, 384);
  Step();
  EXPECT_NEAR(driver_->PinchStartDistance(), 200.0f / 1024.0f, 1e-5f);
  Touches().TouchMove(0, 300, 384);
  Touches().TouchMove(1, 700, 384);
  Step();
  Vector3 spread = driver_->PinchZoomOffset();
  EXPECT_NEAR(spread.Magnitude(), 1.0f, 1e-3f);
  EXPECT_GT(spread.z, 0.99f);  // toward the middle of the screen, ahead of the camera
  Step(5);
  EXPECT_NEAR(driver_->PinchZoomOffset().Magnitude(), 1.0f, 1e-3f);
  Touches().TouchMove(0, 400, 384);
  Touches().TouchMove(1, 600, 384);
  Step();
  EXPECT_NEAR(driver_->PinchZoomOffset().Magnitude(), 0.5f, 1e-3f);
  Touches().TouchMove(0, 450, 384);
  Touches().TouchMove(1, 550, 384);
  Step();
  Touches().TouchMove(0, 490, 384);
  Touches().TouchMove(1, 510, 384);
  Step();
  EXPECT_EQ(driver_->PinchZoomOffset(), Vector3::Zero());
}

TEST_F(CameraControllerTest, PinchOffsetIsClampedToTheFacesRange) {
  Touches().TouchDown(0, 500, 384);
  Touches().TouchDown(1, 524, 384);
  Step();
  Touches().TouchMove(0, 100, 384);
  Touches().TouchMove(1, 924, 384);
  Step();
  // 0.3 of the 10 units from the view to the pivot.
  EXPECT_NEAR(driver_->PinchZoomOffset().Magnitude(), 3.0f, 1e-3f);
}

// A long frame must not turn the decay factor negative and flip the offset.
TEST_F(CameraControllerTest, PinchOffsetDecayStopsAtZeroOnLongFrames) {
  driver_->SetPinchZoomOffset(Vector3(0, 0, 1));
  driver_->ClearPinchZoomOffset();
  Touches().TouchDown(0, 400, 384);
  Touches().TouchDown(1, 600, 384);
  Step();
  Touches().TouchMove(0, 300, 384);
  Touches().TouchMove(1, 700, 384);
  Step();
  ASSERT_GT(driver_->PinchZoomOffset().z, 0.5f);
  Touches().TouchUp(1);
  Step(1, 0.3f);
  EXPECT_EQ(driver_->PinchZoomOffset(), Vector3::Zero());
}

TEST_F(CameraControllerTest, PinchedReportsTheRatioToTheStartDistance) {
  std::vector<float> ratios;
  driver_->Pinched.Add([&ratios](engine::Object*, const CameraController::PinchArgs& args) {
    ratios.push_back(args.ratio);
  });
  CameraController::SetZoomEnabled(false);  // the offset decays, the gesture still reports
  Touches().TouchDown(0, 400, 384);
  Touches().TouchDown(1, 600, 384);
  Step();
  Touches().TouchMove(0, 350, 384);
  Touches().TouchMove(1, 650, 384);
  Step();
  ASSERT_EQ(ratios.size(), 2u);
  EXPECT_FLOAT_EQ(ratios[0], 1.0f);
  EXPECT_NEAR(ratios[1], 1.5f, 1e-4f);
  EXPECT_EQ(driver_->PinchZoomOffset(), Vector3::Zero());
}

// Two fingers landing on one spot give no start distance to measure a spread against.
TEST_F(CameraControllerTest, PinchIsSkippedWithoutAStartDistance) {
  int pinches = 0;
  driver_->Pinched.Add([&pinches](engine::Object*, const CameraController::PinchArgs& args) {
    ++pinches;
    EXPECT_TRUE(std::isfinite(args.ratio));
  });
  Touches().TouchDown(0, 500, 384);
  Touches().TouchDown(1, 500, 384);
  Step();
  Touches().TouchMove(0, 400, 384);
  Touches().TouchMove(1, 600, 384);
  Step(3);
  EXPECT_EQ(pinches, 0);
}

TEST_F(CameraControllerTest, DoubleTapCountsQuickTapsAgainstTheFirst) {
  std::vector<engine::Ray> rays;
  driver_->DoubleTapped.Add([&rays](engine::Object*, const CameraController::DoubleTapArgs& args) {
    rays.push_back(args.first_ray);
  });
  Vector3 first = ScreenPointOf({1, 0, 0});
  Tap(0, first);
  EXPECT_TRUE(rays.empty());
  Tap(0, ScreenPointOf({-1, 0, 0}));
  Tap(0, ScreenPointOf({0, 1, 0}));
  ASSERT_EQ(rays.size(), 2u);  // the second and the third, both against the first
  engine::Ray expected = camera_->ScreenPointToRay(Vector3(first.x, first.y, 0));
  EXPECT_LT(Vector3::Distance(rays[1].Direction(), expected.Direction()), 1e-4f);
}

TEST_F(CameraControllerTest, ATapHeldTooLongIsNoTap) {
  int taps = 0;
  driver_->DoubleTapped.Add(
      [&taps](engine::Object*, const CameraController::DoubleTapArgs&) { ++taps; });
  Touches().TouchDown(0, 500, 384);
  Step(13);  // 0.2 s and more
  Touches().TouchUp(0);
  Step();
  Tap(0, Vector3(500, 384, 0));
  EXPECT_EQ(taps, 0);
}

TEST_F(CameraControllerTest, ADragTurnsTheCameraButNotWhileASecondFingerIsDown) {
  Quaternion start = Rig()->Rotation();
  Touches().TouchDown(0, 500, 384);
  Step();
  for (int i = 1; i <= 5; ++i) {
    Touches().TouchMove(0, 500 + 20 * i, 384);
    Step();
  }
  EXPECT_GT(Quaternion::Angle(start, Rig()->Rotation()), 1.0f);
  Touches().TouchUp(0);
  driver_->MoveToFaceInstant(far_->ViewCamera());
  driver_->MoveToFaceInstant(near_->ViewCamera());
  Step();
  Touches().TouchDown(0, 500, 384);
  Touches().TouchDown(1, 700, 384);
  Step();
  Quaternion held = Rig()->Rotation();
  for (int i = 1; i <= 5; ++i) {
    Touches().TouchMove(0, 500 + 20 * i, 384);
    Step();
  }
  EXPECT_LT(Quaternion::Angle(held, Rig()->Rotation()), 0.01f);
}

// A view that follows its moving object carries the camera along in the same frame.
// Far's view orbits its face at 6. An eased move aims at the entry pose found from the near
// face's link to it: its via point, the camera's heading levelled or kept, or else (also
// without a link) the camera's position.
TEST_F(CameraControllerTest, AMoveEntersFromWhatTheLinkToTheFaceSays) {
  const Vector3 pivot(0, 0, 40);
  const Vector3 down_forward = Vector3(0, -1, 1).Normalized();
  engine::Transform* via = engine::GameObject::CreateIn(scene_, "Via")->GetTransform();
  via->SetPosition({0, 0, 60});
  struct Case {
    const char* name;
    bool link;
    bool keep_heading;
    bool level_heading;
    bool via_point;
    Vector3 entry;
  };
  const Case cases[] = {
      {"NoLink", false, false, false, false, {6, 0, 40}},
      {"PlainLink", true, false, false, false, {6, 0, 40}},
      {"KeepHeading", true, true, false, false, pivot - down_forward * 6.0f},
      {"LevelHeading", true, false, true, false, {0, 0, 34}},
      {"ViaPoint", true, false, false, true, {0, 0, 46}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<LimitsLink>& links = near_->FocusSettings()->Links();
    links.clear();
    if (c.link) {
      LimitsLink link;
      link.view = far_->ViewCamera();
      link.keep_heading = c.keep_heading;
      link.level_heading = c.level_heading;
      if (c.via_point) link.via_point = via;
      links.push_back(link);
    }
    driver_->MoveToFaceInstant(near_->ViewCamera());
    Rig()->SetPositionAndRotation({8, 0, 40}, Quaternion::LookRotation(down_forward));
    driver_->MoveToFace(far_->ViewCamera(), false, nullptr, nullptr, false);
    EXPECT_LT(Vector3::Distance(driver_->FinalTargetPosition(), c.entry), 1e-3f);
    EXPECT_EQ(driver_->EasedTargetPosition(), driver_->FinalTargetPosition());
    EXPECT_TRUE(testing::NearRotation(driver_->TargetRotation(),
                                      Quaternion::LookRotation(pivot - c.entry)));
  }
}

// The near face's exit point is aimed at first; without a link the entry is also found from it.
TEST_F(CameraControllerTest, AnExitPointIsAimedAtFirstAndWithoutALinkStartsTheEntry) {
  engine::Transform* exit = engine::GameObject::CreateIn(scene_, "Exit")->GetTransform();
  exit->SetPosition({3, 0, 0});
  near_->FocusSettings()->SetExitPoint(exit);
  const Vector3 pivot(0, 0, 40);
  for (bool link : {false, true}) {
    SCOPED_TRACE(link);
    near_->FocusSettings()->Links().clear();
    if (link) {
      LimitsLink entry;
      entry.view = far_->ViewCamera();
      near_->FocusSettings()->Links().push_back(entry);
    }
    driver_->MoveToFaceInstant(near_->ViewCamera());  // at (0, 0, -10) looking along +z
    driver_->MoveToFace(far_->ViewCamera(), false, nullptr, nullptr, false);
    EXPECT_EQ(driver_->EasedTargetPosition(), Vector3(3, 0, 0));
    Vector3 entry = link ? Vector3(0, 0, 34) : pivot + (Vector3(3, 0, 0) - pivot).Normalized() * 6;
    EXPECT_LT(Vector3::Distance(driver_->FinalTargetPosition(), entry), 1e-3f);
  }
}

// Suspended, no mode moves the camera (its free look would turn it), yet it is still levelled
// and a running shake still moves it about its place.
TEST_F(CameraControllerTest, ASuspendedCameraIsOnlyLevelledAndShaken) {
  driver_->LimitsState()->angular_velocity = engine::Vector2(200.0f, 0.0f);
  driver_->Suspend();
  const Vector3 place(1, 2, -10);
  Rig()->SetPositionAndRotation(place, Quaternion::Euler(10, 20, 30));
  const Vector3 forward = Rig()->Forward();
  driver_->noise_speed = 10.0f;
  driver_->noise_magnitude = 10.0f;  // up to 0.15 either way
  driver_->SetShaking(true);
  bool moved = false;
  for (int i = 0; i < 10; ++i) {
    Step();
    Vector3 offset = Rig()->Position() - place;
    EXPECT_EQ(offset.z, 0.0f);
    EXPECT_LE(std::fabs(offset.x), 0.15f);
    EXPECT_LE(std::fabs(offset.y), 0.15f);
    moved = moved || offset.SqrMagnitude() > 0.0f;
  }
  EXPECT_TRUE(moved);
  EXPECT_EQ(driver_->Mode(), CameraMode::Suspended);
  EXPECT_NEAR(Rig()->Right().y, 0.0f, 1e-5f);  // no roll left
  EXPECT_LT(Vector3::Distance(Rig()->Forward(), forward), 1e-4f);
}

// Already turned to the target, the camera takes the target rotation on the first step and
// keeps it exactly; the move ends once the position is there too.
TEST_F(CameraControllerTest, ACameraAtTheTargetRotationArrivesInRotationOnTheFirstStep) {
  engine::Transform* view = near_->ViewCamera()->GetTransform();
  Rig()->SetPositionAndRotation(view->Position() - view->Forward() * 0.2f, view->Rotation());
  driver_->MoveToFace(near_->ViewCamera(), false, nullptr, nullptr, false);
  const Quaternion target = driver_->TargetRotation();
  Step();
  EXPECT_EQ(Rig()->Rotation(), target);
  EXPECT_GT(Vector3::Distance(Rig()->Position(), view->Position()), 0.1f);
  ASSERT_TRUE(StepUntil([&] {
    EXPECT_EQ(Rig()->Rotation(), target);
    return driver_->IsIdle();
  }));
  EXPECT_LT(Vector3::Distance(Rig()->Position(), view->Position()), 1e-4f);
}

TEST_F(CameraControllerTest, AFollowedViewCarriesTheCameraAlong) {
  near_->FocusSettings()->SetFollowView(true);
  driver_->MoveToFaceInstant(near_->ViewCamera());
  Step();
  near_->GetTransform()->SetPosition({5, 0, 0});
  Step();
  engine::Transform* view = near_->ViewCamera()->GetTransform();
  EXPECT_LT(Vector3::Distance(Rig()->Position(), view->Position()), 1e-3f);
  EXPECT_TRUE(testing::NearRotation(Rig()->Rotation(), view->Rotation()));

  // Without following, the limits only ease the camera toward the moved face.
  near_->FocusSettings()->SetFollowView(false);
  driver_->MoveToFaceInstant(near_->ViewCamera());
  Step();
  near_->GetTransform()->SetPosition({0, 0, 0});
  Step();
  EXPECT_GT(Vector3::Distance(Rig()->Position(), view->Position()), 1.0f);
}

}  // namespace
}  // namespace cindral
