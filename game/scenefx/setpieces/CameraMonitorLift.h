#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/WillRenderObjectReceiver.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventReference.h"
#include "game/audio/AudioEventSource.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

class Face;
class PuzzleItemButton;

// A scene point shown as a marker on the lift's first screen: its offset from the reference,
// written into the named vector property.
struct TrackedShaderPoint {
  std::string property_name;
  engine::Ref<engine::Transform> point;
  engine::Vector2 value;

  static void RegisterStruct(engine::StructBuilder<TrackedShaderPoint>& b) {
    b.Field("propertyName", &TrackedShaderPoint::property_name)
        .Field("point", &TrackedShaderPoint::point)
        .Field("value", &TrackedShaderPoint::value);
  }
};

// The saved record of the monitor lift: switched on, finished, and its height.
struct CameraMonitorLiftState : SavedState {
  bool active = false;
  bool finished = false;
  float height = 0.0f;

  static void RegisterFields(SavedStateBuilder<CameraMonitorLiftState>& b) {
    b.Base<SavedState>()
        .Field("active", &CameraMonitorLiftState::active)
        .Field("finished", &CameraMonitorLiftState::finished)
        .Field("height", &CameraMonitorLiftState::height);
  }
};

// An object two buttons move up and down between two heights, carrying two cameras whose
// views are rendered on demand onto two monitor screens: the first while the object moves
// (with markers placed from tracked points), the second all the time it is on, glowing while
// the player is at its face. Level graphs switch it on and finish it; a finished lift drops to
// its lower position and stays there. It runs only while its face is focused. A missing camera,
// button or face is a warning at start, and the lift goes without it.
class CameraMonitorLift : public SaveableBehaviour, public engine::WillRenderObjectReceiver {
 public:
  static constexpr int kFirstSize = 512;
  static constexpr int kSecondSize = 256;
  // The material slots of the screens that show the cameras.
  static constexpr int kFirstSlot = 3;
  static constexpr int kSecondSlot = 1;
  // Within this, in every coordinate, the object is at its target.
  static constexpr float kArrived = 0.1f;
  static constexpr float kGlowArrived = 0.05f;

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnWillRenderObject() override;

  // A square half-float colour target without depth, trilinear, anisotropy 9, clamped.
  static std::unique_ptr<engine::RenderTexture> CreateRenderTexture(int size);
  // Renders the camera, then shows its texture on the material (and the other one, if any).
  static void RenderToScreen(engine::Camera* camera, engine::RenderTexture* texture,
                             engine::Material* material, engine::Material* other);

  // Level graphs.
  void SetActive(bool on);
  void Finish();
  // Button presses and releases.
  void MoveUp();
  void MoveDown();
  void StopMoving();
  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);
  void RenderBoth();
  void UpdateTrackedPoints();

  bool Active() const { return active_; }
  bool Finished() const { return finished_; }
  bool Moving() const { return moving_; }
  const engine::Vector3& TargetPosition() const { return target_position_; }
  const engine::Vector3& LowerPosition() const { return lower_position_; }
  const engine::Vector3& UpperPosition() const { return upper_position_; }
  engine::RenderTexture* FirstTexture() const { return first_texture_.get(); }
  engine::RenderTexture* SecondTexture() const { return second_texture_.get(); }
  engine::Material* FirstMaterial() const { return first_material_.Get(); }
  engine::Material* SecondMaterial() const { return second_material_.Get(); }
  const std::vector<TrackedShaderPoint>& TrackedPoints() const { return tracked_points_; }

  void SetButtons(PuzzleItemButton* up, PuzzleItemButton* down);
  void SetScreens(engine::Renderer* first, engine::Renderer* second) {
    first_screen_ = first;
    second_screen_ = second;
  }
  void SetCameras(engine::Camera* first, engine::Camera* second) {
    first_camera_ = first;
    second_camera_ = second;
  }
  void SetFace(Face* face);
  void SetOffsets(float lower, float upper) {
    lower_offset_ = lower;
    upper_offset_ = upper;
  }
  void SetMoveSpeed(float speed) { move_speed_ = speed; }
  void SetReference(engine::Transform* reference) { reference_ = reference; }
  void SetPointScale(const engine::Vector2& scale) { point_scale_ = scale; }
  void SetTrackedPoints(std::vector<TrackedShaderPoint> points) {
    tracked_points_ = std::move(points);
  }
  void SetHum(AudioEventSource* hum) { hum_ = hum; }
  void SetMoveLoop(AudioEventSource* loop) { move_loop_ = loop; }
  void SetStopSound(const AudioEventReference& sound) { stop_sound_ = sound; }
  void SetGlowProperties(std::string glow, std::string level) {
    glow_property_ = std::move(glow);
    level_property_ = std::move(level);
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<CameraMonitorLift>& t);

 protected:
  // A restore of a saved switch, finish and local height, for a record of any type.
  void RestoreSaved(bool active, bool finished, float height);

 private:
  // Ends, textures, screens, subscriptions and the glow's saved values; once, at start or at
  // a restore that comes first.
  void Setup();
  bool AtTarget() const;
  void SetHint(bool on);
  void StartGlowFade(bool on);
  engine::Coroutine GlowFade(bool on);
  // The hum for switching; warns once when there is none.
  AudioEventSource* Hum();
  // The screen's material at the slot; warns once when it has too few.
  engine::Material* ScreenMaterial(engine::Renderer* screen, int slot, const char* which);

  engine::Ref<PuzzleItemButton> first_button_;
  engine::Ref<PuzzleItemButton> second_button_;
  engine::Ref<engine::Renderer> first_screen_;
  engine::Ref<engine::Renderer> second_screen_;
  engine::Ref<engine::Camera> first_camera_;
  engine::Ref<engine::Camera> second_camera_;
  engine::Ref<Face> face_;
  float lower_offset_ = -10.0f;
  float upper_offset_ = 0.5f;
  float move_speed_ = 2.0f;
  engine::Ref<engine::Transform> reference_;
  engine::Vector2 point_scale_{1.0f, 1.0f};
  std::vector<TrackedShaderPoint> tracked_points_;
  engine::Ref<AudioEventSource> hum_;
  engine::Ref<AudioEventSource> move_loop_;
  AudioEventReference stop_sound_;
  std::string glow_property_ = "_Glow";
  std::string level_property_ = "_Level";
  bool active_ = false;
  engine::Vector3 target_position_;
  engine::Vector3 lower_position_;
  engine::Vector3 upper_position_;
  engine::Ref<engine::Material> first_material_;
  engine::Ref<engine::Material> second_material_;
  std::unique_ptr<engine::RenderTexture> first_texture_;
  std::unique_ptr<engine::RenderTexture> second_texture_;
  float saved_glow_ = 1.0f;
  float saved_level_ = 0.0f;
  float glow_fade_speed_ = 1.5f;
  bool rendered_this_frame_ = false;
  bool moving_ = false;
  bool finished_ = false;

  bool started_ = false;
  bool restored_ = false;
  bool hum_warned_ = false;
  bool parts_warned_ = false;
  bool screen_warned_ = false;
  engine::CoroutineRef glow_fade_;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
