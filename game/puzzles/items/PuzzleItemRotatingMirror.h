#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral {

class MarkerConfirmation;
class SaveableMaterialState;
class TouchRecord;

// One sky target of the finder: where it lies (degrees) and the marker lit while it is in view.
struct FinderTarget {
  float yaw = 0.0f;
  float pitch = 0.0f;
  engine::Ref<SaveableMaterialState> marker;
  engine::Ref<engine::Renderer> renderer;

  static void RegisterStruct(engine::StructBuilder<FinderTarget>& b);
};

// An observatory device swung by dragging about two axes (yaw unbounded, pitch within
// ±PitchLimit) to bring sky targets into view. A target within CaptureRadius degrees lights
// its marker; four arrows blink toward the nearest target whose marker the panel has not
// confirmed, faster the closer it is, with a click each time they light; a glow shows how
// close the device is. Both ready calls start an intro that swings the pitch up from
// IntroStartPitch; it answers drags once that is over. It never solves itself.
class PuzzleItemRotatingMirror : public PuzzleItem {
 public:
  static constexpr int kIdle = 0;
  static constexpr int kIntro = 1;
  static constexpr int kInteractive = 2;
  static constexpr int kLit = 0;
  static constexpr int kDark = 1;

  // The material floats of the arrows and target renderers, and of the glow.
  static constexpr const char* kSignalProperty = "_Signal";
  static constexpr const char* kGlowProperty = "_Glow";

  void Start() override;
  void Update() override;

  // Called by scene data; the intro starts once both have been.
  void ReadyA();
  void ReadyB();

  void OnTouchMove(TouchRecord& touch);

  // The target the arrows point to, or null; read by the panel with the blink phase.
  const FinderTarget* CurrentTarget() const;
  int CurrentTargetIndex() const { return current_target_; }
  int BlinkPhase() const { return blink_phase_; }
  int Mode() const { return mode_; }
  float Yaw() const { return yaw_; }
  float Pitch() const { return pitch_; }
  engine::AudioSource* MoveSource() const { return move_source_.Get(); }

  void SetDamping(float damping) { damping_ = damping; }
  void SetMoveClip(engine::AudioClip* clip) { move_clip_ = clip; }
  void SetDragSensitivity(float sensitivity) { drag_sensitivity_ = sensitivity; }
  void SetPitchLimit(float degrees) { pitch_limit_ = degrees; }
  void SetGlowRenderer(engine::Renderer* renderer, int material_index = 0) {
    glow_renderer_ = renderer;
    glow_material_index_ = material_index;
  }
  void SetPanel(MarkerConfirmation* panel) { panel_ = panel; }
  void SetTargets(std::vector<FinderTarget> targets) { targets_ = std::move(targets); }
  void SetCaptureRadius(float degrees) { capture_radius_ = degrees; }
  // Yaw positive and negative, pitch negative and positive.
  void SetArrows(engine::Renderer* yaw_positive, engine::Renderer* yaw_negative,
                 engine::Renderer* pitch_negative, engine::Renderer* pitch_positive);
  void SetBlinkIntervals(float min_interval, float max_interval) {
    min_blink_interval_ = min_interval;
    max_blink_interval_ = max_interval;
  }
  void SetSignalRange(float degrees) { signal_range_ = degrees; }
  void SetClickSource(engine::AudioSource* source) { click_source_ = source; }
  void SetIntro(float start_pitch, float duration) {
    intro_start_pitch_ = start_pitch;
    intro_duration_ = duration;
  }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<PuzzleItemRotatingMirror>& t);

 private:
  void ApplyRotation();
  void RunIntro(float dt);
  void Interact(float dt);
  void UpdateMoveSound(float dt);
  void Guide(int best, float distance, float dt);
  void SetArrow(engine::Renderer* arrow, float value);
  void MaybeStartIntro();

  float damping_ = 0.98f;
  engine::Ref<engine::AudioClip> move_clip_;
  float audio_damping_ = 0.2f;
  float full_volume_speed_ = 360.0f;
  float drag_sensitivity_ = 100.0f;
  float pitch_limit_ = 90.0f;
  engine::Ref<engine::Renderer> glow_renderer_;
  int glow_material_index_ = 0;
  engine::Ref<MarkerConfirmation> panel_;
  std::vector<FinderTarget> targets_;
  float capture_radius_ = 2.0f;
  engine::Ref<engine::Renderer> arrow_yaw_positive_;
  engine::Ref<engine::Renderer> arrow_yaw_negative_;
  engine::Ref<engine::Renderer> arrow_pitch_negative_;
  engine::Ref<engine::Renderer> arrow_pitch_positive_;
  float max_blink_interval_ = 5.0f;
  float min_blink_interval_ = 0.5f;
  float signal_range_ = 90.0f;
  float target_dim_value_ = 0.2f;
  float target_lit_value_ = 1.0f;
  engine::Ref<engine::AudioSource> click_source_;
  float intro_start_pitch_ = -90.0f;
  float intro_duration_ = 2.0f;

  float yaw_ = 0.0f;
  float pitch_ = 0.0f;
  float yaw_speed_ = 0.0f;
  float pitch_speed_ = 0.0f;
  engine::Quaternion initial_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 pitch_axis_;
  bool started_ = false;
  float intro_timer_ = 0.0f;
  bool ready_a_ = false;
  bool ready_b_ = false;
  int mode_ = kIdle;
  int blink_phase_ = kLit;
  float blink_timer_ = 0.0f;
  int current_target_ = -1;
  engine::Ref<engine::AudioSource> move_source_;
  bool glow_index_logged_ = false;
};

}  // namespace cindral
