/*
 * Lets a finger rub a mesh into view by changing the alpha of its vertices. Touches only write the
 * wanted alpha bytes in targets_; Update fades colours_ towards them, uploads the result to the
 * mesh and steers the rubbing sound. When a touch ends, the surface is either completed and solved
 * or sent back to its initial alpha. The component disables itself once nothing is left to fade or
 * play, so code that changes targets_ must enable it again.
 */
#include "game/puzzles/items/PuzzleItemRevealSurface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"

namespace cindral {

using engine::Color32;
using engine::Mathf;
using engine::Vector3;

namespace {
// Maps 0 to 1 onto a byte, so 0.2 gives 51, and values outside that range are clamped instead of
// wrapping in the cast.
uint8_t AlphaByte(float alpha) {
  return static_cast<uint8_t>(std::clamp(Mathf::RoundToInt(alpha * 255.0f), 0, 255));
}
}  // namespace

// This byte also marks a vertex as rubbed, so the painted and initial alphas must round to
// different bytes; otherwise untouched vertices would count too.
uint8_t PuzzleItemRevealSurface::PaintedByte() const { return AlphaByte(painted_alpha_); }
uint8_t PuzzleItemRevealSurface::InitialByte() const { return AlphaByte(initial_alpha_); }

void PuzzleItemRevealSurface::Start() {
  PuzzleItem::Start();
  GetTouchInterface();
  engine::MeshFilter* filter = GetComponent<engine::MeshFilter>();
  engine::Mesh* mesh = filter != nullptr ? filter->GetMesh() : nullptr;
  if (mesh == nullptr) {
    ReportConfigurationError("MeshFilter", "there is no mesh to reveal");
    return;
  }
  mesh_ = mesh;
  const size_t n = mesh->Vertices().size();
  targets_.assign(n, InitialByte());
  // The colours start at alpha 0 while the targets hold the initial byte, so a surface with a
  // visible initial alpha fades in from nothing.
  colours_.assign(n, Color32(255, 255, 255, 0));
  mesh->SetColors32(colours_);
  rub_loop_.Spawn(rub_sound_, nullptr);
}

void PuzzleItemRevealSurface::OnDestroy() {
  rub_loop_.ReleaseFrom(this);
  PuzzleItem::OnDestroy();
}

// Casts the touch's ray against this item's own collider only, and gives no point when the camera
// or collider is absent or the ray misses.
std::optional<Vector3> PuzzleItemRevealSurface::HitOf(const TouchRecord& touch) const {
  engine::Camera* camera = touch.Camera();
  const engine::Collider* collider = Collider();
  if (camera == nullptr || collider == nullptr) return std::nullopt;
  const engine::Vector2& at = touch.PixelPosition();
  engine::RaycastHit hit;
  if (!collider->Raycast(camera->ScreenPointToRay(Vector3(at.x, at.y, 0.0f)), hit, Mathf::Infinity))
    return std::nullopt;
  return hit.point;
}

float PuzzleItemRevealSurface::DistanceTo(const Vector3& world_point) const {
  const engine::Mesh* mesh = mesh_.Get();
  // The largest float counts as out of the brush's reach, so OnTouchStart passes a touch that hits
  // the collider on to the camera.
  if (mesh == nullptr) return std::numeric_limits<float>::max();
  return mesh->NearestVertexDistance(GetTransform()->LocalToWorldMatrix(), world_point);
}

// A touch that hits the collider too far from the nearest vertex goes to the camera. A touch with
// no hit is kept, and nothing is painted until the finger moves.
void PuzzleItemRevealSurface::OnTouchStart(TouchRecord& touch) {
  std::optional<Vector3> hit = HitOf(touch);
  if (hit && DistanceTo(*hit) > brush_radius_) HandTouchToCamera(touch);
}

// Marks the vertices strictly within the brush radius of the point, and returns whether there were
// any. Distances are taken in world space, so scaling the object does not change the brush size.
// With a radius of 0.1 the limit is 0.01, and a vertex 0.08 away (0.0064) is marked.
bool PuzzleItemRevealSurface::Rub(const Vector3& world_point) {
  const engine::Mesh* mesh = mesh_.Get();
  if (mesh == nullptr) return false;
  const std::vector<Vector3>& vertices = mesh->Vertices();
  // Guards the target array in case the mesh now has more vertices than it had at Start.
  const size_t n = std::min(vertices.size(), targets_.size());
  engine::Matrix4x4 to_world = GetTransform()->LocalToWorldMatrix();
  const float radius_squared = brush_radius_ * brush_radius_;
  const uint8_t painted = PaintedByte();
  float nearest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < n; ++i) {
    float d = (to_world.MultiplyPoint3x4(vertices[i]) - world_point).SqrMagnitude();
    nearest = std::min(nearest, d);
    if (d < radius_squared) targets_[i] = painted;
  }
  if (!(nearest < radius_squared)) return false;
  SetEnabled(true);
  return true;
}

void PuzzleItemRevealSurface::OnTouchMove(TouchRecord& touch) {
  // Cleared first, so a move that slides off the surface lets the sound fade out.
  intensity_ = 0.0f;
  std::optional<Vector3> hit = HitOf(touch);
  if (hit && Rub(*hit)) intensity_ = 1.0f;
}

void PuzzleItemRevealSurface::OnTouchEnd(TouchRecord&) {
  intensity_ = 0.0f;
  CheckSurface();
}

// Judges the targets and not the faded colours, so a quick rub counts in full before it is
// visible. With 200 vertices and a required fraction of 0.5, 100 marked vertices pass and 99 reset
// the surface.
void PuzzleItemRevealSurface::CheckSurface() {
  if (mesh_.Get() == nullptr) return;
  const uint8_t painted = PaintedByte();
  size_t rubbed = static_cast<size_t>(std::count(targets_.begin(), targets_.end(), painted));
  if (static_cast<float>(rubbed) < required_fraction_ * static_cast<float>(targets_.size())) {
    ResetSurface();
    return;
  }
  // Fills in the vertices the finger missed, so a solved surface ends evenly painted.
  std::fill(targets_.begin(), targets_.end(), painted);
  SetEnabled(true);
  ItemSolved();
}

// Changes only the targets; the visible alpha then sinks through Fade at the falling rate.
void PuzzleItemRevealSurface::ResetSurface() {
  std::fill(targets_.begin(), targets_.end(), InitialByte());
  SetEnabled(true);
}

bool PuzzleItemRevealSurface::Fade() {
  const float up = MathUtil::Damp(rise_damping_);
  const float down = MathUtil::Damp(fall_damping_);
  bool changed = false;
  // Plain pointers: the byte writes could alias the vectors' own fields for the compiler.
  Color32* colours = colours_.data();
  const uint8_t* targets = targets_.data();
  const size_t n = std::min(colours_.size(), targets_.size());
  for (size_t i = 0; i < n; ++i) {
    const int alpha = colours[i].a;
    const int target = targets[i];
    if (alpha == target) continue;
    const bool rising = alpha < target;
    float blended =
        Mathf::Lerp(static_cast<float>(alpha), static_cast<float>(target), rising ? up : down);
    // Rounded towards the target: rounding to nearest would stall a few steps short of it.
    int next =
        rising ? static_cast<int>(std::ceil(blended)) : static_cast<int>(std::floor(blended));
    // Keeps the rounded step from passing the target, which would make the alpha swing around it.
    next = rising ? std::min(next, target) : std::max(next, target);
    if (next == alpha) continue;
    colours[i].a = static_cast<uint8_t>(next);
    changed = true;
  }
  return changed;
}

void PuzzleItemRevealSurface::Update() {
  engine::Mesh* mesh = mesh_.Get();
  if (mesh == nullptr) {
    SetEnabled(false);
    return;
  }
  const bool changed = Fade();
  mesh->SetColors32(colours_);
  if (rub_loop_.Exists()) {
    if (intensity_ > 0.0f && !rub_loop_.IsPlaying()) {
      // Silenced before playing, so the loop rises from nothing instead of starting at the volume
      // it last had.
      rub_loop_.SetVolume(0.0f);
      rub_loop_.Play();
    }
    float volume = Mathf::Lerp(rub_loop_.Volume(), intensity_, MathUtil::Damp(rub_volume_damping_));
    rub_loop_.SetVolume(volume);
    // The blend only approaches 0, so a threshold has to end the loop. Falling from 1 with a
    // factor of 0.5, the volume passes 0.0625 and stops at 0.03125.
    if (volume < 0.05f && rub_loop_.IsPlaying()) rub_loop_.Stop();
  }
  // The loop fades out first: disabled while playing, it would go on for good.
  if (!changed && !IsTouched() && !rub_loop_.IsPlaying()) SetEnabled(false);
}

// The mesh reference, targets and colours are not registered, because Start rebuilds them from the
// mesh.
void PuzzleItemRevealSurface::RegisterType(engine::TypeBuilder<PuzzleItemRevealSurface>& t) {
  using C = PuzzleItemRevealSurface;
  t.Base<PuzzleItem>()
      .Field("InitialAlpha", &C::initial_alpha_)
      .Field("PaintedAlpha", &C::painted_alpha_)
      .Field("RiseDamping", &C::rise_damping_)
      .Field("FallDamping", &C::fall_damping_)
      .Field("RequiredFraction", &C::required_fraction_)
      .Field("BrushRadius", &C::brush_radius_)
      .Field("RubSound", &C::rub_sound_)
      .Field("RubVolumeDamping", &C::rub_volume_damping_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
