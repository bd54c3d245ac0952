#pragma once

#include <memory>

#include "engine/base/Ref.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class AnimationClip;
class GameObject;
}  // namespace engine

namespace cindral {

class AnimationSaver;
class AudioEventSource;
class ImageSequencePlayer;
class ObjectGroupToggle;
class VisibilityController;

struct ScriptedEffectSwitchState : SavedState {
  bool is_on = true;

  static void RegisterFields(SavedStateBuilder<ScriptedEffectSwitchState>& b) {
    b.Base<SavedState>().Field("isOn", &ScriptedEffectSwitchState::is_on);
  }
};

// A saveable on/off switch for a composite scene effect. On plays a clip through the animation
// saver (so its pose is saved), shows an object for the script reason and activates a group of
// objects; off hides and deactivates them. A load with the switch on brings back the steady
// state (group active, flip-book on its loop, sound playing) without replaying the clip. Every
// reference but the sound is scene data that must be set; a missing one is logged and its step
// skipped.
class ScriptedEffectSwitch : public SaveableBehaviour {
 public:
  void Awake() override;

  void TurnOn() { SetOn(true); }
  void TurnOff() { SetOn(false); }
  void SetOn(bool on);
  bool IsOn() const { return is_on_; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<ScriptedEffectSwitch>& t);

 private:
  // The steady state of a switch that is on, without the clip.
  void Restore();
  // True when the reference is set; otherwise an error names it.
  bool Require(const void* reference, const char* what);

  engine::Ref<AnimationSaver> animation_recorder_;
  engine::Ref<engine::AnimationClip> clip_;
  engine::Ref<ImageSequencePlayer> flip_book_;
  engine::Ref<VisibilityController> visibility_;
  engine::Ref<ObjectGroupToggle> object_group_;
  engine::Ref<AudioEventSource> sound_source_;
  engine::Ref<engine::GameObject> enhanced_only_object_;
  bool is_on_ = false;
};

}  // namespace cindral
