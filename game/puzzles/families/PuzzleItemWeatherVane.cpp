/*
 * Turns on the switch whose segment the vane comes to rest on, and turns the switches off as soon
 * as the segment changes. Events set a switch's active flag at once; its animated flag trails
 * behind, and Update brings it level by playing the clip forwards or backwards when the previous
 * play has ended. Calls to CountSwitch add up until the fourth solves the vane. Only that count is
 * added to the saved state: which switch is on is worked out again from the current segment after
 * a scene restore.
 */
#include "game/puzzles/families/PuzzleItemWeatherVane.h"

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/save/AnimationSaver.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/animation/AnimationClipAudio.h"

namespace cindral {

void WeatherVaneSwitch::RegisterStruct(engine::StructBuilder<WeatherVaneSwitch>& b) {
  b.Field("SwitchAnimation", &WeatherVaneSwitch::switch_animation)
      .Field("SwitchItem", &WeatherVaneSwitch::switch_item)
      .Field("Segment", &WeatherVaneSwitch::segment);
}

void PuzzleItemWeatherVaneState::RegisterFields(
    SavedStateBuilder<PuzzleItemWeatherVaneState>& b) {
  b.Base<PuzzleItemRotatableState>().Field("SwitchCount",
                                           &PuzzleItemWeatherVaneState::switch_count);
}

void PuzzleItemWeatherVane::Start() {
  PuzzleItemRotateSegments::Start();
  finished_moving_ = FinishedMoving.Add(this, &PuzzleItemWeatherVane::OnFinishedMoving);
  segment_change_ = SegmentChange.Add(this, &PuzzleItemWeatherVane::OnSegmentChange);
  if (SaveManager* saves = SaveManager::Instance()) {
    scene_restored_ = saves->SceneRestored.Add(this, &PuzzleItemWeatherVane::OnSceneRestored);
  } else {
    engine::Log::Warning(engine::Str(GetGameObject()->Path(),
                                     ": no save manager; the vane's switches are not rebuilt "
                                     "after a restore"),
                         this);
  }
}

void PuzzleItemWeatherVane::OnDestroy() {
  PuzzleItemRotateSegments::OnDestroy();
  scene_restored_ = engine::ScopedSubscription();
  finished_moving_ = engine::ScopedSubscription();
  segment_change_ = engine::ScopedSubscription();
}

void PuzzleItemWeatherVane::Update() {
  PuzzleItemRotateSegments::Update();
  ForEachSwitch([this](WeatherVaneSwitch& s) { AnimateSwitch(s); });
}

// Counts on from the restored value: with 3 saved, the next call solves. Calls after the fourth
// reach ItemSolved again.
void PuzzleItemWeatherVane::CountSwitch() {
  ++switch_count_;
  if (switch_count_ >= 4) ItemSolved();
}

void PuzzleItemWeatherVane::OnFinishedMoving(engine::Object*, const engine::EventArgs&) {
  UpdateSwitches();
}

// Even the switch of the segment just entered goes off here. It comes on only through
// OnFinishedMoving, so a segment the vane merely passes over never enables its switch.
void PuzzleItemWeatherVane::OnSegmentChange(engine::Object*, const SegmentChangeEventArgs&) {
  ForEachSwitch([this](WeatherVaneSwitch& s) { SetSwitchActive(s, false); });
}

void PuzzleItemWeatherVane::OnSceneRestored(engine::Object*, const SceneRestoredEventArgs& args) {
  engine::Scene* scene = GetGameObject()->GetScene();
  // The event carries a scene name, and a restore of some other scene must not touch this vane.
  if (scene == nullptr || args.scene_name != scene->Name()) return;
  if (GetState() != kActive || args.nothing_restored) return;
  UpdateSwitches();
}

// Touches only the switches whose flag disagrees with the segment, so calling it again at the same
// segment changes nothing.
void PuzzleItemWeatherVane::UpdateSwitches() {
  int segment = CurrentSegment();
  ForEachSwitch([this, segment](WeatherVaneSwitch& s) {
    if (s.segment == segment && !s.active) {
      SetSwitchActive(s, true);
    } else if (s.segment != segment && s.active) {
      SetSwitchActive(s, false);
    }
  });
}

// A solved switch item keeps its state, which turning the vane away would otherwise overwrite with
// kDisabled. The active flag changes even when the item is solved or missing, so the animation
// still follows the vane.
void PuzzleItemWeatherVane::SetSwitchActive(WeatherVaneSwitch& which, bool on) {
  if (on == which.active) return;
  PuzzleItem* item = which.switch_item.Get();
  if (item == nullptr) {
    if (!reported_missing_) {
      reported_missing_ = true;
      engine::Log::Error(
          engine::Str(GetGameObject()->Path(), ": a switch of the vane has no SwitchItem"), this);
    }
  } else if (!item->IsSolved()) {
    item->SetState(on ? kActive : kDisabled);
  }
  which.active = on;
}

// If a switch goes off and on again while its forward clip still plays, active equals animated
// once more by the time the clip ends, and no reversal is played.
void PuzzleItemWeatherVane::AnimateSwitch(WeatherVaneSwitch& which) {
  if (which.animated == which.active) return;
  engine::Animation* animation = which.switch_animation.Get();
  engine::AnimationClip* clip = animation != nullptr ? animation->Clip() : nullptr;
  if (clip == nullptr) {
    // Nothing to play: the switch counts as animated so the check is not repeated.
    which.animated = which.active;
    // Shares its flag with the missing SwitchItem report, so one vane logs only the first of the
    // two problems.
    if (!reported_missing_) {
      reported_missing_ = true;
      engine::Log::Error(engine::Str(GetGameObject()->Path(),
                                     ": a switch of the vane has no animation with a clip"),
                         this);
    }
    return;
  }
  // A reversal waits for the running clip to end.
  if (animation->IsPlaying()) return;
  std::string name = clip->Name();
  auto* clip_audio = animation->GetComponent<AnimationClipAudio>();
  auto* saver = animation->GetComponent<AnimationSaver>();
  engine::AnimationState* state = animation->GetState(name);
  bool forward = which.active;
  if (state != nullptr) {
    // A reversed play has to start at the end: a clip of 2 s runs from 2 down to 0 at speed -1,
    // while from 0 it would have nothing left to play.
    state->SetTime(forward ? 0.0f : state->Length());
    state->SetSpeed(forward ? 1.0f : -1.0f);
  }
  animation->Play(name);
  // Set when the play starts, not when it ends; the IsPlaying check above holds back the next
  // change until then.
  which.animated = forward;
  if (clip_audio != nullptr) clip_audio->PlayForClip(name, !forward);
  if (saver != nullptr) saver->RecordClipShort(name, forward, saver->WrapModeOf(name));
}

std::unique_ptr<SavedState> PuzzleItemWeatherVane::CreateSavedState() {
  return std::make_unique<PuzzleItemWeatherVaneState>();
}

void PuzzleItemWeatherVane::SaveState(SavedState& state) {
  PuzzleItemRotateSegments::SaveState(state);
  if (auto* record = dynamic_cast<PuzzleItemWeatherVaneState*>(&state))
    record->switch_count = switch_count_;
}

// Restores the count without solving, even at 4 or more. The switches are left alone here and
// follow in OnSceneRestored. A record of another type leaves the count as it was.
void PuzzleItemWeatherVane::LoadState(const SavedState& state, int version) {
  PuzzleItemRotateSegments::LoadState(state, version);
  if (const auto* record = dynamic_cast<const PuzzleItemWeatherVaneState*>(&state))
    switch_count_ = record->switch_count;
}

void PuzzleItemWeatherVane::RegisterType(engine::TypeBuilder<PuzzleItemWeatherVane>& t) {
  using T = PuzzleItemWeatherVane;
  t.Base<PuzzleItemRotateSegments>()
      .Description("Weather vane that activates switches when at North, South, East, West")
      .Field("North", &T::north_)
      .Field("South", &T::south_)
      .Field("East", &T::east_)
      .Field("West", &T::west_)
      .Message("CountSwitch", &T::CountSwitch)
      .Message("UpdateSwitches", &T::UpdateSwitches);
}

}  // namespace cindral
