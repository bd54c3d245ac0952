// The motion on its float target: arrivals at A, B and a run-time value, moves that are
// already there, the wake options, and a move started from inside an arrival handler.
#include "game/scenefx/motion/ThreeStateMotion.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/materials/MaterialAnimatorBase.h"

namespace cindral {
namespace {

// A float target that only holds its number.
class HeldFloat : public MaterialAnimatorBase {
 public:
  float GetValue() override { return value; }
  void SetValue(float v) override { value = v; }
  float value = 0.0f;
};

// A quarter is exact in binary, so four frames at speed 1 add up to exactly 1 with no rounding to
// blur the arrival frame.
constexpr float kDt = 0.25f;

// Builds a motion with its float target and logs arrivals as letters in events_, so one string
// shows which events came, in what order and how often.
class ThreeStateMotionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    // HeldFloat exists only in this test, so it is registered by hand beside the game's own types.
    engine::TypeRegistry::Global().Register<HeldFloat>("ThreeStateMotionTestFloat");
    MakeScene();
  }

  // Target then motion on one object, woken together once the options are set.
  void Build(float start, float scale = 1.0f, float offset = 0.0f,
             void (*options)(ThreeStateMotion&) = nullptr) {
    engine::GameObject* object = engine::GameObject::Create("Glow");
    // Awake looks up the float target and reads the wake options, so the object stays inactive
    // until the start value, scale and options are in place.
    object->SetActive(false);
    target_ = object->AddComponent<HeldFloat>();
    target_->value = start;
    motion_ = object->AddComponent<ThreeStateMotion>();
    motion_->SetScale(scale);
    motion_->SetOffset(offset);
    if (options != nullptr) options(*motion_);
    motion_->ReachedA.Add([this](engine::Object*, const engine::EventArgs&) { events_ += "A"; });
    motion_->ReachedB.Add([this](engine::Object*, const engine::EventArgs&) { events_ += "B"; });
    motion_->ReachedTarget.Add(
        [this](engine::Object*, const engine::EventArgs&) { events_ += "T"; });
    object->SetActive(true);
  }

  HeldFloat* target_ = nullptr;
  ThreeStateMotion* motion_ = nullptr;
  std::string events_;
};

TEST_F(ThreeStateMotionTest, MovesArriveWithTheirEventAndComeToRest) {
  enum Call { kA, kB, kValue };
  struct Case {
    const char* name;
    float start;
    Call call;
    float value;  // for kValue
    // Rising to 0.6 gives 0.25, 0.5, then min(0.75, 0.6) = 0.6, so three frames. A start beyond
    // the end value is clamped to it in the first.
    int frames;   // frames until the arrival
    float end;
    const char* events;
  };
  // Speed 1 at 0.25 s a frame: a quarter unit a frame. A = 1, B = 0.
  const Case cases[] = {
      {"up to A", 0.0f, kA, 0, 4, 1.0f, "A"},
      {"from above A at once", 2.0f, kA, 0, 1, 1.0f, "A"},
      {"down to B", 1.0f, kB, 0, 4, 0.0f, "B"},
      {"from below B at once", -1.0f, kB, 0, 1, 0.0f, "B"},
      {"down to a value", 1.0f, kValue, 0.5f, 2, 0.5f, "T"},
      {"up to a value", 0.0f, kValue, 0.6f, 3, 0.6f, "T"},
  };
  // Each case builds a new object. Those of earlier cases stay in the scene, but at rest and
  // disabled, so they add no letters to events_.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events_.clear();
    Build(c.start);
    if (c.call == kA) motion_->MoveToTargetA();
    if (c.call == kB) motion_->MoveToTargetB();
    if (c.call == kValue) motion_->MoveToValue(c.value);
    EXPECT_TRUE(motion_->Enabled());
    // Stops one frame short of the arrival, to pin the exact frame and not just the final value.
    Step(c.frames - 1, kDt);
    EXPECT_EQ(events_, "") << "not before frame " << c.frames;
    Step(1, kDt);
    EXPECT_EQ(events_, c.events);
    EXPECT_NEAR(target_->value, c.end, 1e-5f);
    EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kIdle);
    EXPECT_FALSE(motion_->Enabled());
    Step(2, kDt);
    EXPECT_EQ(events_, c.events) << "once";
  }
}

TEST_F(ThreeStateMotionTest, AMoveToWhereTheValueAlreadyIsLeavesTheEnabledStateAlone) {
  Build(0.5f);
  motion_->MoveToTargetA();  // running, so enabled
  // 0.00005 away from A at 1, which is inside the tolerance, so the second call takes the early
  // return and leaves the component enabled.
  target_->value = 1.00005f;
  motion_->MoveToTargetA();
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kIdle);
  EXPECT_TRUE(motion_->Enabled());
  Step(1, kDt);  // the idle frame writes the value back and rests, with no event
  EXPECT_FALSE(motion_->Enabled());
  EXPECT_EQ(events_, "");

  // The same early return, now from the disabled state: it does not enable the component either.
  motion_->MoveToValue(target_->value);
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kIdle);
  EXPECT_FALSE(motion_->Enabled());
  motion_->MoveToTargetB();
  // The value is still about 1, so 0 is a real move and its mode takes over from the one towards
  // B.
  motion_->MoveToValue(0.0f);  // replaces the move at once
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kToValue);
}

TEST_F(ThreeStateMotionTest, AMoveStartedInAnArrivalHandlerIsCancelled) {
  Build(0.0f);
  // Added after the logging listener from Build. It sets the mode to kToB while Update is still
  // raising the event, and Update then resets it to idle.
  motion_->ReachedA.Add(
      [this](engine::Object*, const engine::EventArgs&) { motion_->MoveToTargetB(); });
  motion_->MoveToTargetA();
  Step(4, kDt);
  EXPECT_EQ(events_, "A");
  EXPECT_EQ(motion_->Mode(), ThreeStateMotion::kIdle);
  EXPECT_FALSE(motion_->Enabled());
  Step(4, kDt);
  // Had the move to B survived, these four frames would have brought the value down to 0.
  EXPECT_FLOAT_EQ(target_->value, 1.0f);
}

TEST_F(ThreeStateMotionTest, TheWakeOptionsReadTheScaleAndWriteBWithoutTheOffset) {
  // The scale of 0 passed in is replaced at wake by the start value 0.8, so A = 0.8 x 1 + 0 and B
  // = 0.8 x 0 + 0.
  Build(0.8f, 0.0f, 0.0f, [](ThreeStateMotion& m) { m.SetReadScaleOnAwake(true); });
  EXPECT_FLOAT_EQ(motion_->ValueA(), 0.8f);  // the authored value
  EXPECT_FLOAT_EQ(motion_->ValueB(), 0.0f);
  EXPECT_FALSE(motion_->Enabled());
  motion_->MoveToTargetB();
  // 0.8 falls to 0.55, 0.3 and 0.05, and the fourth step is clamped at 0. The way back up is
  // clamped at 0.8, also on the fourth frame.
  Step(4, kDt);
  EXPECT_EQ(events_, "B");
  motion_->MoveToTargetA();
  Step(4, kDt);
  EXPECT_EQ(events_, "BA");
  EXPECT_FLOAT_EQ(target_->value, 0.8f);

  Build(3.0f, 2.0f, 1.0f, [](ThreeStateMotion& m) {
    m.SetTargetB(0.25f);
    m.SetSetBOnAwake(true);
  });
  // Awake writes 2 x 0.25 = 0.5 over the start value 3, while ValueB adds the offset and gives
  // 1.5.
  EXPECT_FLOAT_EQ(target_->value, 0.5f);
  EXPECT_FLOAT_EQ(motion_->ValueB(), 1.5f);
}

TEST_F(ThreeStateMotionTest, SpeedAndFactorScaleTheStepAndAStoppedClockHoldsIt) {
  // The scale of 10 puts A at 10, far enough that no step in this test arrives. One step is 2 x
  // 0.5 x 0.25 = 0.25.
  Build(0.0f, 10.0f);
  motion_->SetSpeed(2.0f);
  motion_->SetFactor(0.5f);
  motion_->MoveToTargetA();
  Step(1, kDt);
  EXPECT_FLOAT_EQ(target_->value, 0.25f);
  // With no time passing the step is 0, so the value holds, but the mode stays kToA and the
  // component stays enabled, ready to go on.
  engine::Time::SetTimeScale(0.0f);
  Step(3, kDt);
  EXPECT_FLOAT_EQ(target_->value, 0.25f);
  EXPECT_TRUE(motion_->Enabled());
}

TEST_F(ThreeStateMotionTest, TheFirstFloatTargetOnTheObjectIsDrivenAndWithoutOneTheValueIsKept) {
  engine::GameObject* object = engine::GameObject::Create("Two");
  object->SetActive(false);
  auto* first = object->AddComponent<HeldFloat>();
  auto* second = object->AddComponent<HeldFloat>();
  auto* motion = object->AddComponent<ThreeStateMotion>();
  object->SetActive(true);
  EXPECT_EQ(motion->Target(), first);
  motion->SetValue(0.75f);
  EXPECT_FLOAT_EQ(first->value, 0.75f);
  EXPECT_FLOAT_EQ(second->value, 0.0f);

  // This object is active from the start, so the motion is already awake when its scale is set.
  // Without that scale A would be 0, equal to the held value, and the move would end before it
  // began.
  auto* alone = engine::GameObject::Create("Alone")->AddComponent<ThreeStateMotion>();
  alone->SetScale(1.0f);
  alone->MoveToTargetA();
  Step(4, kDt);
  EXPECT_FLOAT_EQ(alone->Value(), 1.0f);
  EXPECT_FALSE(alone->Enabled());
  // Running without a float target is a supported use, so it must not log an error.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
