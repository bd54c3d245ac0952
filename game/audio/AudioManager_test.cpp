// The audio manager: bank registry, pooled one-shots and spawned sources, pause with the game.
#include "game/audio/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioTestSupport.h"
#include "game/frontend/PauseManager.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// A bank "Props" with a one-second bell and a half-second knock.
class AudioManagerTest : public testing::AudioTest {
 protected:
  // Makes one bank with two events of different lengths. A frame in these tests advances 0.1
  // seconds (a bell held after two frames reads 0.2), so the bell ends after ten frames and the
  // knock after five; the frame counts below rest on that.
  void SetUp() override {
    AudioTest::SetUp();
    bell_event_ = Event("Bell", {Clip("bell", 1.0f)});
    knock_event_ = Event("Knock", {Clip("knock", 0.5f)});
    // Bank() also registers what it makes: a second Bank("Props") in a later test brings the list
    // under that name to two entries.
    bank_ = Bank("Props", {bell_event_, knock_event_});
  }

  // A reference carries names, not pointers, so the same bell_ can resolve to another bank's
  // event, or to none, as the registry changes.
  AudioEventReference bell_{"Props", "Bell"};
  AudioEventReference knock_{"Props", "Knock"};
  AudioEventData_SelectRandom* bell_event_ = nullptr;
  AudioEventData_SelectRandom* knock_event_ = nullptr;
  AudioBank* bank_ = nullptr;
};

TEST_F(AudioManagerTest, UnresolvedReferencePlaysNothingAndLogsNothing) {
  audio_->SetHistoryEnabled(true);
  audio_->PlayAttached({"Unknown", "Bell"}, nullptr);
  EXPECT_TRUE(audio_->OneShots().empty());
  // The pool root's children are the free sources. One taken and given back would show up here as
  // 1, so zero means the manager gave up before touching the pool.
  EXPECT_EQ(audio_->SourcePool().Root()->ChildCount(), 0);
  ASSERT_EQ(audio_->History()->Entries().size(), 1u);
  // The failed play is still recorded, with no event list at all, which differs from the empty
  // list of a bank that lacks the event.
  EXPECT_FALSE(audio_->History()->Entries()[0].events.has_value());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

// The bank is found but not the event, so the lookup yields an empty list rather than none. The
// one-shot therefore goes ahead with a source that is set up but has no players; it counts as
// finished at the next frame's check.
TEST_F(AudioManagerTest, MissingEventTakesASourceAndGivesItBackNextFrame) {
  audio_->PlayAttached({"Props", "Missing"}, nullptr);
  ASSERT_EQ(audio_->OneShots().size(), 1u);
  EXPECT_TRUE(OneShot(0)->IsSetUp());
  EXPECT_TRUE(OneShot(0)->Players().empty());
  Frames(1);
  EXPECT_TRUE(audio_->OneShots().empty());
  EXPECT_EQ(audio_->SourcePool().Root()->ChildCount(), 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(AudioManagerTest, PooledSourcesAreReleasedWhenDoneAndReused) {
  audio_->PlayAttached(knock_, nullptr);
  AudioEventSource* first = OneShot(0);
  ASSERT_NE(first, nullptr);
  engine::AudioSource* first_player = SourcesOf(first)[0];
  EXPECT_EQ(first_player->GetTransform()->Parent(), first->GetTransform());
  Frames(5);  // the half-second clip has ended
  EXPECT_FALSE(first->IsPlaying());
  // The clip stops first; one more frame lets the manager's check see the stopped source, drop the
  // record and return both the source and its player to their pools.
  Frames(1);
  EXPECT_TRUE(audio_->OneShots().empty());
  EXPECT_FALSE(first->IsSetUp());
  EXPECT_EQ(first->GetTransform()->Parent(), audio_->SourceRoot());
  EXPECT_EQ(first_player->GetTransform()->Parent(), audio_->PlayerRoot());
  // The clip is cleared on return, so a free player does not keep hold of the sound it last
  // played.
  EXPECT_EQ(first_player->Clip(), nullptr);

  audio_->PlayAttached(bell_, nullptr);
  // Equal pointers show that the pools handed the same objects out again, and the zero counts
  // below that nothing extra was made.
  EXPECT_EQ(OneShot(0), first);
  EXPECT_EQ(SourcesOf(first)[0], first_player);
  EXPECT_EQ(audio_->SourcePool().Root()->ChildCount(), 0);
  EXPECT_EQ(audio_->PlayerPool().Root()->ChildCount(), 0);
}

// A missing parent is a valid request: the source goes under the one-shot root and its spatial
// value of 0 is passed on to the player's blend.
TEST_F(AudioManagerTest, OneShotWithoutParentIsTwoDimensional) {
  audio_->PlayAttached(bell_, nullptr);
  AudioEventSource* source = OneShot(0);
  EXPECT_EQ(source->GetTransform()->Parent(), audio_->OneShotRoot());
  EXPECT_FLOAT_EQ(source->Spatial(), 0.0f);
  EXPECT_FLOAT_EQ(SourcesOf(source)[0]->SpatialBlend(), 0.0f);
}

TEST_F(AudioManagerTest, OneShotAttachedToATransformFollowsIt) {
  GameObject* lamp = GameObject::Create("Lamp");
  lamp->GetTransform()->SetPosition(Vector3(1, 2, 3));
  audio_->PlayAttachedScaled(bell_, lamp->GetTransform(), {}, 0.5f, 1.5f);
  AudioEventSource* source = OneShot(0);
  EXPECT_EQ(source->GetTransform()->Parent(), lamp->GetTransform());
  engine::AudioSource* player = SourcesOf(source)[0];
  EXPECT_EQ(player->GetTransform()->Position(), Vector3(1, 2, 3));
  EXPECT_FLOAT_EQ(player->SpatialBlend(), 1.0f);
  EXPECT_FLOAT_EQ(player->Volume(), 0.5f);
  EXPECT_FLOAT_EQ(player->Pitch(), 1.5f);
  // Nothing copies the position each time: the player is a child of the source and the source a
  // child of the lamp, so moving the lamp moves both.
  lamp->GetTransform()->SetPosition(Vector3(0, 5, 0));
  EXPECT_EQ(player->GetTransform()->Position(), Vector3(0, 5, 0));
}

// Goes through the reference's own PlayAt, which hands over to the current manager. The parent is
// the same root as for a two-dimensional one-shot, so the spatial value of 1 is what tells them
// apart.
TEST_F(AudioManagerTest, OneShotAtAPositionIsPositionalThere) {
  bell_.PlayAt({}, Vector3(4, 0, -2));
  AudioEventSource* source = OneShot(0);
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->GetTransform()->Parent(), audio_->OneShotRoot());
  engine::AudioSource* player = SourcesOf(source)[0];
  EXPECT_EQ(player->GetTransform()->Position(), Vector3(4, 0, -2));
  EXPECT_FLOAT_EQ(source->Spatial(), 1.0f);
  EXPECT_FLOAT_EQ(player->SpatialBlend(), 1.0f);
}

// Both knocks end in the same frame. If the first source were released before the second callback
// ran, the second would record 1 instead of 0; the expected {0, 0}, then 2 free, fixes the order
// as all callbacks first, releases after.
TEST_F(AudioManagerTest, OneShotsFinishingTogetherRunBothCallbacksBeforeAnyRelease) {
  std::vector<int> free_at_callback;
  audio_->PlayAttached(knock_, nullptr, [&] {
    free_at_callback.push_back(audio_->SourcePool().Root()->ChildCount());
  });
  audio_->PlayAttached(knock_, nullptr, [&] {
    free_at_callback.push_back(audio_->SourcePool().Root()->ChildCount());
  });
  Frames(6);
  EXPECT_EQ(free_at_callback, (std::vector<int>{0, 0}));
  EXPECT_EQ(audio_->SourcePool().Root()->ChildCount(), 2);
}

// The callback adds a record while the manager is still working through the finished ones. The new
// record must survive that pass, and because the list is a vector that may grow, no reference into
// it can be held across a callback.
TEST_F(AudioManagerTest, CallbackMayStartAnotherOneShot) {
  int finished = 0;
  audio_->PlayAttached(knock_, nullptr, [&] {
    ++finished;
    audio_->PlayAttached(knock_, nullptr, [&] { ++finished; });
  });
  Frames(6);
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(audio_->OneShots().size(), 1u);
  EXPECT_TRUE(OneShot(0)->IsPlaying());
  Frames(6);
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(audio_->OneShots().empty());
}

// The source of a tracked one-shot is destroyed with its parent (its scene unloads): the
// record is dropped, its callback runs, and the other one-shots are kept as before.
TEST_F(AudioManagerTest, OneShotDestroyedWithItsParentIsDropped) {
  engine::Scene* area = MakeScene("Area");
  GameObject* lamp = GameObject::CreateIn(area, "Lamp");
  int finished = 0;
  audio_->PlayAttached(bell_, lamp->GetTransform(), [&] { ++finished; });
  audio_->PlayAttached(bell_, nullptr);
  // The survivor has index 1 now and index 0 once the lamp's record is dropped, so it is
  // remembered by pointer.
  AudioEventSource* survivor = OneShot(1);
  ASSERT_EQ(audio_->Sources().size(), 2u);
  engine::Destroy(lamp);
  Frames(2);
  // The callback runs although the source is gone, so a caller waiting for the end of the sound is
  // not left waiting.
  EXPECT_EQ(finished, 1);
  ASSERT_EQ(audio_->OneShots().size(), 1u);
  EXPECT_EQ(OneShot(0), survivor);
  EXPECT_EQ(audio_->Sources().size(), 1u);
  Frames(10);
  EXPECT_TRUE(audio_->OneShots().empty());
  // Two sources were taken but one comes back: the other was destroyed with the lamp and cannot
  // return to the pool.
  EXPECT_EQ(audio_->SourcePool().Root()->ChildCount(), 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(AudioManagerTest, LoopingOneShotLogsAnErrorAndStaysTracked) {
  bell_event_->SetLoop(true);
  audio_->PlayAttached(bell_, nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "looping event 'Bell'"));
  // Thirty frames are three lengths of the bell. A loop does not finish by itself, so its record
  // and its pooled source stay in use; the error tells the author of the event, but the sound
  // still plays.
  Frames(30);
  ASSERT_EQ(audio_->OneShots().size(), 1u);
  EXPECT_TRUE(OneShot(0)->IsPlaying());
}

// Unregistering removes the bank passed, not the first of its name.
TEST_F(AudioManagerTest, UnregisterBankRemovesTheBankPassed) {
  auto* other_bell = Event("Bell", {Clip("other", 1.0f)});
  AudioBank* second = Bank("Props", {other_bell});
  ASSERT_EQ(audio_->Banks().at("Props").size(), 2u);
  audio_->UnregisterBank(second);
  ASSERT_EQ(audio_->Banks().at("Props").size(), 1u);
  EXPECT_EQ(audio_->Banks().at("Props")[0].Get(), bank_);
  // Registering again appends, giving bank_ then second. Taking bank_ out leaves second in front,
  // so the unchanged reference now resolves to the other bell.
  audio_->RegisterBank(second);
  audio_->UnregisterBank(bank_);
  EXPECT_EQ(audio_->FindEventData(bell_)->front().Get(), other_bell);
  audio_->UnregisterBank(bank_);  // no longer listed: nothing
  audio_->UnregisterBank(second);
  // The name stays in the map with an empty list, and the lookup treats that like an unknown name:
  // no value, not an empty event list.
  EXPECT_FALSE(audio_->FindEventData(bell_).has_value());
  EXPECT_EQ(audio_->Banks().count("Props"), 1u);
}

TEST_F(AudioManagerTest, SourceSetUpBeforeItsBankWentKeepsPlayingWithoutTheBank) {
  engine::AudioMixerGroup effects("Effects");
  bank_->SetMixerGroup(&effects);
  GameObject* object = GameObject::Create("Clock");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference(bell_);
  source->Play();
  ASSERT_TRUE(source->IsSetUp());
  EXPECT_EQ(SourcesOf(source)[0]->OutputAudioMixerGroup(), &effects);
  EXPECT_TRUE(source->UsesScaledTime());
  // The source keeps the events it was set up with, so it can play again. What comes from the bank
  // is looked up anew: the mixer group becomes null and the source no longer counts as being on
  // scaled time.
  audio_->UnregisterBank(bank_);
  source->Stop();
  source->Play();
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_EQ(SourcesOf(source)[0]->OutputAudioMixerGroup(), nullptr);
  EXPECT_FALSE(source->UsesScaledTime());

  // This source has no earlier set-up to fall back on, so with the bank gone its first Play finds
  // nothing and stays silent.
  auto* never = object->AddComponent<AudioEventSource>();
  never->SetReference(bell_);
  never->Play();
  EXPECT_FALSE(never->IsSetUp());
  EXPECT_FALSE(never->IsPlaying());
}

TEST_F(AudioManagerTest, SpawnedSourceBelongsToItsCallerUntilReleased) {
  GameObject* lamp = GameObject::Create("Lamp");
  AudioEventSource* spawned = audio_->Spawn(bell_, lamp->GetTransform());
  ASSERT_NE(spawned, nullptr);
  EXPECT_FALSE(spawned->IsPlaying());
  EXPECT_EQ(spawned->GetTransform()->Parent(), lamp->GetTransform());
  EXPECT_TRUE(audio_->OneShots().empty());
  spawned->Play();
  Frames(20);  // finished, but nobody takes it back
  audio_->PlayAttached(bell_, nullptr);
  // Had the finished source slipped back into the pool, this one-shot would have been given it,
  // and two owners would drive one object.
  EXPECT_NE(OneShot(0), spawned);
  audio_->Release(spawned);
  EXPECT_EQ(spawned->GetTransform()->Parent(), audio_->SourceRoot());
  EXPECT_EQ(audio_->SourcePool().Root()->ChildCount(), 1);
}

// The pooled source last played the bell; spawned for an event that cannot be found, it must
// sound neither that event nor the old one.
TEST_F(AudioManagerTest, AnUnresolvedSpawnMakesNoSound) {
  AudioEventSource* used = audio_->Spawn(bell_, nullptr);
  used->Play();
  audio_->Release(used);
  for (AudioEventReference missing :
       {AudioEventReference{"Later", "Bell"}, AudioEventReference{"", ""}}) {
    SCOPED_TRACE(missing.bank_name);
    AudioEventSource* spawned = audio_->Spawn(missing, nullptr);
    // The pool must hand out the very source that played the bell; with a fresh one the loop would
    // not show that the old event is gone.
    ASSERT_EQ(spawned, used);
    EXPECT_FALSE(spawned->IsSetUp());
    // The reference is cleared as well, since a source with a valid one tries to resolve it at
    // Play.
    EXPECT_FALSE(spawned->Reference().IsValid());
    spawned->Play();
    EXPECT_FALSE(spawned->IsPlaying());
    audio_->Release(spawned);
  }
  // The name that failed above now resolves, so a reference left on the pooled source from that
  // spawn would let it sound.
  Bank("Later", {bell_event_});
  AudioEventSource* spawned = audio_->SpawnAt({"Nowhere", "Bell"}, engine::Vector3(1, 2, 3));
  spawned->Play();
  EXPECT_FALSE(spawned->IsPlaying());
  EXPECT_FALSE(spawned->Reference().IsValid());
  audio_->Release(spawned);
}

// A spawned loop fades out on its own, on real time (also while the game's time stands still),
// then stops; a play, a stop or a new volume ends the fade; no time stops it at once.
TEST_F(AudioManagerTest, ASourceFadesItselfOutOnRealTimeAndStops) {
  AudioEventSource* source = audio_->Spawn(bell_, nullptr);
  ASSERT_NE(source, nullptr);
  source->Play();
  source->SetVolume(0.8f);
  // With the game's time stopped, a fade driven by scaled time would not move. On real time, two
  // 0.1-second frames of a 0.4-second fade take 0.8 down to 0.4, and two more reach 0 and stop the
  // source.
  engine::Time::SetTimeScale(0.0f);
  source->FadeOutAndStop(0.4f);
  Frames(2);
  EXPECT_TRUE(source->IsFadingOut());
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_NEAR(source->Volume(), 0.4f, 1e-4f);
  EXPECT_NEAR(SourcesOf(source)[0]->Volume(), 0.4f, 1e-4f);
  Frames(2);
  EXPECT_FALSE(source->IsFadingOut());
  EXPECT_FALSE(source->IsPlaying());
  // The fade leaves the volume at zero, so the cases below set it back to 1 before playing again.
  EXPECT_EQ(source->Volume(), 0.0f);
  engine::Time::SetTimeScale(1.0f);

  struct Case {
    const char* name;
    void (*end)(AudioEventSource*);
    bool playing;
  };
  for (const Case& c : {Case{"play", [](AudioEventSource* s) { s->Play(); }, true},
                        Case{"volume", [](AudioEventSource* s) { s->SetVolume(1.0f); }, true},
                        Case{"stop", [](AudioEventSource* s) { s->Stop(); }, false}}) {
    SCOPED_TRACE(c.name);
    source->Stop();
    source->SetVolume(1.0f);
    source->Play();
    source->FadeOutAndStop(0.4f);
    Frames(1);
    c.end(source);
    EXPECT_FALSE(source->IsFadingOut());
    float volume = source->Volume();
    // Four frames cover the whole fade, so one still running would have reached zero and stopped
    // the source by now. The one-second bell has not run out yet, so a stopped source cannot be
    // mistaken for a finished clip.
    Frames(4);
    EXPECT_EQ(source->IsPlaying(), c.playing);
    EXPECT_EQ(source->Volume(), volume);
  }

  // A zero or negative duration stops the source inside the call, with no frame needed.
  for (float none : {0.0f, -1.0f}) {
    source->SetVolume(1.0f);
    source->Play();
    source->FadeOutAndStop(none);
    EXPECT_FALSE(source->IsPlaying()) << none;
    EXPECT_EQ(source->Volume(), 0.0f) << none;
  }
}

TEST_F(AudioManagerTest, SettingUpAgainGivesTheOldPlayersBack) {
  GameObject* object = GameObject::Create("Clock");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference(bell_);
  source->Play();
  ASSERT_TRUE(audio_->SetupSource(source, knock_));
  // The old player's audio source went back to the pool and was taken again at once.
  EXPECT_EQ(object->GetComponentsInChildren<engine::AudioSource>().size(), 1u);
  EXPECT_FALSE(SourcesOf(source)[0]->IsPlaying());
  EXPECT_EQ(source->Reference(), knock_);
  // The reference is resolved before anything is changed, so a failed set-up leaves the source
  // with the knock.
  EXPECT_FALSE(audio_->SetupSource(source, {"Unknown", "Bell"}));
  EXPECT_EQ(source->Reference(), knock_);
}

TEST_F(AudioManagerTest, PauseHoldsOnlySoundsOnScaledTime) {
  auto* pause = GameObject::Create("Pause")->AddComponent<PauseManager>();
  Frames(1);                     // the manager subscribes at its start
  knock_event_->SetTimeMode(2);  // an interface sound
  audio_->PlayAttached(bell_, nullptr);
  audio_->PlayAttached(knock_, nullptr);
  AudioEventSource* bell = OneShot(0);
  AudioEventSource* knock = OneShot(1);
  Frames(2);
  // The held bell reports that it is not playing, just like a finished one. The per-frame check
  // must consult the paused list, or it would release the bell during the pause.
  pause->Pause();
  EXPECT_FALSE(bell->IsPlaying());
  EXPECT_TRUE(knock->IsPlaying());
  ASSERT_EQ(audio_->PausedSources().size(), 1u);
  Frames(20);
  // The paused bell is kept; the knock finished and went back.
  ASSERT_EQ(audio_->OneShots().size(), 1u);
  EXPECT_EQ(OneShot(0), bell);
  EXPECT_NEAR(SourcesOf(bell)[0]->Time(), 0.2f, 1e-4f);
  pause->Resume();
  EXPECT_TRUE(bell->IsPlaying());
  EXPECT_TRUE(audio_->PausedSources().empty());
  // The bell resumes at 0.2 seconds with 0.8 left, which is eight frames; ten leave room for the
  // check that releases it.
  Frames(10);
  EXPECT_TRUE(audio_->OneShots().empty());
}

TEST_F(AudioManagerTest, HistoryRecordsPlaysPerReferenceAndSource) {
  audio_->SetHistoryEnabled(true);
  GameObject* object = GameObject::Create("Clock");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference(bell_);
  source->Play();
  // A second play with the same reference and source updates the existing entry instead of adding
  // one.
  source->Play();
  AudioEventHistory* history = audio_->History();
  ASSERT_EQ(history->Entries().size(), 1u);
  EXPECT_EQ(history->Entries()[0].source.Get(), source);
  EXPECT_FALSE(history->Entries()[0].not_playing);
  engine::Destroy(object);
  Frames(1);
  // The entry outlives its source and its reference then reads null, so readers of the history
  // must check it.
  EXPECT_EQ(history->Entries()[0].source.Get(), nullptr);
  EXPECT_TRUE(audio_->Sources().empty());
}

TEST_F(AudioManagerTest, EnsureInstanceMakesOneManagerFromAnInactivePrefab) {
  // Null here means that a manager already existed, not that making one failed; callers get the
  // existing one from Instance().
  EXPECT_EQ(AudioManager::EnsureInstance(nullptr), nullptr);  // one exists
  engine::Destroy(audio_->GetGameObject());
  Frames(1);
  ASSERT_EQ(AudioManager::Instance(), nullptr);
  GameObject* prefab = GameObject::Create("AudioManagerPrefab");
  // Deactivated before the component is added, so the template's own manager does not become the
  // current one; otherwise EnsureInstance would find it and return null.
  prefab->SetActive(false);
  prefab->AddComponent<AudioManager>();
  AudioManager* made = AudioManager::EnsureInstance(prefab);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(AudioManager::Instance(), made);
  EXPECT_NE(made->GetGameObject(), prefab);
  EXPECT_EQ(made->GetGameObject()->GetScene(), GetWorld().Scenes().PersistentScene());
  // No frame has run since the call, so the roots must already be in place when EnsureInstance
  // returns.
  EXPECT_NE(made->OneShotRoot(), nullptr);
}

// References and sources look the manager up when they play, so without one each call quietly does
// nothing: no set-up, no error.
TEST_F(AudioManagerTest, ReferencesDoNothingWithoutAManager) {
  engine::Destroy(audio_->GetGameObject());
  Frames(1);
  bell_.PlayAttached(nullptr);
  bell_.PlayAt({}, Vector3());
  GameObject* object = GameObject::Create("Clock");
  auto* source = object->AddComponent<AudioEventSource>();
  source->SetReference(bell_);
  source->Play();
  EXPECT_FALSE(source->IsSetUp());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
