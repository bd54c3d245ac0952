/*
 * Runs a ball that the player spins by touch and that pulls its markers upright, revealing the
 * item tied to a marker once it points up. Touch handlers only set the spin axis and speed; Update
 * applies them. Each frame Update picks the marker to align, refreshes hints, lets the ball coast
 * or draws it upright, and then sets item visibility and glow from the new rotation. A solve spin
 * replaces all of that until the ball reaches the solution rotation. The state of that spin is
 * saved, so a load can resume it.
 */
#include "game/puzzles/items/PuzzleItemToneDial.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/CindralController.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/items/PuzzleItemScreenDragRotate.h"
#include "game/puzzles/items/TrackballSwipe.h"

namespace cindral {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

namespace {
// Degrees per second under which a released ball falls silent; the ball itself goes on coasting.
constexpr float kStopSpeed = 0.1f;
}  // namespace

void PuzzleItemToneDial::Awake() {
  PuzzleItem::Awake();
  VisibilityController::RegisterKey(typeid(PuzzleItemToneDial), true);
  VisibilityController::RegisterKeyName(kGlowKey, true);
  // Looked up once for UpdateGlow, and left null when there is no renderer or it has no
  // controller.
  if (engine::Renderer* renderer = glow_renderer_.Get())
    renderer_visibility_ = renderer->GetComponent<VisibilityController>();
}

void PuzzleItemToneDial::Start() {
  PuzzleItem::Start();
  if (solution_rotation_.Get() == nullptr) {
    ReportConfigurationError("SolutionRotation", "there is no rotation to spin onto");
    return;
  }
  // A restore that came first has turned the ball already.
  if (engine::Transform* initial = initial_rotation_.Get(); initial != nullptr && !IsRestored())
    GetTransform()->SetRotation(initial->Rotation());
  spin_source_.Spawn(spin_sound_, GetTransform());
  GetTouchInterface();
  // Hidden under this type's own key, so the first time a marker comes upright counts as a reveal
  // in UpdateItems.
  for (const engine::Ref<VisibilityController>& item : marker_items_)
    if (VisibilityController* v = item.Get()) v->SetVisible(false, typeid(PuzzleItemToneDial));
  if (CindralController* controller = CindralController::Instance()) {
    controller->FaceChanged.Add(this, &PuzzleItemToneDial::OnFaceChanged);
    // Kept so that OnDestroy unsubscribes from the very controller subscribed to here.
    controller_ = controller;
  }
}

void PuzzleItemToneDial::OnDestroy() {
  if (CindralController* controller = controller_.Get())
    controller->FaceChanged.Remove(this, &PuzzleItemToneDial::OnFaceChanged);
  controller_.Reset();
  spin_source_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

// Being on a precise face narrows the angle at which markers catch and makes the glow fade. Empty
// entries are skipped, so a null face in the event matches nothing.
void PuzzleItemToneDial::OnFaceChanged(engine::Object*, const FaceEventArgs& args) {
  on_precise_face_ = std::any_of(
      precise_faces_.begin(), precise_faces_.end(),
      [&](const engine::Ref<Face>& f) { return f.Get() != nullptr && f.Get() == args.face; });
}

// Measures the marker's forward direction against world up, with the limit itself excluded. An
// index without a marker gives false, which lets callers loop over arrays of other lengths.
bool PuzzleItemToneDial::IsWithin(int marker, float degrees) const {
  if (marker < 0 || marker >= static_cast<int>(markers_.size())) return false;
  const engine::Transform* t = markers_[marker].Get();
  if (t == nullptr) return false;
  return Vector3::Angle(t->Rotation() * Vector3::Forward(), Vector3::Up()) < degrees;
}

void PuzzleItemToneDial::OnTouchStart(TouchRecord&) {
  if (spin_source_.Exists()) {
    // Starts silent; FreeSpin then raises the volume with the speed.
    spin_source_.SetVolume(0.0f);
    spin_source_.Play();
  }
}

void PuzzleItemToneDial::OnTouchMove(TouchRecord& touch) {
  TrackballSwipe::Result swipe = TrackballSwipe::Measure(touch, GetTransform()->Position());
  const float dt = engine::Time::DeltaTime();
  // A finger that rests stops the ball, and a frame of zero length must not reach the division
  // below.
  if (!swipe.moved || dt <= 0.0f) {
    spin_speed_ = 0.0f;
    return;
  }
  spin_axis_ = swipe.axis;
  // Dividing by dt turns this frame's travel into a speed, which FreeSpin multiplies by dt again.
  // Travel 2 with gain 1 and dt 0.02 gives speed 100, and so a turn of 2 degrees at any frame
  // rate.
  spin_speed_ = swipe.travel * (drag_gain_ / dt);
}

void PuzzleItemToneDial::StartSolveSpin() {
  // A second call during a spin would otherwise restart its clock and recompute its speed.
  if (solving_ || IsMisconfigured()) return;
  const engine::Transform* solution = solution_rotation_.Get();
  if (solution == nullptr) return;
  if (solve_sound_.IsValid()) solve_sound_.PlayAttached(GetTransform());
  // Written as a negated comparison so that NaN is caught along with zero and negative durations.
  if (!(solve_duration_ > 0.0f)) {
    if (!duration_logged_) {
      duration_logged_ = true;
      engine::Log::Error(engine::Str("Configuration error in ", GetGameObject()->Path(), "#",
                                     TypeName(), ", field SolveDuration: ", solve_duration_,
                                     " seconds is no duration; the spin completes at once"),
                         this);
    }
    GetTransform()->SetRotation(solution->Rotation());
    ItemSolved();
    SetEnabled(false);
    return;
  }
  // This is the average speed. UpdateSolve scales it by a factor that averages 1 over the spin: 90
  // degrees in 3 seconds gives 30 per second, with a peak of 60 halfway.
  solve_speed_ =
      Quaternion::Angle(GetTransform()->Rotation(), solution->Rotation()) / solve_duration_;
  solve_time_ = 0.0f;
  solving_ = true;
  SetEnabled(true);
}

void PuzzleItemToneDial::StartAutoTurn() {
  if (auto_turned_) return;
  if (solution_rotation_.Get() == nullptr) {
    engine::Log::Warning(engine::Str(GetGameObject()->Path(), "#", TypeName(),
                                     ": no solution rotation to turn to"),
                         this);
    return;
  }
  // Set only once a solution is known to exist, so a call that failed above can be repeated.
  auto_turned_ = true;
  StartSolveSpin();
}

void PuzzleItemToneDial::UpdateSolve(float dt) {
  const engine::Transform* solution = solution_rotation_.Get();
  engine::Transform* ball = GetTransform();
  if (solution == nullptr) {
    solving_ = false;
    return;
  }
  float b = solve_time_ / solve_duration_;
  if (b < 1.0f) {
    // Runs from 0 through 2 at the midpoint back to 0, so the ball starts and stops gently.
    float profile = 1.0f - std::cos(2.0f * Mathf::PI * b);
    ball->SetRotation(Quaternion::RotateTowards(ball->Rotation(), solution->Rotation(),
                                                solve_speed_ * profile * dt));
  } else {
    // Lands exactly on the solution, whatever the frame steps added up to.
    ball->SetRotation(solution->Rotation());
    solving_ = false;
    ItemSolved();
    SetEnabled(false);
  }
  solve_time_ += dt;
}

// Null for a marker whose item is missing or not in the active state, so such a marker no longer
// catches the ball. A non-null result also proves the index valid for marker_items_, which the
// code using aligned_index_ relies on.
PuzzleItem* PuzzleItemToneDial::ActiveItemOf(int marker) const {
  if (marker < 0 || marker >= static_cast<int>(marker_items_.size())) return nullptr;
  VisibilityController* v = marker_items_[marker].Get();
  PuzzleItem* item = v != nullptr ? v->GetComponent<PuzzleItem>() : nullptr;
  return item != nullptr && item->GetState() == kActive ? item : nullptr;
}

void PuzzleItemToneDial::StopSpinSound() {
  if (!spin_source_.Exists()) return;
  spin_source_.SetVolume(0.0f);
  // FreeSpin gets here on every frame of a slow, released ball, so the source is stopped only if
  // it still plays.
  if (spin_source_.IsPlaying()) spin_source_.Stop();
}

void PuzzleItemToneDial::FreeSpin(float dt, bool held) {
  if (full_volume_speed_ > 0.0f)
    spin_source_.SetVolume(Mathf::Clamp01(std::abs(spin_speed_) / full_volume_speed_));
  GetTransform()->Rotate(spin_axis_, spin_speed_ * dt, engine::Space::kWorld);
  // The power of dt makes the decay independent of frame rate: damping 0.5 halves the speed each
  // second, in one step or in many. The clamp keeps the base between 0 and 1.
  spin_speed_ *= std::pow(Mathf::Clamp01(1.0f - spin_damping_), dt);
  // While the ball is held the sound keeps running, even at speed 0, so that the next move can be
  // heard.
  if (!held && spin_speed_ < kStopSpeed) StopSpinSound();
}

void PuzzleItemToneDial::Align(float dt) {
  // Discards what is left of the player's spin, so it cannot return once alignment ends.
  spin_speed_ = 0.0f;
  const engine::Transform* marker = markers_[aligned_index_].Get();
  if (marker == nullptr) return;
  Vector3 f = marker->Rotation() * Vector3::Forward();
  float angle = Vector3::Angle(f, Vector3::Up());
  Vector3 axis = Vector3::Cross(f, Vector3::Up()).Normalized();
  align_speed_ = std::min(align_speed_ + align_acceleration_ * dt, max_align_speed_);
  if (axis == Vector3::Zero()) return;  // already straight up
  // Turns by a share of the angle still left, which slows the ball as it nears upright: 10 degrees
  // at align speed 2 and dt 0.05 gives 1 degree.
  GetTransform()->Rotate(axis, angle * align_speed_ * dt, engine::Space::kWorld);
}

// Acts only while the ball is released. Its own hint is offered when no marker is caught but some
// item is still active, and withdrawn once the caught item is visible. Visibility is as the
// previous frame left it, since UpdateItems runs later.
void PuzzleItemToneDial::UpdateHints(bool released) {
  HintLink* own = GetHintLink();
  HintManager* hints = HintManager::Instance();
  if (!released || own == nullptr || hints == nullptr) return;
  bool any_active = false;
  for (int i = 0; i < static_cast<int>(marker_items_.size()); ++i)
    any_active = any_active || ActiveItemOf(i) != nullptr;
  if (aligned_index_ == -1 && any_active) hints->SetHintAvailable(own, true);
  if (aligned_index_ >= 0) {
    VisibilityController* item = marker_items_[aligned_index_].Get();
    if (item != nullptr && item->IsVisible()) hints->SetHintAvailable(own, false);
  }
}

void PuzzleItemToneDial::UpdateItems() {
  bool any = false;
  for (int i = 0; i < static_cast<int>(markers_.size()); ++i) {
    bool revealed = IsWithin(i, fine_angle_);
    // Markers without an item count too, so the indicator can light for them.
    any = any || revealed;
    if (i >= static_cast<int>(marker_items_.size())) continue;
    VisibilityController* item = marker_items_[i].Get();
    if (item == nullptr) continue;
    // Has to be read before SetVisible, so that the event is raised on the change and not on every
    // frame the item stays revealed.
    bool was_hidden = !item->IsVisibleForSource(typeid(PuzzleItemToneDial));
    item->SetVisible(revealed, typeid(PuzzleItemToneDial));
    if (was_hidden && revealed) ItemRevealed.Invoke(this, ToneDialEventArgs{i});
  }
  if (FaceAmbience* indicator = aligned_indicator_.Get()) indicator->SetActive(any);
  for (int j = 0; j < static_cast<int>(near_items_.size()); ++j)
    if (VisibilityController* near = near_items_[j].Get())
      near->SetVisible(IsWithin(j, reveal_angle_), typeid(PuzzleItemToneDial));
}

void PuzzleItemToneDial::UpdateGlow(float dt, bool rising) {
  engine::Renderer* renderer = glow_renderer_.Get();
  if (renderer == nullptr) return;
  if (rising) {
    glow_ = std::min(1.0f, glow_ + glow_rate_ * dt);
  } else {
    glow_ -= glow_rate_ * dt;
    // Below zero it starts from further down, so it stays off a while when it rises again.
    if (glow_ < 0.0f) glow_ = -(glow_delay_ * glow_rate_);
  }
  if (engine::Material* material = renderer->Material())
    material->SetFloat(kGlowProperty, Mathf::Clamp01(MathUtil::SmoothStepTerms(glow_)));
  bool lit = glow_ > 0.0f;
  if (VisibilityController* v = glow_visibility_.Get()) v->SetVisibleForKey(lit, kGlowKey);
  if (VisibilityController* v = renderer_visibility_.Get()) v->SetVisibleForKey(lit, kGlowKey);
}

void PuzzleItemToneDial::Update() {
  if (IsMisconfigured()) return;
  const float dt = engine::Time::DeltaTime();
  if (solving_) {
    UpdateSolve(dt);
    UpdateGlow(dt, true);
    return;
  }
  const bool held = IsTouched();
  if (held) {
    align_speed_ = 0.0f;
    // Refilled while held, so alignment waits for the full delay after release.
    align_timer_ = align_delay_;
    aligned_index_ = -1;
  } else {
    align_timer_ -= dt;
    aligned_index_ = -1;
    const float limit = on_precise_face_ ? fine_angle_ : coarse_angle_;
    for (int i = 0; i < static_cast<int>(markers_.size()); ++i) {
      // The first marker in list order wins, even if a later one is closer to upright.
      if (IsWithin(i, limit) && ActiveItemOf(i) != nullptr) {
        aligned_index_ = i;
        break;
      }
    }
  }
  UpdateHints(!held);
  if (aligned_index_ == -1) {
    FreeSpin(dt, held);
  } else {
    VisibilityController* item = marker_items_[aligned_index_].Get();
    HintManager* hints = HintManager::Instance();
    if (item != nullptr && item->IsVisible() && hints != nullptr)
      if (HintLink* link = item->GetComponent<HintLink>()) hints->SetHintAvailable(link, true);
    // Until the delay has run out the ball coasts on, even with a marker already caught.
    if (align_timer_ > 0.0f)
      FreeSpin(dt, held);
    else
      Align(dt);
  }
  UpdateItems();
  UpdateGlow(dt, !on_precise_face_);
}

std::unique_ptr<SavedState> PuzzleItemToneDial::CreateSavedState() {
  return std::make_unique<ScreenDragRotateState>();
}

void PuzzleItemToneDial::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  ScreenDragRotateState::Capture(*GetTransform(), state);
}

// The rotation is restored first, so a resumed spin continues from the saved pose. Leftover free
// spin is dropped.
void PuzzleItemToneDial::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  ScreenDragRotateState::Restore(*GetTransform(), state, this);
  spin_speed_ = 0.0f;
  // A spin saved on its way is taken up again (its fields came back with the record); one that
  // cannot be, without a solution or a duration, ends at the solution now.
  if (!solving_) return;
  if (solution_rotation_.Get() == nullptr || !(solve_duration_ > 0.0f) ||
      !std::isfinite(solve_time_) || !std::isfinite(solve_speed_)) {
    solving_ = false;
    if (const engine::Transform* solution = solution_rotation_.Get())
      GetTransform()->SetRotation(solution->Rotation());
    // Marks the item solved without going through ItemSolved, as the live spin does.
    SetSolvedFlag();
    SetEnabled(false);
    return;
  }
  // The resumed spin advances in Update, so the item has to be enabled.
  SetEnabled(true);
}

void PuzzleItemToneDial::RegisterType(engine::TypeBuilder<PuzzleItemToneDial>& t) {
  VisibilityController::RegisterKey(typeid(PuzzleItemToneDial), true);
  VisibilityController::RegisterKeyName(kGlowKey, true);
  using C = PuzzleItemToneDial;
  t.Base<PuzzleItem>()
      .Field("Markers", &C::markers_)
      .Field("MarkerItems", &C::marker_items_)
      .Field("NearItems", &C::near_items_)
      .Field("SpinDamping", &C::spin_damping_)
      .Field("FineAngle", &C::fine_angle_)
      .Field("RevealAngle", &C::reveal_angle_)
      .Field("CoarseAngle", &C::coarse_angle_)
      .Field("MaxAlignSpeed", &C::max_align_speed_)
      .Field("AlignAcceleration", &C::align_acceleration_)
      .Field("AlignDelay", &C::align_delay_)
      .Field("DragGain", &C::drag_gain_)
      .Field("InitialRotation", &C::initial_rotation_)
      .Field("SolutionRotation", &C::solution_rotation_)
      .Field("SolveDuration", &C::solve_duration_)
      .Field("GlowRenderer", &C::glow_renderer_)
      .Field("GlowVisibility", &C::glow_visibility_)
      .Field("PreciseFaces", &C::precise_faces_)
      .Field("GlowRate", &C::glow_rate_)
      .Field("GlowDelay", &C::glow_delay_)
      .Field("SpinSound", &C::spin_sound_)
      .Field("FullVolumeSpeed", &C::full_volume_speed_)
      .Field("SolveSound", &C::solve_sound_)
      .Field("AlignedIndicator", &C::aligned_indicator_)
      // The solve spin goes on after a load, from where it was, to the solve.
      .SaveField("Solving", &C::solving_)
      .SaveField("SolveTime", &C::solve_time_)
      .SaveField("SolveSpeed", &C::solve_speed_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove);
}

}  // namespace cindral
