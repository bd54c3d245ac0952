// The players that make events sound on engine audio sources.
#include "game/audio/AudioEventPlayer.h"

#include <gtest/gtest.h>

#include <set>

#include "game/audio/AudioEventPlayer_SelectRandom.h"
#include "game/audio/AudioEventPlayer_StartAndLoop.h"
#include "game/audio/AudioTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;

// SourceFor leaves a source without players until its first play, so PlayerSource gives null
// before that. It looks at the first player, which is enough because each bank made here holds one
// event.
class AudioEventPlayerTest : public testing::AudioTest {
 protected:
  // A scene event source for the event, set up through a bank of its own.
  AudioEventSource* SourceFor(AudioEventData* event) {
    Bank(event->Name() + "Bank", {event});
    auto* source = GameObject::Create(event->Name())->AddComponent<AudioEventSource>();
    source->SetReference({event->Name() + "Bank", event->Name()});
    return source;
  }
  static engine::AudioSource* PlayerSource(const AudioEventSource* source) {
    return source->Players().empty() ? nullptr : source->Players()[0]->Source();
  }
};

TEST_F(AudioEventPlayerTest, SelectRandomNeverRepeatsAnEntryAndUsesThemAll) {
  auto* event = Event("Steps", {Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)});
  AudioEventSource* source = SourceFor(event);
  std::set<const engine::AudioClip*> seen;
  const engine::AudioClip* last = nullptr;
  // With three entries and no repeats, an entry could stay unseen only if the other two alternated
  // through all 60 plays.
  for (int i = 0; i < 60; ++i) {
    source->Play();
    const engine::AudioClip* clip = PlayerSource(source)->Clip();
    EXPECT_NE(clip, last);
    seen.insert(clip);
    last = clip;
    // Two frames of 0.1 s outlast the 0.1 s clip, so the next play finds the source free and picks
    // again.
    Frames(2);
  }
  EXPECT_EQ(seen.size(), 3u);
}

TEST_F(AudioEventPlayerTest, SelectRandomWithOneEntryAlwaysPlaysIt) {
  engine::AudioClip* only = Clip("only", 0.1f);
  AudioEventSource* source = SourceFor(Event("One", {only}));
  // With a single entry there is nothing else to pick, so the no-repeat rule has to give way on
  // every play after the first.
  for (int i = 0; i < 5; ++i) {
    source->Play();
    EXPECT_EQ(PlayerSource(source)->Clip(), only);
    Frames(2);
  }
}

TEST_F(AudioEventPlayerTest, VolumeAndPitchMultiplyEventEntryAndSource) {
  auto* event = Event("Hum", {Clip("hum", 1.0f)});
  // Replaces the first entry with one that has its own volume 0.5 and pitch 0.8.
  event->SetEntries({{engine::Ref<engine::AudioClip>(Clip("hum2", 1.0f)), 0.5f, 0.8f}});
  event->SetVolume(0.5f);
  event->SetPitch(1.5f);
  AudioEventSource* source = SourceFor(event);
  source->Play();
  // Changed after the play on purpose: a playing sound has to follow its source's multipliers at
  // once.
  source->SetVolume(0.5f);
  source->SetPitch(2.0f);
  engine::AudioSource* player = PlayerSource(source);
  // Volume is event 0.5 x entry 0.5 x source 0.5 = 0.125, and pitch is 1.5 x 0.8 x 2.0 = 2.4.
  EXPECT_FLOAT_EQ(player->Volume(), 0.125f);
  EXPECT_FLOAT_EQ(player->Pitch(), 2.4f);
  source->Stop();
  source->SetVolume(1.0f);  // not playing: ignored until the next play
  EXPECT_FLOAT_EQ(player->Volume(), 0.125f);
  source->Play();
  // The source kept the 1.0 it was given while stopped and passes it on now: 0.5 x 0.5 x 1.0 =
  // 0.25.
  EXPECT_FLOAT_EQ(player->Volume(), 0.25f);
}

TEST_F(AudioEventPlayerTest, RandomVolumeDrawOfZeroCountsAsFullVolume) {
  auto* event = Event("Tap", {Clip("tap", 1.0f)});
  event->SetRandomiseVolume(true);
  // A range from 0 to 0 forces a draw of 0, which the player treats as not drawn and replaces by a
  // factor of 1.
  event->SetVolumeRange(engine::Vector2(0.0f, 0.0f));
  AudioEventSource* source = SourceFor(event);
  source->Play();
  auto* player = dynamic_cast<AudioEventPlayer_SelectRandom*>(source->Players()[0].get());
  ASSERT_NE(player, nullptr);
  EXPECT_FLOAT_EQ(player->RandomVolumeFactor(), 1.0f);
  EXPECT_FLOAT_EQ(PlayerSource(source)->Volume(), 1.0f);
}

TEST_F(AudioEventPlayerTest, RandomStartTimeIsAPartOfTheClip) {
  auto* event = Event("Wind", {Clip("wind", 10.0f)});
  event->SetRandomiseStartTime(true);
  event->SetStartTimeRange(engine::Vector2(0.5f, 0.6f));
  AudioEventSource* source = SourceFor(event);
  source->Play();
  // The range is a fraction of the clip's length, so 0.5 to 0.6 of 10 s must start between 5 and 6
  // s.
  float time = PlayerSource(source)->Time();
  EXPECT_GE(time, 5.0f);
  EXPECT_LE(time, 6.0f);
}

// An empty entry list with a random start time has no clip to take a length from: it stays
// silent and the source stays usable.
TEST_F(AudioEventPlayerTest, EmptyEntryListIsSilentAndHarmless) {
  auto* event = Event("Nothing", {});
  event->SetRandomiseStartTime(true);
  AudioEventSource* source = SourceFor(event);
  source->Play();
  // Players are made per event and not per entry, so an event without entries still gets one.
  ASSERT_EQ(source->Players().size(), 1u);
  EXPECT_EQ(PlayerSource(source)->Clip(), nullptr);
  EXPECT_FALSE(source->IsPlaying());
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "without a clip"));
  source->Play();
  source->Stop();
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioEventPlayerTest, PlayWhilePlayingStillConsultsTheGate) {
  auto* event = Event("Chime", {Clip("chime", 1.0f)});
  event->SetPlayOnce(true);
  AudioEventSource* source = SourceFor(event);
  Frames(1);
  source->Play();
  EXPECT_EQ(PlayerSource(source)->PlayCount(), 1);
  Frames(1);
  source->Play();  // nothing new starts, but the play-once is spent
  source->Stop();
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // The count stays at 1 because the second call found the sound still playing and the third was
  // turned away by the gate.
  EXPECT_EQ(PlayerSource(source)->PlayCount(), 1);
}

TEST_F(AudioEventPlayerTest, SpatialMultiplierOfZeroMakesThePlayingSoundTwoDimensional) {
  AudioEventSource* source = SourceFor(Event("Drip", {Clip("drip", 1.0f)}));
  source->Play();
  source->SetPitch(1.5f);
  source->SetSpatial(0.0f);
  EXPECT_FLOAT_EQ(PlayerSource(source)->SpatialBlend(), 0.0f);
  // Changing the spatial multiplier must not reset the pitch that was set just before it.
  EXPECT_FLOAT_EQ(PlayerSource(source)->Pitch(), 1.5f);
}

// A start clip of 0.3 s and a loop clip of 1 s, frames of 0.1 s.
class StartAndLoopTest : public AudioEventPlayerTest {
 protected:
  void SetUp() override {
    AudioEventPlayerTest::SetUp();
    start_ = Clip("start", 0.3f);
    loop_ = Clip("loop", 1.0f);
    source_ = SourceFor(StartAndLoop("Engine", start_, loop_));
  }
  engine::AudioSource* Player() const { return PlayerSource(source_); }

  engine::AudioClip* start_ = nullptr;
  engine::AudioClip* loop_ = nullptr;
  // Not set up until a test plays it, so Player() is null before the first play.
  AudioEventSource* source_ = nullptr;
};

TEST_F(StartAndLoopTest, LoopStartsInTheFrameAfterTheStartClipEnds) {
  source_->Play();
  EXPECT_EQ(Player()->Clip(), start_);
  EXPECT_FALSE(Player()->Loop());
  Frames(3);  // the start clip ends at the end of this frame
  EXPECT_EQ(Player()->Clip(), start_);
  EXPECT_FALSE(Player()->IsPlaying());
  Frames(1);
  EXPECT_EQ(Player()->Clip(), loop_);
  EXPECT_TRUE(Player()->Loop());
  EXPECT_TRUE(Player()->IsPlaying());
  // These 2.5 s are longer than the 1 s loop clip, so a sound that still plays must have wrapped
  // around.
  Frames(25);
  EXPECT_TRUE(source_->IsPlaying());
}

TEST_F(StartAndLoopTest, PauseHoldsTheStartClipUntilResumed) {
  source_->Play();
  Frames(1);
  source_->Pause();
  // Ten frames are 1 s, well past the 0.3 s start clip; without the paused flag the loop would
  // have come in.
  Frames(10);
  EXPECT_EQ(Player()->Clip(), start_);
  EXPECT_NEAR(Player()->Time(), 0.1f, 1e-4f);
  source_->UnPause();
  // The 0.1 s played before the pause and these 0.2 s bring the start clip to its end; the
  // hand-over needs a further frame.
  Frames(2);
  EXPECT_EQ(Player()->Clip(), start_);
  Frames(2);
  EXPECT_EQ(Player()->Clip(), loop_);
}

// Stopping clears the paused flag but keeps the played flag and the start clip, so the next Update
// sees a start clip that no longer plays and starts the loop.
TEST_F(StartAndLoopTest, StopDuringTheStartClipHandsOverToTheLoop) {
  source_->Play();
  Frames(1);
  source_->Stop();
  auto* player = dynamic_cast<AudioEventPlayer_StartAndLoop*>(source_->Players()[0].get());
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->Paused());
  Frames(1);
  EXPECT_EQ(Player()->Clip(), loop_);
  EXPECT_TRUE(Player()->IsPlaying());
}

// A source that was never played does not start its loop on its own, even when the start
// entry has no clip.
TEST_F(StartAndLoopTest, NeverPlayedSourceStaysSilent) {
  // The bank is not registered yet, so this source comes back without being set up. Releasing it
  // puts it in the pool, from which the second spawn can take it again.
  AudioEventSource* spawned = audio_->Spawn({"NoStartBank", "NoStart"}, nullptr);
  audio_->Release(spawned);
  Bank("NoStartBank", {StartAndLoop("NoStart", nullptr, loop_)});
  spawned = audio_->Spawn({"NoStartBank", "NoStart"}, nullptr);
  ASSERT_TRUE(spawned->IsSetUp());
  // With a null start clip, the clip comparison in Update cannot tell an unplayed source from an
  // ended start clip; the played flag does.
  Frames(3);
  EXPECT_FALSE(spawned->IsPlaying());
  spawned->Play();
  // There is no start clip to wait for, so the first Update after the play goes straight to the
  // loop.
  Frames(1);
  EXPECT_TRUE(spawned->IsPlaying());
  EXPECT_EQ(SourcesOf(spawned)[0]->Clip(), loop_);
}

}  // namespace
}  // namespace cindral
