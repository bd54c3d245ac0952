#include "game/core/CindralController.h"

#include "engine/base/Log.h"
#include "game/camera/Face.h"

namespace cindral {

namespace {
engine::Ref<CindralController> g_instance;
}

CindralController* CindralController::Instance() { return g_instance.Get(); }

void CindralController::Awake() {
  if (g_instance && g_instance.Get() != this) {
    engine::Log::Warning("A second game controller woke; it replaces the first", this);
  }
  g_instance = this;
}

void CindralController::OnDestroy() {
  if (g_instance.Get() == this) g_instance.Reset();
}

void CindralController::BlockInput() { ++input_block_count_; }

void CindralController::UnblockInput() {
  if (input_block_count_ > 0) --input_block_count_;
}

Face* CindralController::CurrentFace() const { return current_face_.Get(); }

void CindralController::SetCurrentFaceValue(Face* face) { current_face_ = face; }

void CindralController::RegisterType(engine::TypeBuilder<CindralController>& t) {
  t.Base<engine::Behaviour>().ExecutionOrder(-100);
}

}  // namespace cindral
