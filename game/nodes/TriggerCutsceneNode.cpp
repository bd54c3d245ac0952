#include "game/nodes/TriggerCutsceneNode.h"

#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"

namespace cindral {

void TriggerCutsceneNode::In(engine::GameObject* cutscene, engine::GameObject* end_face,
                             engine::GameObject* end_transform) {
  if (!engine::IsAlive(cutscene) || !engine::IsAlive(end_face)) {
    engine::Log::Warning("Trigger Cutscene needs a cutscene and an end face");
    return;
  }
  auto* component = cutscene->GetComponent<engine::Cutscene>();
  cutscene_ = component;
  Face* face = end_face->GetComponent<Face>();
  engine::Transform* point =
      engine::IsAlive(end_transform) ? end_transform->GetTransform() : nullptr;
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr || component == nullptr) {
    engine::Log::Warning("Trigger Cutscene: no game controller, or the object has no cutscene",
                         cutscene);
    return;
  }
  std::weak_ptr<int> alive = alive_token_;
  controller->PlayTransitionCutscene(component, face, point,
                                     [this, alive](engine::Cutscene* finished) {
                                       if (alive.lock()) OnCutsceneFinished(finished);
                                     });
}

void TriggerCutsceneNode::OnCutsceneFinished(engine::Cutscene* finished) {
  if (finished == nullptr || finished != cutscene_.Get()) return;
  if (Finished.HasHandlers()) Finished.Invoke(this);
}

void TriggerCutsceneNode::RegisterType(engine::TypeBuilder<TriggerCutsceneNode>& t) {
  t.Base<engine::GraphLogic>();
}

void TriggerCutsceneNode::DescribeSockets(engine::NodeAdapter<TriggerCutsceneNode>& a) {
  int cutscene = a.Socket("Cutscene");
  int end_face = a.Socket("EndFace");
  int end_transform = a.Socket("End Transform");
  a.Input("In",
          [=](TriggerCutsceneNode& n, const engine::SocketValues& s) {
            n.In(s.Object(cutscene), s.Object(end_face), s.Object(end_transform));
          })
      .Output("Out", &TriggerCutsceneNode::Out)
      .Raises("Finished", &TriggerCutsceneNode::Finished);
}

}  // namespace cindral
