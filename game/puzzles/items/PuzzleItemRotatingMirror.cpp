/*
 * Turns a device in yaw and pitch by finger drags and shows how near it points to a list of target
 * angles. It waits idle until two ready messages have both come, plays an intro that brings the
 * pitch to 0, then becomes interactive. Each interactive frame moves the angles by the current
 * speeds, applies them to the transform, measures the distance to the targets and passes the
 * nearest unconfirmed one to Guide, which blinks arrows towards it. Loading an active item goes
 * straight to the interactive mode.
 */
#include "game/puzzles/items/PuzzleItemRotatingMirror.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/scenefx/materials/SaveableMaterialState.h"
#include "game/scenefx/observatory/MarkerConfirmation.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
constexpr float kArrowDim = 0.2f;
constexpr float kArrowLit = 0.8f;
// The move loop stops below this volume once the device has all but stopped.
constexpr float kSilentVolume = 0.01f;
constexpr float kStillSpeed = 0.05f;

// A missing renderer or material is passed over, so callers can hand in unset arrows.
void SetSignal(engine::Renderer* renderer, float value) {
  if (renderer == nullptr) return;
  if (engine::Material* material = renderer->Material())
    material->SetFloat(PuzzleItemRotatingMirror::kSignalProperty, value);
}
}  // namespace

void FinderTarget::RegisterStruct(engine::StructBuilder<FinderTarget>& b) {
  b.Field("Yaw", &FinderTarget::yaw)
      .Field("Pitch", &FinderTarget::pitch)
      .Field("Marker", &FinderTarget::marker)
      .Field("Renderer", &FinderTarget::renderer);
}

// Pitch comes negative first, yaw positive first. Guide lists the arrows in this same order and
// picks them by index.
void PuzzleItemRotatingMirror::SetArrows(engine::Renderer* yaw_positive,
                                         engine::Renderer* yaw_negative,
                                         engine::Renderer* pitch_negative,
                                         engine::Renderer* pitch_positive) {
  arrow_yaw_positive_ = yaw_positive;
  arrow_yaw_negative_ = yaw_negative;
  arrow_pitch_negative_ = pitch_negative;
  arrow_pitch_positive_ = pitch_positive;
}

void PuzzleItemRotatingMirror::Start() {
  PuzzleItem::Start();
  // Without a panel no target can be known as unconfirmed. Leaving here also keeps started_ false,
  // so the rotation is never applied from an unrecorded rest pose.
  if (panel_.Get() == nullptr) {
    ReportConfigurationError("Panel", "no panel says which targets are confirmed");
    return;
  }
  // A target without a marker stays in the list, so the indices of the others hold; Interact
  // passes over it.
  for (size_t i = 0; i < targets_.size(); ++i) {
    if (targets_[i].marker.Get() == nullptr)
      engine::Log::Error(engine::Str("Finder target ", i, " has no Marker; it is left out"),
                         this);
  }
  if (engine::AudioClip* clip = move_clip_.Get()) {
    engine::AudioSource* source = GetGameObject()->AddComponent<engine::AudioSource>();
    source->SetLoop(true);
    source->SetPlayOnAwake(false);
    // The loop begins silent and stopped; UpdateMoveSound starts it and brings the volume up.
    source->SetVolume(0.0f);
    source->SetClip(clip);
    move_source_ = source;
  }
  engine::Transform* transform = GetTransform();
  // The rest pose must be taken before the first ApplyRotation, because all later rotations are
  // built from it.
  initial_rotation_ = transform->Rotation();
  pitch_axis_ = -transform->Right();
  // A game restored before the first frame is past its intro already.
  if (mode_ != kInteractive) {
    mode_ = kIdle;
    yaw_ = 0.0f;
    pitch_ = intro_start_pitch_;
  }
  // From here on LoadState may apply the rotation itself, since the rest pose is known.
  started_ = true;
  ApplyRotation();
}

void PuzzleItemRotatingMirror::ReadyA() {
  ready_a_ = true;
  MaybeStartIntro();
}

void PuzzleItemRotatingMirror::ReadyB() {
  ready_b_ = true;
  MaybeStartIntro();
}

// The messages may come in either order and more than once; the test for the idle mode keeps a
// late one from starting the intro again.
void PuzzleItemRotatingMirror::MaybeStartIntro() {
  if (!ready_a_ || !ready_b_ || mode_ != kIdle) return;
  mode_ = kIntro;
  intro_timer_ = 0.0f;
}

// Null while Guide has no target in range, which it marks with an index of -1.
const FinderTarget* PuzzleItemRotatingMirror::CurrentTarget() const {
  if (current_target_ < 0 || current_target_ >= static_cast<int>(targets_.size())) return nullptr;
  return &targets_[current_target_];
}

// Always starts from the rest pose, so rounding does not build up over the frames. Yaw turns about
// the rest pose's downward axis, then pitch about an axis fixed in Start; the pitch axis therefore
// does not turn along with the yaw.
void PuzzleItemRotatingMirror::ApplyRotation() {
  Quaternion rotation = initial_rotation_;
  Vector3 up = rotation * Vector3::Up();
  rotation = Quaternion::AngleAxis(yaw_, -up) * rotation;
  rotation = Quaternion::AngleAxis(pitch_, pitch_axis_) * rotation;
  GetTransform()->SetRotation(rotation);
}

// Each move replaces the speeds instead of adding to them. A move of 10 across at a sensitivity of
// 0.5 gives a yaw speed of 5, which turns 0.1 degrees in a frame of 0.02 seconds.
void PuzzleItemRotatingMirror::OnTouchMove(TouchRecord& touch) {
  if (mode_ != kInteractive) return;
  yaw_speed_ = (touch.Position().x - touch.PreviousPosition().x) * drag_sensitivity_;
  pitch_speed_ = (touch.Position().y - touch.PreviousPosition().y) * drag_sensitivity_;
}

void PuzzleItemRotatingMirror::Update() {
  float dt = engine::Time::DeltaTime();
  if (mode_ == kIntro) {
    RunIntro(dt);
  } else if (mode_ == kInteractive) {
    Interact(dt);
  }
}

void PuzzleItemRotatingMirror::RunIntro(float dt) {
  intro_timer_ += dt;
  // Tested first, so an intro of no length is over at once.
  if (intro_timer_ >= intro_duration_) {
    // Set outright, so that the interactive mode begins at exactly 0 however far the last frame
    // overshot.
    pitch_ = 0.0f;
    mode_ = kInteractive;
  } else {
    // From a start pitch of 40, a quarter of the way through the intro gives 30.
    pitch_ = Mathf::Lerp(intro_start_pitch_, 0.0f, intro_timer_ / intro_duration_);
  }
  ApplyRotation();
}

void PuzzleItemRotatingMirror::UpdateMoveSound(float dt) {
  engine::AudioSource* source = move_source_.Get();
  // The test is written so that a frame time of 0, as when time stands still, leaves before the
  // division below.
  if (source == nullptr || !(dt > 0.0f)) return;
  bool held = IsTouched();
  float s = std::fabs((pitch_speed_ + yaw_speed_) / dt);
  // All three must hold: a held device keeps its loop running even when still, and a loop not yet
  // faded out goes on until it is.
  if (source->Volume() < kSilentVolume && s < kStillSpeed && !held) {
    source->SetVolume(0.0f);
    if (source->IsPlaying()) source->Stop();
    return;
  }
  if (!source->IsPlaying()) {
    source->SetVolume(0.0f);
    source->Play();
  }
  // A full-volume speed of 0 or less cannot be divided by; any movement then asks for full volume.
  // With 200, a value of 50 asks for 0.25.
  float wanted = full_volume_speed_ > 0.0f ? Mathf::Clamp01(s / full_volume_speed_)
                                           : (s > 0.0f ? 1.0f : 0.0f);
  // Moves only part of the way to the wanted volume, so the sound swells and dies away without
  // jumps.
  source->SetVolume(Mathf::Lerp(source->Volume(), wanted, MathUtil::Damp(audio_damping_)));
}

void PuzzleItemRotatingMirror::Interact(float dt) {
  if (!IsTouched()) {
    // Raising to the power of the frame time makes the slowing independent of the frame rate: a
    // damping of 0.75 leaves a quarter of the speed after one second and half after half a second,
    // in however many frames. While a finger holds the device nothing is taken off.
    float decay = std::pow(Mathf::Clamp01(1.0f - damping_), dt);
    yaw_speed_ *= decay;
    pitch_speed_ *= decay;
  }
  UpdateMoveSound(dt);
  yaw_ += yaw_speed_ * dt;
  // Only the pitch is limited. The yaw may run past a full turn, which the angle differences below
  // allow for.
  pitch_ = Mathf::Clamp(pitch_ + pitch_speed_ * dt, -pitch_limit_, pitch_limit_);
  ApplyRotation();

  MarkerConfirmation* panel = panel_.Get();
  int best = -1;
  float best_distance = std::numeric_limits<float>::max();
  float glow = 0.0f;
  for (int i = 0; i < static_cast<int>(targets_.size()); ++i) {
    FinderTarget& target = targets_[i];
    SaveableMaterialState* marker = target.marker.Get();
    if (marker == nullptr) continue;
    // The distance in degrees over both axes: 3 off in yaw and 4 in pitch make 5. DeltaAngle takes
    // the short way round, so a yaw of 370 is 0 away from a target at 10.
    float t = std::sqrt(MathUtil::Square(Mathf::DeltaAngle(yaw_, target.yaw)) +
                        MathUtil::Square(Mathf::DeltaAngle(pitch_, target.pitch)));
    bool in_view = t < capture_radius_;
    // Full within half the capture radius, then falling to 0 at its edge: with a radius of 10, 5
    // away gives 1 and 7.5 gives 0.5. Being in view implies a radius above 0, so the division
    // holds.
    if (in_view) glow = Mathf::Clamp01((1.0f - t / capture_radius_) * 2.0f);
    marker->SetValue(in_view);
    // Only unconfirmed targets are worth guiding to; a confirmed one still gets its marker value
    // and its lit or dim signal. Of two equally near, the earlier in the list wins.
    if (panel != nullptr && !panel->IsMarkerConfirmed(*marker) && t < best_distance) {
      best = i;
      best_distance = t;
    }
    if (engine::Renderer* renderer = target.renderer.Get())
      SetSignal(renderer, in_view ? target_lit_value_ : target_dim_value_);
  }

  if (engine::Renderer* renderer = glow_renderer_.Get()) {
    std::vector<engine::Material*> materials = renderer->Materials();
    if (glow_material_index_ >= 0 && glow_material_index_ < static_cast<int>(materials.size()) &&
        materials[glow_material_index_] != nullptr) {
      materials[glow_material_index_]->SetFloat(kGlowProperty, glow);
    } else if (!glow_index_logged_) {
      glow_index_logged_ = true;
      engine::Log::Error(engine::Str("The finder's glow renderer has no material ",
                                     glow_material_index_),
                         this);
    }
  }
  Guide(best, best_distance, dt);
}

void PuzzleItemRotatingMirror::Guide(int best, float distance, float dt) {
  engine::Renderer* arrows[] = {arrow_yaw_positive_.Get(), arrow_yaw_negative_.Get(),
                                arrow_pitch_negative_.Get(), arrow_pitch_positive_.Get()};
  // Every arrow is dimmed each frame and the chosen ones are lit again below, so an arrow that is
  // no longer wanted needs no clearing of its own.
  for (engine::Renderer* arrow : arrows) SetSignal(arrow, kArrowDim);
  // A range of 0 (or less) shows no guidance at any distance.
  if (best < 0 || !(signal_range_ > 0.0f) || distance > signal_range_) {
    // Starting over from the dark phase makes new guidance begin with a pause and not in the
    // middle of a blink. Leaving here also keeps a range of 0 out of the division below.
    blink_phase_ = kDark;
    blink_timer_ = 0.0f;
    current_target_ = -1;
    return;
  }
  current_target_ = best;
  const FinderTarget& target = targets_[best];
  engine::Renderer* lit[4] = {};
  int lit_count = 0;
  if (distance < capture_radius_) {
    // On target there is no direction left to show, so all four arrows blink together.
    for (engine::Renderer* arrow : arrows) lit[lit_count++] = arrow;
  } else {
    float d_yaw = Mathf::DeltaAngle(yaw_, target.yaw);
    float d_pitch = Mathf::DeltaAngle(pitch_, target.pitch);
    // An axis is shown when its error is more than half the other's: 10 in yaw and 4 in pitch
    // light only a yaw arrow, 10 and 6 light one of each.
    if (std::fabs(d_yaw) > 0.5f * std::fabs(d_pitch))
      lit[lit_count++] = d_yaw < 0.0f ? arrows[1] : arrows[0];
    if (std::fabs(d_pitch) > 0.5f * std::fabs(d_yaw))
      lit[lit_count++] = d_pitch < 0.0f ? arrows[2] : arrows[3];
  }
  blink_timer_ += dt;
  if (blink_phase_ == kDark) {
    // The pause shortens as the target nears: with intervals of 0.1 and 1, half the signal range
    // gives 0.55 seconds.
    float dark = Mathf::Lerp(min_blink_interval_, max_blink_interval_, distance / signal_range_);
    if (blink_timer_ > dark) {
      blink_phase_ = kLit;
      blink_timer_ = 0.0f;
      engine::AudioSource* click = click_source_.Get();
      // The click marks the start of the lit phase; the arrows follow on the next frame. No arrow
      // is chosen when both errors and the capture radius are 0, and then nothing clicks.
      if (lit_count > 0 && click != nullptr) click->Play();
    }
    return;
  }
  for (int i = 0; i < lit_count; ++i) SetSignal(lit[i], kArrowLit);
  // The lit phase lasts the shortest interval at any distance; only the pauses tell how near the
  // target is.
  if (blink_timer_ > min_blink_interval_) {
    blink_phase_ = kDark;
    blink_timer_ = 0.0f;
  }
}

void PuzzleItemRotatingMirror::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  // An item restored in another state keeps its mode and so still waits for its intro if it was
  // idle.
  if (GetState() != kActive) return;
  mode_ = kInteractive;
  yaw_ = 0.0f;
  pitch_ = 0.0f;
  // Before Start the rest pose is not recorded yet; Start applies the rotation then, and leaves
  // the interactive mode set here alone.
  if (started_) ApplyRotation();
}

void PuzzleItemRotatingMirror::RegisterType(engine::TypeBuilder<PuzzleItemRotatingMirror>& t) {
  t.Base<PuzzleItem>()
      .Field("Damping", &PuzzleItemRotatingMirror::damping_)
      .Field("MoveClip", &PuzzleItemRotatingMirror::move_clip_)
      .Field("AudioDamping", &PuzzleItemRotatingMirror::audio_damping_)
      .Field("FullVolumeSpeed", &PuzzleItemRotatingMirror::full_volume_speed_)
      .Field("DragSensitivity", &PuzzleItemRotatingMirror::drag_sensitivity_)
      .Field("PitchLimit", &PuzzleItemRotatingMirror::pitch_limit_)
      .Field("GlowRenderer", &PuzzleItemRotatingMirror::glow_renderer_)
      .Field("GlowMaterialIndex", &PuzzleItemRotatingMirror::glow_material_index_)
      .Field("Panel", &PuzzleItemRotatingMirror::panel_)
      .Field("Targets", &PuzzleItemRotatingMirror::targets_)
      .Field("CaptureRadius", &PuzzleItemRotatingMirror::capture_radius_)
      .Field("ArrowYawPositive", &PuzzleItemRotatingMirror::arrow_yaw_positive_)
      .Field("ArrowYawNegative", &PuzzleItemRotatingMirror::arrow_yaw_negative_)
      .Field("ArrowPitchNegative", &PuzzleItemRotatingMirror::arrow_pitch_negative_)
      .Field("ArrowPitchPositive", &PuzzleItemRotatingMirror::arrow_pitch_positive_)
      .Field("MaxBlinkInterval", &PuzzleItemRotatingMirror::max_blink_interval_)
      .Field("MinBlinkInterval", &PuzzleItemRotatingMirror::min_blink_interval_)
      .Field("SignalRange", &PuzzleItemRotatingMirror::signal_range_)
      .Field("TargetDimValue", &PuzzleItemRotatingMirror::target_dim_value_)
      .Field("TargetLitValue", &PuzzleItemRotatingMirror::target_lit_value_)
      .Field("ClickSource", &PuzzleItemRotatingMirror::click_source_)
      .Field("IntroStartPitch", &PuzzleItemRotatingMirror::intro_start_pitch_)
      .Field("IntroDuration", &PuzzleItemRotatingMirror::intro_duration_)
      .Message("ReadyA", &PuzzleItemRotatingMirror::ReadyA)
      .Message("ReadyB", &PuzzleItemRotatingMirror::ReadyB)
      .Message("OnTouchMove", &PuzzleItemRotatingMirror::OnTouchMove);
}

}  // namespace cindral
