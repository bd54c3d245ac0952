/*
 * Checks a mixer loaded from JSON assets: how it blends snapshot values, moves between mixes over
 * time, refuses bad requests and passes a group's volume on to a source. The fixture writes the
 * asset files, loads the mixer from them and keeps pointers to its three snapshots. Tests then
 * start transitions and either step frames or use a zero duration, and read the result back as
 * snapshot weights and as the decibel value of "EffectsVolume".
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/io/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A mixer with an effects group whose volume is the parameter "EffectsVolume", and three
// snapshots: Default (0 dB), Quiet (-20 dB) and Examine (-40 dB).
class AudioMixerTest : public testing::EngineTest {
 protected:
  // Five steps make half a second, the midpoint of the one-second transitions below.
  static constexpr float kDt = 0.1f;

  void SetUp() override {
    EngineTest::SetUp();
    Write("Audio/Effects.json", R"({"type": "AudioMixerGroup",
        "fields": {"volumeParameter": "EffectsVolume"}})");
    Write("Audio/Master.json", R"({"type": "AudioMixerGroup", "fields": {}})");
    // Names no parameter, so in its mix both stay at the mixer's own values: 0 for "EffectsVolume"
    // and 1 for "Hidden".
    Write("Audio/Default.json", R"({"type": "AudioMixerSnapshot", "fields": {}})");
    Write("Audio/Quiet.json", R"({"type": "AudioMixerSnapshot",
        "fields": {"values": [{"name": "EffectsVolume", "value": -20}]}})");
    Write("Audio/Examine.json", R"({"type": "AudioMixerSnapshot",
        "fields": {"values": [{"name": "EffectsVolume", "value": -40},
                              {"name": "Hidden", "value": 3}]}})");
    // The mixer refers to the other assets by path, so they are written before it is loaded.
    // Default comes first in the snapshot list, which makes it the mix the mixer starts on.
    // "Hidden" is not exposed: snapshots can drive it, but SetFloat and GetFloat refuse it.
    Write("Audio/Mixer.json", R"({"type": "AudioMixer", "fields": {
        "groups": ["Audio/Master", "Audio/Effects"],
        "snapshots": ["Audio/Default", "Audio/Quiet", "Audio/Examine"],
        "parameters": [{"name": "EffectsVolume", "value": 0},
                       {"name": "Hidden", "value": 1, "exposed": false}]}})");
    mixer_ = Resources::Load<AudioMixer>("Audio/Mixer");
    ASSERT_NE(mixer_, nullptr);
    default_ = mixer_->FindSnapshot("Default");
    quiet_ = mixer_->FindSnapshot("Quiet");
    examine_ = mixer_->FindSnapshot("Examine");
    // The tests use these pointers without checking them again.
    ASSERT_TRUE(default_ && quiet_ && examine_);
  }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = DataFolder() / "resources" / path;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // anything loads it.
    std::ofstream(file) << text;
  }

  // Reads through GetFloat, so it sees an override set with SetFloat as well as the blended
  // snapshot value.
  float Effects() const {
    float value = 0.0f;
    EXPECT_TRUE(mixer_->GetFloat("EffectsVolume", value));
    return value;
  }

  AudioMixer* mixer_ = nullptr;
  AudioMixerSnapshot* default_ = nullptr;
  AudioMixerSnapshot* quiet_ = nullptr;
  AudioMixerSnapshot* examine_ = nullptr;
};

TEST_F(AudioMixerTest, LoadsWithItsGroupsAndSnapshotsOnTheFirstSnapshot) {
  AudioMixerGroup* effects = mixer_->FindGroup("Effects");
  ASSERT_NE(effects, nullptr);
  EXPECT_EQ(effects->Mixer(), mixer_);
  EXPECT_EQ(examine_->Mixer(), mixer_);
  EXPECT_EQ(mixer_->FindSnapshot("Missing"), nullptr);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(default_), 1.0f);
  EXPECT_FLOAT_EQ(Effects(), 0.0f);
  EXPECT_FALSE(mixer_->IsTransitioning());
}

// After 0.5 s of a 1 s move both weights are 0.5, and the volume is 0.5 x 0 + 0.5 x -20 = -10 dB.
// At time scale 0 five more frames change nothing; the last five finish the move.
TEST_F(AudioMixerTest, TransitionMovesTheMixOverScaledTime) {
  quiet_->TransitionTo(1.0f);
  EXPECT_TRUE(mixer_->IsTransitioning());
  EXPECT_FLOAT_EQ(mixer_->TargetWeight(quiet_), 1.0f);
  Step(5, kDt);
  EXPECT_NEAR(mixer_->SnapshotWeight(quiet_), 0.5f, 1e-4f);
  EXPECT_NEAR(mixer_->SnapshotWeight(default_), 0.5f, 1e-4f);
  EXPECT_NEAR(Effects(), -10.0f, 1e-3f);
  Time::SetTimeScale(0.0f);
  Step(5, kDt);
  EXPECT_NEAR(mixer_->SnapshotWeight(quiet_), 0.5f, 1e-4f);
  Time::SetTimeScale(1.0f);
  Step(5, kDt);
  EXPECT_FALSE(mixer_->IsTransitioning());
  EXPECT_FLOAT_EQ(Effects(), -20.0f);
}

// The same zero time scale that holds the mixer in the test above has no effect here: five frames
// of 0.1 s complete the 0.5 s transition.
TEST_F(AudioMixerTest, UnscaledMixerMovesWhileTimeStands) {
  mixer_->SetUpdateMode(AudioMixerUpdateMode::kUnscaledTime);
  Time::SetTimeScale(0.0f);
  examine_->TransitionTo(0.5f);
  Step(5, kDt);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(examine_), 1.0f);
}

// The second transition interrupts the first halfway. No frame is stepped after it, so a zero
// duration has to take effect within the call itself, leaving nothing of Quiet in the mix. The
// count covers transitions started, including the one cut short.
TEST_F(AudioMixerTest, NewTransitionStartsFromTheMixOfTheMoment) {
  quiet_->TransitionTo(1.0f);
  Step(5, kDt);
  examine_->TransitionTo(0.0f);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(examine_), 1.0f);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(quiet_), 0.0f);
  EXPECT_FLOAT_EQ(Effects(), -40.0f);
  EXPECT_EQ(mixer_->TransitionCount(), 2);
}

TEST_F(AudioMixerTest, WeightedTransitionBlendsTheSnapshots) {
  // Weights are shares of their sum: 1 and 3 become 0.25 and 0.75, and the volume is 0.25 x -20 +
  // 0.75 x -40 = -35 dB.
  mixer_->TransitionToSnapshots({quiet_, examine_}, {1.0f, 3.0f}, 0.0f);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(quiet_), 0.25f);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(examine_), 0.75f);
  EXPECT_FLOAT_EQ(Effects(), -35.0f);
  float hidden = 0.0f;
  ASSERT_TRUE(mixer_->TryGetParameter("Hidden", hidden));
  // Quiet does not name "Hidden", so it contributes the default 1 while Examine contributes 3:
  // 0.25 + 2.25 = 2.5. TryGetParameter reads it although it is not exposed.
  EXPECT_FLOAT_EQ(hidden, 0.25f * 1.0f + 0.75f * 3.0f);
}

// Each call breaks a different rule: a snapshot the mixer does not list, lists of unequal length,
// a negative weight, weights that sum to zero, and a snapshot with no mixer at all. Each logs one
// error, hence five, and none counts as a transition.
TEST_F(AudioMixerTest, BadTransitionsAreRefusedAndLeaveTheMix) {
  auto stranger = std::make_unique<AudioMixerSnapshot>("Stranger");
  mixer_->TransitionToSnapshots({stranger.get()}, {1.0f}, 0.0f);
  mixer_->TransitionToSnapshots({quiet_}, {1.0f, 2.0f}, 0.0f);
  mixer_->TransitionToSnapshots({quiet_}, {-1.0f}, 0.0f);
  mixer_->TransitionToSnapshots({quiet_}, {0.0f}, 0.0f);
  stranger->TransitionTo(1.0f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 5);
  EXPECT_FLOAT_EQ(mixer_->SnapshotWeight(default_), 1.0f);
  EXPECT_EQ(mixer_->TransitionCount(), 0);
}

// The override hides the snapshots but does not stop them: the move to Examine still happens
// underneath, so clearing the override shows -40 at once and not the value from before it.
TEST_F(AudioMixerTest, ExposedParameterOverridesTheSnapshotsUntilCleared) {
  EXPECT_TRUE(mixer_->SetFloat("EffectsVolume", -6.0f));
  examine_->TransitionTo(0.0f);
  EXPECT_FLOAT_EQ(Effects(), -6.0f);
  EXPECT_TRUE(mixer_->ClearFloat("EffectsVolume"));
  EXPECT_FLOAT_EQ(Effects(), -40.0f);
  float value = 0.0f;
  EXPECT_FALSE(mixer_->SetFloat("Hidden", 2.0f));
  EXPECT_FALSE(mixer_->GetFloat("Hidden", value));
  EXPECT_FALSE(mixer_->SetFloat("Nothing", 2.0f));
}

// With source volume at its default of 1, -20 dB comes out as 10^(-20 / 20) = 0.1. At -80 dB the
// group's gain is exactly 0, which is why the last check can ask for zero and not just a small
// number.
TEST_F(AudioMixerTest, RoutedSourcesTakeTheGroupVolume) {
  MakeScene();
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->SetOutputAudioMixerGroup(mixer_->FindGroup("Effects"));
  quiet_->TransitionTo(0.0f);
  EXPECT_NEAR(source->EffectiveVolume(), 0.1f, 1e-5f);
  mixer_->SetFloat("EffectsVolume", -80.0f);
  EXPECT_FLOAT_EQ(source->EffectiveVolume(), 0.0f);
}

}  // namespace
}  // namespace engine
