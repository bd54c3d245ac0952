// Audio event assets, banks and the resolution of references.
#include "game/audio/AudioEventData.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioMixer.h"
#include "engine/io/Resources.h"
#include "engine/scene/Time.h"
#include "game/audio/AudioTestSupport.h"
#include "game/frontend/Localization.h"

namespace cindral {
namespace {

using engine::Time;

// Gives each test a fresh one-second bell clip and an event holding it. The event is in no bank
// yet, so a test can set its gate and overrides before registering it.
class AudioEventDataTest : public testing::AudioTest {
 protected:
  void SetUp() override {
    // The base set-up runs first because the Clip and Event helpers belong to the base fixture.
    AudioTest::SetUp();
    bell_ = Clip("bell", 1.0f);
    event_ = Event("Bell", {bell_});
  }

  engine::AudioClip* bell_ = nullptr;
  AudioEventData_SelectRandom* event_ = nullptr;
};

// The first play is accepted at 0.75 s. At 1.5 s the 0.1 s interval has long passed, so the
// refusal can only come from the play-once setting.
TEST_F(AudioEventDataTest, PlayOnceHoldsFromOneRegistrationToTheNext) {
  event_->SetPlayOnce(true);
  event_->SetMinTimeBetweenPlays(0.1f);
  AudioBank* bank = Bank("Props", {event_});
  // Time must leave zero before the first play, since a play stamped at zero does not close the
  // gate.
  Step(3, 0.25f);
  EXPECT_TRUE(event_->TryStartPlay());
  Step(3, 0.25f);
  EXPECT_FALSE(event_->TryStartPlay());
  // Rebuilding the map stamps the events again, which resets the gate without any time passing.
  bank->BuildEventMap();  // as a bank loader does on each registration
  EXPECT_TRUE(event_->TryStartPlay());
}

// A last play time of 0 also means not played yet, so a play accepted at time zero leaves no trace
// and the second request passes as well.
TEST_F(AudioEventDataTest, PlayOnceAtTimeZeroLeavesTheGateOpen) {
  event_->SetPlayOnce(true);
  Bank("Props", {event_});
  EXPECT_TRUE(event_->TryStartPlay());
  EXPECT_FLOAT_EQ(event_->LastPlayTime(), 0.0f);
  EXPECT_TRUE(event_->TryStartPlay());
}

TEST_F(AudioEventDataTest, MinimumIntervalOnScaledTime) {
  event_->SetMinTimeBetweenPlays(0.5f);
  event_->SetTimeMode(1);
  Bank("Props", {event_});
  Step(4, 0.25f);  // t = 1.0
  EXPECT_TRUE(event_->TryStartPlay());
  Step(1, 0.25f);  // 1.25
  EXPECT_FALSE(event_->TryStartPlay());
  // A refused request must not move the stamp. Measured from 1.0, the play at 1.5 is exactly 0.5 s
  // later and accepted, so the limit is inclusive; measured from 1.25 it would be refused.
  EXPECT_FLOAT_EQ(event_->LastPlayTime(), 1.0f);
  Step(1, 0.25f);  // 1.5
  EXPECT_TRUE(event_->TryStartPlay());
}

// Both events have the same interval and differ only in time mode, so the different answers at the
// end come from the clock each one reads.
TEST_F(AudioEventDataTest, UnscaledIntervalRunsOnWhileTheGameIsPaused) {
  event_->SetMinTimeBetweenPlays(0.5f);
  event_->SetTimeMode(2);
  auto* scaled = Event("Scaled", {bell_});
  scaled->SetMinTimeBetweenPlays(0.5f);
  scaled->SetTimeMode(1);
  Bank("Props", {event_, scaled});
  Step(4, 0.25f);
  EXPECT_TRUE(event_->TryStartPlay());
  EXPECT_TRUE(scaled->TryStartPlay());
  // With a scale of 0 the next four steps add 1.0 s of unscaled time and no scaled time: the
  // elapsed times are 1.0 and 0 against an interval of 0.5.
  Time::SetTimeScale(0.0f);
  Step(4, 0.25f);
  EXPECT_TRUE(event_->TryStartPlay());
  EXPECT_FALSE(scaled->TryStartPlay());
}

TEST_F(AudioEventDataTest, GroupAndTimeBaseComeFromTheBankUnlessOverridden) {
  engine::AudioMixerGroup effects("Effects");
  engine::AudioMixerGroup voices("Voices");
  // The false argument keeps the bank unregistered, so the event cannot reach the bank's group
  // although the bank already lists it.
  AudioBank* bank = Bank("Props", {event_}, false);
  bank->SetMixerGroup(&effects);
  bank->SetUseScaledTime(false);
  // Not registered: no bank is found.
  EXPECT_EQ(event_->MixerGroup(), nullptr);
  EXPECT_FALSE(event_->UsesScaledTime());
  audio_->RegisterBank(bank);
  EXPECT_EQ(event_->GetBank(), bank);
  EXPECT_EQ(event_->MixerGroup(), &effects);
  EXPECT_FALSE(event_->UsesScaledTime());
  // The bank stays registered with its own group and unscaled time, so both changed answers show
  // the event's settings winning over the bank's.
  event_->SetMixerGroupOverride(&voices);
  event_->SetTimeMode(1);
  EXPECT_EQ(event_->MixerGroup(), &voices);
  EXPECT_TRUE(event_->UsesScaledTime());
}

// A reference stands for every event in the bank with that name, not just the first. The second
// event gets the name through its override, which replaces its asset name in the lookup.
TEST_F(AudioEventDataTest, EventsSharingANameResolveAndSoundTogether) {
  auto* other = Event("Other", {Clip("knock", 1.0f)});
  other->SetNameOverride("Bell");
  // The null slot checks that gaps in a bank are skipped: three slots give two events, still in
  // bank order.
  Bank("Props", {event_, nullptr, other});
  auto events = audio_->FindEventData({"Props", "Bell"});
  ASSERT_TRUE(events.has_value());
  ASSERT_EQ(events->size(), 2u);
  EXPECT_EQ((*events)[1].Get(), other);
  audio_->PlayAttached({"Props", "Bell"}, nullptr);
  ASSERT_NE(OneShot(0), nullptr);
  // One shot carries one audio source for each resolved event, and both must sound at once.
  auto sources = SourcesOf(OneShot(0));
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(sources[0]->IsPlaying());
  EXPECT_TRUE(sources[1]->IsPlaying());
}

// The third reference argument marks it as localised. In the default language the name is used as
// it is; under "fr" the lookup asks for Voice_fr.
TEST_F(AudioEventDataTest, LocalisedReferenceTakesTheLanguageSuffixOutsideTheDefault) {
  auto* french = Event("Voice_fr", {Clip("bonjour", 1.0f)});
  auto* plain = Event("Voice", {Clip("hello", 1.0f)});
  Bank("Voices", {plain, french});
  AudioEventReference voice("Voices", "Voice", true);
  auto events = audio_->FindEventData(voice);
  ASSERT_TRUE(events && events->size() == 1);
  EXPECT_EQ((*events)[0].Get(), plain);
  Localization::SetLanguage("fr");
  events = audio_->FindEventData(voice);
  ASSERT_TRUE(events && events->size() == 1);
  EXPECT_EQ((*events)[0].Get(), french);
  // No Voice_de exists. The bank is still found, so the result is an empty list and not an empty
  // optional.
  Localization::SetLanguage("de");
  events = audio_->FindEventData(voice);
  ASSERT_TRUE(events.has_value());
  EXPECT_TRUE(events->empty());  // silence, not the plain event
  // A reference that is not localised ignores the current language, even while it is "de".
  EXPECT_EQ(audio_->FindEventData({"Voices", "Voice"})->front().Get(), plain);
}

// Two kinds of failure stay distinct: an unknown bank gives no value, while a known bank without
// such an event gives an empty list. Callers must test the optional before reading the list.
TEST_F(AudioEventDataTest, LookupNeedsARegisteredBankOfThatName) {
  Bank("Props", {event_});
  EXPECT_FALSE(audio_->FindEventData({"Missing", "Bell"}).has_value());
  auto events = audio_->FindEventData({"Props", "Missing"});
  ASSERT_TRUE(events.has_value());
  EXPECT_TRUE(events->empty());
}

// References are plain values, so this needs no audio fixture. The localised flag and the letter
// case of the bank name both count in equality.
TEST(AudioEventReferenceTest, EqualityAndHash) {
  AudioEventReference a("Bank", "Event");
  AudioEventReference b("Bank", "Event");
  AudioEventReference localised("Bank", "Event", true);
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
  EXPECT_NE(a, localised);
  EXPECT_NE(a, AudioEventReference("bank", "Event"));
  EXPECT_TRUE(a.IsValid());
  // Both names are needed for a valid reference; lacking either one gives the fixed hash -1.
  for (const AudioEventReference& r :
       {AudioEventReference(), AudioEventReference("Bank", ""), AudioEventReference("", "E")}) {
    EXPECT_FALSE(r.IsValid());
    EXPECT_EQ(r.GetHashCode(), -1);
  }
}

// A curve with a single key is left out of the copy, so the source's custom rolloff stays at 0
// keys until the event gets a two-key curve.
TEST_F(AudioEventDataTest, SettingsAreCopiedAndCurvesNeedTwoKeys) {
  event_->SetVolume(0.5f);
  event_->SetLoop(true);
  event_->SetSpatialBlend(0.25f);
  event_->SetCustomRolloffCurve(engine::AnimationCurve({{0.0f, 1.0f}}));
  engine::GameObject* object = engine::GameObject::Create("Speaker");
  auto* source = object->AddComponent<engine::AudioSource>();
  event_->ApplyTo(*source);
  EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
  EXPECT_TRUE(source->Loop());
  EXPECT_FLOAT_EQ(source->SpatialBlend(), 0.25f);
  EXPECT_EQ(source->GetCustomCurve(engine::AudioSourceCurveType::kCustomRolloff).Length(), 0);
  event_->SetCustomRolloffCurve(engine::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f));
  event_->ApplyTo(*source);
  EXPECT_EQ(source->GetCustomCurve(engine::AudioSourceCurveType::kCustomRolloff).Length(), 2);
}

// Goes through real files to check the registered field names, the type names that select the
// concrete class, and references between assets by path without extension.
TEST_F(AudioEventDataTest, BanksAndEventsLoadAsDataAssets) {
  auto write = [this](const std::string& path, const std::string& text) {
    std::filesystem::path file = DataFolder() / "resources" / path;
    // An output file stream does not create missing folders, so they are made first. The temporary
    // stream closes at the end of its statement, which puts the text on disk before the load.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  };
  write("Audio/Clips/creak.json", R"({"type": "AudioClip", "fields": {"length": 0.5}})");
  write("Audio/Events/Creak.json", R"({"type": "AudioEventData_SelectRandom", "fields": {
      "Volume": 0.8, "MinTimeBetweenPlays": 0.2, "RolloffMode": "Linear",
      "Entries": [{"Clip": "Audio/Clips/creak", "Pitch": 1.1}],
      "RandomisePitch": true, "PitchRange": [0.9, 1.2]}})");
  write("Audio/Events/Door.json", R"({"type": "AudioEventData_StartAndLoop", "fields": {
      "StartEntry": {"Clip": "Audio/Clips/creak"}, "LoopEntry": {"Clip": "Audio/Clips/creak",
      "Volume": 0.5}}})");
  write("Audio/Props.json", R"({"type": "AudioBank", "fields": {"UseScaledTime": false,
      "Events": ["Audio/Events/Creak", "Audio/Events/Door"]}})");
  auto* bank = engine::Resources::Load<AudioBank>("Audio/Props");
  ASSERT_NE(bank, nullptr);
  // The JSON holds no name; the asset takes it from the last part of its path.
  EXPECT_EQ(bank->Name(), "Props");
  ASSERT_EQ(bank->Events().size(), 2u);
  auto* creak = dynamic_cast<AudioEventData_SelectRandom*>(bank->Events()[0].Get());
  ASSERT_NE(creak, nullptr);
  EXPECT_FLOAT_EQ(creak->Volume(), 0.8f);
  EXPECT_EQ(creak->RolloffMode(), engine::AudioRolloffMode::kLinear);
  ASSERT_EQ(creak->Entries().size(), 1u);
  EXPECT_EQ(creak->Entries()[0].ToString(), "creak");
  EXPECT_FLOAT_EQ(creak->Entries()[0].pitch, 1.1f);
  EXPECT_FLOAT_EQ(creak->PitchRange().y, 1.2f);
  auto* door = dynamic_cast<AudioEventData_StartAndLoop*>(bank->Events()[1].Get());
  ASSERT_NE(door, nullptr);
  EXPECT_FLOAT_EQ(door->LoopEntry().volume, 0.5f);
  EXPECT_EQ(AudioClipEntry().ToString(), AudioClipEntry::kNoClipText);
}

}  // namespace
}  // namespace cindral
