/*
 * Finds which linked node lies in a direction and how far a straight run along the links goes. The
 * searches take the dot product of the given direction with the unit vector to each link, so the
 * thresholds hold as angles only for a unit-length direction. FindStopInDirection makes each hop
 * with FindLinkInDirection and asks IsPassThrough whether to halt.
 */
#include "game/scenefx/observatory/GizmoPath.h"

#include <cmath>

#include "engine/render/Gizmos.h"
#include "engine/scene/Transform.h"

namespace cindral {

namespace {
// These are cosines of the widest angles accepted: 0.9 is about 25.8 degrees for links, 0.2 about
// 78.5 degrees for the forward node.
constexpr float kAlongDot = 0.9f;
constexpr float kForwardDot = 0.2f;
constexpr float kSamePlace = 1e-5f;
}  // namespace

// Nodes in the same place have no direction; the zero vector avoids dividing by a length near
// zero, and its dot product of 0 matches no direction.
engine::Vector3 GizmoPath::DirectionTo(const GizmoPath* node) const {
  engine::Vector3 gap = node->GetTransform()->Position() - GetTransform()->Position();
  float length = gap.Magnitude();
  return length > kSamePlace ? gap / length : engine::Vector3::Zero();
}

GizmoPath* GizmoPath::FindLinkInDirection(const engine::Vector3& direction) const {
  for (const auto& link : links_) {
    GizmoPath* node = link.Get();
    if (node == nullptr || node->skip_) continue;
    // A link offset by (1, 0, 3) gives 0.949 along +z and is taken; one offset by (1, 0, 2) gives
    // 0.894 and is not.
    if (engine::Vector3::Dot(DirectionTo(node), direction) > kAlongDot) return node;
  }
  return nullptr;
}

// The absolute value lets links behind count as well as links ahead. Skipped links are still
// tested here, unlike in FindLinkInDirection.
bool GizmoPath::IsPassThrough(const engine::Vector3& direction) const {
  for (const auto& link : links_) {
    const GizmoPath* node = link.Get();
    if (node == nullptr) continue;
    if (std::fabs(engine::Vector3::Dot(DirectionTo(node), direction)) < kAlongDot) return false;
  }
  return true;
}

GizmoPath* GizmoPath::FindStopInDirection(const engine::Vector3& direction) const {
  GizmoPath* next = FindLinkInDirection(direction);
  GizmoPath* result = next;
  // A ring of pass-through nodes would never end: the walk gives up after many steps.
  for (size_t steps = 0; next != nullptr && steps <= 4096; ++steps) {
    if (!next->IsPassThrough(direction)) return next;
    // Keeps the last node reached, which is the answer when the links run out or the step limit is
    // hit.
    result = next;
    next = next->FindLinkInDirection(direction);
  }
  return result;
}

GizmoPath* GizmoPath::GetForwardNode(const engine::Vector3& direction) const {
  GizmoPath* node = forward_node_.Get();
  if (node == nullptr) return nullptr;
  // The test is on which way the node faces, not on where it lies.
  return engine::Vector3::Dot(direction, node->GetTransform()->Forward()) > kForwardDot ? node
                                                                                        : nullptr;
}

void GizmoPath::RaiseReached() {
  if (Reached.HasHandlers()) Reached.Invoke(this);
}

void GizmoPath::OnDrawGizmos() {
  engine::Vector3 at = GetTransform()->Position();
  engine::Gizmos::DrawSphere(at, 0.1f);
  for (const auto& link : links_)
    if (const GizmoPath* node = link.Get())
      engine::Gizmos::DrawLine(at, node->GetTransform()->Position());
}

void GizmoPath::RegisterType(engine::TypeBuilder<GizmoPath>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Links", &GizmoPath::links_)
      .Field("ForwardNode", &GizmoPath::forward_node_)
      .SaveField("Skip", &GizmoPath::skip_)
      .Field("Level", &GizmoPath::level_)
      .Field("SpeedScale", &GizmoPath::speed_scale_)
      .Field("WobbleScale", &GizmoPath::wobble_scale_)
      .Message("SetSkip", &GizmoPath::SetSkip)
      .Message("RaiseReached", &GizmoPath::RaiseReached)
      .Message("OnDrawGizmos", &GizmoPath::OnDrawGizmos);
}

}  // namespace cindral
