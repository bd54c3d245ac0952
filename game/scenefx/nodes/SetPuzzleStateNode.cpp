/*
 * Sets puzzle states along two routes: loaded objects through their PuzzleItem, and names in a
 * scene through the PuzzleStateRegistry, with the HintManager told as well. An item reached by
 * both routes ends in the same state as if set once.
 */
#include "game/scenefx/nodes/SetPuzzleStateNode.h"

#include "engine/scene/GameObject.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"

namespace cindral {

void SetPuzzleStateNode::In(const std::vector<engine::GameObject*>& target, int state,
                            const std::string& scene_name,
                            const std::vector<std::string>& target_names) {
  for (engine::GameObject* object : target) {
    if (!engine::IsAlive(object)) continue;
    if (auto* item = object->GetComponent<PuzzleItem>()) item->SetState(state);
  }
  // An empty scene name ends the step here, so the names are ignored while the targets above have
  // already been set.
  if (scene_name.empty()) return;
  for (const std::string& name : target_names) {
    if (name.empty()) continue;
    // Registry and hint manager are checked separately; if one is absent, the other is still
    // updated.
    if (PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance())
      registry->SetStateByName(scene_name, name, state);
    // Hints know just active or not: state 2 gives true, while 0 and 1 both give false.
    if (HintManager* hints = HintManager::Instance())
      hints->SetPuzzleActiveInScene(scene_name, name, state == 2);
  }
}

void SetPuzzleStateNode::DescribeSockets(engine::NodeAdapter<SetPuzzleStateNode>& a) {
  int target = a.Socket("Target", engine::VariantList{});
  int state = a.Socket("State", 0);
  int scene = a.Socket("Cross Scene: Scene Name", std::string());
  int names = a.Socket("Cross Scene: Target Name", engine::VariantList{});
  a.Needs(target, "PuzzleItem");
  a.Input("In", [=](SetPuzzleStateNode& n, const engine::SocketValues& s) {
     n.In(s.Objects(target), s.Int(state), s.Text(scene), s.Texts(names));
   }).Output("Out", &SetPuzzleStateNode::Out);
}

void SetPuzzleStateNode::RegisterType(engine::TypeBuilder<SetPuzzleStateNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription).Category(kCategory);
}

}  // namespace cindral
