/*
 * Switches hints on or off through the HintManager, first for the target objects and then for
 * names in another scene. A HintCountdownCarry spans both passes, and at the end In decides
 * whether the earlier countdown is put back.
 */
#include "game/scenefx/nodes/SetHintAvailableNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/scenefx/nodes/HintCountdownCarry.h"

namespace cindral {

void SetHintAvailableNode::In(const std::vector<engine::GameObject*>& target, bool available,
                              const std::string& scene_name,
                              const std::vector<std::string>& target_names, bool reset_hint_timer) {
  HintManager* hints = HintManager::Instance();
  if (hints == nullptr) {
    engine::Log::Error("Set Hint Available: there is no hint manager");
    return;
  }
  // Created before the first change, because it has to know the hint and countdown from before the
  // switch; moved below the loops, it would see the new hint as the old one.
  HintCountdownCarry carry(hints);
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    if (auto* link = object->GetComponent<HintLink>()) hints->SetHintAvailable(link, available);
  }
  if (!scene_name.empty()) {
    // Names count only together with a scene name, and empty names are skipped.
    for (const std::string& name : target_names)
      if (!name.empty()) hints->SetHintAvailableInScene(scene_name, name, available);
  }
  // Example: a hint with a 30 second delay has 20 left when it is switched off and one with a 50
  // second delay takes over. Without a reset, the new hint goes on from 20. If the chosen hint
  // stays the same, the running countdown is left alone.
  if (reset_hint_timer || !carry.CurrentHintChanged()) return;
  carry.Restore();
}

void SetHintAvailableNode::DescribeSockets(engine::NodeAdapter<SetHintAvailableNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int available = a.Socket("Available", true);
  int scene = a.Socket("Cross Scene: Scene Name", std::string());
  int names = a.Socket("Cross Scene: Target Name", engine::VariantList{});
  int reset = a.Socket("Reset Hint Timer", true);
  a.Needs(target, "HintLink");
  a.Input("In", [=](SetHintAvailableNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target), s.Bool(available), s.Text(scene), s.Texts(names), s.Bool(reset));
   }).Output("Out", &SetHintAvailableNode::Out);
}

void SetHintAvailableNode::RegisterType(engine::TypeBuilder<SetHintAvailableNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
