/*
 * Passes a graph's In input on to the current game controller, which does the actual work of
 * ending the level.
 */
#include "game/nodes/LevelCompleteNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"

namespace cindral {

void LevelCompleteNode::In() {
  // A graph may run in a scene with no controller; the input then logs an error and changes
  // nothing.
  if (CindralController* controller = CindralController::Instance()) {
    controller->LevelComplete();
  } else {
    engine::Log::Error("Level Complete: there is no game controller");
  }
}

void LevelCompleteNode::RegisterType(engine::TypeBuilder<LevelCompleteNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

void LevelCompleteNode::DescribeSockets(engine::NodeAdapter<LevelCompleteNode>& a) {
  a.Input("In", [](LevelCompleteNode& n, const engine::SocketValues&) {
     n.In();
   }).Output("Out", &LevelCompleteNode::Out);
}

}  // namespace cindral
