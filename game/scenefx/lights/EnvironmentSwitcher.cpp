/*
 * Applies one of a scene's presets to its textures, clips, objects, lights, sky and ambient sound.
 * The public switches check their argument, store the chosen position in pending_ and call Apply,
 * which does the work and then copies pending_ to current_. A staged switch goes on to the
 * controller's exit fade, whose callback raises Switched; the quiet ones, the start and a load
 * stop after the changes. Start applies preset 0, so a loaded record only has to apply another
 * one. Positions index presets_, while ids go to saves, listeners, texture sets and ambience.
 */
#include "game/scenefx/lights/EnvironmentSwitcher.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/audio/AmbientAudioRequest.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HudRoot.h"
#include "game/scenefx/animation/TimedClipPlayer.h"
#include "game/scenefx/lights/EnvironmentSwitcherState.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral {

void EnvironmentPreset::RegisterStruct(engine::StructBuilder<EnvironmentPreset>& b) {
  using P = EnvironmentPreset;
  b.Field("Id", &P::id)
      .Field("Face", &P::face)
      .Field("Cutscene", &P::cutscene)
      .Field("Skybox", &P::skybox)
      .Field("ClipA", &P::clip_a)
      .Field("ClipB", &P::clip_b)
      .Field("ShowControllers", &P::show_controllers)
      .Field("HideControllers", &P::hide_controllers)
      .Field("ActivateObjects", &P::activate_objects)
      .Field("DeactivateObjects", &P::deactivate_objects);
}

EnvironmentSwitcher::EnvironmentSwitcher() : presets_(kPresetCount) {
  // Each preset would otherwise keep the default id kStart, and names, saves and CurrentIndex all
  // work through the id.
  for (int i = 0; i < kPresetCount; ++i) presets_[i].id = static_cast<EnvironmentPresetId>(i);
}

void EnvironmentSwitcher::Awake() {
  SaveableBehaviour::Awake();
  VisibilityController::RegisterKey(typeid(EnvironmentSwitcher), /*savable=*/true);
  // The players are looked up once, so the animations must be set before this runs; an animation
  // without a player leaves its one null, which PlayClip allows.
  if (engine::Animation* a = animation_a_.Get())
    player_a_ = a->GetGameObject()->GetComponent<TimedClipPlayer>();
  if (engine::Animation* b = animation_b_.Get())
    player_b_ = b->GetGameObject()->GetComponent<TimedClipPlayer>();
}

void EnvironmentSwitcher::Start() {
  // With no presets, -1 makes Apply return at its range check and current_ stays -1.
  pending_ = presets_.empty() ? -1 : 0;
  if (engine::Camera* camera = engine::Camera::Main())
    camera->SetClearFlags(engine::CameraClearFlags::kSkybox);
  Apply(false);
  if (CindralController* controller = CindralController::Instance())
    game_started_ = controller->GameStarted.Add(this, &EnvironmentSwitcher::OnGameStarted);
}

void EnvironmentSwitcher::OnDestroy() {
  // The controller outlives this scene's objects when the area goes first.
  game_started_ = {};
  SaveableBehaviour::OnDestroy();
}

void EnvironmentSwitcher::OnGameStarted(engine::Object*, const engine::EventArgs&) {
  CindralController* controller = CindralController::Instance();
  if (controller != nullptr && current_ >= 0) {
    Face* face = presets_[static_cast<size_t>(current_)].face.Get();
    if (face != nullptr) controller->SetCurrentFace(face->GetGameObject());
  }
  // Only the first game start places the camera; dropping the subscription keeps later ones from
  // doing so.
  game_started_ = {};
}

const EnvironmentPreset* EnvironmentSwitcher::FindPreset(const std::string& name) const {
  const engine::EnumInfo* names = engine::FindEnumInfo(typeid(EnvironmentPresetId));
  for (const EnvironmentPreset& preset : presets_)
    if (names != nullptr && names->NameOf(static_cast<int>(preset.id)) == name) return &preset;
  engine::Log::Error(engine::Str("EnvironmentSwitcher '", GetGameObject()->Name(),
                                 "' has no preset named '", name, "'; nothing changes"),
                     this);
  return nullptr;
}

void EnvironmentSwitcher::SwitchTo(const std::string& name) {
  const EnvironmentPreset* preset = FindPreset(name);
  if (preset == nullptr) return;
  // FindPreset returns a pointer into presets_, so the distance from its first element is the
  // position: the fourth preset gives 3.
  pending_ = static_cast<int>(preset - presets_.data());
  Apply(true);
}

void EnvironmentSwitcher::SwitchToQuietly(const std::string& name) {
  const EnvironmentPreset* preset = FindPreset(name);
  if (preset == nullptr) return;
  pending_ = static_cast<int>(preset - presets_.data());
  Apply(false);
}

void EnvironmentSwitcher::SwitchToIndex(int index) {
  if (index < 0 || index >= static_cast<int>(presets_.size())) {
    engine::Log::Error(engine::Str("EnvironmentSwitcher '", GetGameObject()->Name(),
                                   "' has no preset ", index, "; nothing changes"),
                       this);
    return;
  }
  pending_ = index;
  Apply(false);
}

int EnvironmentSwitcher::CurrentIndex() const {
  return current_ >= 0 ? static_cast<int>(presets_[static_cast<size_t>(current_)].id) : -1;
}

// The animation itself is started without a clip name; the named clip is the player's job, so
// without a player clip has no effect.
void EnvironmentSwitcher::PlayClip(engine::Animation* animation, TimedClipPlayer* player,
                                   const std::string& clip) {
  if (animation == nullptr) return;
  animation->Play(engine::PlayMode::StopAll);
  if (player != nullptr) player->Play(clip);
}

void EnvironmentSwitcher::Apply(bool staged) {
  if (pending_ < 0 || pending_ >= static_cast<int>(presets_.size())) return;
  const EnvironmentPreset& preset = presets_[static_cast<size_t>(pending_)];
  int id = static_cast<int>(preset.id);
  if (MaterialTextureSwapper* a = swapper_a_.Get()) a->SetTextureSet(id);
  if (MaterialTextureSwapper* b = swapper_b_.Get()) b->SetTextureSet(id);
  const engine::EnumInfo* names = engine::FindEnumInfo(typeid(EnvironmentPresetId));
  engine::Log::Info(
      engine::Str("Environment switched to ", names != nullptr ? names->NameOf(id) : ""), this);
  PlayClip(animation_a_.Get(), player_a_.Get(), preset.clip_a);
  PlayClip(animation_b_.Get(), player_b_.Get(), preset.clip_b);
  // Deactivation comes first, so an object in both lists ends up active. Objects already in the
  // wanted state are left alone, and null entries are skipped.
  for (const auto& object : preset.deactivate_objects)
    if (engine::GameObject* o = object.Get(); o != nullptr && o->ActiveSelf()) o->SetActive(false);
  for (const auto& object : preset.activate_objects)
    if (engine::GameObject* o = object.Get(); o != nullptr && !o->ActiveSelf()) o->SetActive(true);
  // Visibility is set under this class's own key, the one registered in Awake. Hiding runs after
  // showing, so a controller in both lists ends hidden.
  auto show = [](VisibilityController* controller, bool visible) {
    controller->SetVisible<EnvironmentSwitcher>(visible);
    // The lights of a hidden arrangement go dark with it.
    for (engine::Light* light : controller->GetGameObject()->GetComponentsInChildren<engine::Light>(
             /*include_inactive=*/true))
      light->SetEnabled(visible);
  };
  for (const auto& controller : preset.show_controllers)
    if (VisibilityController* c = controller.Get()) show(c, true);
  for (const auto& controller : preset.hide_controllers)
    if (VisibilityController* c = controller.Get()) show(c, false);
  // A preset without a skybox keeps the sky of the one before.
  if (engine::Material* sky = preset.skybox.Get()) engine::RenderSettings::SetSkybox(sky);
  if (AmbientAudioRequest* ambience = ambience_.Get()) ambience->SetVariant(id);
  // Set before the transition starts, so CurrentIndex gives the new preset while the fade still
  // runs, and also in the callback, which may come before BeginLevelExitFade returns.
  current_ = pending_;
  if (!staged) return;
  // Id 0, the start preset, shows no caption.
  if (id > 0) {
    if (HudRoot* hud = HudRoot::Instance()) hud->ShowCaption(kCaptionKey, true);
  }
  if (GogglesController* goggles = GogglesController::Instance()) goggles->Deactivate(false);
  CindralController* controller = CindralController::Instance();
  // The preset is already in place here; only the transition and its Switched event are left out.
  if (controller == nullptr) {
    engine::Log::Error("A staged environment switch needs the game controller", this);
    return;
  }
  engine::GameObject* start = camera_start_.Get();
  // The transition can outlast the switcher, so the callback holds a Ref, which reads null once
  // its object is destroyed, and not a bare this.
  engine::Ref<EnvironmentSwitcher> self(this);
  controller->BeginLevelExitFade(start != nullptr ? start->GetTransform() : nullptr,
                                 preset.face.Get(), preset.cutscene.Get(),
                                 [self](engine::Cutscene*) {
                                   if (EnvironmentSwitcher* s = self.Get()) s->RaiseSwitched();
                                 });
}

void EnvironmentSwitcher::RaiseSwitched() {
  // The id is read when the transition ends, so after a quiet switch made meanwhile it is that
  // preset's.
  if (Switched.HasHandlers()) Switched.Invoke(this, EnvironmentSwitchedArgs{CurrentIndex()});
}

void EnvironmentSwitcher::SetSwappers(MaterialTextureSwapper* a, MaterialTextureSwapper* b) {
  swapper_a_ = a;
  swapper_b_ = b;
}

void EnvironmentSwitcher::SetAnimations(engine::Animation* a, engine::Animation* b) {
  animation_a_ = a;
  animation_b_ = b;
}

void EnvironmentSwitcher::SetAmbience(AmbientAudioRequest* ambience) { ambience_ = ambience; }

std::unique_ptr<SavedState> EnvironmentSwitcher::CreateSavedState() {
  return std::make_unique<EnvironmentSwitcherState>();
}

void EnvironmentSwitcher::SaveState(SavedState& state) {
  // The cast relies on being handed the record type that CreateSavedState makes.
  auto& record = static_cast<EnvironmentSwitcherState&>(state);
  record.preset = CurrentIndex();
  record.enabled = Enabled();
}

void EnvironmentSwitcher::LoadState(const SavedState& state, int version) {
  const auto* record = dynamic_cast<const EnvironmentSwitcherState*>(&state);
  if (record == nullptr) {
    engine::Log::Warning("The saved environment record is missing; the environment is kept", this);
    return;
  }
  // The record holds an id, not a position, so the matching preset is searched for: saved 2 finds
  // the preset whose id is 2. No match leaves index at -1 and the environment as it is.
  int index = -1;
  for (size_t i = 0; i < presets_.size(); ++i)
    if (static_cast<int>(presets_[i].id) == record->preset) index = static_cast<int>(i);
  if (index < 0) {
    engine::Log::Warning(
        engine::Str("The saved environment preset ", record->preset, " is unknown; it is kept"),
        this);
  } else {
    pending_ = index;
    // Preset 0 is what the start applied already.
    if (index != 0) Apply(false);
  }
  // Restored last, and even when the preset is unknown.
  SetEnabled(record->enabled);
}

void EnvironmentSwitcher::RegisterType(engine::TypeBuilder<EnvironmentSwitcher>& t) {
  // This method is static, so the key gets registered here without a switcher having to wake
  // first.
  VisibilityController::RegisterKey(typeid(EnvironmentSwitcher), /*savable=*/true);
  using C = EnvironmentSwitcher;
  t.Base<SaveableBehaviour>()
      .Field("SwapperA", &C::swapper_a_)
      .Field("SwapperB", &C::swapper_b_)
      .Field("AnimationA", &C::animation_a_)
      .Field("AnimationB", &C::animation_b_)
      .Field("CameraStart", &C::camera_start_)
      .Field("Ambience", &C::ambience_)
      .Field("Presets", &C::presets_)
      .Message("SwitchTo", &C::SwitchTo)
      .Message("SwitchToQuietly", &C::SwitchToQuietly)
      .Message("SwitchToIndex", &C::SwitchToIndex);
}

}  // namespace cindral
