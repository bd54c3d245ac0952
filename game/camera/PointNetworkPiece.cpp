/*
 * Drags a puzzle piece along network links and snaps it to a point on release. A touch start
 * records how the piece was grabbed and starts a silent drag loop; each move picks the links
 * around the nearest point, projects the touch onto them and sets the loop's volume from the
 * speed; the touch end looks for a free-standing link end and raises Snapped. The links and the
 * point they were computed for are kept between moves and must change together. The geometry and
 * volume rules are static functions that need no piece.
 */
#include "game/camera/PointNetworkPiece.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Plane.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioManager.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/machines/PuzzleItemPointNetwork.h"
#include "game/scenefx/setpieces/GizmoPathPoint.h"

namespace cindral {

using engine::Vector3;

namespace {

// The point must not be null; callers check it first.
Vector3 PositionOf(const GizmoPathPoint* point) { return point->GetTransform()->Position(); }

engine::Ray PixelRay(const engine::Camera& camera, const engine::Vector2& pixel) {
  return camera.ScreenPointToRay(Vector3(pixel.x, pixel.y, 0.0f));
}

}  // namespace

// Compares by identity, not position, so two distinct points at the same place do not match.
bool PointNetworkLink::Joins(const GizmoPathPoint* a, const GizmoPathPoint* b) const {
  const GizmoPathPoint* f = from.Get();
  const GizmoPathPoint* t = to.Get();
  return (f == a && t == b) || (f == b && t == a);
}

void PointNetworkPiece::Awake() { collider_ = GetComponent<engine::Collider>(); }

void PointNetworkPiece::Start() {
  // The loop is set up once here and kept silent; touches then play, stop and fade this same
  // source.
  drag_source_.Spawn(drag_sound_, GetTransform());
  drag_source_.SetVolume(0.0f);
}

void PointNetworkPiece::OnDestroy() { drag_source_.ReleaseFrom(this); }

// The point must be the one these links were computed for: OnTouchMove asks the owner again only
// when the nearest point differs from it, so a mismatched pair would leave the piece on the wrong
// links.
void PointNetworkPiece::SetSegments(std::vector<PointNetworkLink> segments, GizmoPathPoint* point) {
  segments_ = std::move(segments);
  segments_point_ = point;
}

// Ends a drag from the piece's side. The handlers get the record by reference while CancelTouch
// takes the shared pointer, so the receiver's list is searched for the entry with the same
// address.
void PointNetworkPiece::CancelOwnTouch(TouchRecord& touch) {
  TouchInterface* receiver = GetComponent<TouchInterface>();
  if (receiver != nullptr) {
    for (int i = 0; i < receiver->TouchCount(); ++i) {
      std::shared_ptr<TouchRecord> held = receiver->GetTouch(i);
      if (held.get() == &touch) {
        receiver->CancelTouch(held);
        // Leaving at once avoids indexing on through a list that the cancel may have changed.
        break;
      }
    }
  }
  // Done even if there is no receiver or it does not hold this touch, so the record is marked and
  // the sound stops either way.
  touch.SetCancelled(true);
  drag_source_.Stop();
}

void PointNetworkPiece::OnTouchStart(TouchRecord& touch) {
  // The loop plays from the first contact but is inaudible until a move sets a volume.
  drag_source_.SetVolume(0.0f);
  drag_source_.Play();
  engine::Camera* camera = touch.Camera();
  if (camera == nullptr) {
    engine::Log::Error("A touch on a network piece has no camera; it is ignored", this);
    return;
  }
  engine::Ray ray = PixelRay(*camera, touch.PixelPosition());
  engine::Transform* transform = GetTransform();
  // This plane faces back along the touch ray and goes through the piece, so the hit point lies at
  // the piece's own depth.
  engine::Plane plane(-ray.Direction(), transform->Position());
  float distance = 0.0f;
  if (!plane.Raycast(ray, distance)) return;
  if (ignore_grab_offset_) {
    grab_offset_ = Vector3::Zero();
    return;
  }
  Vector3 hit = ray.GetPoint(distance);
  engine::Transform* parent = transform->Parent();
  Vector3 local_hit = parent != nullptr ? parent->InverseTransformPoint(hit) : hit;
  grab_offset_ = local_hit - transform->LocalPosition();
}

void PointNetworkPiece::OnTouchMove(TouchRecord& touch) {
  PuzzleItemPointNetwork* owner = owner_.Get();
  if (owner == nullptr) {
    engine::Log::Error("A network piece without its puzzle cannot be dragged; the touch ends",
                       this);
    CancelOwnTouch(touch);
    return;
  }
  GizmoPathPoint* nearest = owner->NearestPoint(this);
  if (nearest == nullptr) {
    engine::Log::Warning("The piece's network has no points; the touch is cancelled", this);
    CancelOwnTouch(touch);
    return;
  }
  // The owner computes links only when the piece has come nearest to another point; while it stays
  // near the same one, the stored links serve every move.
  if (nearest != segments_point_.Get()) {
    segments_ = owner->ReachableLinks(this, nearest);
    segments_point_ = nearest;
  }

  engine::Camera* camera = engine::Camera::Main();
  if (camera == nullptr) return;
  engine::Transform* transform = GetTransform();
  engine::Ray ray = PixelRay(*camera, touch.PixelPosition());
  // The plane goes through the piece's present position, so it travels along with the piece as it
  // is dragged.
  engine::Plane plane(drag_plane_normal_, transform->Position());
  float distance = 0.0f;
  if (!plane.Raycast(ray, distance)) return;
  Vector3 target = ray.GetPoint(distance) - grab_offset_;
  Vector3 moved_to;
  // Without a usable link the piece stays where it is and the volume keeps its last value.
  if (!ProjectOnSegments(segments_, target, moved_to)) return;
  Vector3 before = transform->Position();
  transform->SetPosition(moved_to);
  // Volume follows the distance the piece really travelled, not the finger's: pulling against the
  // end of a link moves nothing and fades the loop to 0.
  float volume = DragVolume(Vector3::Distance(before, moved_to), engine::Time::DeltaTime());
  if (volume >= 0.0f) drag_source_.SetVolume(volume);
}

// When no link end is usable the piece rests where it was dropped and Snapped is not raised, so a
// listener cannot count on one event per touch.
void PointNetworkPiece::OnTouchEnd(TouchRecord&) {
  drag_source_.Stop();
  engine::Transform* transform = GetTransform();
  GizmoPathPoint* best = NearestUsableEnd(segments_, transform->Position());
  if (best == nullptr) return;
  transform->SetPosition(PositionOf(best));
  if (snap_sound_.IsValid()) {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayAttached(snap_sound_, transform);
  }
  PointNetworkSnapArgs args;
  args.point = best;
  Snapped.Invoke(this, args);
}

// Drops a perpendicular from the target onto each link, clamps it to the link's ends and keeps the
// closest result. For a link from (0,0,0) to (4,0,0), target (3,1,0) gives (3,0,0) with squared
// gap 1, while (6,1,0) projects to 6, is clamped to 4 and gives (4,0,0) with squared gap 5. When
// it returns false, out is left untouched.
bool PointNetworkPiece::ProjectOnSegments(const std::vector<PointNetworkLink>& segments,
                                          const Vector3& target, Vector3& out) {
  bool found = false;
  float best = 0.0f;
  for (const PointNetworkLink& link : segments) {
    const GizmoPathPoint* a = link.from.Get();
    const GizmoPathPoint* b = link.to.Get();
    // A link that has lost an end is passed over, so a list of nothing but such links counts as
    // empty.
    if (a == nullptr || b == nullptr) continue;
    Vector3 pa = PositionOf(a);
    Vector3 ab = PositionOf(b) - pa;
    float length = ab.Magnitude();
    Vector3 d = ab.Normalized();
    Vector3 p = pa + d * engine::Mathf::Clamp(Vector3::Dot(target - pa, d), 0.0f, length);
    float gap = (p - target).SqrMagnitude();
    // The found flag lets the first link in, since best starts at 0 and no squared gap is below
    // that.
    if (!found || gap < best) {
      found = true;
      best = gap;
      out = p;
    }
  }
  return found;
}

// Gathers the distinct ends of all links, then takes the nearest free-standing one. On equal
// distance the end met first wins, in link order with from before to.
GizmoPathPoint* PointNetworkPiece::NearestUsableEnd(const std::vector<PointNetworkLink>& segments,
                                                    const Vector3& position) {
  std::vector<GizmoPathPoint*> ends;
  auto collect = [&ends](GizmoPathPoint* p) {
    if (p == nullptr) return;
    // Neighbouring links share points; this check keeps each in the list once, so it is tested
    // once. It is a linear scan, meant for short lists.
    for (GizmoPathPoint* e : ends)
      if (e == p) return;
    ends.push_back(p);
  };
  for (const PointNetworkLink& link : segments) {
    collect(link.from.Get());
    collect(link.to.Get());
  }
  GizmoPathPoint* best = nullptr;
  float best_gap = 0.0f;
  for (GizmoPathPoint* p : ends) {
    // A point that is not free-standing is no candidate even when it is the closest, so the piece
    // may snap back past it to a farther one.
    if (!p->FreeStanding()) continue;
    float gap = (PositionOf(p) - position).SqrMagnitude();
    if (best == nullptr || gap < best_gap) {
      best = p;
      best_gap = gap;
    }
  }
  return best;
}

float PointNetworkPiece::DragVolume(float distance, float dt) {
  // A frame that takes no time leaves the volume as it was.
  if (!(dt > 0.0f)) return -1.0f;
  // Speed in units per second is used directly as volume: 0.05 units in 0.1 s gives 0.5, and 0.2
  // units in 0.1 s gives 2, clamped to 1.
  return engine::Mathf::Clamp01(distance / dt);
}

void PointNetworkPiece::RegisterType(engine::TypeBuilder<PointNetworkPiece>& t) {
  using C = PointNetworkPiece;
  // The touch handlers are registered as messages, so they can be reached by name; the strings
  // have to stay in step with whoever sends them. The owner and the links are not registered
  // fields and have to be set at run time.
  t.Base<engine::Behaviour>()
      .Field("DragPlaneNormal", &C::drag_plane_normal_)
      .Field("DragSound", &C::drag_sound_)
      .Field("SnapSound", &C::snap_sound_)
      .Field("IgnoreGrabOffset", &C::ignore_grab_offset_)
      .Message("OnTouchStart", &C::OnTouchStart)
      .Message("OnTouchMove", &C::OnTouchMove)
      .Message("OnTouchEnd", &C::OnTouchEnd);
}

}  // namespace cindral
