/*
 * Passes requests on to the HUD, save, inventory, sound and scene services, looking each one up at
 * the moment of the call because it may be absent. Examining an item swaps the active camera for
 * the item's own and starts a silent loop in examine_loop_; FadeExamineLoop then turns that loop
 * up or down according to which camera is active. The cloud prompt spans two calls joined by
 * cloud_prompt_shown_: one shows the alert, the other acts on the answer.
 */
#include "game/core/CindralController.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/AudioManager.h"
#include "game/camera/CameraController.h"
#include "game/core/SceneLoader.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryManager.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/save/AnimationSaver.h"
#include "game/save/CloudPluginBridge.h"
#include "game/save/SaveManager.h"
#include "game/save/SaveSlotManager.h"
#include "game/scenefx/animation/AnimationClipAudio.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral {

using engine::Log;

void CindralController::OnAnimationClipPlayed(engine::Object*,
                                              const engine::AnimationClipPlayedArgs& args) {
  // The clip's saver and sound companions answer these messages on the actor's object.
  if (args.target == nullptr) return;
  engine::GameObject* object = args.target->GetGameObject();
  // Called directly rather than by message so that a reversed clip is recorded backwards.
  if (args.record) {
    if (auto* saver = object->GetComponent<AnimationSaver>())
      saver->RecordClipShort(args.clip, args.forward, saver->WrapModeOf(args.clip));
  }
  // Directly too, so that a clip run backwards sounds its reversed variant.
  if (args.sound) {
    // PlayForClip takes a reversed flag, the opposite of the forward flag that RecordClipShort
    // gets above, so the negation must stay.
    for (AnimationClipAudio* audio : object->GetComponents<AnimationClipAudio>())
      audio->PlayForClip(args.clip, !args.forward);
  }
}

void CindralController::SetHudVisible(bool visible) {
  if (HudRoot* hud = HudRoot::Instance()) hud->PlayPanelAnimation(visible, true);
}

void CindralController::ShowHud() { SetHudVisible(true); }

void CindralController::HideInventoryBar() {
  if (HudRoot* hud = HudRoot::Instance()) hud->HideInventoryBar();
}

void CindralController::ShowInventoryBar() {
  if (HudRoot* hud = HudRoot::Instance()) hud->ShowInventoryBar();
}

void CindralController::FadeHudOut() {
  if (HudRoot* hud = HudRoot::Instance()) hud->FadeHud(false);
}

void CindralController::FadeHudIn() {
  if (HudRoot* hud = HudRoot::Instance()) hud->FadeHud(true);
}

// Without a save manager nothing counts as busy, so code that waits for a save to end is not held
// up.
bool CindralController::IsSaveBusy() {
  SaveManager* saves = SaveManager::Instance();
  return saves != nullptr && saves->IsBusy();
}

// The source given to SetLightingEffect wins; failing that, the one on the controller's own object
// is looked up anew on each call. Null when neither exists.
FadeAnimationEventSource* CindralController::LightingEffect() const {
  if (FadeAnimationEventSource* set = lighting_effect_.Get()) return set;
  return GetComponent<FadeAnimationEventSource>();
}

void CindralController::SetLightingEffect(FadeAnimationEventSource* source) {
  lighting_effect_ = source;
}

// Opens the named item for viewing; an empty name, an unknown one or an item with no instance ends
// the viewing instead.
void CindralController::ExamineInventoryItem(const std::string& item_name) {
  InventoryManager* inventory = InventoryManager::Instance();
  InventoryEntry* entry = inventory != nullptr && !item_name.empty()
                              ? inventory->FindItem(item_name)
                              : nullptr;
  // An entry is found only through a live inventory, so a non-null entry also vouches for the
  // inventory pointer here, and a non-null instance vouches for the entry further down.
  InventoryItemInstance* instance =
      entry != nullptr ? inventory->FindItemInstance(item_name) : nullptr;
  if (instance == nullptr) {
    // The loop is left running: once the main camera is active, FadeExamineLoop turns it down and
    // stops it.
    is_examining_item_ = false;
    if (CameraController* main = GetCameraController()) SetActiveCamera(main, return_face_.Get());
    return;
  }
  instance->GetTransform()->SetPosition(examine_item_position_);
  CameraController* main = GetCameraController();
  // Stored only when leaving the main camera. Going straight from one item to a second keeps the
  // first face, so closing the second still returns to where the player was.
  if (main != nullptr && active_camera_controller_.Get() == main) return_face_ = current_face_;
  if (CameraController* rig = instance->CameraRig()) {
    rig->MoveToFaceInstant(instance->ViewPoint());
    SetActiveCamera(rig, instance->ExamineView());
    engine::Camera* camera = rig->OwnCamera();
    if (HudRoot* hud = HudRoot::Instance()) {
      if (engine::Canvas* canvas = hud->ExaminePanelCanvas()) canvas->SetWorldCamera(camera);
    }
    if (camera != nullptr) camera->SetClearFlags(engine::CameraClearFlags::kSolidColor);
    // The item's camera draws the main camera's post effects too.
    if (rig->GetComponent<PostFXStackMirror>() == nullptr)
      rig->GetGameObject()->AddComponent<PostFXStackMirror>();
  }
  InventoryItemData* definition = entry->definition.Get();
  if (definition != nullptr && definition->ExamineLoopSound().IsValid()) {
    if (AudioManager* audio = AudioManager::Instance()) {
      if (AudioEventSource* loop = audio->Spawn(definition->ExamineLoopSound(), nullptr)) {
        // Silent before Play, so that the sound starts from nothing and FadeExamineLoop brings it
        // in.
        loop->SetVolume(0.0f);
        loop->Play();
        examine_loop_ = loop;
      }
    }
  }
  is_examining_item_ = true;
}

// The volume moves by the frame's seconds, so a full fade lasts one second: at 0.02 s a frame,
// about 50 calls. It has to be called every frame to run at that rate.
void CindralController::FadeExamineLoop() {
  AudioEventSource* loop = examine_loop_.Get();
  if (loop == nullptr || !loop->IsPlaying()) return;
  CameraController* active = active_camera_controller_.Get();
  engine::Transform* rig = camera_rig_.Get();
  bool main_active = active != nullptr && rig != nullptr && active->GetGameObject() == rig->GetGameObject();
  float dt = engine::Time::DeltaTime();
  if (main_active) {
    // The stop is judged on the unclamped value: 0.01 less 0.02 gives -0.01, so the volume is set
    // to 0 and the loop stops in the same call.
    float volume = loop->Volume() - dt;
    loop->SetVolume(std::max(volume, 0.0f));
    if (volume <= 0.0f) loop->Stop();
  } else {
    loop->SetVolume(std::min(loop->Volume() + dt, 1.0f));
  }
}

// ---- the cloud conflict ----

void CindralController::ShowCloudConflictPrompt() {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  if (cloud_prompt_shown_ || slots == nullptr || !slots->IsCurrentSlotCloudAhead()) return;
  cloud_prompt_shown_ = true;
  CloudPluginBridge::DisplayAlertBox(kCloudTitleKey, kCloudMessageKey, kCloudYesKey, kCloudNoKey,
                                     GetGameObject()->Name(), kCloudAnswerMethod);
}

// Text that does not parse as true counts as a no. After a yes cloud_prompt_shown_ stays set, so
// this controller asks no more; a no clears it.
void CindralController::OnCloudConflictAnswer(std::string answer) {
  if (engine::ParseBoolText(answer)) {
    // Back to the front end, where the refreshed list brings the cloud's copy in.
    if (SceneLoader* loader = SceneLoader::Instance()) {
      loader->ReloadFrontEnd();
    } else {
      Log::Error("The cloud alert was answered with no scene loader", this);
    }
    return;
  }
  cloud_prompt_shown_ = false;
  if (SaveSlotManager* slots = SaveSlotManager::Instance()) slots->ClearCloudCheck();
}

}  // namespace cindral
