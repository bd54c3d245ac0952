/*
 * Builds a complete lift rig for each test and adds short calls for riding it and reading its
 * poses. SetUp calls MakeLift once; a test that needs another start pose or a fresh lift calls
 * Restart, MakeDefinitionsAndScene and MakeLift itself. The body, the hull and the animated sub
 * are three separate objects, so height, tilt and clip pose can be read apart. The lift's events
 * end up in five counters.
 */
#pragma once

// Shared by the lift and tilt-drive tests: the submarine lift on its lever with a docking clip,
// a release clip, their clip sounds and every sound source, in a game scene with a hint
// manager.
#include <string>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/driven/LeverTestSupport.h"
#include "game/mechanisms/machines/SubmarineLift.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/HintManager.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral::testing {

class SubmarineLiftTest : public LeverTest {
 protected:
  void SetUp() override {
    LeverTest::SetUp();
    MakeLift();
  }

  // The lever rests midway (neither limit) until a test moves it. Without `start` the lift
  // has not had its first frame yet.
  void MakeLift(const engine::Vector3& lift_start = {0, 0, 0}, bool start = true) {
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    // The first hint starts available and the second does not, the opposite of what
    // SuppressRelease and EnableLowerBottom make of them, so each call has a visible effect.
    hints_->AddHint(HintKey("FirstHintObject"), true);
    hints_->AddHint(HintKey("SecondHintObject"), false);
    first_hint_ = engine::GameObject::CreateIn(game_scene_, "FirstHintObject")->GetTransform();
    second_hint_ = engine::GameObject::CreateIn(game_scene_, "SecondHintObject")->GetTransform();

    lever_ = MakeLever("Item", {0, 0, 5});
    SetLever(lever_, 45.0f);
    sub_ = engine::GameObject::CreateIn(game_scene_, "Sub");
    // The different lengths let a test tell by SubX which clip's end is shown: 1 for the dock
    // clip, 2 for the release clip.
    dock_clip_ = MakeClip("Dock", 1.0f);
    release_clip_ = MakeClip("Release", 2.0f);
    animation_ = MakeAnimation(sub_, {dock_clip_, release_clip_});
    dock_sound_ = MakeSound("DockSound");
    undock_sound_ = MakeSound("UndockSound");
    release_clip_sound_ = MakeSound("ReleaseClipSound");
    // Sits on the sub beside the animation because the lift's Start looks for it with the
    // animation's GetComponent.
    clip_audio_ = sub_->AddComponent<AnimationClipAudio>();
    clip_audio_->SetEntries(
        {{.clip_name = "Dock", .forward_event = dock_sound_, .reverse_event = undock_sound_},
         {.clip_name = "Release", .forward_event = release_clip_sound_}});
    body_ = engine::GameObject::CreateIn(game_scene_, "Body");
    // Placed before the lift's first frame, since the start pose is captured there.
    body_->GetTransform()->SetLocalPosition(lift_start);
    hull_ = engine::GameObject::CreateIn(game_scene_, "Hull");

    sounds_.lever_at_end = MakeSource("LeverAtEnd");
    sounds_.moving_loop = MakeSource("MovingLoop");
    sounds_.lever_midway = MakeSource("LeverMidway");
    sounds_.top_impact = MakeSource("TopImpact");
    sounds_.bottom_impact = MakeSource("BottomImpact");
    sounds_.release = MakeSource("ReleaseSound");
    sounds_.splash = MakeSource("Splash");
    sounds_.lower_bottom = MakeSource("LowerBottom");

    lift_ = engine::GameObject::CreateIn(game_scene_, "Lift")->AddComponent<SubmarineLift>();
    lift_->SetLever(lever_);
    lift_->SetAnimation(animation_, dock_clip_, release_clip_);
    lift_->SetTransforms(body_->GetTransform(), hull_->GetTransform());
    lift_->SetSounds(sounds_);
    lift_->SetHints(first_hint_, second_hint_);
    // MakeLift does not clear the counters, so tests that build again zero the ones they check.
    lift_->Stopped.Add([this](engine::Object*, const engine::EventArgs&) { ++stopped_; });
    lift_->Started.Add([this](engine::Object*, const engine::EventArgs&) { ++started_; });
    lift_->ReachedBottom.Add([this](engine::Object*, const engine::EventArgs&) { ++bottoms_; });
    lift_->ReachedTop.Add([this](engine::Object*, const engine::EventArgs&) { ++tops_; });
    lift_->LeverPulledAtTop.Add([this](engine::Object*, const engine::EventArgs&) { ++pulled_; });
    // Runs the lift's Start, so it already stands at the top when a test begins.
    if (start) Step();
  }

  std::string HintKey(const std::string& object) const {
    return CrossSceneReference::MakeKey(kGameScene, object);
  }

  // Lever down and frames until the lift rests at its bottom (or the mode leaves 0).
  bool RideDown(int max_frames = 1200) {
    SetLever(lever_, 0.0f);
    // At 60 frames a second the lift needs about 196 frames from 22 to 0 and about 332 to -17, so
    // the default limit leaves ample room.
    return StepUntil([&] { return lift_->Height() == lift_->Bottom() || lift_->Mode() != 0; },
                     max_frames);
  }
  bool RideUpTo(float height, int max_frames = 1200) {
    SetLever(lever_, 90.0f);
    // Stops at the first frame at or above the height, so the lift may be up to 0.125 past it at a
    // speed of 7.5 and 60 frames a second.
    return StepUntil([&] { return lift_->Height() >= height; }, max_frames);
  }

  float BodyY() const { return body_->GetTransform()->LocalPosition().y; }
  float SubX() const { return sub_->GetTransform()->LocalPosition().x; }
  // The hull's tilt about z, signed.
  float Tilt() const {
    // Euler angles may come back as 356 where -4 is meant; DeltaAngle from 0 gives the signed
    // value.
    return engine::Mathf::DeltaAngle(0.0f, hull_->GetTransform()->Rotation().EulerAngles().z);
  }

  HintManager* hints_ = nullptr;
  engine::Transform* first_hint_ = nullptr;
  engine::Transform* second_hint_ = nullptr;
  PuzzleItemRotateBetweenPoints* lever_ = nullptr;
  engine::GameObject* sub_ = nullptr;
  engine::AnimationClip* dock_clip_ = nullptr;
  engine::AnimationClip* release_clip_ = nullptr;
  engine::Animation* animation_ = nullptr;
  AudioEventReference dock_sound_, undock_sound_, release_clip_sound_;
  AnimationClipAudio* clip_audio_ = nullptr;
  engine::GameObject* body_ = nullptr;
  engine::GameObject* hull_ = nullptr;
  SubmarineLift::Sounds sounds_;
  SubmarineLift* lift_ = nullptr;
  int stopped_ = 0, started_ = 0, bottoms_ = 0, tops_ = 0, pulled_ = 0;
};

}  // namespace cindral::testing
