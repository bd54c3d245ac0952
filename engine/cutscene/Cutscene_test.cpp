/*
 * Plays small cutscenes in a test World and checks the hooks, times and events they produce. Many
 * tests build a cutscene from groups, tracks and RecordingClips, advance it with Step(frames,
 * frame time) and compare the lines the clips wrote to the fixture's shared log. TakeLog empties
 * that log, so a comparison covers only what happened since the call before it. The other tests
 * read events, logged warnings or the current time, and the last one builds its objects from scene
 * file text.
 */
#include "engine/cutscene/Cutscene.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/StringUtil.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/cutscene/CutsceneAudioClip.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/cutscene/DirectorCamera.h"
#include "engine/cutscene/RegisterCutsceneTypes.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Frame times that add up exactly in floats.
constexpr float kDt = 0.125f;

// Writes every hook call as "<object> <hook>[ <time>]".
class RecordingClip : public CutsceneClip {
 public:
  // Borrowed from the fixture, not owned; a clip whose log is null writes nothing.
  std::vector<std::string>* log = nullptr;
  // Runs after the update line is written, so a callback that skips or destroys the cutscene still
  // finds its own update in the log ahead of what it causes.
  std::function<void()> on_update;

 protected:
  void OnEnter() override { Write("enter"); }
  void OnUpdate(float time, float) override {
    // Three decimals show multiples of 0.125 in full, so the expected lines hold no rounded times.
    char text[32];
    std::snprintf(text, sizeof text, "update %.3f", time);
    Write(text);
    if (on_update) on_update();
  }
  void OnExit() override { Write("exit"); }
  void OnReverse() override { Write("reverse"); }

 private:
  void Write(const std::string& what) {
    if (log != nullptr) log->push_back(GetGameObject()->Name() + " " + what);
  }
};

class CutsceneTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterCutsceneTypes(TypeRegistry::Global());
    scene_ = MakeScene();
  }

  Cutscene* MakeCutscene(float length, const std::string& name = "Cutscene") {
    Cutscene* cutscene = GameObject::Create(name)->AddComponent<Cutscene>();
    cutscene->SetLength(length);
    return cutscene;
  }

  // Attaches the log before the test plays the cutscene, so that no enter is missed. All clips
  // made here write to the same log, which makes the order across tracks visible.
  RecordingClip* AddClip(CutsceneTrack* track, const std::string& name, float start, float length) {
    RecordingClip* clip = track->AddClip<RecordingClip>(start, length, name);
    clip->log = &log_;
    return clip;
  }

  // The log since the last call.
  std::vector<std::string> TakeLog() { return std::exchange(log_, {}); }

  Scene* scene_ = nullptr;
  std::vector<std::string> log_;
};

using Lines = std::vector<std::string>;

TEST_F(CutsceneTest, TimeFollowsTheScaledClock) {
  Cutscene* cutscene = MakeCutscene(10.0f);
  ASSERT_TRUE(cutscene->Play());
  EXPECT_EQ(cutscene->CurrentTime(), 0.0f);
  Step(1, kDt);
  EXPECT_EQ(cutscene->CurrentTime(), kDt);
  Time::SetTimeScale(0.5f);
  Step(1, kDt);
  // Half speed adds 0.0625 to 0.125, giving 0.1875, which is kDt * 1.5. These values are exact in
  // binary, so the comparison needs no tolerance.
  EXPECT_EQ(cutscene->CurrentTime(), kDt * 1.5f);
  Time::SetTimeScale(0.0f);
  // A time scale of zero holds the time but is not a stop: the cutscene still counts as playing.
  Step(3, kDt);
  EXPECT_EQ(cutscene->CurrentTime(), kDt * 1.5f);
  EXPECT_TRUE(cutscene->IsPlaying());
}

TEST_F(CutsceneTest, UnscaledCutscenesRunOnRealTime) {
  Cutscene* cutscene = MakeCutscene(10.0f);
  cutscene->SetUpdateMode(CutsceneUpdateMode::kUnscaled);
  Time::SetTimeScale(0.0f);
  cutscene->Play();
  Step(2, kDt);
  // Two frames of 0.125 give 0.25 although the time scale is zero, which would hold a scaled
  // cutscene at 0.
  EXPECT_EQ(cutscene->CurrentTime(), 2 * kDt);
  // Real time is not held to the maximum frame time either.
  Step(1, 1.0f);
  EXPECT_EQ(cutscene->CurrentTime(), 2 * kDt + 1.0f);
}

TEST_F(CutsceneTest, FinishesAtItsLengthAndTellsEveryone) {
  Cutscene* cutscene = MakeCutscene(0.5f);
  Lines events;
  cutscene->Finished.Add([&](Object* sender, const CutsceneArgs& a) {
    // The second value here tells whether the sender is the cutscene; in the Stopped line below it
    // is IsPlaying, so the two digits do not mean the same.
    events.push_back(Str("finished ", a.reached_end, " ", sender == cutscene));
  });
  cutscene->Stopped.Add([&](Object*, const CutsceneArgs& a) {
    events.push_back(Str("stopped ", a.reached_end, " ", a.cutscene->IsPlaying()));
  });
  Cutscene::AnyStarted().Add([&](Object* sender, const CutsceneArgs&) {
    events.push_back(static_cast<Cutscene*>(sender)->GetGameObject()->Name() + " started");
  });
  Cutscene::AnyStopped().Add([&](Object*, const CutsceneArgs& a) {
    events.push_back(Str("any stopped ", a.reached_end));
  });
  cutscene->Play();
  // Three frames reach 0.375, short of the length 0.5; the fourth lands on it exactly and ends the
  // cutscene.
  Step(3, kDt);
  EXPECT_TRUE(cutscene->IsPlaying());
  EXPECT_EQ(events, Lines({"Cutscene started"}));
  Step(1, kDt);
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_EQ(cutscene->CurrentTime(), 0.5f);
  // Finished comes before Stopped, and the World-wide event last. The 0 in "stopped 1 0" shows
  // that the cutscene no longer counts as playing when Stopped is raised.
  EXPECT_EQ(events, Lines({"Cutscene started", "finished 1 1", "stopped 1 0", "any stopped 1"}));
}

TEST_F(CutsceneTest, ClipHooksRunInTimeOrder) {
  Cutscene* cutscene = MakeCutscene(2.0f);
  CutsceneTrack* first = cutscene->AddGroup()->AddTrack();
  CutsceneTrack* second = cutscene->AddGroup()->AddTrack();
  AddClip(first, "A", 0.0f, 0.25f);
  AddClip(first, "B", 0.25f, 0.25f);   // back to back with A
  AddClip(second, "C", 0.125f, 0.0f);  // zero length

  cutscene->Play();
  // Play itself samples time 0, before any frame has run, so a clip that starts at 0 is entered at
  // once.
  EXPECT_EQ(TakeLog(), Lines({"A enter", "A update 0.000"}));
  Step(1, kDt);
  // At 0.125 C starts and ends at the same instant, so its three hooks run within one frame, ahead
  // of the update of A, which stays open.
  EXPECT_EQ(TakeLog(), Lines({"C enter", "C update 0.000", "C exit", "A update 0.125"}));
  Step(1, kDt);
  // At 0.25 A gets a last update at its full length and exits before B enters, so the two are not
  // open together.
  EXPECT_EQ(TakeLog(), Lines({"A update 0.250", "A exit", "B enter", "B update 0.000"}));
  Step(1, kDt);
  EXPECT_EQ(TakeLog(), Lines({"B update 0.125"}));
}

TEST_F(CutsceneTest, ALongFrameStillEntersAndLeavesWhatItPasses) {
  Cutscene* cutscene = MakeCutscene(2.0f);
  // Unscaled, so that the one-second frame below is not cut to the maximum frame time.
  cutscene->SetUpdateMode(CutsceneUpdateMode::kUnscaled);
  CutsceneTrack* first = cutscene->AddGroup()->AddTrack();
  CutsceneTrack* second = cutscene->AddGroup()->AddTrack();
  // Added first but starting last, so neither the order of creation nor that of the tracks matches
  // the expected log.
  AddClip(second, "Late", 0.5f, 0.25f);
  AddClip(first, "Early", 0.125f, 0.25f);
  AddClip(first, "Long", 0.25f, 1.5f);
  cutscene->Play();
  EXPECT_TRUE(TakeLog().empty());
  Step(1, 1.0f);
  // The frame passes Early's start at 0.125, Long's at 0.25, Early's end at 0.375 and Late's span
  // from 0.5 to 0.75. Clips that end are updated at their full length first; Long, still open at
  // 1.0, gets one update at 1.0 - 0.25 = 0.75 after the rest.
  EXPECT_EQ(TakeLog(),
            Lines({"Early enter", "Long enter", "Early update 0.250", "Early exit", "Late enter",
                   "Late update 0.250", "Late exit", "Long update 0.750"}));
}

TEST_F(CutsceneTest, SkipToEndRunsTheRestAndFinishes) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  CutsceneTrack* track = cutscene->AddGroup()->AddTrack();
  AddClip(track, "Now", 0.0f, 1.0f);
  AddClip(track, "Later", 2.0f, 5.0f);  // runs past the end of the cutscene
  // Spans 1 to 2 seconds, wholly inside the part that is skipped.
  auto* sound = track->AddClip<CutsceneAudioClip>(1.0f, 1.0f);
  bool finished = false;
  cutscene->Finished.Add([&](Object*, const CutsceneArgs& a) { finished = a.reached_end; });
  cutscene->Play();
  Step(1, kDt);
  TakeLog();
  cutscene->SkipToEnd();
  // Now was open at 0.125 and is run to its end. Later starts at 2 and is cut off by the end of
  // the cutscene at 4, so its last update is at 2.000 and not at its length of 5.
  EXPECT_EQ(TakeLog(), Lines({"Now update 1.000", "Now exit", "Later enter", "Later update 2.000",
                              "Later exit"}));
  EXPECT_TRUE(finished);
  EXPECT_FALSE(cutscene->IsPlaying());
  EXPECT_EQ(cutscene->CurrentTime(), 4.0f);
  // Skipped sounds stay silent.
  EXPECT_EQ(sound->PlayCount(), 0);
}

TEST_F(CutsceneTest, AClipMaySkipToTheEnd) {
  Cutscene* cutscene = MakeCutscene(2.0f);
  CutsceneTrack* track = cutscene->AddGroup()->AddTrack();
  RecordingClip* skipper = AddClip(track, "Skipper", 0.0f, 1.0f);
  AddClip(track, "After", 1.5f, 0.25f);
  skipper->on_update = [cutscene] {
    // Play's own sample at time 0 also calls this; the check puts the skip off until the first
    // frame. The callback runs once more at "Skipper update 1.000", when the skip is already under
    // way, and that second request adds nothing to the log.
    if (cutscene->CurrentTime() > 0.0f) cutscene->SkipToEnd();
  };
  bool finished = false;
  cutscene->Finished.Add([&](Object*, const CutsceneArgs&) { finished = true; });
  cutscene->Play();
  TakeLog();
  Step(1, kDt);
  // The frame's sample completes first, then the rest runs.
  EXPECT_EQ(TakeLog(), Lines({"Skipper update 0.125", "Skipper update 1.000", "Skipper exit",
                              "After enter", "After update 0.250", "After exit"}));
  EXPECT_TRUE(finished);
}

TEST_F(CutsceneTest, StopLeavesTheOpenClipsWithoutFinishing) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  CutsceneTrack* track = cutscene->AddGroup()->AddTrack();
  AddClip(track, "Open", 0.0f, 3.0f);
  AddClip(track, "Never", 3.0f, 1.0f);
  int finished = 0;
  int stopped = 0;
  cutscene->Finished.Add([&](Object*, const CutsceneArgs&) { ++finished; });
  // Packs two facts into one number: 1 is a single stop short of the end, 10 a single stop at the
  // end, 2 two early stops.
  cutscene->Stopped.Add([&](Object*, const CutsceneArgs& a) { stopped += a.reached_end ? 10 : 1; });
  cutscene->Play();
  Step(2, kDt);
  TakeLog();
  cutscene->Stop();
  EXPECT_EQ(TakeLog(), Lines({"Open exit"}));
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(stopped, 1);
  // Stopping a cutscene that is already stopped raises no second event.
  cutscene->Stop();
  EXPECT_EQ(stopped, 1);
  Step(2, kDt);
  EXPECT_TRUE(TakeLog().empty());
}

TEST_F(CutsceneTest, PauseHoldsTheTime) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  cutscene->Play();
  Step(1, kDt);
  cutscene->Pause();
  EXPECT_TRUE(cutscene->IsPaused());
  // Frames that pass during the pause are not made up afterwards: the first frame after Resume
  // goes from 0.125 to 0.25.
  Step(3, kDt);
  EXPECT_EQ(cutscene->CurrentTime(), kDt);
  cutscene->Resume();
  Step(1, kDt);
  EXPECT_EQ(cutscene->CurrentTime(), 2 * kDt);
  EXPECT_TRUE(cutscene->IsPlaying());
}

TEST_F(CutsceneTest, PlayIsRefusedWhilePlayingOrSwitchedOff) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  EXPECT_TRUE(cutscene->Play());
  Step(1, kDt);
  // A refused Play leaves the run alone: the time stays at 0.125 and does not go back to 0.
  EXPECT_FALSE(cutscene->Play());
  EXPECT_EQ(cutscene->CurrentTime(), kDt);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "already playing"));

  Cutscene* off = MakeCutscene(4.0f, "Off");
  off->SetEnabled(false);
  EXPECT_FALSE(off->Play());
  EXPECT_FALSE(off->IsPlaying());
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "not active and enabled"));
}

TEST_F(CutsceneTest, PlayingAgainStartsFromTheBeginning) {
  Cutscene* cutscene = MakeCutscene(0.25f);
  CutsceneTrack* track = cutscene->AddGroup()->AddTrack();
  AddClip(track, "A", 0.0f, 0.25f);
  cutscene->Play();
  // Two frames of 0.125 reach the length of 0.25, so the first run ends by itself and the second
  // Play is not refused.
  Step(2, kDt);
  EXPECT_FALSE(cutscene->IsPlaying());
  TakeLog();
  cutscene->Play();
  EXPECT_EQ(TakeLog(), Lines({"A enter", "A update 0.000"}));
  EXPECT_EQ(cutscene->CurrentTime(), 0.0f);
}

// The cutscene is not played here; SetCurrentTime alone moves it and calls the hooks, in both
// directions.
TEST_F(CutsceneTest, RunningBackwardsReversesWhatWasEntered) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  CutsceneTrack* track = cutscene->AddGroup()->AddTrack();
  AddClip(track, "Short", 0.5f, 0.5f);
  AddClip(track, "Long", 1.0f, 2.0f);
  cutscene->SetCurrentTime(2.0f);
  EXPECT_EQ(TakeLog(), Lines({"Short enter", "Short update 0.500", "Short exit", "Long enter",
                              "Long update 1.000"}));
  cutscene->SetCurrentTime(0.75f);
  // Going back from 2.0 to 0.75 passes Long's start at 1.0, so Long is updated at 0 and reversed,
  // not exited. Short spans 0.5 to 1.0 and is open again at 0.75: it is updated at 0.250 without a
  // new enter.
  EXPECT_EQ(TakeLog(), Lines({"Long update 0.000", "Long reverse", "Short update 0.250"}));
  cutscene->SetCurrentTime(0.0f);
  EXPECT_EQ(TakeLog(), Lines({"Short update 0.000", "Short reverse"}));
  // Forwards again enters afresh.
  cutscene->SetCurrentTime(0.5f);
  EXPECT_EQ(TakeLog(), Lines({"Short enter", "Short update 0.000"}));
}

TEST_F(CutsceneTest, DestroyedWhilePlaying) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  AddClip(cutscene->AddGroup()->AddTrack(), "Open", 0.0f, 3.0f);
  int stopped = 0;
  Cutscene::AnyStopped().Add([&](Object*, const CutsceneArgs& a) {
    EXPECT_FALSE(a.reached_end);
    ++stopped;
  });
  cutscene->Play();
  Step(1, kDt);
  TakeLog();
  Destroy(cutscene->GetGameObject());
  Step(1, kDt);
  // Destroy takes effect later in the frame, so the cutscene is still ticked once, from 0.125 to
  // 0.25, before its open clip exits.
  EXPECT_EQ(TakeLog(), Lines({"Open update 0.250", "Open exit"}));
  EXPECT_EQ(stopped, 1);
  Step(3, kDt);
  EXPECT_TRUE(TakeLog().empty());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(CutsceneTest, AClipMayDestroyItsCutsceneMidSample) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  CutsceneTrack* track = cutscene->AddGroup()->AddTrack();
  RecordingClip* killer = AddClip(track, "Killer", 0.0f, 1.0f);
  AddClip(track, "Next", 0.0f, 1.0f);
  killer->on_update = [cutscene] {
    // Play samples in frame 0, where this does nothing, so both clips are entered before the first
    // stepped frame destroys the cutscene.
    if (Time::FrameCount() > 0) DestroyImmediate(cutscene->GetGameObject());
  };
  cutscene->Play();
  TakeLog();
  int stopped = 0;
  Cutscene::AnyStopped().Add([&](Object*, const CutsceneArgs&) { ++stopped; });
  Step(1, kDt);
  // Destruction stops it at once, leaving the open clips; the sample goes no further.
  EXPECT_EQ(TakeLog(), Lines({"Killer update 0.125", "Next exit", "Killer exit"}));
  EXPECT_EQ(stopped, 1);
  Step(2, kDt);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(CutsceneTest, SwitchingTheObjectOffStopsIt) {
  Cutscene* cutscene = MakeCutscene(4.0f);
  cutscene->Play();
  Step(1, kDt);
  // The stop happens inside this call, not in the next frame, and the time stays at 0.125 instead
  // of going back to 0.
  cutscene->GetGameObject()->SetActive(false);
  EXPECT_FALSE(cutscene->IsPlaying());
  Step(1, kDt);
  EXPECT_EQ(cutscene->CurrentTime(), kDt);
}

TEST_F(CutsceneTest, MutedObjectsAreLeftOut) {
  Cutscene* cutscene = MakeCutscene(1.0f);
  CutsceneGroup* group = cutscene->AddGroup();
  AddClip(group->AddTrack(), "Heard", 0.0f, 1.0f);
  // The parent of the clip's object is the track's object, so this switches off the whole track;
  // the third clip below has only its own object switched off.
  AddClip(group->AddTrack(), "MutedTrack", 0.0f, 1.0f)
      ->GetTransform()
      ->Parent()
      ->GetGameObject()
      ->SetActive(false);
  AddClip(group->AddTrack(), "MutedClip", 0.0f, 1.0f)->GetGameObject()->SetActive(false);
  cutscene->Play();
  EXPECT_EQ(TakeLog(), Lines({"Heard enter", "Heard update 0.000"}));
}

TEST_F(CutsceneTest, AnimationClipsTellTheGameWhatTheyPlay) {
  GameObject* door = GameObject::Create("Door");
  Cutscene* cutscene = MakeCutscene(2.0f);
  CutsceneTrack* track = cutscene->AddGroup("Door", door)->AddTrack("Animation");
  auto* open = track->AddClip<CutsceneAnimationClip>(0.0f, 1.0f);
  open->SetClip("DoorOpen");
  open->SetRecord(true);
  auto* close = track->AddClip<CutsceneAnimationClip>(1.0f, 1.0f);
  close->SetClip("DoorOpen");
  close->SetReverse(true);
  close->SetSound(true);
  Lines played;
  CutsceneAnimationClip::Played().Add([&](Object*, const AnimationClipPlayedArgs& a) {
    played.push_back(Str(a.target->GetGameObject()->Name(), " ", a.clip, " record ", a.record,
                         " forward ", a.forward, " sound ", a.sound));
  });
  cutscene->Play();
  EXPECT_EQ(played, Lines({"Door DoorOpen record 1 forward 1 sound 0"}));
  Step(4, kDt);
  // Four frames bring the cutscene to 0.5, and the clip started at 0, so it samples its animation
  // at the same time.
  EXPECT_EQ(open->SampledTime(), 0.5f);
  // Nine frames in all make 1.125: open has ended at 1.0 and close is 0.125 into its span. Being
  // reversed and one second long, it samples 1 - 0.125 = 0.875.
  Step(5, kDt);
  EXPECT_EQ(played.size(), 2u);
  EXPECT_EQ(played[1], "Door DoorOpen record 0 forward 0 sound 1");
  // A reversed clip samples from its end backwards.
  EXPECT_EQ(close->SampledTime(), 0.875f);
  EXPECT_EQ(open->PlayCount(), 1);
}

TEST_F(CutsceneTest, AnAnimationClipWithoutAnActorWarns) {
  Cutscene* cutscene = MakeCutscene(1.0f);
  // The group is made without an actor, so the clip has nothing to animate: it warns, and Played
  // is not raised.
  cutscene->AddGroup()->AddTrack()->AddClip<CutsceneAnimationClip>(0.0f, 1.0f)->SetClip("Spin");
  int played = 0;
  CutsceneAnimationClip::Played().Add([&](Object*, const AnimationClipPlayedArgs&) { ++played; });
  cutscene->Play();
  EXPECT_EQ(played, 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no actor"));
}

TEST_F(CutsceneTest, AudioClipsSoundForTheirSpan) {
  Cutscene* cutscene = MakeCutscene(2.0f);
  auto* sound = cutscene->AddGroup()->AddTrack()->AddClip<CutsceneAudioClip>(0.25f, 0.5f);
  sound->SetClip("Creak");
  cutscene->Play();
  EXPECT_FALSE(sound->IsSounding());
  // The clip spans 0.25 to 0.75. Three frames reach 0.375, which is 0.125 into the sound; three
  // more reach 0.75, where it falls silent.
  Step(3, kDt);
  EXPECT_TRUE(sound->IsSounding());
  EXPECT_EQ(sound->PlaybackTime(), 0.125f);
  Step(3, kDt);
  EXPECT_FALSE(sound->IsSounding());
  EXPECT_EQ(sound->PlayCount(), 1);
}

TEST_F(CutsceneTest, BuildsFromASceneFile) {
  const char* text = R"({"objects": [
    {"name": "Door"},
    {"name": "Shot"},
    {"name": "Intro", "components": [{"type": "Cutscene", "fields": {
        "length": 1.5, "updateMode": "Unscaled", "depthOfField": true}}],
     "children": [
       {"name": "DoorGroup", "components": [{"type": "CutsceneGroup", "fields": {"actor": "/Door"}}],
        "children": [{"name": "Animation", "components": [{"type": "CutsceneTrack"}],
          "children": [{"name": "Open", "components": [{"type": "CutsceneAnimationClip",
            "fields": {"startTime": 0.5, "length": 1, "clip": "DoorOpen", "sound": true}}]}]}]},
       {"name": "Director", "components": [{"type": "CutsceneGroup"}],
        "children": [{"name": "Camera", "components": [
            {"type": "CutsceneCameraTrack", "fields": {"blendIn": 0.25}}],
          "children": [{"name": "Wide", "components": [{"type": "CutsceneShotClip",
            "fields": {"length": 1.5, "shot": "/Shot", "fieldOfView": 40}}]}]}]}]},
    {"name": "Broken", "components": [{"type": "Cutscene", "fields": {"length": -2}}]}]})";
  ASSERT_TRUE(SceneFile::BuildFromText(*scene_, text, "intro"));
  Cutscene* intro = GameObject::Find("Intro")->GetComponent<Cutscene>();
  ASSERT_NE(intro, nullptr);
  EXPECT_EQ(intro->Length(), 1.5f);
  EXPECT_EQ(intro->UpdateMode(), CutsceneUpdateMode::kUnscaled);
  EXPECT_TRUE(intro->DepthOfField());
  ASSERT_EQ(intro->Groups().size(), 2u);
  // The path "/Door" in the file has become a reference to the object of that name; the shot below
  // is resolved in the same way.
  EXPECT_EQ(intro->Groups()[0]->Actor(), GameObject::Find("Door"));
  CutsceneCameraTrack* camera = intro->CameraTrack();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(camera->BlendIn(), 0.25f);
  ASSERT_EQ(camera->Clips().size(), 1u);
  auto* shot = dynamic_cast<CutsceneShotClip*>(camera->Clips()[0]);
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->Shot(), GameObject::Find("Shot")->GetTransform());
  EXPECT_EQ(shot->FieldOfView(), 40.0f);

  Lines played;
  CutsceneAnimationClip::Played().Add([&](Object*, const AnimationClipPlayedArgs& a) {
    played.push_back(Str(a.clip, " ", a.sound));
  });
  ASSERT_TRUE(intro->Play());
  // Four frames reach 0.5, where the Open clip starts; eight more reach the length of 1.5 and end
  // the cutscene.
  Step(4, kDt);
  EXPECT_EQ(played, Lines({"DoorOpen 1"}));
  Step(8, kDt);
  EXPECT_FALSE(intro->IsPlaying());

  Cutscene* broken = GameObject::Find("Broken")->GetComponent<Cutscene>();
  ASSERT_NE(broken, nullptr);
  // A negative length is refused with a logged error, and the component stays usable with its
  // length of 10.
  EXPECT_EQ(broken->Length(), 10.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "length -2"));
}

}  // namespace
}  // namespace engine
