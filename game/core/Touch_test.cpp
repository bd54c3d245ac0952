// The touch input manager, its back-ends and the receivers, driven by real queued input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/ControlManagerIOS.h"
#include "game/core/ControlManagerPC.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchSampler.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

// Records the messages its object receives.
class TouchLog : public engine::Behaviour {
 public:
  std::vector<std::string> lines;
  std::vector<bool> multi_at_start;
  // Runs after the move has been recorded, so a hook that cancels touches still leaves its own
  // "move" line in the log.
  std::function<void(TouchRecord&)> on_move;

  void OnTouchStart(TouchRecord& t) {
    lines.push_back("start " + std::to_string(t.FingerId()));
    multi_at_start.push_back(t.MultiTouch());
  }
  void OnTouchMove(TouchRecord& t) {
    lines.push_back("move " + std::to_string(t.FingerId()));
    if (on_move) on_move(t);
  }
  void OnTouchEnd(TouchRecord& t) { lines.push_back("end " + std::to_string(t.FingerId())); }

  // Empties the log as it returns it, so each expectation covers only what arrived since the last
  // call. It leaves multi_at_start alone.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }

  static void RegisterType(engine::TypeBuilder<TouchLog>& t) {
    // Messages are found by name, so these strings must match the ones TouchInterface sends.
    t.Base<engine::Behaviour>()
        .Message("OnTouchStart", &TouchLog::OnTouchStart)
        .Message("OnTouchMove", &TouchLog::OnTouchMove)
        .Message("OnTouchEnd", &TouchLog::OnTouchEnd);
  }
};

using Lines = std::vector<std::string>;

// A camera at the origin looking down +z, a box receiver in the middle of the screen at z = 5,
// and the manager (with its own fallback receiver) on another object.
class TouchTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    engine::TypeRegistry::Global().Register<TouchLog>("TouchLog");
    MakeScene();
    GameObject* camera = GameObject::Create("Camera");
    // The manager takes touches only while a camera has this tag;
    // WithoutAMainCameraTouchesAreIgnored removes it to show that.
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    target_ = GameObject::Create("Target");
    // Straight ahead of the camera, so a touch at the centre hits the box while one near a corner,
    // such as (10, 10), misses it.
    target_->GetTransform()->SetPosition(Vector3(0, 0, 5));
    target_->AddComponent<engine::BoxCollider>();
    target_receiver_ = target_->AddComponent<TouchInterface>();
    target_log_ = target_->AddComponent<TouchLog>();
  }

  // Builds the manager on the chosen back-end, with a receiver and a log on the same object to
  // catch the touches that hit nothing. Call it before queuing input, as it runs a frame of its
  // own.
  template <class M = ControlManagerIOS>
  M* MakeManager() {
    GameObject* o = GameObject::Create("Input");
    auto* manager = o->AddComponent<M>();
    // Two slots, 0 and 1; the position filter test relies on slot 2 being out of range.
    manager->CreatePositionFilters(2);
    // All bits set, so objects on every layer can be hit.
    manager->SetLayerMask(-1);
    manager_receiver_ = o->AddComponent<TouchInterface>();
    manager_log_ = o->AddComponent<TouchLog>();
    Step();  // started
    return manager;
  }

  // Half of the 1024 x 768 test screen, so a touch here has the normalised position (0.5, 0.5).
  static constexpr float kCentreX = 512.0f;
  static constexpr float kCentreY = 384.0f;

  GameObject* target_ = nullptr;
  TouchInterface* target_receiver_ = nullptr;
  TouchLog* target_log_ = nullptr;
  TouchInterface* manager_receiver_ = nullptr;
  TouchLog* manager_log_ = nullptr;
};

TEST_F(TouchTest, TheReceiverUnderTheFingerHearsStartMovesAndEnd) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  EXPECT_EQ(target_log_->Take(), (Lines{"start 0", "move 0"}));  // one move per frame from then
  ASSERT_EQ(manager->TouchCount(), 1);
  // This shared pointer keeps the record alive after the manager drops it, so Ended can still be
  // read below.
  auto touch = manager->GetTouch(0);
  EXPECT_EQ(touch->Owner(), target_receiver_);
  EXPECT_NEAR(touch->Position().x, 0.5f, 1e-6);
  EXPECT_NEAR(touch->PixelPosition().y, kCentreY, 1e-3);
  EXPECT_EQ(target_receiver_->TouchCount(), 1);
  Step();  // no movement: still a move
  EXPECT_EQ(target_log_->Take(), (Lines{"move 0"}));
  Touches().TouchMove(0, kCentreX + 10, kCentreY);
  // The move and the lift fall in the same frame, and the receiver hears only the end.
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(target_log_->Take(), (Lines{"end 0"}));
  EXPECT_TRUE(touch->Ended());
  EXPECT_EQ(manager->TouchCount(), 0);
  EXPECT_EQ(target_receiver_->TouchCount(), 0);
  EXPECT_TRUE(manager_log_->Take().empty());
}

TEST_F(TouchTest, AMissGoesToTheManagersOwnReceiverAndEventsFollowMessages) {
  MakeManager();
  int started = 0;
  int ended = 0;
  manager_receiver_->TouchStarted.Add([&](engine::Object* sender, const EventArgs&) {
    EXPECT_EQ(sender, manager_receiver_);
    EXPECT_EQ(manager_log_->lines.size(), 1u);  // the message went first
    ++started;
  });
  manager_receiver_->TouchEnded.Add([&](engine::Object*, const EventArgs&) {
    EXPECT_EQ(manager_receiver_->TouchCount(), 0);  // raised after removal
    ++ended;
  });
  // Near the corner, away from the box, so the touch falls to the receiver on the manager's own
  // object.
  Touches().TouchDown(3, 10, 10);
  // Both are queued before a single Step, so no move comes between the start and the end.
  Touches().TouchUp(3);  // the same frame: start then end
  Step();
  EXPECT_EQ(manager_log_->Take(), (Lines{"start 3", "end 3"}));
  EXPECT_EQ(started, 1);
  EXPECT_EQ(ended, 1);
  EXPECT_TRUE(target_log_->Take().empty());
}

TEST_F(TouchTest, ASecondFingerSetsMultiTouchOnBothBeforeItsStart) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  Touches().TouchDown(1, kCentreX + 5, kCentreY);
  Step();
  // The second start already sees the flag set. The first finger started alone and recorded false;
  // its record is changed later, as the next check shows.
  EXPECT_EQ(target_log_->multi_at_start, (std::vector<bool>{false, true}));
  EXPECT_TRUE(manager->GetTouch(0)->MultiTouch());
  // FindTouch looks up by finger id, whereas GetTouch takes a position in the list.
  EXPECT_TRUE(manager->FindTouch(1)->MultiTouch());
  EXPECT_EQ(manager->FindTouch(7), nullptr);
}

TEST_F(TouchTest, DisablingInputEndsTouchesAndFreezesThem) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  target_log_->Take();
  manager->SetInputDisabled(true);
  // The end is sent from within SetInputDisabled, before another frame runs.
  EXPECT_EQ(target_log_->Take(), (Lines{"end 0"}));
  EXPECT_EQ(manager->TouchCount(), 0);
  Touches().TouchMove(0, kCentreX + 20, kCentreY);
  Touches().TouchDown(1, kCentreX, kCentreY);
  Step(3);
  EXPECT_TRUE(target_log_->Take().empty());
  manager->SetInputDisabled(false);
  // Fingers 0 and 1 are both still down, yet enabling the input does not bring back the old touch
  // or create one for the finger that landed meanwhile.
  EXPECT_EQ(manager->TouchCount(), 0);
  manager->SetInputDisabled(false);  // no change: nothing happens
  EXPECT_FALSE(manager->InputDisabled());
}

TEST_F(TouchTest, AgeFollowsTheScaledClockAndVelocityIsSampled) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step(1, 0.02f);
  auto touch = manager->GetTouch(0);
  EXPECT_NEAR(touch->Age(), 0.0f, 1e-6);                // began this frame, after ageing
  Touches().TouchMove(0, kCentreX + 102.4f, kCentreY);  // 0.1 of the width in 0.02 s
  Step(1, 0.02f);
  EXPECT_NEAR(touch->Age(), 0.02f, 1e-6);
  // 102.4 pixels of 1024 is 0.1 of the width; covered in 0.02 s, that is 5 widths per second.
  EXPECT_NEAR(touch->Velocity().x, 5.0f, 1e-3);
  // The velocity was sampled in this very frame, so there is nothing to extrapolate yet.
  EXPECT_NEAR(touch->FrameDelta(), 0.0f, 1e-6);
  Step(1, 0.02f);
  EXPECT_NEAR(touch->FrameDelta(), 0.02f, 1e-6);
  // The finger rests at 0.6, but one frame at the sampled velocity carries the prediction to 0.7.
  EXPECT_NEAR(touch->PredictedPosition().x, 0.6f + 5.0f * 0.02f, 1e-4);
  // More than 0.1 s without a sample: the velocity is zeroed.
  Step(5, 0.02f);
  // One frame and then five more have passed since the sample: 6 x 0.02 = 0.12 s, over the limit.
  EXPECT_EQ(touch->Velocity(), Vector2::Zero());
  // A gap of a second or more is not sampled.
  Touches().TouchMove(0, kCentreX + 200, kCentreY);
  Step(1, 1.0f);
  // The finger moved during this frame, but the one-second step keeps that movement out of the
  // velocity.
  EXPECT_EQ(touch->Velocity(), Vector2::Zero());
  float age = touch->Age();
  engine::Time::SetTimeScale(0.0f);
  // Frames still pass with real time in them, but a time scale of 0 makes their scaled length 0.
  Step(3, 0.02f);
  EXPECT_FLOAT_EQ(touch->Age(), age);  // paused: no ageing
}

TEST_F(TouchTest, InterceptorFiltersAndPositionFilters) {
  auto* manager = MakeManager();
  int intercepted = 0;
  // The interceptor sees the normalised position before a touch is made. Returning false consumes
  // the touch; returning true lets it go on to a receiver.
  manager->SetTouchInterceptor([&](const Vector2& p) {
    ++intercepted;
    EXPECT_NEAR(p.x, 0.5f, 1e-6);
    return false;  // consumed
  });
  EXPECT_TRUE(manager->HasInterceptor());
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  EXPECT_EQ(intercepted, 1);
  EXPECT_EQ(manager->TouchCount(), 0);
  Touches().TouchUp(0);
  manager->ClearTouchInterceptor();
  Step();

  // An interceptor may remove itself while it runs (a dismissed message box does).
  std::string seen;
  // The name is held inside the closure and read after the interceptor has cleared itself. The
  // manager must therefore keep the function alive until the call returns, or this would read a
  // destroyed string.
  manager->SetTouchInterceptor([manager, &seen, name = std::string("box")](const Vector2&) {
    manager->ClearTouchInterceptor();
    seen = name;
    return true;
  });
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  EXPECT_EQ(seen, "box");
  EXPECT_FALSE(manager->HasInterceptor());
  EXPECT_EQ(manager->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();

  // Here true means reject, the opposite sense to the interceptor's: finger 9 matches and gets no
  // touch.
  manager->SetTouchFilter([](const TouchRecord& t) { return t.FingerId() == 9; });
  Touches().TouchDown(9, kCentreX, kCentreY);
  Step();
  EXPECT_EQ(manager->TouchCount(), 0);
  Touches().TouchUp(9);
  Step();

  // Slot 0 then slot 1: a shift to the left and a doubling, applied in that order.
  manager->SetPositionFilter([](const Vector2& p) { return p - Vector2(256, 0); }, 0);
  // The order shows in the result: (512 - 256) x 2 = 512, which is 0.5 of the width. Doubling
  // first would give 1024 - 256 = 768, or 0.75.
  manager->SetPositionFilter([](const Vector2& p) { return Vector2(p.x * 2.0f, p.y); }, 1);
  Touches().TouchDown(1, 512, 384);
  Step();
  ASSERT_EQ(manager->TouchCount(), 1);
  EXPECT_NEAR(manager->GetTouch(0)->Position().x, 0.5f, 1e-6);
  // The raw position bypasses both filters.
  EXPECT_EQ(manager->GetTouch(0)->RawPosition(), Vector2(512, 384));
  manager->SetPositionFilter(nullptr, 2);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "slot 2"));
}

TEST_F(TouchTest, ABeganFingerThatIsAlreadyLiveReplacesTheOldTouch) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  auto first = manager->GetTouch(0);
  target_log_->Take();
  // Called directly, since the finger is already down. The old touch must end before the new one
  // starts, so that the receiver never holds two touches for one finger.
  manager->TouchBegan(0, kCentreX, kCentreY);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Touch 0"));
  EXPECT_EQ(target_log_->Take(), (Lines{"end 0", "start 0"}));
  ASSERT_EQ(manager->TouchCount(), 1);
  // A new record is made; the old one is not reused, so code still holding it does not see the new
  // touch's data.
  EXPECT_NE(manager->GetTouch(0), first);
}

TEST_F(TouchTest, WithoutAMainCameraTouchesAreIgnored) {
  auto* manager = MakeManager();
  GameObject::Find("Camera")->SetTag("Untagged");
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  EXPECT_EQ(manager->TouchCount(), 0);
}

TEST_F(TouchTest, AReceiverMayCancelDuringTheMoveLoop) {
  auto* manager = MakeManager();
  // Cancels both touches from inside finger 0's move, while the manager is still going through its
  // list. Finger 1 must then get no move, and the loop must survive the receiver's list being
  // emptied under it.
  target_log_->on_move = [this](TouchRecord&) { target_receiver_->CancelAllTouches(); };
  Touches().TouchDown(0, kCentreX, kCentreY);
  Touches().TouchDown(1, kCentreX, kCentreY);
  Step();
  EXPECT_EQ(target_log_->Take(), (Lines{"start 0", "start 1", "move 0"}));
  EXPECT_EQ(manager->TouchCount(), 2);  // kept until the fingers lift
  EXPECT_TRUE(manager->GetTouch(1)->Cancelled());
  Touches().TouchUp(0);
  Touches().TouchUp(1);
  Step();
  EXPECT_TRUE(target_log_->Take().empty());  // removed silently
  EXPECT_EQ(manager->TouchCount(), 0);
}

TEST_F(TouchTest, HandOverAfterTheFingerLiftedGivesStartAndEnd) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  auto touch = manager->GetTouch(0);
  // Set by hand to stand for a finger that lifted before the hand-over. The new receiver then gets
  // the end straight after the start, so it sees a complete touch.
  touch->SetEnded(true);
  target_log_->Take();
  target_receiver_->HandOverTouch(touch, manager_receiver_);
  EXPECT_EQ(manager_log_->Take(), (Lines{"start 0", "end 0"}));
  EXPECT_TRUE(target_log_->Take().empty());
  EXPECT_EQ(target_receiver_->TouchCount(), 0);
  // The new receiver stays the owner even though the touch has already ended there.
  EXPECT_EQ(touch->Owner(), manager_receiver_);
}

TEST_F(TouchTest, HandOverAllLeavesTheOldReceiverEmptyWithoutEnds) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Touches().TouchDown(1, kCentreX, kCentreY);
  Step();
  target_log_->Take();
  target_receiver_->HandOverAllTouches(manager_receiver_);
  // A receiver's own hand-over is silent for the old owner; the manager's version at the end of
  // this test is not.
  EXPECT_TRUE(target_log_->Take().empty());
  EXPECT_EQ(manager_log_->Take(), (Lines{"start 0", "start 1"}));
  EXPECT_EQ(target_receiver_->TouchCount(), 0);
  EXPECT_EQ(manager_receiver_->TouchCount(), 2);
  Step();
  // The next frame's moves follow the new owner, in the order the touches began.
  EXPECT_EQ(manager_log_->Take(), (Lines{"move 0", "move 1"}));
  // The manager's hand-over tells the old owner of each end first.
  manager->HandOverAllTouches(target_receiver_);
  EXPECT_EQ(manager_log_->Take(), (Lines{"end 0", "end 1"}));
  EXPECT_EQ(target_log_->Take(), (Lines{"start 0", "start 1"}));
}

TEST_F(TouchTest, CancelAllLeavesBothCancelledAndTheListEmpty) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Touches().TouchDown(1, kCentreX, kCentreY);
  Step();
  target_receiver_->CancelAllTouches();
  EXPECT_EQ(target_receiver_->TouchCount(), 0);
  EXPECT_TRUE(manager->GetTouch(0)->Cancelled());
  EXPECT_TRUE(manager->GetTouch(1)->Cancelled());
  // GetTouch still returns these by index, because the manager keeps them until the fingers lift.
  EXPECT_EQ(manager->FindTouch(0), nullptr);  // cancelled touches are not found
  // Drops the start and move lines from before the cancel, so the check below sees only later
  // frames.
  target_log_->Take();
  Step();
  EXPECT_TRUE(target_log_->Take().empty());  // no more moves
  // A null touch is reported as an error and otherwise ignored.
  target_receiver_->CancelTouch(nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "CancelTouch"));
  EXPECT_EQ(target_receiver_->GetTouch(5), nullptr);
}

TEST_F(TouchTest, ADestroyedReceiverLosesItsTouchesQuietly) {
  auto* manager = MakeManager();
  Touches().TouchDown(0, kCentreX, kCentreY);
  Step();
  // The finger is still down, so the manager keeps a record whose owner is gone. One frame of
  // moves and then the lift must both pass without a receiver and without an error.
  engine::DestroyImmediate(target_);
  Step();
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(manager->TouchCount(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(TouchTest, TheMouseOnTheDesktopBackEndIsFingerZero) {
  auto* manager = MakeManager<ControlManagerPC>();
  // Without a sampler this back-end reads the mouse, and button 0 acts as finger 0.
  manager->SetSampler(nullptr);
  EXPECT_TRUE(manager->UsingMouse());
  int mouse_seen = 0;
  manager->MouseDetected.Add([&](engine::Object*, const EventArgs&) { ++mouse_seen; });
  Touches().MouseMove(kCentreX, kCentreY);
  Touches().MouseDown(0);
  Step();
  EXPECT_EQ(target_log_->Take(), (Lines{"start 0", "move 0"}));
  EXPECT_EQ(mouse_seen, 1);
  Touches().MouseUp(0);
  Step();
  EXPECT_EQ(target_log_->Take(), (Lines{"end 0"}));
  EXPECT_EQ(manager->TouchCount(), 0);
}

TEST_F(TouchTest, DesktopTouchesComeThroughTheSampler) {
  auto* manager = MakeManager<ControlManagerPC>();
  manager->SetSampler(std::make_unique<TouchSampler>());
  int touch_seen = 0;
  manager->TouchDetected.Add([&](engine::Object*, const EventArgs&) { ++touch_seen; });
  Touches().TouchDown(4, kCentreX, kCentreY);
  Step();
  Touches().TouchUp(4);
  Step();
  Step();
  // The second move comes from the lift frame, where the engine still lists the finger and the
  // sampler sees it as down. The next poll misses it and sends the end, so a sampled touch ends
  // one frame after the lift.
  EXPECT_EQ(target_log_->Take(), (Lines{"start 4", "move 4", "move 4", "end 4"}));
  EXPECT_EQ(touch_seen, 1);
  EXPECT_FALSE(manager->UsingMouse());
  EXPECT_TRUE(ControlManagerPC::TouchScreenSeen());
}

TEST_F(TouchTest, AccelerationIsTheMeanOfTheLastTenSamples) {
  auto* manager = MakeManager();
  Touches().SetAcceleration(Vector3(1, 0, 0));
  // Ten frames fill the whole window, so earlier samples no longer count.
  Step(10);
  EXPECT_EQ(manager->AverageAcceleration(), Vector3(1, 0, 0));
  Touches().SetAcceleration(Vector3(0, 2, 0));
  Step(5);
  // Five samples of each remain: x is 5 x 1 / 10 = 0.5 and y is 5 x 2 / 10 = 1.
  EXPECT_EQ(manager->AverageAcceleration(), Vector3(0.5f, 1.0f, 0));
}

TEST_F(TouchTest, LandscapeOrientationIsRemembered) {
  auto* manager = MakeManager();
  Touches().SetOrientation(engine::DeviceOrientation::kLandscapeRight);
  Step();
  Touches().SetOrientation(engine::DeviceOrientation::kFaceUp);
  Step();
  // Lying face up is not a landscape orientation, so the value from the first step stays.
  EXPECT_EQ(manager->LastLandscapeOrientation(), 4);
}

TEST_F(TouchTest, TouchSamplingDependsOnTheOperatingSystem) {
  struct Case {
    const char* os;
    bool samples;
  };
  // The text is matched by substring: "Windows" alone does not rule a system out, but "Windows XP"
  // does, and version numbers after a name make no difference.
  const Case cases[] = {{"Windows 10  (10.0.0) 64bit", true},
                        {"Mac OS X 10.12.6", false},
                        {"Linux 5.10 Debian 12", false},
                        {"Windows XP Service Pack 3", false}};
  for (const Case& c : cases) {
    GetWorld().MutableSettings().operating_system = c.os;
    EXPECT_EQ(TouchSampler::CheckOperatingSystem(), c.samples) << c.os;
  }
  // The text is logged before the decision, so it appears for refused systems too.
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Mac OS X 10.12.6"));
}

// The sampler reads the engine's touch list; the queued back-end fills it frame by frame.
class TouchSamplerTest : public engine::testing::EngineTest {};

TEST_F(TouchSamplerTest, PhasesClampingAndRemoval) {
  TouchSampler sampler;
  Touches().TouchDown(1, -5, 900);  // slightly outside: reported on the edges
  Step();
  sampler.Sample();
  ASSERT_EQ(sampler.TouchCount(), 1);
  EXPECT_EQ(sampler.Touches()[0].phase, TouchState::kBegan);
  // x = -5 is clamped to 0. For y, 768 - 900 = -132 from the top is clamped to 0, which turns back
  // into 768 from the bottom.
  EXPECT_EQ(sampler.Touches()[0].position, Vector2(0, 768));
  Step();
  sampler.Sample();
  EXPECT_EQ(sampler.Touches()[0].phase, TouchState::kStillDown);
  Touches().TouchUp(1);
  Step();
  sampler.Sample();  // the ended frame still lists it
  Step();
  sampler.Sample();
  // The finger is missing from the list now, but its entry stays for one poll so that the ended
  // phase can be read.
  ASSERT_EQ(sampler.TouchCount(), 1);
  EXPECT_EQ(sampler.Touches()[0].phase, TouchState::kEnded);
  // Removed at the start of the next poll: the same id begins anew.
  Touches().TouchDown(1, 10, 10);
  Step();
  sampler.Sample();
  ASSERT_EQ(sampler.TouchCount(), 1);
  // Had the ended entry not been removed before the list was read, the id would match it and show
  // as still down, and the new touch would have no beginning.
  EXPECT_EQ(sampler.Touches()[0].phase, TouchState::kBegan);
}

TEST_F(TouchSamplerTest, AFingerBetweenPollsIsNeverReported) {
  TouchSampler sampler;
  Touches().TouchDown(2, 10, 10);
  Step();
  Touches().TouchUp(2);
  Step();
  // The second step takes the finger off the engine's list, which still names it in the frame of
  // the lift.
  Step();
  sampler.Sample();
  EXPECT_EQ(sampler.TouchCount(), 0);
}

TEST_F(TouchSamplerTest, AnOverflowingCountEndsEveryKnownFinger) {
  TouchSampler sampler;
  Touches().TouchDown(0, 10, 10);
  Touches().TouchDown(1, 20, 20);
  Step();
  sampler.Sample();
  ASSERT_EQ(sampler.TouchCount(), 2);
  // 128 fingers down at once: the platform's overflow marker.
  for (int id = 2; id < 128; ++id) Touches().TouchDown(id, 5, 5);
  // Fingers 0 and 1 are still down, so with ids 2 to 127 the count is exactly 128.
  Step();
  sampler.Sample();
  // The new fingers are not added: at the marker the list is not read, and only the entries
  // already known change phase.
  ASSERT_EQ(sampler.TouchCount(), 2);
  for (const TouchState& t : sampler.Touches()) EXPECT_EQ(t.phase, TouchState::kEnded);
}

}  // namespace
}  // namespace cindral
