#include "game/core/CindralController.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/camera/Face.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/core/SceneLoader.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveSlotManager.h"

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

  // --- Scene singletons of the blackboard subsystem, made here when the scene has none.
  if (ObjectSyncBlackboard::Instance() == nullptr)
    GetGameObject()->AddComponent<ObjectSyncBlackboard>();
  if (CrossSceneEventManager::Instance() == nullptr)
    GetGameObject()->AddComponent<CrossSceneEventManager>();
  // ---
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

void CindralController::ShowCloudConflictPrompt() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (cloud_prompt_shown_ || slots == nullptr || !slots->IsCurrentSlotCloudAhead()) return;
  cloud_prompt_shown_ = true;
  CloudPluginBridge::DisplayAlertBox(kCloudTitleKey, kCloudMessageKey, kCloudYesKey, kCloudNoKey,
                                     GetGameObject()->Name(), kCloudAnswerMethod);
}

void CindralController::OnCloudConflictAnswer(std::string answer) {
  if (engine::ParseBoolText(answer)) {
    // Back to the front end, where the refreshed list brings the cloud's copy in.
    if (SceneLoader* loader = SceneLoader::Instance()) {
      loader->SetEntryReason(2);
    } else {
      engine::Log::Error("The cloud alert was answered with no scene loader", this);
    }
    return;
  }
  cloud_prompt_shown_ = false;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->ClearCloudCheck();
}

void CindralController::RegisterType(engine::TypeBuilder<CindralController>& t) {
  t.Base<engine::Behaviour>()
      .ExecutionOrder(-100)
      .Message(kCloudAnswerMethod, &CindralController::OnCloudConflictAnswer);
}

}  // namespace cindral
