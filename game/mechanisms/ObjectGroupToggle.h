#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct ObjectGroupToggleState : SavedState {
  bool is_playing = false;

  static void RegisterFields(SavedStateBuilder<ObjectGroupToggleState>& b) {
    b.Base<SavedState>().Field("IsPlaying", &ObjectGroupToggleState::is_playing);
  }
};

// Starts and stops a group of particle systems together with the audio event sources on their
// objects, and remembers whether the group runs across a save.
class ObjectGroupToggle : public SaveableBehaviour {
 public:
  void Start() override;

  // Stopping ends emission and lets live particles finish; clear_on_stop removes them too.
  void SetActive(bool active, bool clear_on_stop);
  void ActivateAll() { SetActive(true, true); }
  void DeactivateAll() { SetActive(false, false); }
  bool IsPlaying() const { return is_playing_; }

  void SetParticleSystems(std::vector<engine::Ref<engine::ParticleSystem>> systems) {
    particle_systems_ = std::move(systems);
  }
  void SetPlayOnStart(bool play) { play_on_start_ = play; }
  void SetRestoreOnLoad(bool restore) { restore_on_load_ = restore; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<ObjectGroupToggle>& t);

 private:
  bool play_on_start_ = false;
  std::vector<engine::Ref<engine::ParticleSystem>> particle_systems_;
  bool restore_on_load_ = true;
  bool is_playing_ = false;
  bool started_ = false;
  bool loaded_before_start_ = false;
};

}  // namespace cindral
