#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"
#include "game/audio/AudioEventReference.h"
#include "game/puzzles/families/LoopSource.h"

namespace cindral {

class GizmoPathPoint;
class PuzzleItemPointNetwork;
class TouchRecord;

// A straight stretch between two linked network points that a piece may travel.
struct PointNetworkLink {
  engine::Ref<GizmoPathPoint> from;
  engine::Ref<GizmoPathPoint> to;

  // The same two points, in either direction.
  bool Joins(const GizmoPathPoint* a, const GizmoPathPoint* b) const;
};

struct PointNetworkSnapArgs {
  engine::Ref<GizmoPathPoint> point;
};

// A piece of the point-network puzzle, dragged by one finger along the links its owner
// offers, and snapped on release to the nearest usable end point of those links. The owner
// picks the piece, hands it the touch and listens to Snapped.
class PointNetworkPiece : public engine::Behaviour {
 public:
  using SnapHandler = engine::Event<PointNetworkSnapArgs>::Handler;

  // Raised with the piece as sender and the point it snapped to.
  engine::Event<PointNetworkSnapArgs> Snapped;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void OnTouchStart(TouchRecord& touch);
  void OnTouchMove(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  engine::Collider* Collider() const { return collider_.Get(); }
  void SetSegments(std::vector<PointNetworkLink> segments, GizmoPathPoint* point);
  const std::vector<PointNetworkLink>& Segments() const { return segments_; }
  GizmoPathPoint* SegmentsPoint() const { return segments_point_.Get(); }

  void SetOwner(PuzzleItemPointNetwork* owner) { owner_ = owner; }
  PuzzleItemPointNetwork* Owner() const { return owner_.Get(); }
  const engine::Vector3& DragPlaneNormal() const { return drag_plane_normal_; }
  void SetDragPlaneNormal(const engine::Vector3& normal) { drag_plane_normal_ = normal; }
  void SetIgnoreGrabOffset(bool ignore) { ignore_grab_offset_ = ignore; }
  void SetDragSound(const AudioEventReference& sound) { drag_sound_ = sound; }
  void SetSnapSound(const AudioEventReference& sound) { snap_sound_ = sound; }
  const LoopSource& DragSource() const { return drag_source_; }

  // The point nearest to target on any of the segments (a later segment wins only when
  // strictly nearer); false without segments.
  static bool ProjectOnSegments(const std::vector<PointNetworkLink>& segments,
                                const engine::Vector3& target, engine::Vector3& out);
  // The usable end point of the segments nearest to position; null when there is none.
  static GizmoPathPoint* NearestUsableEnd(const std::vector<PointNetworkLink>& segments,
                                          const engine::Vector3& position);
  // Drag volume for a move of distance in dt seconds; negative when dt is 0 (no update).
  static float DragVolume(float distance, float dt);

  static void RegisterType(engine::TypeBuilder<PointNetworkPiece>& t);

 private:
  void CancelOwnTouch(TouchRecord& touch);

  engine::Vector3 drag_plane_normal_;
  AudioEventReference drag_sound_;
  AudioEventReference snap_sound_;
  bool ignore_grab_offset_ = true;

  engine::Ref<PuzzleItemPointNetwork> owner_;
  std::vector<PointNetworkLink> segments_;
  engine::Ref<GizmoPathPoint> segments_point_;
  engine::Vector3 grab_offset_;
  LoopSource drag_source_;
  engine::Ref<engine::Collider> collider_;
};

}  // namespace cindral
