#include "game/nodes/WaitForTouchNode.h"

#include "engine/base/Log.h"
#include "game/core/ControlManagerBase.h"

namespace cindral {

WaitForTouchNode::WaitForTouchNode() = default;

WaitForTouchNode::~WaitForTouchNode() { Disarm(); }

void WaitForTouchNode::In() {
  ControlManagerBase* input = ControlManagerBase::Instance();
  if (input == nullptr) {
    engine::Log::Error("Wait For Touch: there is no input manager");
    return;
  }
  std::weak_ptr<int> alive = alive_token_;
  input->SetTouchInterceptor([this, alive](const engine::Vector2&) {
    if (!alive.lock()) return false;
    Disarm();
    if (OnTouch.HasHandlers()) OnTouch.Invoke(this);
    return false;  // consumed: the touch goes no further
  });
  armed_ = input;
  armed_generation_ = input->InterceptorGeneration();
}

void WaitForTouchNode::Disarm() {
  ControlManagerBase* input = armed_.Get();
  armed_.Reset();
  // Someone who installed an interceptor since keeps it.
  if (input != nullptr && input->InterceptorGeneration() == armed_generation_)
    input->ClearTouchInterceptor();
}

void WaitForTouchNode::OnDisable() { Disarm(); }

void WaitForTouchNode::OnDestroy() { Disarm(); }

void WaitForTouchNode::RegisterType(engine::TypeBuilder<WaitForTouchNode>& t) {
  t.Base<engine::GraphLogic>().Description(kDescription);
}

}  // namespace cindral
