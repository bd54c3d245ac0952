/*
 * Draws one coloured quad over the screen and changes its colour over real time, with an optional
 * matching change of the listener volume. FadeOut, FadeIn, SetCovered and Flash set up the state
 * and material; Update moves the colour, switches the state and runs the waiting callbacks at the
 * end of a fade; Render draws the current colour. The component is disabled again when a fade in
 * ends, and Render draws nothing while it is disabled.
 */
#include "game/scenefx/screen/GLScreenOverlay.h"

#include "engine/audio/AudioListener.h"
#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/GL.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/GameUtils.h"
#include "game/scenefx/screen/OverlayCameraHook.h"

namespace cindral {

namespace {
engine::Ref<GLScreenOverlay> g_gl_screen_overlay;
constexpr const char* kFlashSecondHalf = "FlashSecondHalf";
}  // namespace

GLScreenOverlay* GLScreenOverlay::Instance() { return g_gl_screen_overlay.Get(); }

void GLScreenOverlay::Awake() {
  g_gl_screen_overlay = this;
  SetEnabled(false);
  engine::DontDestroyOnLoad(GetGameObject());
  // Colour changes go to copies, never to the shared assets.
  owned_materials_.clear();
  for (auto& entry : materials_) {
    engine::Material* source = entry.Get();
    if (source == nullptr) continue;
    owned_materials_.push_back(engine::Material::Copy(*source));
    // The entry now points at the copy, which owned_materials_ keeps alive; null entries are
    // skipped and stay null.
    entry = owned_materials_.back().get();
  }
  if (DefaultMaterial() == nullptr)
    engine::Log::Warning("GLScreenOverlay has no overlay material: its fades draw nothing", this);
}

// Without this stamp the first delta would span the whole time spent disabled and could finish a
// fade at once.
void GLScreenOverlay::OnEnable() { last_update_time_ = engine::Time::RealtimeSinceStartup(); }

void GLScreenOverlay::OnDestroy() {
  // A later overlay may have taken the global in its Awake; that one must stay.
  if (g_gl_screen_overlay.Get() == this) g_gl_screen_overlay.Reset();
}

engine::Material* GLScreenOverlay::DefaultMaterial() const {
  return materials_.empty() ? nullptr : materials_.front().Get();
}

engine::Material* GLScreenOverlay::ChooseMaterial(const std::string& name) const {
  if (!name.empty())
    for (const auto& entry : materials_)
      if (entry.Get() != nullptr && entry->Name() == name) return entry.Get();
  return DefaultMaterial();
}

void GLScreenOverlay::SetCoverColour(float r, float g, float b, float a) {
  target_colour_ = engine::Color(r, g, b, a);
  // From fully clear, the new hue is taken at alpha 0, so the fade changes opacity alone and shows
  // no trace of the old hue.
  if (current_colour_.a == 0.0f) current_colour_ = engine::Color(r, g, b, 0.0f);
}

void GLScreenOverlay::FadeOut(OverlayCallback callback, bool fade_audio,
                              const std::string& material_name, float time) {
  time_left_ = time;
  AddFadeCallback(std::move(callback));
  state_ = kFadingOut;
  SetEnabled(true);
  fade_audio_ = fade_audio;
  current_material_ = ChooseMaterial(material_name);
  // A fade that starts while ours holds the volume down keeps the base it took.
  if (fade_audio && !listener_lowered_) {
    base_listener_volume_ = engine::AudioListener::Volume();
    listener_lowered_ = true;
  }
}

void GLScreenOverlay::FadeIn(OverlayCallback callback, bool fade_audio,
                             const std::string& material_name, float time) {
  // Time since the last Update must not count towards a fade that starts now; one already running
  // keeps its stamp.
  if (state_ != kFadingIn) last_update_time_ = engine::Time::RealtimeSinceStartup();
  time_left_ = time;
  AddFadeCallback(std::move(callback));
  state_ = kFadingIn;
  fade_audio_ = fade_audio;
  SetEnabled(true);
  current_material_ = ChooseMaterial(material_name);
}

void GLScreenOverlay::SetCovered(float r, float g, float b, float a) {
  state_ = kCovered;
  current_material_ = DefaultMaterial();
  target_colour_ = engine::Color(r, g, b, a);
  current_colour_ = target_colour_;
  SetEnabled(true);
}

void GLScreenOverlay::Flash(const std::string& material_name, float r, float g, float b, float a,
                            float time) {
  // A flash does not cut into a fade or a cover: unless the overlay is clear, the call does
  // nothing.
  if (state_ != kClear) return;
  flash_time_ = time;
  target_colour_ = engine::Color(r, g, b, a);
  if (current_colour_.a == 0.0f) current_colour_ = engine::Color(r, g, b, 0.0f);
  // Half the time covers, and the callback starts the other half: 0.4 s gives 0.2 s each way.
  FadeOut(OverlayCallback(this, kFlashSecondHalf, [this] { FlashSecondHalf(); }), false, "",
          time * 0.5f);
  current_material_ = ChooseMaterial(material_name);
}

void GLScreenOverlay::FlashSecondHalf() { FadeIn({}, false, "", flash_time_ * 0.5f); }

void GLScreenOverlay::AddFadeCallback(OverlayCallback callback) {
  callbacks_ = GameUtils::CombineDelegate(std::move(callbacks_), callback);
}

void GLScreenOverlay::FireCallbacks() {
  // Taken first: a callback may start a fade and add callbacks of its own.
  std::vector<OverlayCallback> chain = std::move(callbacks_);
  callbacks_.clear();
  for (const OverlayCallback& callback : chain)
    if (callback.owner.Get() != nullptr && callback.run) callback.run();
}

void GLScreenOverlay::Update() {
  float now = engine::Time::RealtimeSinceStartup();
  float delta = now - last_update_time_;
  last_update_time_ = now;
  if (state_ != kFadingOut && state_ != kFadingIn) return;
  // The share of what is left that this frame covers; no time left finishes the fade.
  float fraction = time_left_ > 0.0f ? engine::Mathf::Clamp01(delta / time_left_) : 1.0f;
  time_left_ -= delta;
  bool finished = time_left_ <= 0.0f;
  if (state_ == kFadingOut) {
    current_colour_ = current_colour_ + (target_colour_ - current_colour_) * fraction;
    if (finished) {
      current_colour_ = target_colour_;
      state_ = kCovered;
    }
  } else {
    current_colour_.a -= current_colour_.a * fraction;
    if (finished) {
      current_colour_.a = 0.0f;
      state_ = kClear;
      SetEnabled(false);
    }
  }
  if (fade_audio_) {
    // At alpha 0.25 and base 0.8 the volume is 0.6; a clear screen gives the base back.
    engine::AudioListener::SetVolume((1.0f - current_colour_.a) * base_listener_volume_);
    if (state_ == kClear) listener_lowered_ = false;
  }
  // Last, because a callback may start a new fade: run earlier, its state or its SetEnabled(true)
  // could be undone above.
  if (finished) FireCallbacks();
}

void GLScreenOverlay::Render() {
  if (!Enabled()) return;
  engine::Material* material = current_material_.Get();
  if (material == nullptr) material = DefaultMaterial();
  if (material == nullptr) return;
  material->SetColor(current_colour_);
  engine::GL::PushMatrix();
  material->SetPass(0);
  engine::GL::LoadOrtho();
  engine::GL::Begin(engine::GL::kQuads);
  // Texture coordinates equal the corner positions, so the texture spans the unit quad once.
  engine::GL::TexCoord2(0, 0);
  engine::GL::Vertex3(0, 0, 0);
  engine::GL::TexCoord2(0, 1);
  engine::GL::Vertex3(0, 1, 0);
  engine::GL::TexCoord2(1, 1);
  engine::GL::Vertex3(1, 1, 0);
  engine::GL::TexCoord2(1, 0);
  engine::GL::Vertex3(1, 0, 0);
  engine::GL::End();
  engine::GL::PopMatrix();
}

OverlayCameraHook* GLScreenOverlay::AttachCameraHook(engine::Component* component) {
  if (component == nullptr) return nullptr;
  engine::GameObject* object = component->GetGameObject();
  // Null also means that the object has a hook already; a hook is returned just when this call
  // added it.
  if (object == nullptr || object->GetComponent<OverlayCameraHook>() != nullptr) return nullptr;
  return object->AddComponent<OverlayCameraHook>();
}

void GLScreenOverlay::RegisterType(engine::TypeBuilder<GLScreenOverlay>& t) {
  t.Base<engine::Behaviour>().Field("materials", &GLScreenOverlay::materials_);
}

}  // namespace cindral
