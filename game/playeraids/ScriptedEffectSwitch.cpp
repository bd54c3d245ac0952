/*
 * Drives several scene components from one flag, along two paths. SetOn changes the flag and plays
 * the transition, clip included, while Restore puts the steady "on" state back after a load. The
 * steps are guarded one by one, so a missing reference does not stop those after it. The saved
 * record holds just the flag, and loading acts only when that flag is true.
 */
#include "game/playeraids/ScriptedEffectSwitch.h"

#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioEventSource.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/ImageSequencePlayer.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/save/AnimationSaver.h"

namespace cindral {

void ScriptedEffectSwitch::Awake() {
  SaveableBehaviour::Awake();
  // Nothing to do per frame.
  SetEnabled(false);
}

// The text in what is placed after "has no", so it should be a noun phrase without an article. The
// result lets a caller guard its step in the same condition that logs the error.
bool ScriptedEffectSwitch::Require(const void* reference, const char* what) {
  if (reference != nullptr) return true;
  engine::Log::Error(engine::Str("Scripted effect switch on '", GetGameObject()->Name(),
                                 "' has no ", what, "; that step is skipped"),
                     this);
  return false;
}

void ScriptedEffectSwitch::SetOn(bool on) {
  // The flag is set before any step, so IsOn gives the requested state even when every reference
  // is missing. The old value is not compared, so turning on twice plays the clip twice.
  is_on_ = on;
  VisibilityController* visibility = visibility_.Get();
  ObjectGroupToggle* group = object_group_.Get();
  if (on) {
    // This only hides the object. Neither branch activates it, so with use_metal set it keeps the
    // state it had.
    if (!GraphicsQualitySettings::Current().use_metal) {
      if (engine::GameObject* enhanced = enhanced_only_object_.Get()) enhanced->SetActive(false);
    }
    AnimationSaver* recorder = animation_recorder_.Get();
    engine::AnimationClip* clip = clip_.Get();
    // The checks stop at the first failure: with both the recorder and the clip missing, only the
    // recorder is logged.
    if (Require(recorder, "animation recorder") && Require(clip, "clip"))
      recorder->PlayAndRecord(clip->Name(), true);
    if (Require(visibility, "visibility controller"))
      visibility->SetVisibleForReason(true, VisibilityReason::kScript);
    if (Require(group, "object group")) group->ActivateAll();
    return;
  }
  // Clears the skip that Restore sets. The clip is not stopped here, so one that is still running
  // plays on.
  if (ImageSequencePlayer* flip_book = flip_book_.Get(); Require(flip_book, "flip-book player"))
    flip_book->SetSkipIntro(false);
  if (Require(visibility, "visibility controller"))
    visibility->SetVisibleForReason(false, VisibilityReason::kScript);
  if (Require(group, "object group")) group->DeactivateAll();
}

void ScriptedEffectSwitch::Restore() {
  // Sets the flag directly because going through SetOn would play the clip again.
  is_on_ = true;
  if (ObjectGroupToggle* group = object_group_.Get(); Require(group, "object group"))
    group->ActivateAll();
  if (ImageSequencePlayer* flip_book = flip_book_.Get(); Require(flip_book, "flip-book player"))
    flip_book->SetSkipIntro(true);
  // The sound is optional, so a missing one is passed over without an error.
  if (AudioEventSource* sound = sound_source_.Get()) sound->Play();
}

std::unique_ptr<SavedState> ScriptedEffectSwitch::CreateSavedState() {
  return std::make_unique<ScriptedEffectSwitchState>();
}

void ScriptedEffectSwitch::SaveState(SavedState& state) {
  // A record of another type fails the cast and is left untouched.
  if (auto* record = dynamic_cast<ScriptedEffectSwitchState*>(&state)) record->is_on = is_on_;
}

void ScriptedEffectSwitch::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const ScriptedEffectSwitchState*>(&state);
  if (record != nullptr && record->is_on) Restore();
}

void ScriptedEffectSwitch::RegisterType(engine::TypeBuilder<ScriptedEffectSwitch>& t) {
  t.Base<SaveableBehaviour>()
      .Field("animationRecorder", &ScriptedEffectSwitch::animation_recorder_)
      .Field("clip", &ScriptedEffectSwitch::clip_)
      .Field("flipBook", &ScriptedEffectSwitch::flip_book_)
      .Field("visibilityController", &ScriptedEffectSwitch::visibility_)
      .Field("objectGroup", &ScriptedEffectSwitch::object_group_)
      .Field("soundSource", &ScriptedEffectSwitch::sound_source_)
      .Field("enhancedOnlyObject", &ScriptedEffectSwitch::enhanced_only_object_)
      .Message("TurnOn", &ScriptedEffectSwitch::TurnOn)
      .Message("TurnOff", &ScriptedEffectSwitch::TurnOff);
}

}  // namespace cindral
