/*
 * Gives every usable slider in a list the same solved position. The position is limited once,
 * before the loop, and objects that are not alive or have no slider are passed over without a
 * message, so one bad entry does not stop the rest.
 */
#include "game/nodes/ChangeSliderSolvedPositionNode.h"

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/families/PuzzleItemSlider.h"

namespace cindral {

void ChangeSliderSolvedPositionNode::In(const std::vector<engine::GameObject*>& target,
                                        float position) {
  // Keeps the position within 0 to 1: 1.4 becomes 1, -0.2 becomes 0, and 0.25 stays as it is.
  float clamped = engine::Mathf::Clamp01(position);
  for (engine::GameObject* object : target) {
    // Checked before GetComponent, because the list may hold objects that are no longer alive.
    if (!engine::IsAlive(object)) continue;
    // Unsolves the slider and enables it, so that it re-evaluates.
    if (auto* slider = object->GetComponent<PuzzleItemSlider>()) slider->SetSolvedPosition(clamped);
  }
}

void ChangeSliderSolvedPositionNode::RegisterType(
    engine::TypeBuilder<ChangeSliderSolvedPositionNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void ChangeSliderSolvedPositionNode::DescribeSockets(
    engine::NodeAdapter<ChangeSliderSolvedPositionNode>& a) {
  // The default is an empty list, with which In loops over nothing and changes no slider.
  int target = a.Socket("Target", engine::VariantList{});
  int position = a.Socket("Position", 0.0f);
  // Names the component a target should carry; In still looks for it on each object and skips
  // those without it.
  a.Needs(target, "PuzzleItemSlider");
  a.Input("In", [=](ChangeSliderSolvedPositionNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target), s.Float(position));
   }).Output("Out", &ChangeSliderSolvedPositionNode::Out);
}

}  // namespace cindral
