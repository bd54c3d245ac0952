/*
 * Plays clips on one object and checks the position, times, weights and event calls that come out.
 * The fixture gives each test an object with the clip \"Slide\" added and automatic play off, so
 * nothing moves until the test plays or samples it. Frames advances time and fires events, while
 * Sample only poses. Table tests share one state across their cases, so they stop it and set its
 * mode, speed and time again before each case.
 */
#include "engine/anim/Animation.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Records the animation events it receives; may destroy its object from a handler.
class EventRecorder : public Behaviour {
 public:
  void Hit(int value) {
    calls.push_back(value);
    // Comes last because the recorder belongs to the object being destroyed; no member may be
    // touched afterwards.
    if (destroy_on_hit) DestroyImmediate(GetGameObject());
  }
  // The -1 stands for a call without an argument, so both handlers can share one list.
  void Ping() { calls.push_back(-1); }
  std::vector<int> calls;
  bool destroy_on_hit = false;

  // Events name their handler by string, so both methods are registered under the names the tests
  // put in function_name.
  static void RegisterType(TypeBuilder<EventRecorder>& t) {
    t.Base<Behaviour>().Message("Hit", &EventRecorder::Hit).Message("Ping", &EventRecorder::Ping);
  }
};

// A clip moves x from 0 to 1 over one second; frames of a tenth of a second.
class AnimationTest : public testing::EngineTest {
 protected:
  // Ten frames cover the one-second clip, so after n frames from 0 at speed 1 both the time and x
  // are n / 10.
  static constexpr float kDt = 0.1f;

  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<EventRecorder>("AnimationTestRecorder");
    MakeScene();
    object_ = GameObject::Create("Lid");
    animation_ = object_->AddComponent<Animation>();
    animation_->SetPlayAutomatically(false);
    slide_ = MakeClip("Slide", AnimationCurve::Linear(0, 0, 1, 1));
    animation_->AddClip(slide_);
  }

  // The fixture owns the clip. The returned pointer stays good as more clips are added, because a
  // growing vector moves the unique pointers and not the clips.
  AnimationClip* MakeClip(const std::string& name, const AnimationCurve& x,
                          const std::string& path = "") {
    clips_.push_back(std::make_unique<AnimationClip>(name, 1.0f));
    clips_.back()->SetCurve(path, "Transform", "localPosition.x", x);
    return clips_.back().get();
  }

  float X() const { return object_->GetTransform()->LocalPosition().x; }
  void Frames(int n) { Step(n, kDt); }

  std::vector<std::unique_ptr<AnimationClip>> clips_;
  GameObject* object_ = nullptr;
  Animation* animation_ = nullptr;
  AnimationClip* slide_ = nullptr;
};

// The first four fields set up a run; playing, time and x are what must hold after its frames.
struct WrapCase {
  WrapMode mode;
  float speed;
  float start;
  int frames;
  bool playing;
  float time;
  float x;
};

TEST_F(AnimationTest, WrapModesAndSpeedsAcrossTheEnd) {
  // Time runs on unwrapped while x shows the wrapped position. Looping backwards from 1 for 13
  // frames gives time -0.3, which wraps to 0.7; ping-pong mirrors the same time to 0.3. Cases that
  // end run 12 frames rather than 10, so rounding in the summed steps cannot leave them just
  // short.
  const WrapCase cases[] = {
      {WrapMode::Once, 1, 0, 5, true, 0.5f, 0.5f},
      {WrapMode::Once, 1, 0, 12, false, 0.0f, 1.0f},   // poses its end, stops, rewinds
      {WrapMode::Once, -1, 1, 12, false, 0.0f, 0.0f},  // backwards stops at 0
      {WrapMode::Once, 0, 0.5f, 20, true, 0.5f, 0.5f},  // speed 0 never ends
      {WrapMode::ClampForever, 1, 0, 15, true, 1.5f, 1.0f},
      {WrapMode::ClampForever, -1, 1, 15, true, -0.5f, 0.0f},
      {WrapMode::ClampForever, 0, 1, 15, true, 1.0f, 1.0f},
      {WrapMode::Loop, 1, 0, 13, true, 1.3f, 0.3f},
      {WrapMode::Loop, -1, 1, 13, true, -0.3f, 0.7f},
      {WrapMode::Loop, 0, 0.25f, 13, true, 0.25f, 0.25f},
      {WrapMode::PingPong, 1, 0, 13, true, 1.3f, 0.7f},
      {WrapMode::PingPong, -1, 1, 13, true, -0.3f, 0.3f},
  };
  for (const WrapCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(c.mode) << " speed "
                                      << c.speed);
    AnimationState* state = animation_->GetState("Slide");
    ASSERT_NE(state, nullptr);
    // Stop rewinds, so it has to come before SetTime; Play then keeps the start time.
    animation_->Stop();
    state->SetWrapMode(c.mode);
    state->SetSpeed(c.speed);
    state->SetTime(c.start);
    ASSERT_TRUE(animation_->Play("Slide"));
    Frames(c.frames);
    EXPECT_EQ(animation_->IsPlaying("Slide"), c.playing);
    EXPECT_NEAR(state->Time(), c.time, 1e-4f);
    EXPECT_NEAR(X(), c.x, 1e-4f);
  }
}

TEST_F(AnimationTest, PlaysTheDefaultClipAutomaticallyWhenFirstEnabled) {
  GameObject* door = GameObject::Create("Door");
  // The object is inactive while the component is set up, so the first enable happens with the
  // clip already in place. Automatic play is not set here, so this also relies on it being on by
  // default.
  door->SetActive(false);
  auto* animation = door->AddComponent<Animation>();
  animation->SetClip(slide_);
  EXPECT_FALSE(animation->IsPlaying());
  door->SetActive(true);
  EXPECT_TRUE(animation->IsPlaying("Slide"));
  Frames(3);
  EXPECT_NEAR(door->GetTransform()->LocalPosition().x, 0.3f, 1e-4f);
}

TEST_F(AnimationTest, CopiesTakeTheClipsButNotThePlayback) {
  animation_->Play("Slide");
  Frames(4);
  // The source is 0.4 seconds in and playing, so a copy that took over playback would show a time
  // other than 0.
  GameObject* copy = Instantiate(object_);
  auto* copied = copy->GetComponent<Animation>();
  ASSERT_NE(copied, nullptr);
  ASSERT_NE(copied->GetState("Slide"), nullptr);
  EXPECT_FALSE(copied->IsPlaying());
  EXPECT_FLOAT_EQ(copied->GetState("Slide")->Time(), 0.0f);
  // A new component plays automatically, so false here shows the setting was copied from the
  // fixture's.
  EXPECT_FALSE(copied->PlayAutomatically());
  // Removing the clip from the source must leave the copy's own list alone.
  animation_->RemoveClip("Slide");
  EXPECT_EQ(animation_->GetClip("Slide"), nullptr);
  EXPECT_NE(copied->GetClip("Slide"), nullptr);
}

TEST_F(AnimationTest, DefaultWrapModeTakesTheClipsThenTheComponents) {
  // Each step sets a level that outranks the one before: the fallback Once, then the component,
  // the clip and at last the state itself.
  AnimationState* state = animation_->GetState("Slide");
  EXPECT_EQ(state->EffectiveWrapMode(), WrapMode::Once);
  animation_->SetWrapMode(WrapMode::ClampForever);
  EXPECT_EQ(state->EffectiveWrapMode(), WrapMode::ClampForever);
  slide_->SetWrapMode(WrapMode::Loop);
  EXPECT_EQ(state->EffectiveWrapMode(), WrapMode::Loop);
  state->SetWrapMode(WrapMode::PingPong);
  EXPECT_EQ(state->EffectiveWrapMode(), WrapMode::PingPong);
}

TEST_F(AnimationTest, PlayKeepsTheTimeStopRewindsAndSampleOnlyPoses) {
  AnimationState* state = animation_->GetState("Slide");
  // Starting at the end with speed -1 works only if Play leaves the time alone: three frames then
  // give 1 - 0.3 = 0.7.
  state->SetTime(state->Length());
  state->SetSpeed(-1);
  animation_->Play("Slide");
  EXPECT_FLOAT_EQ(state->Time(), 1.0f);
  Frames(3);
  EXPECT_NEAR(X(), 0.7f, 1e-4f);
  EXPECT_NEAR(state->NormalizedTime(), 0.7f, 1e-4f);

  animation_->Stop();
  EXPECT_FALSE(state->Enabled());
  EXPECT_FLOAT_EQ(state->Time(), 0.0f);
  EXPECT_NEAR(X(), 0.7f, 1e-4f);  // stopping leaves the pose

  state->SetTime(0.25f);
  // Enabling does not touch the weight, so a state started by hand needs one to show in the pose.
  state->SetWeight(1);
  state->SetEnabled(true);
  animation_->Sample();
  EXPECT_NEAR(X(), 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(state->Time(), 0.25f);
}

TEST_F(AnimationTest, BadValuesAreRefused) {
  AnimationState* state = animation_->GetState("Slide");
  state->SetSpeed(2);
  // Each refused value logs one error and leaves the old value, hence speed 2, time 0 and exactly
  // two errors below.
  state->SetSpeed(std::numeric_limits<float>::quiet_NaN());
  state->SetTime(std::numeric_limits<float>::infinity());
  EXPECT_FLOAT_EQ(state->Speed(), 2.0f);
  EXPECT_FLOAT_EQ(state->Time(), 0.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  AnimationClip empty("Empty");
  animation_->AddClip(&empty);
  // The division by length is skipped at 0, so the result is 0 and not NaN.
  EXPECT_FLOAT_EQ(animation_->GetState("Empty")->NormalizedTime(), 0.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "'Empty' has length 0"));
  // The clip is a local, so it is taken out of the component before it goes out of scope.
  animation_->RemoveClip(&empty);
}

TEST_F(AnimationTest, PlayModesStopTheLayerOrEverything) {
  animation_->AddClip(MakeClip("Other", AnimationCurve::Constant(0, 1, 0)));
  animation_->AddClip(MakeClip("Upper", AnimationCurve::Constant(0, 1, 0)));
  animation_->GetState("Upper")->SetLayer(1);
  animation_->SetClip(slide_);

  struct Case {
    PlayMode mode;
    bool other_playing;
    bool upper_playing;
  };
  for (Case c : {Case{PlayMode::StopSameLayer, false, true}, Case{PlayMode::StopAll, false, false}}) {
    animation_->Play("Other");
    // Upper sits on layer 1, so starting it leaves Other running on layer 0, and both are playing
    // when the default clip starts.
    animation_->Play("Upper", PlayMode::StopSameLayer);
    ASSERT_TRUE(animation_->Play(c.mode));  // the default clip
    EXPECT_TRUE(animation_->IsPlaying("Slide"));
    EXPECT_EQ(animation_->IsPlaying("Other"), c.other_playing);
    EXPECT_EQ(animation_->IsPlaying("Upper"), c.upper_playing);
  }
  EXPECT_FALSE(animation_->Play("Missing"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Missing"));
  // Without a default clip, Play without a name has nothing to start and returns false.
  animation_->SetClip(nullptr);
  EXPECT_FALSE(animation_->Play());
}

TEST_F(AnimationTest, CrossFadeAndBlendMoveWeightsOverTheFade) {
  animation_->AddClip(MakeClip("B", AnimationCurve::Constant(0, 1, 4)));
  animation_->AddClip(MakeClip("C", AnimationCurve::Constant(0, 1, 8)));
  // Looping states never reach an end of their own, so only a fade can stop one here.
  for (const char* name : {"Slide", "B", "C"}) animation_->GetState(name)->SetWrapMode(WrapMode::Loop);
  animation_->Play("Slide");
  animation_->CrossFade("B", 0.5f);
  // Five steps of 0.05 make 0.25 seconds, half of the fade, so the two weights meet at 0.5.
  Step(5, 0.05f);
  EXPECT_NEAR(animation_->GetState("Slide")->Weight(), 0.5f, 1e-4f);
  EXPECT_NEAR(animation_->GetState("B")->Weight(), 0.5f, 1e-4f);
  // The total is now 0.55 seconds, one step past the fade, which leaves room for rounding.
  Step(6, 0.05f);
  EXPECT_FALSE(animation_->IsPlaying("Slide"));  // faded out: stopped
  EXPECT_FLOAT_EQ(animation_->GetState("B")->Weight(), 1.0f);
  EXPECT_NEAR(X(), 4.0f, 1e-4f);

  // Blend raises C without fading B. With weights 1 and 0.6 the position is (4 + 4.8) / 1.6 = 5.5.
  animation_->Blend("C", 0.6f, 0.3f);
  Step(3, 0.1f);
  EXPECT_NEAR(animation_->GetState("C")->Weight(), 0.6f, 1e-4f);
  EXPECT_TRUE(animation_->IsPlaying("B"));
  EXPECT_FLOAT_EQ(animation_->GetState("B")->Weight(), 1.0f);
  // One layer: weights above 1 in sum average the states.
  EXPECT_NEAR(X(), (4.0f * 1.0f + 8.0f * 0.6f) / 1.6f, 1e-4f);
}

TEST_F(AnimationTest, HigherLayersAdditiveStatesAndMixingTransforms) {
  GameObject* arm = GameObject::Create("Arm");
  arm->GetTransform()->SetParent(object_->GetTransform(), false);
  GameObject* hand = GameObject::Create("Hand");
  hand->GetTransform()->SetParent(arm->GetTransform(), false);

  AnimationClip* base = MakeClip("Base", AnimationCurve::Constant(0, 1, 1));
  AnimationClip* top = MakeClip("Top", AnimationCurve::Constant(0, 1, 3));
  AnimationClip* add = MakeClip("Add", AnimationCurve::Linear(0, 0, 1, 2));
  AnimationClip* reach = MakeClip("Reach", AnimationCurve::Constant(0, 1, 5));
  // The root, arm and hand get 5, 6 and 7, so a wrong value tells which curve reached which
  // transform.
  reach->SetCurve("Arm", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 6));
  reach->SetCurve("Arm/Hand", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 7));
  for (AnimationClip* c : {base, top, add, reach}) animation_->AddClip(c);
  auto* s_top = animation_->GetState("Top");
  auto* s_add = animation_->GetState("Add");
  s_top->SetLayer(1);
  s_add->SetLayer(2);
  s_add->SetBlendMode(AnimationBlendMode::Additive);

  float add_time = 0;
  // Stops everything first, which also rewinds, so the additive time has to be set after it. The
  // time is captured by reference, so changing add_time affects later calls.
  auto pose = [&](std::vector<std::pair<const char*, float>> weights) {
    animation_->Stop();
    s_add->SetTime(add_time);
    for (auto [name, w] : weights) {
      AnimationState* s = animation_->GetState(name);
      s->SetEnabled(true);
      s->SetWeight(w);
    }
    animation_->Sample();
  };
  pose({{"Base", 1}, {"Top", 0.5f}});
  // The higher layer takes its weight and leaves the rest to the layer below: half of 3 plus half
  // of 1 is 2.
  EXPECT_NEAR(X(), 0.5f * 3 + 0.5f * 1, 1e-4f);
  pose({{"Base", 1}, {"Top", 1}});
  EXPECT_NEAR(X(), 3.0f, 1e-4f);
  add_time = 1;  // additive: value now minus value at 0, by weight
  pose({{"Base", 1}, {"Add", 0.5f}});
  // The curve goes from 0 to 2, so at weight 0.5 it adds 1 to the base of 1.
  EXPECT_NEAR(X(), 1.0f + 0.5f * 2.0f, 1e-4f);

  AnimationState* s_reach = animation_->GetState("Reach");
  s_reach->AddMixingTransform(arm->GetTransform(), false);
  // Clears the x left by the earlier poses, so the 0 expected next proves that Reach did not write
  // the root.
  object_->GetTransform()->SetLocalPosition({0, 0, 0});
  pose({{"Reach", 1}});
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_FLOAT_EQ(arm->GetTransform()->LocalPosition().x, 6.0f);
  EXPECT_FLOAT_EQ(hand->GetTransform()->LocalPosition().x, 0.0f);
  // Adding the same transform again changes its recursive flag in place, and the hand below the
  // arm now moves too.
  s_reach->AddMixingTransform(arm->GetTransform(), true);
  pose({{"Reach", 1}});
  EXPECT_FLOAT_EQ(hand->GetTransform()->LocalPosition().x, 7.0f);
}

TEST_F(AnimationTest, AnAdditiveStateAloneAddsToTheValueItFoundOnce) {
  AnimationClip* add = MakeClip("Add", AnimationCurve::Linear(0, 0, 1, 2));
  animation_->AddClip(add);
  AnimationState* s = animation_->GetState("Add");
  s->SetBlendMode(AnimationBlendMode::Additive);
  // Speed 0 holds the time where the test sets it, so the frames pose again without advancing.
  s->SetSpeed(0.0f);
  object_->GetTransform()->SetLocalPosition({1, 0, 0});
  animation_->Play("Add");
  s->SetTime(0.5f);
  // Scrubbed: sampled by script and posed again by the frame, many times over.
  for (int i = 0; i < 5; ++i) {
    animation_->Sample();
    Frames(1);
  }
  // The curve adds 1 at time 0.5, giving 2. If each of the ten poses added to the last result, x
  // would be 11.
  EXPECT_NEAR(X(), 1.0f + 1.0f, 1e-4f);
  s->SetTime(0.25f);
  animation_->Sample();
  // Still measured from the first base of 1, so the smaller offset of 0.5 gives 1.5.
  EXPECT_NEAR(X(), 1.0f + 0.5f, 1e-4f);
  // Stopped and started again over a value moved meanwhile: that value is the new base.
  animation_->Stop();
  Frames(1);
  object_->GetTransform()->SetLocalPosition({4, 0, 0});
  animation_->Play("Add");
  s->SetTime(1.0f);
  animation_->Sample();
  Frames(2);
  // The base is now 4, and the curve adds its full 2 at time 1.
  EXPECT_NEAR(X(), 4.0f + 2.0f, 1e-4f);
}

TEST_F(AnimationTest, CurvesBindToRotationsComponentFieldsAndEnabled) {
  auto* recorder = object_->AddComponent<EventRecorder>();
  AnimationClip clip("Mixed", 1.0f);
  // A quarter turn about y has y and w near 0.707 and the other parts 0. Its length is already 1,
  // so normalising leaves the curve values as they are.
  Quaternion turned = Quaternion::Euler(0, 90, 0);
  clip.SetCurve("", "Transform", "localRotation.y", AnimationCurve::Constant(0, 1, turned.y));
  clip.SetCurve("", "Transform", "localRotation.w", AnimationCurve::Constant(0, 1, turned.w));
  clip.SetCurve("", "AnimationTestRecorder", "enabled", AnimationCurve::Constant(0, 1, 0));
  clip.SetCurve("", "Animation", "playAutomatically", AnimationCurve::Constant(0, 1, 1));
  // No child has this name, so the curve cannot bind; it must warn without stopping the others
  // from being written.
  clip.SetCurve("Nowhere", "Transform", "localPosition.x", AnimationCurve::Constant(0, 1, 1));
  clip.SampleAnimation(object_, 0.5f);
  Quaternion q = object_->GetTransform()->LocalRotation();
  EXPECT_NEAR(q.y, turned.y, 1e-5f);
  EXPECT_NEAR(q.w, turned.w, 1e-5f);
  EXPECT_FALSE(recorder->Enabled());
  EXPECT_TRUE(animation_->PlayAutomatically());
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "Nowhere Transform.localPosition.x"));
}

struct EventCase {
  const char* what;
  WrapMode mode;
  float speed;
  float start;
  int frames;
  int calls;
};

TEST_F(AnimationTest, EventsFireOncePerCrossingEitherWayAndEachLoop) {
  auto* recorder = object_->AddComponent<EventRecorder>();
  AnimationEvent hit;
  // Lies between the frames at 0.5 and 0.6, so rounding in the summed time cannot move the
  // crossing to another frame.
  hit.time = 0.55f;
  hit.function_name = "Hit";
  hit.argument = AnimationEventArgument::kInt;
  hit.int_parameter = 7;
  slide_->AddEvent(hit);
  // Looping for 3.2 seconds crosses the event at 0.55, 1.55 and 2.55. Backwards from 1 to -1.2 it
  // is crossed at 0.55 and -0.45, and ping-pong meets it at 0.55 and again at 1.45. With speed 0
  // the time rests exactly on the event, which must not fire it.
  const EventCase cases[] = {
      {"once forwards", WrapMode::Once, 1, 0, 12, 1},
      {"once backwards", WrapMode::Once, -1, 1, 12, 1},
      {"before the event", WrapMode::Once, 1, 0, 5, 0},
      {"loop, three times", WrapMode::Loop, 1, 0, 32, 3},
      {"loop backwards", WrapMode::Loop, -1, 1, 22, 2},
      {"ping-pong there and back", WrapMode::PingPong, 1, 0, 20, 2},
      {"speed 0", WrapMode::Loop, 0, 0.55f, 10, 0},
  };
  for (const EventCase& c : cases) {
    SCOPED_TRACE(c.what);
    animation_->Stop();
    recorder->calls.clear();
    AnimationState* state = animation_->GetState("Slide");
    state->SetWrapMode(c.mode);
    state->SetSpeed(c.speed);
    state->SetTime(c.start);
    animation_->Play("Slide");
    Frames(c.frames);
    EXPECT_EQ(static_cast<int>(recorder->calls.size()), c.calls);
    for (int v : recorder->calls) EXPECT_EQ(v, 7);
  }
}

TEST_F(AnimationTest, NoEventsOnSampleOrASetTimeAndDisabledReceiversStillHear) {
  auto* recorder = object_->AddComponent<EventRecorder>();
  recorder->SetEnabled(false);
  AnimationEvent ping;
  ping.time = 0.5f;
  ping.function_name = "Ping";
  slide_->AddEvent(ping);
  AnimationState* state = animation_->GetState("Slide");
  state->SetEnabled(true);
  state->SetWeight(1);
  state->SetSpeed(0);
  // The set times jump over the event at 0.5 in both directions, yet neither posing nor a frame at
  // speed 0 may fire it.
  for (float t : {0.4f, 0.6f, 0.4f}) {
    state->SetTime(t);
    animation_->Sample();
    Frames(1);
  }
  EXPECT_TRUE(recorder->calls.empty());
  state->SetSpeed(1);
  // Two frames go from 0.4 to 0.6 and cross the event once, and the disabled recorder still
  // receives it.
  Frames(2);
  EXPECT_EQ(recorder->calls, std::vector<int>{-1});
}

TEST_F(AnimationTest, AnEventWithoutReceiverIsAnErrorNamingTheClip) {
  AnimationEvent lost;
  lost.time = 0.1f;
  lost.function_name = "Nobody";
  slide_->AddEvent(lost);
  animation_->Play("Slide");
  // Goes past the event at 0.1, so the call is tried and the error names both the function and the
  // clip.
  Frames(3);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Nobody' on animation 'Slide'"));
}

TEST_F(AnimationTest, AHandlerMayDestroyItsObject) {
  auto* recorder = object_->AddComponent<EventRecorder>();
  recorder->destroy_on_hit = true;
  AnimationEvent hit;
  hit.time = 0.2f;
  hit.function_name = "Hit";
  hit.argument = AnimationEventArgument::kInt;
  slide_->AddEvent(hit);
  slide_->AddEvent(hit);  // a second event in the same frame must not reach the dead object
  animation_->Play("Slide");
  // The raw pointer dangles once the handler has run, so the check goes through a Ref, which then
  // reads as null.
  Ref<EventRecorder> ref(recorder);
  Frames(3);
  EXPECT_EQ(ref.Get(), nullptr);
  // Later frames must also run without the destroyed component.
  Frames(2);
}

}  // namespace
}  // namespace engine
