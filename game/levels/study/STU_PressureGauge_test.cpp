// The pressure gauge driven by a test caller: sequences of its three inputs from construction,
// what each output finds already playing, what the gauge's saver records, and an input called
// without one of its objects.
#include "game/levels/study/STU_PressureGauge.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels {
namespace {

using G = STU_PressureGauge;
constexpr float kClipSeconds = 0.5f;

// The gauge's clips by the letters its level data gives them.
const std::map<char, const char*> kClips = {
    {'A', G::kMaximumToZero}, {'B', G::kToZero},     {'C', G::kMaximumToMedium},
    {'D', G::kMediumLoop},    {'E', G::kToMaximum},  {'F', G::kMaximumLoop}};

class StuPressureGaugeTest : public testing::StudyGraphTest {
 protected:
  void SetUp() override {
    StudyGraphTest::SetUp();
    outputs_.clear();
    // The level places a state saver beside the component.
    component_ = BuildGraph<STU_PressureGaugeComponent, STU_PressureGauge>(
        skeleton_, [](engine::GameObject& holder) { holder.AddComponent<UScriptStateSaver>(); });
    gauge_ = engine::GameObject::CreateIn(game_scene_, "Gauge");
    for (const auto& [letter, clip] : kClips) animation_ = GiveClip(gauge_, clip, kClipSeconds);
    saver_ = gauge_->AddComponent<AnimationSaver>();
    engine::GameObject* steam = engine::GameObject::CreateIn(game_scene_, "Steam");
    auto* system = engine::GameObject::Create("Puff", steam->GetTransform())
                       ->AddComponent<engine::ParticleSystem>();
    system->SetPlayOnAwake(false);
    particles_ = steam->AddComponent<ObjectGroupToggle>();
    particles_->SetParticleSystems({system});
    for (const char* output : {G::kAtZero, G::kAtMedium, G::kAtMaximum}) {
      heard_.push_back(Graph()->ExternalOutputEvent(output)->Add(
          [this, output](engine::Object*, const engine::EventArgs&) {
            outputs_ += std::string(outputs_.empty() ? "" : " ") + output + ":" + Playing();
          }));
    }
    Step();
  }

  STU_PressureGauge* Graph() const { return component_->Graph(); }
  bool Call(const char* input, engine::GameObject* target, engine::GameObject* particles) {
    return Graph()->RunExternalInput(
        input, {engine::Variant(static_cast<engine::Object*>(target)),
                engine::Variant(static_cast<engine::Object*>(particles))});
  }
  // The letters of the clips playing now, in letter order.
  std::string Playing() const {
    std::string letters;
    for (const auto& [letter, clip] : kClips)
      if (animation_->IsPlaying(clip)) letters += letter;
    return letters;
  }
  // The saver's records in order, a looping one marked with '~'.
  std::string Recorded() const {
    std::string out;
    for (const AnimationPlaybackRecord& record : saver_->Records())
      for (const auto& [letter, clip] : kClips)
        if (record.clip_name == clip) out += std::string(1, letter) + (record.looping ? "~" : "");
    return out;
  }
  bool AtMaximum() const { return Graph()->VariableValue("V007")->AsBool(); }

  LevelSkeleton skeleton_;
  STU_PressureGaugeComponent* component_ = nullptr;
  engine::GameObject* gauge_ = nullptr;
  engine::Animation* animation_ = nullptr;
  AnimationSaver* saver_ = nullptr;
  ObjectGroupToggle* particles_ = nullptr;
  std::vector<engine::ScopedSubscription> heard_;
  std::string outputs_;
};

TEST_F(StuPressureGaugeTest, TheGraphHasItsNodesStepsAndSocketsAndBindsNothingOfTheScene) {
  STU_PressureGauge graph;
  ExpectLines(Structure(graph),
              {"nodes 21\n", "  CompareBoolNode x5: N001 N002 N005 N008 N012\n",
               "  SetBoolNode x3: N003 N013 N015\n", "  PlaySavedAnimationNode x1: N004\n",
               "  SetNormalizedAnimationPositionNode x1: N006\n",
               "  PlayAnimationCrossFadingNode x5: N007 N009 N010 N011 N014\n",
               "  MethodStepNode x6: M001 M002 M003 M004 M005 M006\n", "variables 7\n",
               "  V007 bool false exposed AtMaximumVar\n", "per frame: N004 N007 N009 N010 N011 N014\n",
               "subscriptions: node events 12, scene events 0, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Each row a sequence of calls from construction, each followed by its wait: what plays at the
// end, what each output found already playing, what the saver keeps, and where the gauge is.
TEST_F(StuPressureGaugeTest, EachSequenceOfInputsEndsOnItsClip) {
  struct Input {
    const char* input;
    float wait;
  };
  struct Case {
    const char* what;
    std::vector<Input> calls;
    const char* playing;
    const char* outputs;
    const char* recorded;
    bool at_maximum;
    bool particles;
  };
  const float kLong = 1.0f;  // past a transition and its fade
  const float kShort = 0.1f;  // inside a transition and the fade before it
  const Case cases[] = {
      {"zero first: B held at its end", {{G::kZero, kLong}}, "B", "At Zero:B", "B", false, false},
      {"maximum: E, then F looped and saved",
       {{G::kMaximum, kLong}}, "F", "At Maximum:E", "F~", true, true},
      {"maximum twice: the second restarts nothing",
       {{G::kMaximum, kShort}, {G::kMaximum, kLong}}, "F", "At Maximum:E At Maximum:E", "F~",
       true, true},
      {"maximum then medium before E ends: C at once, then D, never F",
       {{G::kMaximum, kShort}, {G::kMedium, kLong}}, "D", "At Maximum:E At Medium:CE", "D",
       false, false},
      {"medium then maximum during C: no medium loop",
       {{G::kMaximum, kLong}, {G::kMedium, kShort}, {G::kMaximum, kLong}}, "F",
       "At Maximum:E At Medium:CF At Maximum:CEF", "F~", true, true},
      {"medium from maximum: C, then D looped but recorded as not looping",
       {{G::kMaximum, kLong}, {G::kMedium, kLong}}, "D", "At Maximum:E At Medium:CF", "F~D",
       false, false},
      {"medium from zero: D at once", {{G::kMedium, kLong}}, "D", "At Medium:D", "D", false,
       false},
      {"zero from maximum: A", {{G::kMaximum, kLong}, {G::kZero, kLong}}, "", "At Maximum:E At Zero:AF",
       "F~A", false, false},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) {
      heard_.clear();
      Again();
      SetUp();
    }
    first = false;
    for (const Input& call : c.calls) {
      ASSERT_TRUE(Call(call.input, gauge_, particles_->GetGameObject()));
      StepSeconds(call.wait);
    }
    EXPECT_EQ(Playing(), c.playing);
    EXPECT_EQ(outputs_, c.outputs);
    EXPECT_EQ(Recorded(), c.recorded);
    EXPECT_EQ(AtMaximum(), c.at_maximum);
    EXPECT_EQ(particles_->IsPlaying(), c.particles);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

// A call without its gauge or its particles ends where a step needs the missing object, with an
// error naming the step, and raises nothing; the next full call works.
TEST_F(StuPressureGaugeTest, ACallWithoutItsObjectsEndsAtTheStepThatNeedsThemAndRaisesNothing) {
  struct Case {
    const char* what;
    const char* input;
    bool gauge;
    const char* step;
  };
  const Case cases[] = {
      {"zero without particles", G::kZero, true, "step 'M001'"},
      {"medium without particles", G::kMedium, true, "step 'M002'"},
      {"maximum without particles", G::kMaximum, true, "step 'M003'"},
      {"zero without the gauge", G::kZero, false, "step 'M005'"},
  };
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) {
      heard_.clear();
      Again();
      SetUp();
    }
    first = false;
    Logged().Clear();
    ASSERT_TRUE(Call(c.input, c.gauge ? gauge_ : nullptr,
                     c.gauge ? nullptr : particles_->GetGameObject()));
    StepSeconds(0.3f);
    EXPECT_EQ(outputs_, "");
    EXPECT_EQ(Playing(), "") << "no cross-fade after the failed step";
    EXPECT_EQ(Errors(), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError,
                                  std::string("'STU_PressureGauge': ") + c.step))
        << Logged().Dump();
    ASSERT_TRUE(Call(G::kMaximum, gauge_, particles_->GetGameObject()));
    EXPECT_EQ(outputs_, "At Maximum:E");
  }
}

// The loop F saved and restored: the gauge keeps looping after a reload, and knows it is at
// maximum: raised again it plays nothing, dropped to zero it falls by A. D, recorded as not
// looping, comes back at rest, and zero from there is B.
TEST_F(StuPressureGaugeTest, ARestoredGaugeLoopsAtMaximumButRestsAtMedium) {
  struct Case {
    const char* what;
    std::vector<const char*> inputs;
    const char* playing_after_load;
    bool at_maximum_after_load;
    const char* input_after_load;
    const char* outputs_after_load;
  };
  const Case cases[] = {
      {"at maximum, dropped to zero", {G::kMaximum}, "F", true, G::kZero, "At Zero:AF"},
      {"at maximum, raised again", {G::kMaximum}, "F", true, G::kMaximum, "At Maximum:F"},
      {"at medium, dropped to zero", {G::kMaximum, G::kMedium}, "", false, G::kZero,
       "At Zero:B"}};
  bool first = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (!first) {
      heard_.clear();
      Again();
      SetUp();
    }
    first = false;
    for (const char* input : c.inputs) {
      Call(input, gauge_, particles_->GetGameObject());
      StepSeconds(1.0f);
    }
    std::string saved = SavedGameScene();
    heard_.clear();
    Again();
    SetUp();
    LoadGameScene(saved);
    StepSeconds(1.0f);
    EXPECT_EQ(Playing(), c.playing_after_load);
    EXPECT_EQ(AtMaximum(), c.at_maximum_after_load);
    outputs_.clear();
    ASSERT_TRUE(Call(c.input_after_load, gauge_, particles_->GetGameObject()));
    EXPECT_EQ(outputs_, c.outputs_after_load);
    StepSeconds(1.0f);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
}

}  // namespace
}  // namespace cindral::levels
