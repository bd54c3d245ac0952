/*
 * Compares the two ends of a follower's current segment with two given path points and keeps the
 * answer in one flag that both condition outputs read. In clears that flag before anything else,
 * so incomplete input gives NotBetween.
 */
#include "game/nodes/CheckPathSliderBetweenPointsNode.h"

#include "engine/scene/GameObject.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

void CheckPathSliderBetweenPointsNode::In(engine::GameObject* instance, engine::GameObject* point1,
                                          engine::GameObject* point2) {
  between_ = false;
  if (!engine::IsAlive(instance) || !engine::IsAlive(point1) || !engine::IsAlive(point2)) return;
  auto* follower = instance->GetComponent<PathFollower>();
  auto* a = point1->GetComponent<PathSliderPoint>();
  auto* b = point2->GetComponent<PathSliderPoint>();
  // Has to come before the comparison: a missing point component would otherwise be compared as
  // null and could equal a null segment end.
  if (follower == nullptr || a == nullptr || b == nullptr) return;
  // Both ends must match, in either order. For a segment from A to B, the inputs (A, B) and (B, A)
  // give true, while (A, C) gives false although one end fits.
  between_ = (follower->FromPoint() == a && follower->ToPoint() == b) ||
             (follower->FromPoint() == b && follower->ToPoint() == a);
}

void CheckPathSliderBetweenPointsNode::RegisterType(
    engine::TypeBuilder<CheckPathSliderBetweenPointsNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void CheckPathSliderBetweenPointsNode::DescribeSockets(
    engine::NodeAdapter<CheckPathSliderBetweenPointsNode>& a) {
  int instance = a.Socket("Instance");
  int point1 = a.Socket("Point1");
  int point2 = a.Socket("Point2");
  a.Needs(instance, "PathFollower");
  a.Needs(point1, "PathSliderPoint");
  a.Needs(point2, "PathSliderPoint");
  a.Input("In",
          [=](CheckPathSliderBetweenPointsNode& n, const engine::SocketValues& s) {
            n.In(s.Object(instance), s.Object(point1), s.Object(point2));
          })
      .Output("Out", &CheckPathSliderBetweenPointsNode::Out)
      .Output("Between", &CheckPathSliderBetweenPointsNode::Between)
      .Output("NotBetween", &CheckPathSliderBetweenPointsNode::NotBetween);
}

}  // namespace cindral
