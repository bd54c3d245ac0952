/*
 * Starts a transition cutscene from a graph and raises Finished when that cutscene is over. In
 * checks its objects, hands the cutscene to the controller with a callback, and leaves the node
 * waiting if the controller took it. The callback leads to OnCutsceneFinished, which ends the wait
 * and either continues the chain or stops it with a warning. The awaiting flag and the cutscene
 * reference together describe the wait, and the state saver reads them through AwaitsFinished.
 */
#include "game/nodes/TriggerCutsceneNode.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"

namespace cindral {

void TriggerCutsceneNode::In(engine::GameObject* cutscene, engine::GameObject* end_face,
                             engine::GameObject* end_transform) {
  // Broken level data: the chain stops here, loudly enough that a playthrough fails on it.
  auto broken = [&](const std::string& what) {
    engine::Log::Error(
        engine::Str(Placement(), " (Trigger Cutscene): ", what, "; the chain ends here"));
  };
  // Worked out before any check, because the warning about an ignored call needs a name even when
  // the cutscene is missing.
  std::string name = engine::IsAlive(cutscene) ? cutscene->Name() : std::string("none");
  // One wait at a time: a second copy would play the cutscene twice and finish twice.
  if (AwaitsFinished()) {
    // cutscene_ can be dereferenced in this message, since AwaitsFinished() is true only while it
    // is non-null.
    engine::Log::Warning(
        engine::Str(Placement(), " (Trigger Cutscene) still waits for ",
                    cutscene_->GetGameObject()->Name(), "; the call with ", name, " is ignored"),
        cutscene);
    return;
  }
  if (!engine::IsAlive(cutscene)) {
    broken("the cutscene object does not exist");
    return;
  }
  auto* component = cutscene->GetComponent<engine::Cutscene>();
  if (component == nullptr) {
    broken(engine::Str("the object ", name, " has no cutscene"));
    return;
  }
  // A missing object and an object without a Face both give null and end in the same error.
  Face* face = engine::IsAlive(end_face) ? end_face->GetComponent<Face>() : nullptr;
  if (face == nullptr) {
    broken(engine::Str("the cutscene ", name, " has no end face"));
    return;
  }
  CindralController* controller = CindralController::Instance();
  if (controller == nullptr) {
    engine::Log::Warning(
        engine::Str("Trigger Cutscene: no game controller to play the cutscene ", name), cutscene);
    return;
  }
  cutscene_ = component;
  // The end transform is optional: a null point is passed on and is no error.
  engine::Transform* point =
      engine::IsAlive(end_transform) ? end_transform->GetTransform() : nullptr;
  // The callback may outlive this node. It holds only a weak reference to the token, so once the
  // node and its token are gone the lock fails and the captured this is not touched.
  std::weak_ptr<int> alive = alive_token_;
  // Set before the call, so that a callback arriving during it would already find the wait open.
  awaiting_ = true;
  bool taken = controller->PlayTransitionCutscene(component, face, point,
                                                  [this, alive](engine::Cutscene* finished) {
                                                    if (alive.lock()) OnCutsceneFinished(finished);
                                                  });
  // Refused starts never call back.
  if (!taken) awaiting_ = false;
}

void TriggerCutsceneNode::OnCutsceneFinished(engine::Cutscene* finished) {
  if (finished == nullptr) {
    // The controller could not start it when its turn came: nothing is waited for any more.
    if (!awaiting_) return;
    awaiting_ = false;
    engine::Log::Warning(engine::Str(Placement(),
                                     " (Trigger Cutscene): its cutscene did not play; "
                                     "the chain ends here"));
    return;
  }
  // A callback for a cutscene other than the one last started leaves the current wait untouched.
  if (finished != cutscene_.Get()) return;
  // Cleared before Finished goes out, so that a handler can call In again without being turned
  // away as still waiting.
  awaiting_ = false;
  if (Finished.HasHandlers()) Finished.Invoke(this);
}

void TriggerCutsceneNode::RegisterType(engine::TypeBuilder<TriggerCutsceneNode>& t) {
  t.Base<engine::GraphLogic>();
}

void TriggerCutsceneNode::DescribeSockets(engine::NodeAdapter<TriggerCutsceneNode>& a) {
  int cutscene = a.Socket("Cutscene");
  int end_face = a.Socket("EndFace");
  int end_transform = a.Socket("End Transform");
  // In itself logs an error when the cutscene or the end face is missing. The end transform has no
  // such entry because it may be absent.
  a.NeedsReportedByNode(cutscene, "Cutscene");
  a.NeedsReportedByNode(end_face, "Face");
  a.Input("In",
          [=](TriggerCutsceneNode& n, const engine::SocketValues& s) {
            n.In(s.Object(cutscene), s.Object(end_face), s.Object(end_transform));
          })
      .Output("Out", &TriggerCutsceneNode::Out)
      .Raises("Finished", &TriggerCutsceneNode::Finished);
}

}  // namespace cindral
