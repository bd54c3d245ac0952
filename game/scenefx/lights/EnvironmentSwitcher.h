#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

class AmbientAudioRequest;
class Face;
class MaterialTextureSwapper;
class TimedClipPlayer;
class VisibilityController;

// The identity of an environment preset: its value is its index among the presets, its name
// the name SwitchTo takes.
enum class EnvironmentPresetId {
  kStart = 0,
  kPreset1 = 1,
  kPreset2 = 2,
  kPreset3 = 3,
  kPreset4 = 4
};

// One environment of a scene: texture sets, clips, objects, visibility and sky.
struct EnvironmentPreset {
  static constexpr const char* kDefaultClip = "Idle";

  EnvironmentPresetId id = EnvironmentPresetId::kStart;
  engine::Ref<Face> face;
  engine::Ref<engine::Cutscene> cutscene;
  engine::Ref<engine::Material> skybox;
  std::string clip_a = kDefaultClip;
  std::string clip_b = kDefaultClip;
  std::vector<engine::Ref<VisibilityController>> show_controllers;
  std::vector<engine::Ref<VisibilityController>> hide_controllers;
  std::vector<engine::Ref<engine::GameObject>> activate_objects;
  std::vector<engine::Ref<engine::GameObject>> deactivate_objects;

  static void RegisterStruct(engine::StructBuilder<EnvironmentPreset>& b);
};

struct EnvironmentSwitchedArgs {
  // The current preset's id value, or -1.
  int index = -1;
};

// Switches a scene between up to five saved environment presets. A switch asked for by the
// level graph (SwitchTo) is staged as a transition through the controller's exit fade and
// cutscene, and Switched tells the graph when it is over.
class EnvironmentSwitcher : public SaveableBehaviour {
 public:
  static constexpr int kPresetCount = 5;
  static constexpr const char* kCaptionKey = "ENVIRONMENT";

  engine::Event<EnvironmentSwitchedArgs> Switched;

  EnvironmentSwitcher();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // An unknown name is an error and changes nothing.
  void SwitchTo(const std::string& name);
  void SwitchToQuietly(const std::string& name);
  void SwitchToIndex(int index);

  // The current preset's id value, or -1.
  int CurrentIndex() const;
  std::vector<EnvironmentPreset>& Presets() { return presets_; }
  void SetSwappers(MaterialTextureSwapper* a, MaterialTextureSwapper* b);
  void SetAnimations(engine::Animation* a, engine::Animation* b);
  void SetCameraStart(engine::GameObject* start) { camera_start_ = start; }
  void SetAmbience(AmbientAudioRequest* ambience);

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<EnvironmentSwitcher>& a) {
    a.Raises<EnvironmentSwitchedArgs>(
         "Switched", &EnvironmentSwitcher::Switched,
         {{"Index", [](const EnvironmentSwitchedArgs& e) { return engine::Variant(e.index); }}})
        .Alias("Id", "Index");
  }

  static void RegisterType(engine::TypeBuilder<EnvironmentSwitcher>& t);

 private:
  // The preset of that id name, or null (logged).
  const EnvironmentPreset* FindPreset(const std::string& name) const;
  void Apply(bool staged);
  void RaiseSwitched();
  void OnGameStarted(engine::Object* sender, const engine::EventArgs& e);
  static void PlayClip(engine::Animation* animation, TimedClipPlayer* player,
                       const std::string& clip);

  engine::Ref<MaterialTextureSwapper> swapper_a_;
  engine::Ref<MaterialTextureSwapper> swapper_b_;
  engine::Ref<engine::Animation> animation_a_;
  engine::Ref<engine::Animation> animation_b_;
  engine::Ref<engine::GameObject> camera_start_;
  engine::Ref<AmbientAudioRequest> ambience_;
  std::vector<EnvironmentPreset> presets_;

  int current_ = -1;
  int pending_ = -1;
  engine::Ref<TimedClipPlayer> player_a_;
  engine::Ref<TimedClipPlayer> player_b_;
  engine::ScopedSubscription game_started_;
};

}  // namespace cindral
