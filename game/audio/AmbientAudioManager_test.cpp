// The ambience manager: base ambience, ambience requests and the snapshot stack.
#include "game/audio/AmbientAudioManager.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// Loops "Hall" and "Garden", a half-second one-shot "Bird"; frames of 0.1 s. The first
// request fades in over the default of 1 s.
class AmbientAudioManagerTest : public testing::AudioTest {
 protected:
  // The bank is built before any request is made, since requests name their sounds by bank and
  // event. The loop clips last one second, but their events loop, so they can still sound after
  // many frames. The closing frame lets the manager run once before a test adds anything.
  void SetUp() override {
    AudioTest::SetUp();
    for (const char* name : {"Hall", "Garden", "Front"}) {
      auto* loop = Event(name, {Clip(name, 1.0f)});
      loop->SetLoop(true);
      loops_.push_back(loop);
    }
    Bank("Ambience", {loops_[0], loops_[1], loops_[2], Event("Bird", {Clip("bird", 0.5f)})});
    ambience_ = GameObject::Create("Ambience")->AddComponent<AmbientAudioManager>();
    ambience_->SetDefaultRequestFadeTime(1.0f);
    ambience_->UseRequests();
    Frames(1);
  }

  // The single loop is picked by the initial variant 0. The request is not marked to activate at
  // start, so the manager hears of it only when a test calls Request.
  AmbientAudioRequest* MakeRequest(const std::string& loop, float fade_in) {
    auto* request = GameObject::Create(loop + "Request")->AddComponent<AmbientAudioRequest>();
    request->SetLoops({{"Ambience", loop}});
    request->SetFadeInTime(fade_in);
    return request;
  }

  // The active list is searched first, so a request standing in both lists, as after a variant
  // change, yields its active entry. The pointer leads into one of the manager's vectors and must
  // not be kept across a call or frame that changes them.
  const AmbientRequestEntry* EntryOf(const AmbientAudioRequest* request) const {
    for (const auto* list : {&ambience_->Requests(), &ambience_->FadingOut()})
      for (const auto& e : *list)
        if (e.request.Get() == request) return &e;
    return nullptr;
  }
  // The value -1 means no entry or no loop source, which tells a released loop from one that is
  // merely silent at 0.
  float LoopVolume(const AmbientAudioRequest* request) const {
    const AmbientRequestEntry* e = EntryOf(request);
    return e != nullptr && e->loop_source ? e->loop_source->Volume() : -1.0f;
  }

  std::vector<AudioEventData_SelectRandom*> loops_;
  AmbientAudioManager* ambience_ = nullptr;
};

// The hall fades in over 1 s, so one frame brings it to 0.1. The garden's 0.5 s fade-in is then
// written into both entries, so each frame moves the two loops by 0.1 / 0.5 = 0.2 in opposite
// directions.
TEST_F(AmbientAudioManagerTest, TheMostRecentRequestSoundsCrossfadedOverItsFadeIn) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  AmbientAudioRequest* garden = MakeRequest("Garden", 0.5f);
  hall->Request();
  Frames(1);
  EXPECT_NEAR(LoopVolume(hall), 0.1f, 1e-4f);
  // Eleven frames in all, one more than the fade needs: the volume stops at 1.
  Frames(10);
  EXPECT_FLOAT_EQ(LoopVolume(hall), 1.0f);
  EXPECT_TRUE(EntryOf(hall)->loop_source->IsPlaying());

  garden->Request();
  EXPECT_EQ(ambience_->Requests()[0].request.Get(), garden);
  EXPECT_FLOAT_EQ(ambience_->Requests()[1].fade_time, 0.5f);
  Frames(1);
  EXPECT_NEAR(LoopVolume(garden), 0.2f, 1e-4f);
  EXPECT_NEAR(LoopVolume(hall), 0.8f, 1e-4f);
  Frames(4);
  EXPECT_FLOAT_EQ(LoopVolume(garden), 1.0f);
  EXPECT_NEAR(LoopVolume(hall), 0.0f, 1e-5f);
  // Below the top the hall loses its loop, released the frame after reaching silence.
  Frames(2);
  EXPECT_EQ(LoopVolume(hall), -1.0f);
  ASSERT_EQ(ambience_->Requests().size(), 2u);
}

// No frame passes between the two requests, so the hall is not on top during any update until the
// garden is withdrawn, and its loop starts from zero then.
TEST_F(AmbientAudioManagerTest, WithdrawingTheTopFadesItOutAndTheOneBelowBackIn) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  AmbientAudioRequest* garden = MakeRequest("Garden", 0.5f);
  hall->Request();
  garden->Request();
  Frames(10);
  garden->Withdraw();
  ASSERT_EQ(ambience_->FadingOut().size(), 1u);
  // The hall's fade-in governs both, as the garden does not ask for its own fade-out.
  EXPECT_FLOAT_EQ(ambience_->FadingOut()[0].fade_time, 1.0f);
  Frames(1);
  EXPECT_NEAR(LoopVolume(garden), 0.9f, 1e-4f);
  EXPECT_NEAR(LoopVolume(hall), 0.1f, 1e-4f);
  // Twelve frames since the withdrawal: ten bring the garden to silence, and the rest leave time
  // to release its source and drop its entry.
  Frames(11);
  EXPECT_TRUE(ambience_->FadingOut().empty());
  EXPECT_FLOAT_EQ(LoopVolume(hall), 1.0f);
}

// The hall's flag outranks the garden's 0.5 s fade-in, so both entries get 0.25.
TEST_F(AmbientAudioManagerTest, FadeOutFlagOfTheReplacedRequestGovernsTheCrossfade) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  AmbientAudioRequest* garden = MakeRequest("Garden", 0.5f);
  hall->SetFadeOut(true, 0.25f);
  hall->Request();
  garden->Request();
  EXPECT_FLOAT_EQ(ambience_->Requests()[0].fade_time, 0.25f);
  EXPECT_FLOAT_EQ(ambience_->Requests()[1].fade_time, 0.25f);
  // Set after the garden was requested, this still counts, because the time is chosen at the
  // withdrawal. The leaving garden and the returning hall share the 2 s.
  garden->SetFadeOut(true, 2.0f);
  garden->Withdraw();
  EXPECT_FLOAT_EQ(ambience_->FadingOut()[0].fade_time, 2.0f);
  EXPECT_FLOAT_EQ(ambience_->Requests()[0].fade_time, 2.0f);
}

// Rising keeps the entry's source and its volume. The hall sinks from 1 to 0.7 in three frames
// under the garden and stands at 0.8 one frame after rising; a restarted loop would be at 0.1.
TEST_F(AmbientAudioManagerTest, RequestingAgainRisesWithoutRestartingItsSounds) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  AmbientAudioRequest* garden = MakeRequest("Garden", 1.0f);
  hall->Request();
  Frames(10);
  AudioEventSource* hall_loop = EntryOf(hall)->loop_source.Get();
  float countdown = ambience_->OneShotCountdown();
  hall->Request();  // already on top: nothing at all
  EXPECT_FLOAT_EQ(ambience_->OneShotCountdown(), countdown);
  garden->Request();
  Frames(3);
  hall->Request();
  EXPECT_EQ(ambience_->Requests()[0].request.Get(), hall);
  EXPECT_EQ(EntryOf(hall)->loop_source.Get(), hall_loop);
  Frames(1);
  EXPECT_NEAR(LoopVolume(hall), 0.8f, 1e-4f);
}

// A request leaving from below the top hands over to nobody, so there is no crossfade to share: it
// takes the default, and the garden on top keeps its 0.5.
TEST_F(AmbientAudioManagerTest, WithdrawingFromBelowTheTopUsesTheDefaultFade) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  AmbientAudioRequest* garden = MakeRequest("Garden", 0.5f);
  hall->Request();
  garden->Request();
  // Changed after both requests were made, so the 3 s found below can only have been read at the
  // withdrawal.
  ambience_->SetDefaultRequestFadeTime(3.0f);
  hall->Withdraw();
  EXPECT_FLOAT_EQ(ambience_->FadingOut()[0].fade_time, 3.0f);
  EXPECT_FLOAT_EQ(ambience_->Requests()[0].fade_time, 0.5f);
  garden->Withdraw();  // the last: the default too
  EXPECT_FLOAT_EQ(ambience_->FadingOut()[1].fade_time, 3.0f);
}

// The withdrawal comes from the request's own OnDestroy, and the sounds outlive the request: the
// entry goes on fading in the other list. With no request below, it uses the fixture's default of
// 1 s, which twelve frames cover.
TEST_F(AmbientAudioManagerTest, DestroyedRequestIsWithdrawn) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 0.5f);
  hall->Request();
  Frames(6);
  engine::Destroy(hall->GetGameObject());
  Frames(1);
  EXPECT_TRUE(ambience_->Requests().empty());
  ASSERT_EQ(ambience_->FadingOut().size(), 1u);
  Frames(12);
  EXPECT_TRUE(ambience_->FadingOut().empty());
}

// The change leaves the same request in both lists: a new entry for the garden loop and the old
// one fading out. The frame after it is needed for the manager to spawn the new loop.
TEST_F(AmbientAudioManagerTest, VariantSwitchesTheSounds) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 0.5f);
  hall->SetLoops({{"Ambience", "Hall"}, {"Ambience", "Garden"}});
  hall->Request();
  Frames(6);
  hall->SetVariant(1);
  EXPECT_EQ(hall->CurrentLoop(), AudioEventReference("Ambience", "Garden"));
  Frames(1);
  ASSERT_EQ(ambience_->Requests().size(), 1u);
  const AudioEventSource* loop = ambience_->Requests()[0].loop_source.Get();
  ASSERT_NE(loop, nullptr);
  EXPECT_EQ(loop->Reference().event_name, "Garden");
  ASSERT_EQ(ambience_->FadingOut().size(), 1u);
  // Past the end of the two loops, so the request has no loop to offer.
  hall->SetVariant(5);
  EXPECT_FALSE(hall->CurrentLoop().IsValid());
}

// One-shots wait on scaled time: while the game is paused none starts, though loops keep
// fading on real time.
TEST_F(AmbientAudioManagerTest, OneShotsCountDownOnScaledTime) {
  // Equal interval bounds take the chance out of the countdown: it starts at 0.3, and the bird
  // comes with the fourth frame.
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  hall->SetOneShots({{"Ambience", "Bird"}});
  hall->SetIntervals(0.3f, 0.3f);
  hall->Request();
  EXPECT_FLOAT_EQ(ambience_->OneShotCountdown(), 0.3f);
  Frames(3);
  EXPECT_EQ(EntryOf(hall)->one_shot_source.Get(), nullptr);
  Frames(1);
  AudioEventSource* bird = EntryOf(hall)->one_shot_source.Get();
  ASSERT_NE(bird, nullptr);
  EXPECT_TRUE(bird->IsPlaying());
  engine::Time::SetTimeScale(0.0f);
  // Two real seconds: the bird's half-second clip ends, and the hall's loop, at 0.4 after four
  // frames, reaches 1. The countdown does not move from 0.3, so the next bird again needs four
  // frames once time runs.
  Frames(20);
  EXPECT_FALSE(bird->IsPlaying());
  EXPECT_EQ(EntryOf(hall)->one_shot_source.Get(), bird);
  EXPECT_FLOAT_EQ(ambience_->OneShotCountdown(), 0.3f);
  EXPECT_FLOAT_EQ(LoopVolume(hall), 1.0f);
  engine::Time::SetTimeScale(1.0f);
  Frames(4);
  EXPECT_TRUE(bird->IsPlaying());  // the same source plays the next one
}

// The one-shot list is empty, so there is nothing to spawn when the 0.1 s interval runs out. The
// countdown is then not drawn anew but stays below zero.
TEST_F(AmbientAudioManagerTest, RequestWithoutOneShotsTriesAgainEveryFrame) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  hall->SetIntervals(0.1f, 0.1f);
  hall->Request();
  Frames(5);
  EXPECT_LT(ambience_->OneShotCountdown(), 0.0f);
  EXPECT_EQ(EntryOf(hall)->one_shot_source.Get(), nullptr);
}

// The base ambience is at full volume after its first frame, whatever its 3 s fade-in. The hall
// fades by its own entry's 1 s, to 0.9 after one frame, and then loses its source.
TEST_F(AmbientAudioManagerTest, BaseAmbienceReplacesRequestsInTheFrontEnd) {
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  hall->Request();
  Frames(10);
  ambience_->SetBaseAmbience({"Ambience", "Front"});
  ambience_->SetBaseFadeTimes(3.0f, 0.5f);
  ambience_->UseBaseAmbience();
  Frames(1);
  ASSERT_NE(ambience_->BaseSource(), nullptr);
  EXPECT_FLOAT_EQ(ambience_->BaseSource()->Volume(), 1.0f);
  EXPECT_NEAR(LoopVolume(hall), 0.9f, 1e-4f);
  Frames(11);
  EXPECT_EQ(LoopVolume(hall), -1.0f);
  ASSERT_EQ(ambience_->Requests().size(), 1u);  // kept, only silent

  // The hall's entry was kept, so a new loop fades in from zero without another request. The base
  // leaves over its 0.5 s fade-out, a step of 0.2 each frame.
  ambience_->UseRequests();
  Frames(1);
  EXPECT_NEAR(ambience_->BaseSource()->Volume(), 0.8f, 1e-4f);
  EXPECT_NEAR(LoopVolume(hall), 0.1f, 1e-4f);
  Frames(6);
  EXPECT_EQ(ambience_->BaseSource(), nullptr);
}

// The second manager becomes the current instance, so the request reaches it and not the
// fixture's, which already has a mode. Its entry is listed, but no source is spawned in mode
// kNothing.
TEST_F(AmbientAudioManagerTest, NothingSoundsBeforeAModeIsChosen) {
  auto* idle = GameObject::Create("Idle")->AddComponent<AmbientAudioManager>();
  ASSERT_EQ(AmbientAudioManager::Instance(), idle);
  AmbientAudioRequest* hall = MakeRequest("Hall", 1.0f);
  hall->Request();
  Frames(5);
  ASSERT_EQ(idle->Requests().size(), 1u);
  EXPECT_EQ(idle->Requests()[0].loop_source.Get(), nullptr);
}

// The static getters go through the current manager, so they turn null once it is destroyed, even
// though the groups themselves still exist.
TEST_F(AmbientAudioManagerTest, GroupsOfTheCurrentManager) {
  engine::AudioMixerGroup effects("Effects"), interface_group("Interface"), movement("Movement");
  ambience_->SetGroups(&effects, &interface_group, &movement);
  EXPECT_EQ(AmbientAudioManager::EffectsGroup(), &effects);
  EXPECT_EQ(AmbientAudioManager::InterfaceGroup(), &interface_group);
  EXPECT_EQ(AmbientAudioManager::MovementGroup(), &movement);
  engine::Destroy(ambience_->GetGameObject());
  Frames(1);
  EXPECT_EQ(AmbientAudioManager::EffectsGroup(), nullptr);
}

// A mixer of Default, Examine and Map; the manager enters Default at its start.
class SnapshotStackTest : public testing::AudioTest {
 protected:
  // The mixer and the default snapshot must be set before the first frame, because the manager
  // enters the default when it starts. Tests therefore begin with one snapshot on the stack and
  // one transition counted.
  void SetUp() override {
    AudioTest::SetUp();
    for (const char* name : {"Default", "Examine", "Map"})
      snapshots_.push_back(std::make_unique<engine::AudioMixerSnapshot>(name));
    std::vector<engine::Ref<engine::AudioMixerSnapshot>> refs;
    for (auto& s : snapshots_) refs.emplace_back(s.get());
    mixer_.SetSnapshots(refs);
    ambience_ = GameObject::Create("Ambience")->AddComponent<AmbientAudioManager>();
    ambience_->SetMixer(&mixer_);
    ambience_->SetDefaultSnapshot(Snapshot(0));
    Frames(1);
  }
  engine::AudioMixerSnapshot* Snapshot(int i) { return snapshots_[i].get(); }
  // Bottom first, so back() is the snapshot on top.
  std::vector<const engine::AudioMixerSnapshot*> Stack() const {
    std::vector<const engine::AudioMixerSnapshot*> out;
    for (const auto& s : ambience_->SnapshotStack()) out.push_back(s.Get());
    return out;
  }

  engine::AudioMixer mixer_{"Mixer"};
  // Held by pointer so that their addresses stay fixed when the vector grows; the mixer's
  // references and the tests' comparisons rely on them.
  std::vector<std::unique_ptr<engine::AudioMixerSnapshot>> snapshots_;
  AmbientAudioManager* ambience_ = nullptr;
};

// Five frames cover the whole 0.5 s push but only half of the 1 s pop, so Default has come back to
// a weight of 0.5.
TEST_F(SnapshotStackTest, PushTransitionsToTheSnapshotAndPopReturnsToTheOneBelow) {
  EXPECT_EQ(Stack(), (std::vector<const engine::AudioMixerSnapshot*>{Snapshot(0)}));
  EXPECT_EQ(mixer_.TransitionCount(), 1);
  ambience_->PushSnapshot(Snapshot(1), 0.5f);
  EXPECT_FLOAT_EQ(mixer_.TargetWeight(Snapshot(1)), 1.0f);
  EXPECT_FLOAT_EQ(mixer_.TransitionDuration(), 0.5f);
  Frames(5);
  EXPECT_FLOAT_EQ(mixer_.SnapshotWeight(Snapshot(1)), 1.0f);

  ambience_->PopSnapshot(Snapshot(1), 1.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "popping the snapshot Examine"));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "back to the snapshot Default"));
  EXPECT_FLOAT_EQ(mixer_.TargetWeight(Snapshot(0)), 1.0f);
  Frames(5);
  EXPECT_NEAR(mixer_.SnapshotWeight(Snapshot(0)), 0.5f, 1e-4f);
  EXPECT_EQ(Stack(), (std::vector<const engine::AudioMixerSnapshot*>{Snapshot(0)}));
}

// Unlike an ambience request, a snapshot pushed again does not rise: Map stays on top of Examine.
TEST_F(SnapshotStackTest, PushingASnapshotAlreadyOnTheStackChangesNothing) {
  ambience_->PushSnapshot(Snapshot(1), 0.0f);
  ambience_->PushSnapshot(Snapshot(2), 0.0f);
  int transitions = mixer_.TransitionCount();
  ambience_->PushSnapshot(Snapshot(1), 0.0f);
  EXPECT_EQ(mixer_.TransitionCount(), transitions);
  EXPECT_EQ(Stack().back(), Snapshot(2));
}

// Only the second of the three pops makes a transition. Examine lies under Map and is taken out
// silently; Map is on top, so the mixer returns to Default; popping Default leaves nothing to
// return to, so its weight stays at 1.
TEST_F(SnapshotStackTest, PoppingBelowTheTopOrTheLastChangesNothingAudible) {
  ambience_->PushSnapshot(Snapshot(1), 0.0f);
  ambience_->PushSnapshot(Snapshot(2), 0.0f);
  int transitions = mixer_.TransitionCount();
  ambience_->PopSnapshot(Snapshot(1), 1.0f);
  EXPECT_EQ(mixer_.TransitionCount(), transitions);
  EXPECT_EQ(Stack(), (std::vector<const engine::AudioMixerSnapshot*>{Snapshot(0), Snapshot(2)}));
  ambience_->PopSnapshot(Snapshot(2), 0.0f);
  ambience_->PopSnapshot(Snapshot(0), 0.0f);
  EXPECT_TRUE(Stack().empty());
  EXPECT_FLOAT_EQ(mixer_.SnapshotWeight(Snapshot(0)), 1.0f);
  EXPECT_EQ(mixer_.TransitionCount(), transitions + 1);
}

// The foreign object shares only its name with the mixer's Map, and the mixer's own object goes on
// the stack. Nowhere matches no snapshot, so both its push and its pop leave Default and Map as
// they were.
TEST_F(SnapshotStackTest, SnapshotsAreFoundInTheMixerByName) {
  engine::AudioMixerSnapshot foreign("Map");
  engine::AudioMixerSnapshot unknown("Nowhere");
  ambience_->PushSnapshot(&foreign, 0.0f);
  ambience_->PushSnapshot(&unknown, 0.0f);
  EXPECT_EQ(Stack().back(), Snapshot(2));
  EXPECT_EQ(Stack().size(), 2u);
  ambience_->PopSnapshot(&unknown, 0.0f);
  EXPECT_EQ(Stack().size(), 2u);
}

}  // namespace
}  // namespace cindral
