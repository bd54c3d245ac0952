/*
 * Moves one tile of a sliding puzzle under a finger and lets it settle on a grid point. A touch
 * takes the state from idle to dragging and, on release, to settling; Update then glides the tile
 * home and returns it to idle. During a drag each finger position is projected onto a plane,
 * limited by ConstrainTarget and, past halfway, turned into a new current point by
 * SetCurrentPoint. That method keeps the points' occupancy and the reachable list in step, and
 * ConstrainTarget relies on both. The owner must be set for the tile to move.
 */
#include "game/platform/SliderPathNetwork.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/audio/AmbientAudioManager.h"
#include "game/core/DebugDraw.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

namespace cindral {

using engine::Vector3;

void SliderPathNetwork::Start() {
  source_ = GetComponent<engine::AudioSource>();
  // The slide clip is prepared silent, because OnTouchStart starts it and OnTouchMove sets its
  // loudness. A tile without a source works without the slide sound.
  if (engine::AudioSource* source = source_.Get()) {
    source->SetPlayOnAwake(false);
    source->SetClip(slide_clip_.Get());
    source->SetVolume(0.0f);
  }
}

int SliderPathNetwork::Steps(int slot) const {
  switch (slot) {
    case SliderPathPoint::kRowBack:
      return steps_row_back_;
    case SliderPathPoint::kRowOn:
      return steps_row_on_;
    case SliderPathPoint::kColumnBack:
      return steps_column_back_;
    default:
      return steps_column_on_;
  }
}

void SliderPathNetwork::set_State(int state) { state_ = state; }

void SliderPathNetwork::SetCurrentPoint(SliderPathPoint* point, bool keep_previous) {
  if (point == nullptr) {
    engine::Log::Error("SliderPathNetwork: no point given; the piece keeps its own", this);
    return;
  }
  // The old point is freed before the new one is claimed. When both are the same point, the
  // reverse order would leave the tile standing on a point marked empty.
  if (!keep_previous) {
    if (SliderPathPoint* previous = current_point_.Get()) previous->set_Network(nullptr);
  }
  reachable_.clear();
  reachable_.emplace_back(point);
  point->set_Network(this);
  // Walks each direction from the point until the step count or the grid's edge ends it, passing
  // occupied points too. With 5 steps each way, a corner of a 2 x 2 board gives 3 entries: itself,
  // one row neighbour and one column neighbour. Changed step counts take effect only when this
  // runs again.
  for (int d = 0; d < 4; ++d) {
    SliderPathPoint* walk = point;
    for (int i = 0; i < Steps(d); ++i) {
      walk = walk->Neighbour(d);
      if (walk == nullptr) break;
      reachable_.emplace_back(walk);
    }
  }
  current_point_ = point;
}

void SliderPathNetwork::SnapToCurrentPoint() {
  if (SliderPathPoint* point = current_point_.Get())
    GetTransform()->SetPosition(point->GetTransform()->Position());
}

bool SliderPathNetwork::RayOnPlane(TouchRecord& touch, Vector3& hit) const {
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) return false;
  engine::Vector2 pixel = touch.PixelPosition();
  engine::Ray ray = camera->ScreenPointToRay({pixel.x, pixel.y, 0.0f});
  engine::Plane plane(GetTransform()->TransformDirection(plane_normal_),
                      GetTransform()->Position());
  float enter = 0.0f;
  // Written as a negation so that a NaN distance is refused as well; hit is left untouched on
  // failure.
  if (!plane.Raycast(ray, enter) || !(enter > 0.0f)) return false;
  hit = ray.GetPoint(enter);
  return true;
}

void SliderPathNetwork::OnTouchStart(TouchRecord& touch) {
  if (engine::AudioSource* source = source_.Get()) {
    source->SetVolume(0.0f);
    source->SetLoop(true);
    source->Play();
  }
  state_ = kDragging;
  Vector3 hit;
  // Keeps the tile from jumping to the finger. Grabbed at z 4.6, a tile at 5 stores -0.4; a finger
  // moved to 5.25 then asks for 5.65.
  if (RayOnPlane(touch, hit)) grab_offset_ = hit - GetTransform()->Position();
  // Remembered so that OnTouchEnd can tell a real move from a drag that ended where it began.
  touch_start_point_ = current_point_;
}

Vector3 SliderPathNetwork::ConstrainTarget(const Vector3& target) const {
  const SliderPathPoint* current = current_point_.Get();
  const PuzzleItemSlidingTiles* owner = owner_.Get();
  if (current == nullptr || owner == nullptr) return GetTransform()->Position();
  const engine::Transform* frame = current->GetTransform();
  Vector3 local = frame->InverseTransformPoint(target);
  const SliderPathPoint* free = nullptr;
  // The list's order decides which free point wins: row back, row on, column back, column on. The
  // tile's own point is skipped, since IsFreeFor would accept it.
  for (const engine::Ref<SliderPathPoint>& ref : reachable_) {
    const SliderPathPoint* p = ref.Get();
    if (p != nullptr && p->Network() != this && p->IsFreeFor(this)) {
      free = p;
      break;
    }
  }
  const Vector3 axis_x = owner->AxisX();
  const Vector3 axis_y = owner->AxisY();
  float y = Vector3::Dot(local, axis_y);
  float x = Vector3::Dot(local, axis_x);
  // Looks back from the free point: it must have the current point as its direct neighbour in that
  // slot. So y > 0 needs the free point one row on, and x < 0 needs it one column on, which fits
  // columns that grow against axis_x.
  auto allowed = [free, current](int slot) {
    return free != nullptr && free->Neighbour(slot) == current;
  };
  if (y < 0.0f && !allowed(SliderPathPoint::kRowOn)) y = 0.0f;
  if (y > 0.0f && !allowed(SliderPathPoint::kRowBack)) y = 0.0f;
  if (x < 0.0f && !allowed(SliderPathPoint::kColumnBack)) x = 0.0f;
  if (x > 0.0f && !allowed(SliderPathPoint::kColumnOn)) x = 0.0f;
  // Leaves a single axis, so the tile cannot cut corners; on a tie the row direction wins.
  if (std::fabs(x) > std::fabs(y))
    y = 0.0f;
  else
    x = 0.0f;
  // Spacing may be negative, as with columns at -1, and would turn the clamp's bounds around
  // without fabs. A drag of 2 cells is cut to 1.
  const float rows = std::fabs(owner->RowSpacing());
  const float columns = std::fabs(owner->ColumnSpacing());
  y = engine::Mathf::Clamp(y, -rows, rows);
  x = engine::Mathf::Clamp(x, -columns, columns);
  return frame->TransformPoint(axis_x * x + axis_y * y);
}

void SliderPathNetwork::OnTouchMove(TouchRecord& touch) {
  Vector3 before = GetTransform()->Position();
  for (const engine::Ref<SliderPathPoint>& p : reachable_)
    if (p.Get() != nullptr) DebugDraw::Cross(p->GetTransform()->Position(), 0.1f, 0.1f);
  Vector3 hit;
  if (RayOnPlane(touch, hit)) {
    DebugDraw::Cross(hit, 0.1f, 0.05f);
    GetTransform()->SetPosition(ConstrainTarget(hit - grab_offset_));
    SliderPathPoint* current = current_point_.Get();
    if (current != nullptr) {
      Vector3 at = GetTransform()->Position();
      SliderPathPoint* nearest = current;
      float best = (current->GetTransform()->Position() - at).SqrMagnitude();
      // The take-over falls at halfway: 0.65 along a cell of 1, the squared distances are 0.4225
      // to the current point and 0.1225 to the neighbour. The strict comparison keeps the current
      // point on a tie.
      for (int slot = 0; slot < 4; ++slot) {
        SliderPathPoint* n = current->Neighbour(slot);
        if (n == nullptr) continue;
        float d = (n->GetTransform()->Position() - at).SqrMagnitude();
        if (d < best) {
          best = d;
          nearest = n;
        }
      }
      if (nearest != current) SetCurrentPoint(nearest, false);
    }
  }
  const float dt = engine::Time::DeltaTime();
  // Measured on the tile and not on the finger, so pushing against a blocked side stays silent.
  // Moving 0.01 in 0.02 seconds gives volume 0.5, and a zero frame time gives silence instead of a
  // division by zero.
  float moved = (GetTransform()->Position() - before).Magnitude();
  if (engine::AudioSource* source = source_.Get())
    source->SetVolume(dt > 0.0f ? engine::Mathf::Clamp01(moved / dt) : 0.0f);
}

void SliderPathNetwork::OnTouchEnd(TouchRecord& touch) {
  state_ = kSettling;
  if (engine::AudioSource* source = source_.Get()) source->Stop();
  // The owner hears of the move on release, before the glide has ended, and hears nothing if the
  // tile is back on its starting point.
  if (current_point_.Get() != touch_start_point_.Get()) {
    if (PuzzleItemSlidingTiles* owner = owner_.Get()) owner->OnTileMoved();
  }
}

void SliderPathNetwork::Update() {
  if (state_ != kSettling) return;
  SliderPathPoint* point = current_point_.Get();
  const PuzzleItemSlidingTiles* owner = owner_.Get();
  if (point == nullptr || owner == nullptr) return;
  Vector3 target = point->GetTransform()->Position();
  // A fixed distance per frame, whatever the frame time.
  GetTransform()->SetPosition(
      Vector3::MoveTowards(GetTransform()->Position(), target, owner->TileStep()));
  // MoveTowards does not overshoot, so a tile 0.35 away with a step of 0.1 arrives in four frames,
  // the last one 0.05 long. Leaving the settling state here makes the click sound once.
  if (MathUtil::ApproxEqualVector3Default(GetTransform()->Position(), target)) {
    state_ = kIdle;
    if (engine::AudioClip* clip = settle_clip_.Get())
      GameUtils::PlayOneShot(clip, AmbientAudioManager::EffectsGroup(), 1.0f);
  }
}

void SliderPathNetwork::RegisterType(engine::TypeBuilder<SliderPathNetwork>& t) {
  using C = SliderPathNetwork;
  // Owner, current point and reachable points are not fields; they have to be set at run time
  // through set_Owner and SetCurrentPoint.
  t.Base<engine::Behaviour>()
      .Field("slideClip", &C::slide_clip_)
      .Field("settleClip", &C::settle_clip_)
      .Field("stepsRowBack", &C::steps_row_back_)
      .Field("stepsRowOn", &C::steps_row_on_)
      .Field("stepsColumnBack", &C::steps_column_back_)
      .Field("stepsColumnOn", &C::steps_column_on_)
      .Field("dragPlaneNormal", &C::plane_normal_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
