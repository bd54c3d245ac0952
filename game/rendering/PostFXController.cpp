/*
 * Collects the post effects on one object into a table keyed by exact type and steers them from
 * there. Awake publishes the controller and fills the table; Start reads the platform, so the flip
 * flag stays false in refreshes before it. Refresh then sets the effect switches, the main
 * camera's depth mode and anti-aliasing, and arms the flip flag, which RenderEffect hands by
 * reference to one effect after another.
 */
#include "game/rendering/PostFXController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/QualitySettings.h"
#include "engine/scene/GameObject.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/PostFXStackMirror.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/PostFXEffect.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/rendering/SimpleDofCircleEffect.h"
#include "game/rendering/ZoomFX.h"
#include "game/scenefx/posteffects/FogFX.h"
#include "game/scenefx/posteffects/HeatHazeFX.h"

namespace cindral {

namespace {
engine::Ref<PostFXController> g_post_fx_controller;
}

PostFXController* PostFXController::Instance() { return g_post_fx_controller.Get(); }

void PostFXController::Awake() {
  g_post_fx_controller = this;
  stack_ = GetComponent<QMPostFXStack>();
  // Effects that woke before the controller could not register themselves, so they are gathered
  // here.
  for (PostFXEffect* effect : GetComponents<PostFXEffect>()) Register(effect);
}

QMPostFXStack* PostFXController::Stack() const { return stack_.Get(); }

void PostFXController::Start() {
  // Applied first, so that the permissions handed to the effects below come from the applied
  // settings.
  GraphicsQualitySettings::Apply();
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  if (auto* dof = GetEffect<SimpleDofCircleEffect>())
    dof->SetQualityAllowed(settings.DepthOfFieldAllowed());
  if (auto* zoom = GetEffect<ZoomFX>()) zoom->SetQualityEnabled(settings.zoom_effect_allowed);
  if (auto* haze = GetEffect<HeatHazeFX>())
    haze->SetQualityEnabled(settings.heat_haze_effect_allowed);
  if (auto* fog = GetEffect<FogFX>()) fog->SetQualityEnabled(settings.fog_effect_allowed);
  engine::RuntimePlatform platform = engine::Application::Platform();
  runs_on_windows_ = platform == engine::RuntimePlatform::kWindowsPlayer ||
                     platform == engine::RuntimePlatform::kWindowsEditor;
}

// A newer controller may have taken over the global reference; destroying the older one must then
// leave it alone.
void PostFXController::OnDestroy() {
  // Followers must not render through a controller that is gone.
  if (g_post_fx_controller.Get() == this) g_post_fx_controller.Reset();
}

void PostFXController::Refresh() {
  bool needs_depth = false;
  for (auto& [type, ref] : effects_) {
    PostFXEffect* effect = ref.Get();
    // A destroyed effect leaves its entry in the table with an empty reference.
    if (effect == nullptr) continue;
    if (effect->IsSwitchedByController()) effect->SetEnabled(effect->WantsEnabled());
    // Disabled effects count too: the texture is there when they come on.
    needs_depth = effect->NeedsDepthTexture() || needs_depth;
  }
  engine::Camera* camera = engine::Camera::Main();
  if (camera != nullptr)
    camera->SetDepthTextureMode(needs_depth ? engine::kDepthTextureDepth
                                            : engine::kDepthTextureNone);
  const GraphicsSettingsData& settings = GraphicsQualitySettings::Current();
  // All conditions must hold: a Windows player drawing to the screen with anti-aliasing 2 gives
  // true, while anti-aliasing 0 or a target texture gives false.
  flip_next_effect_ = runs_on_windows_ && camera != nullptr &&
                      camera->TargetTexture() == nullptr && settings.anti_aliasing != 0;
  GogglesController* goggles = GogglesController::Instance();
  bool eyepiece_on = goggles != nullptr && goggles->IsActive();
  engine::QualitySettings::SetAntiAliasing(eyepiece_on ? 0 : settings.anti_aliasing);
}

void PostFXController::RenderEffect(PostFXEffect* effect, engine::RenderTexture* source,
                                    engine::RenderTexture* destination) {
  if (effect == nullptr) {
    engine::Log::Error("PostFX: there is no effect to render", this);
    return;
  }
  effect->Render(source, destination, flip_next_effect_);
}

void PostFXController::Register(PostFXEffect* effect) {
  if (effect == nullptr) return;
  // Dereferencing yields the object's dynamic type, so a lookup by a base class does not find the
  // effect.
  std::type_index type(typeid(*effect));
  auto it = std::find_if(effects_.begin(), effects_.end(),
                         [&](const auto& entry) { return entry.first == type; });
  if (it == effects_.end()) {
    effects_.emplace_back(type, effect);
  } else if (it->second.Get() != effect) {
    // A destroyed predecessor is replaced without a warning. Either way the entry is overwritten
    // in place, so the new effect keeps the old position in Effects().
    if (it->second)
      engine::Log::Warning(engine::Str("PostFX: a second ", effect->TypeName(),
                                       " replaces the first"),
                           this);
    it->second = effect;
  }
}

PostFXEffect* PostFXController::FindEffect(std::type_index type) const {
  for (const auto& [t, ref] : effects_) {
    if (t == type) return ref.Get();
  }
  return nullptr;
}

std::vector<PostFXEffect*> PostFXController::Effects() const {
  std::vector<PostFXEffect*> out;
  for (const auto& [type, ref] : effects_) {
    if (ref) out.push_back(ref.Get());
  }
  return out;
}

PostFXEffect* PostFXController::AddEffectOfType(
    std::type_index type, const std::function<PostFXEffect*(engine::GameObject*)>& add) {
  PostFXController* controller = Instance();
  if (controller == nullptr) return nullptr;
  if (PostFXEffect* existing = controller->FindEffect(type)) return existing;
  PostFXEffect* effect = add(controller->GetGameObject());
  // The effect's own Awake may have registered it already; Register then meets the same pointer
  // and changes nothing.
  controller->Register(effect);
  engine::Camera* camera = engine::Camera::Main();
  if (camera != nullptr) {
    if (auto* mirror = camera->GetComponent<PostFXStackMirror>()) {
      // The old followers go before the copy is made, so that two effects end up with two
      // followers, not three.
      PostFXStackMirror::RemoveEffects(mirror);
      mirror->CopyEffects();
    }
  }
  return effect;
}

void PostFXController::RegisterType(engine::TypeBuilder<PostFXController>& t) {
  t.Base<engine::Behaviour>();
}

}  // namespace cindral
