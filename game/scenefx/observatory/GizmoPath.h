#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// A node of the observatory's path network: its links to neighbouring nodes, which of them lie
// in a direction, and the event the camera rig raises when it arrives.
class GizmoPath : public SaveableBehaviour {
 public:
  engine::Event<engine::EventArgs> Reached;

  // The first link, in list order, lying within about 25 degrees of the direction and not
  // skipped; none when no link does.
  GizmoPath* FindLinkInDirection(const engine::Vector3& direction) const;
  // Steps on in the direction while the nodes reached let the rig pass straight through; the
  // last node reached, or none without a first link.
  GizmoPath* FindStopInDirection(const engine::Vector3& direction) const;
  // Every link lies along the direction, forwards or backwards.
  bool IsPassThrough(const engine::Vector3& direction) const;
  GizmoPath* GetForwardNode(const engine::Vector3& direction) const;
  void RaiseReached();
  // Editor aid: a small sphere at the node and a line to each link.
  void OnDrawGizmos();

  std::vector<engine::Ref<GizmoPath>>& Links() { return links_; }
  GizmoPath* ForwardNode() const { return forward_node_.Get(); }
  void SetForwardNode(GizmoPath* node) { forward_node_ = node; }
  bool Skip() const { return skip_; }
  void SetSkip(bool skip) { skip_ = skip; }
  int Level() const { return level_; }
  void SetLevel(int level) { level_ = level; }
  float SpeedScale() const { return speed_scale_; }
  void SetSpeedScale(float scale) { speed_scale_ = scale; }
  float WobbleScale() const { return wobble_scale_; }
  void SetWobbleScale(float scale) { wobble_scale_ = scale; }

  static void RegisterType(engine::TypeBuilder<GizmoPath>& t);

 private:
  engine::Vector3 DirectionTo(const GizmoPath* node) const;

  std::vector<engine::Ref<GizmoPath>> links_;
  engine::Ref<GizmoPath> forward_node_;
  bool skip_ = false;
  int level_ = 1;
  float speed_scale_ = 1.0f;
  float wobble_scale_ = 1.0f;
};

}  // namespace cindral
