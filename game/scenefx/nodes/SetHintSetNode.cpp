/*
 * Gives hints a new stage set through the HintManager, by HintLink on the targets and by name for
 * a scene. The countdown is captured before both passes and, unless a reset is asked for, restored
 * after them.
 */
#include "game/scenefx/nodes/SetHintSetNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/scenefx/nodes/HintCountdownCarry.h"

namespace cindral {

void SetHintSetNode::In(const std::vector<engine::GameObject*>& target, int set,
                        const std::string& scene_name, const std::vector<std::string>& target_names,
                        bool reset_hint_timer) {
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) {
    engine::Log::Error("Set Hint Set: there is no hint manager");
    return;
  }
  // Must precede the SetHintSet calls: they can restart the countdown, and the value to restore
  // would be lost.
  HintCountdownCarry carry(hints);
  for (engine::GameObject* object : target) {
    // Dead or null targets, and below those without a HintLink, are passed over silently.
    if (!engine::IsAlive(object)) continue;
    if (auto* link = object->GetComponent<HintLink>()) hints->SetHintSet(link, set);
  }
  if (!scene_name.empty()) {
    for (const std::string& name : target_names)
      if (!name.empty()) hints->SetHintSetInScene(scene_name, name, set);
  }
  // There is no test for a changed hint here, since a new set can restart the countdown of the
  // same hint. With a delay of 30 and 5 seconds waited, the countdown returns to 25; with a reset
  // it stands at 30.
  if (!reset_hint_timer) carry.Restore();
}

void SetHintSetNode::DescribeSockets(engine::NodeAdapter<SetHintSetNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int set = a.Socket("Set", 0);
  int scene = a.Socket("Cross Scene: Scene Name", std::string());
  int names = a.Socket("Cross Scene: Target Name", engine::VariantList{});
  int reset = a.Socket("Reset Hint Timer", true);
  a.Needs(target, "HintLink");
  a.Input("In", [=](SetHintSetNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target), s.Int(set), s.Text(scene), s.Texts(names), s.Bool(reset));
   }).Output("Out", &SetHintSetNode::Out);
}

void SetHintSetNode::RegisterType(engine::TypeBuilder<SetHintSetNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
