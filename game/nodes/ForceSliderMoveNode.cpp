/*
 * Starts an automatic move on each target that is alive and carries a PuzzleItemSlider, sending
 * all of them to the same clamped position. DescribeSockets ties In to the graph by reading both
 * arguments from its sockets.
 */
#include "game/nodes/ForceSliderMoveNode.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

void ForceSliderMoveNode::In(const std::vector<engine::GameObject*>& target, float position) {
  float clamped = engine::Mathf::Clamp01(position);
  for (engine::GameObject* object : target) {
    // Null, destroyed and sliderless targets are passed over, and the rest still move.
    if (!engine::IsAlive(object)) continue;
    if (auto* slider = object->GetComponent<PuzzleItemSlider>())
      slider->StartAutoMove(PuzzleItemSlider::kAutoMoveCancellingTouches, clamped);
  }
}

void ForceSliderMoveNode::RegisterType(engine::TypeBuilder<ForceSliderMoveNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void ForceSliderMoveNode::DescribeSockets(engine::NodeAdapter<ForceSliderMoveNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int position = a.Socket("Position", 0.0f);
  a.Needs(target, "PuzzleItemSlider");
  // Captured by value: the socket indices are locals, gone by the time the graph calls this.
  a.Input("In", [=](ForceSliderMoveNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target), s.Float(position));
   }).Output("Out", &ForceSliderMoveNode::Out);
}

}  // namespace cindral
