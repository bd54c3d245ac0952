/*
 * Switches an eyepiece view on and off, loads the overlay texture for the selected lens and screen
 * shape, and blits it with that lens's material. Awake publishes the instance; Start gathers the
 * overlay effects and builds the materials, so switching on before Start reaches no effects.
 * SelectLens and LoadState set the selected lens index and, once the eyepiece is obtained, call
 * ChooseOverlay, which writes the new texture into the materials that RenderOverlay draws with.
 * The overlay mode is shared by drawing and touch remapping, so both change together.
 */
#include "game/playeraids/GogglesController.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/ControlManagerBase.h"
#include "game/playeraids/GogglesOverlayEffect.h"
#include "game/playeraids/HudRoot.h"
#include "game/rendering/PostFXController.h"
#include "game/rendering/SimpleDofCircleEffect.h"

namespace cindral {

namespace {

engine::Ref<GogglesController> g_goggles_controller;
// RenderOverlay picks its blit pass from this and FilterTouchPosition its remapping. It belongs to
// the process, not to a controller, so it outlives a scene change and is not part of the saved
// state.
int g_overlay_mode = 1;

// Not saved with a scene and not unloaded with unused assets.
constexpr int kMaterialHideFlags = 52;

// Scenes are remembered by handle and looked up on use, so one that has been unloaded since gives
// null here instead of a dangling pointer.
engine::Scene* SceneByHandle(int handle) {
  for (int i = 0; i < engine::SceneManager::SceneCount(); ++i) {
    engine::Scene* scene = engine::SceneManager::GetSceneAt(i);
    if (scene != nullptr && scene->Handle() == handle) return scene;
  }
  return nullptr;
}

// Alpha is scaled with the colour channels, so scaling by a factor and then by its inverse gives
// back all four, up to rounding.
engine::Color Scaled(const engine::Color& c, float factor) {
  return engine::Color(c.r * factor, c.g * factor, c.b * factor, c.a * factor);
}

}  // namespace

// The lens's material is not registered, because CreateMaterials builds it from the shader.
void GogglesLens::RegisterStruct(engine::StructBuilder<GogglesLens>& b) {
  b.Field("name", &GogglesLens::name)
      .Field("shader", &GogglesLens::shader)
      .Field("obtained", &GogglesLens::obtained)
      .Field("overlay4x3", &GogglesLens::overlay_4x3)
      .Field("overlayWide", &GogglesLens::overlay_wide);
}

// Whether the eyepiece is on is not among the fields, so a save made while it is on does not
// record that.
void GogglesSavedState::RegisterFields(SavedStateBuilder<GogglesSavedState>& b) {
  b.Base<SavedState>()
      .Field("hasGoggles", &GogglesSavedState::has_goggles)
      .Field("selectedLensIndex", &GogglesSavedState::selected_lens_index)
      .Field("obtainedLenses", &GogglesSavedState::obtained_lenses);
}

GogglesController* GogglesController::Instance() { return g_goggles_controller.Get(); }

// The event is built on the first call, so a listener can subscribe before any controller exists,
// whatever the order of static initialisation.
engine::Event<engine::EventArgs>& GogglesController::InstanceWoke() {
  static engine::Event<engine::EventArgs> woke;
  return woke;
}
int GogglesController::OverlayMode() { return g_overlay_mode; }
void GogglesController::SetOverlayMode(int mode) { g_overlay_mode = mode; }

void GogglesController::Awake() {
  SaveableBehaviour::Awake();
  if (g_goggles_controller && g_goggles_controller.Get() != this) {
    engine::Log::Warning("A second eyepiece controller woke; it replaces the first", this);
  }
  g_goggles_controller = this;
  // The materials are not made yet at this point. This call settles the texture and aspect, and
  // CreateMaterials copies them into the materials during Start.
  if (has_goggles_) ChooseOverlay();
  // Raised last, so a listener already finds Instance() set and the overlay chosen.
  InstanceWoke().Invoke(this);
}

void GogglesController::Start() {
  effect_components_.clear();
  // The effects are collected once; one that is added to the scene later is not switched by this
  // controller.
  for (GogglesOverlayEffect* effect : engine::FindObjectsOfType<GogglesOverlayEffect>()) {
    effect_components_.push_back(effect);
  }
  CreateMaterials();
  if (ControlManagerBase* input = ControlManagerBase::Instance()) {
    // The filter captures this, so it must not outlive the controller; OnDestroy removes it.
    input->SetPositionFilter(
        [this](const engine::Vector2& position) { return FilterTouchPosition(position); }, 0);
  }
  SetHudButtonHidden(!has_goggles_);
}

void GogglesController::OnDestroy() {
  SaveableBehaviour::OnDestroy();
  if (ControlManagerBase* input = ControlManagerBase::Instance()) {
    input->SetPositionFilter(nullptr, 0);
  }
  // Only the current instance clears the reference. A controller that was already replaced must
  // not take its successor down with it.
  if (g_goggles_controller.Get() == this) g_goggles_controller.Reset();
}

// Each material gets the current overlay properties at once, because ChooseOverlay may have run
// before any material existed.
void GogglesController::CreateMaterials() {
  if (engine::Shader* shader = overlay_shader_.Get()) {
    overlay_material_ = std::make_unique<engine::Material>(shader);
    overlay_material_->SetHideFlags(kMaterialHideFlags);
    ApplyMaterialProperties(overlay_material_.get());
  }
  lens_materials_.clear();
  for (GogglesLens& lens : lenses_) {
    engine::Shader* shader = lens.shader.Get();
    if (shader == nullptr) {
      // A lens without a shader has no material, and RenderOverlay reports an error instead of
      // drawing while that lens is selected.
      lens.material = nullptr;
      continue;
    }
    // The vector owns the materials through pointers, so the address kept in the lens stays valid
    // when the vector grows.
    lens_materials_.push_back(std::make_unique<engine::Material>(shader));
    engine::Material* material = lens_materials_.back().get();
    material->SetHideFlags(kMaterialHideFlags);
    ApplyMaterialProperties(material);
    lens.material = material;
  }
}

// Multiplies the active scene's ambient light by the factor and records what UnscaleAmbient needs
// to reverse it. With 0.2, a channel of 0.5 becomes 0.1, and multiplying by 1 / 0.2 = 5 brings
// back 0.5.
void GogglesController::ScaleAmbient() {
  float factor = ambient_factor_;
  if (factor == 0.0f || !std::isfinite(factor)) {
    // Switching off divides by the factor: a 0 could never be undone.
    engine::Log::Error(
        engine::Str("The eyepiece's ambient factor ", factor, " is unusable; 1 is used"), this);
    factor = 1.0f;
  }
  engine::Scene* scene = engine::SceneManager::GetActiveScene();
  // Nothing has been recorded yet, so without an active scene the later undo does nothing either.
  if (scene == nullptr) return;
  engine::RenderSettings::SetAmbientLightOf(
      scene, Scaled(engine::RenderSettings::AmbientLightOf(scene), factor));
  scaled_scene_handle_ = scene->Handle();
  // The factor actually used is kept, since SetAmbientFactor can change ambient_factor_ while the
  // eyepiece is on and the undo must match the darkening.
  applied_ambient_factor_ = factor;
  ambient_scaled_ = true;
}

void GogglesController::UnscaleAmbient() {
  if (!ambient_scaled_) return;
  // Cleared before the lookup, so the change counts as settled even when its scene is gone.
  ambient_scaled_ = false;
  // Undone on the scene that was darkened, even when another became active since.
  engine::Scene* scene = SceneByHandle(scaled_scene_handle_);
  if (scene == nullptr) return;
  engine::RenderSettings::SetAmbientLightOf(
      scene, Scaled(engine::RenderSettings::AmbientLightOf(scene), 1.0f / applied_ambient_factor_));
}

void GogglesController::Activate(bool play_sound) {
  if (is_active_) return;
  // Set before any event goes out, so a listener sees IsActive() as true and a nested Activate
  // returns at once.
  is_active_ = true;
  for (const auto& effect : effect_components_) {
    if (GogglesOverlayEffect* e = effect.Get()) e->SetEnabled(true);
  }
  ScaleAmbient();
  Activated.Invoke(this, GogglesEventArgs{});
  // The lens event follows the eyepiece event; listeners can rely on that order, which Deactivate
  // keeps as well.
  if (selected_lens_index_ != -1) LensActivated.Invoke(this, {SelectedLensName()});
  if (play_sound && on_sound_.IsValid()) on_sound_.PlayAttached(nullptr);
  // Depth of field blurs the view through the eyepiece: it waits until the eyepiece is off.
  if (auto* dof = PostFXController::GetEffect<SimpleDofCircleEffect>())
    dof->SetGogglesAllowed(false);
}

// Mirrors Activate. The effects are off and the ambient light is restored before listeners hear of
// it.
void GogglesController::Deactivate(bool play_sound) {
  if (!is_active_) return;
  is_active_ = false;
  for (const auto& effect : effect_components_) {
    if (GogglesOverlayEffect* e = effect.Get()) e->SetEnabled(false);
  }
  UnscaleAmbient();
  Deactivated.Invoke(this, GogglesEventArgs{});
  if (selected_lens_index_ != -1) LensDeactivated.Invoke(this, {SelectedLensName()});
  if (play_sound && off_sound_.IsValid()) off_sound_.PlayAttached(nullptr);
  if (auto* dof = PostFXController::GetEffect<SimpleDofCircleEffect>())
    dof->SetGogglesAllowed(true);
}

// Only this path respects the toggle block; Activate and Deactivate work regardless, so scripts
// can still switch the eyepiece.
void GogglesController::Toggle() {
  if (!allow_toggle_) return;
  if (is_active_) {
    Deactivate(true);
  } else {
    Activate(true);
  }
}

void GogglesController::ToggleFirstLens() { SelectLens(selected_lens_index_ == 0 ? -1 : 0); }

bool GogglesController::CanToggle() const {
  HudRoot* hud = HudRoot::Instance();
  return allow_toggle_ && hud != nullptr && hud->IsGogglesButtonVisible();
}

void GogglesController::ShowHudButton(bool visible) {
  if (HudRoot* hud = HudRoot::Instance()) hud->SetGogglesButton(visible);
}

// Un-hiding before the eyepiece is obtained leaves the HUD as it is; AddGoggles shows the button
// later.
void GogglesController::SetHudButtonHidden(bool hidden) {
  if (hidden) {
    ShowHudButton(false);
  } else if (has_goggles_) {
    ShowHudButton(true);
  }
}

void GogglesController::AddGoggles() {
  has_goggles_ = true;
  ChooseOverlay();
  ShowHudButton(true);
}

void GogglesController::AddLens(const std::string& name) {
  for (int i = 0; i < static_cast<int>(lenses_.size()); ++i) {
    if (lenses_[i].name != name) continue;
    lenses_[i].obtained = true;
    // SelectLens returns early if this lens is already selected, so obtaining it again raises no
    // event and plays no sound.
    SelectLens(i);
    return;
  }
}

void GogglesController::RemoveLens(const std::string& name) {
  for (int i = 0; i < static_cast<int>(lenses_.size()); ++i) {
    if (lenses_[i].name != name) continue;
    // Removing the selected lens falls back to none through SelectLens, which raises
    // LensDeactivated if the eyepiece is on.
    lenses_[i].obtained = false;
    if (i == selected_lens_index_) SelectLens(-1);
    return;
  }
}

bool GogglesController::IsLensObtained(const std::string& name) const {
  for (const GogglesLens& lens : lenses_) {
    if (lens.name == name) return lens.obtained;
  }
  return false;
}

bool GogglesController::TryGetActiveLens(std::optional<std::string>& lens_name) const {
  // Cleared first, so a value the caller left in the argument does not survive on any path.
  lens_name.reset();
  if (!is_active_) return false;
  if (selected_lens_index_ != -1) lens_name = SelectedLensName();
  return true;
}

// The order matters here: the index is validated before it is used on the lens list, and listeners
// are told before the selection changes. During both events SelectedLensName() still gives the old
// lens, so the name to use is the one in the event's arguments.
void GogglesController::SelectLens(int index) {
  if (index == selected_lens_index_) return;
  if (index < -1 || index >= static_cast<int>(lenses_.size())) {
    engine::Log::Error(engine::Str("No eyepiece lens has the index ", index), this);
    return;
  }
  if (is_active_) {
    if (selected_lens_index_ != -1) LensDeactivated.Invoke(this, {SelectedLensName()});
    if (index != -1) LensActivated.Invoke(this, {lenses_[index].name});
  }
  selected_lens_index_ = index;
  if (lens_switch_sound_.IsValid()) lens_switch_sound_.PlayAttached(nullptr);
  // Before the eyepiece is obtained only the index changes; AddGoggles loads the matching overlay
  // later.
  if (has_goggles_) ChooseOverlay();
}

std::string GogglesController::SelectedLensName() const {
  // SetLensNames can shorten the list without touching the index, so the index is checked against
  // the current size.
  if (selected_lens_index_ < 0 || selected_lens_index_ >= static_cast<int>(lenses_.size()))
    return {};
  return lenses_[selected_lens_index_].name;
}

std::vector<std::string> GogglesController::LensNames() const {
  std::vector<std::string> names;
  for (const GogglesLens& lens : lenses_) names.push_back(lens.name);
  return names;
}

void GogglesController::SetLensNames(const std::vector<std::string>& names) {
  lenses_.clear();
  for (const std::string& name : names) {
    GogglesLens lens;
    lens.name = name;
    lenses_.push_back(std::move(lens));
  }
}

// Run this again after the screen's size changes, since the shape is only measured here. Without a
// selected lens the plain paths are used.
void GogglesController::ChooseOverlay() {
  // The old overlay is unloaded before the next is loaded, so the controller keeps at most one in
  // memory.
  if (engine::Texture* loaded = loaded_overlay_.Get()) engine::Resources::UnloadAsset(loaded);
  loaded_overlay_.Reset();
  const std::string* standard = &plain_overlay_4x3_;
  const std::string* wide = &plain_overlay_wide_;
  if (selected_lens_index_ >= 0 && selected_lens_index_ < static_cast<int>(lenses_.size())) {
    standard = &lenses_[selected_lens_index_].overlay_4x3;
    wide = &lenses_[selected_lens_index_].overlay_wide;
  }
  int height = engine::Screen::Height();
  // A height of 0 gives an aspect of 0, which selects the 4:3 overlay and avoids a division by
  // zero.
  float aspect = height > 0 ? static_cast<float>(engine::Screen::Width()) / height : 0.0f;
  // The tolerance lets screens just under 3:2 count as wide: 1495x1000 is 0.005 short and gets the
  // wide overlay, while 1480x1000 is 0.02 short and gets the 4:3 one.
  bool use_wide = aspect > kWideAspect || std::fabs(aspect - kWideAspect) <= 0.01f;
  const std::string& path = use_wide ? *wide : *standard;
  overlay_aspect_ = use_wide ? kWideAspect : kStandardAspect;
  if (!path.empty()) loaded_overlay_ = engine::Resources::Load<engine::Texture>(path);
  if (overlay_material_) ApplyMaterialProperties(overlay_material_.get());
  // All lens materials are updated, not just the selected one, so none goes on referring to the
  // unloaded texture.
  for (const GogglesLens& lens : lenses_) {
    if (engine::Material* material = lens.material.Get()) ApplyMaterialProperties(material);
  }
}

void GogglesController::ApplyMaterialProperties(engine::Material* material) const {
  material->SetTexture(kOverlayTextureProperty, loaded_overlay_.Get());
  material->SetFloat(kOverlayAspectProperty, overlay_aspect_);
  material->SetTexture(kDetailTextureProperty, overlay_detail_texture_.Get());
  material->SetFloat(kDistortXProperty, kDistortX);
  material->SetFloat(kDistortYProperty, kDistortY);
}

void GogglesController::SetOverlayValue(float value) {
  if (!overlay_material_) return;
  overlay_material_->SetFloat(kRevealProperty, value);
  for (const GogglesLens& lens : lenses_) {
    if (engine::Material* material = lens.material.Get())
      material->SetFloat(kRevealProperty, value);
  }
}

void GogglesController::RenderOverlay(engine::RenderTexture* source,
                                      engine::RenderTexture* destination) {
  engine::Material* material = overlay_material_.get();
  if (selected_lens_index_ >= 0 && selected_lens_index_ < static_cast<int>(lenses_.size())) {
    // A selected lens replaces the plain material entirely; there is no fallback to it when the
    // lens has none.
    material = lenses_[selected_lens_index_].material.Get();
  }
  if (material == nullptr) {
    engine::Log::Error("The eyepiece overlay has no material to draw with", this);
    return;
  }
  int height = engine::Screen::Height();
  // Set at each draw, so a change of resolution takes effect without another ChooseOverlay.
  material->SetFloat(kScreenAspectProperty,
                     height > 0 ? static_cast<float>(engine::Screen::Width()) / height : 0.0f);
  // While the animation runs, its frame is drawn with pass 1 whatever the overlay mode is.
  if (frame_animation_running_ && frame_index_ >= 0 &&
      frame_index_ < static_cast<int>(frame_textures_.size())) {
    material->SetTexture(kFrameTextureProperty, frame_textures_[frame_index_].Get());
    engine::Graphics::Blit(source, destination, material, 1);
    return;
  }
  int pass = -1;
  switch (g_overlay_mode) {
    case 2:
      pass = 6;
      break;
    case 1:
      pass = 0;
      break;
    case 0:
      pass = 5;
      break;
    default:
      // An unknown mode draws nothing, so the destination is left untouched.
      return;
  }
  engine::Graphics::Blit(source, destination, material, pass);
}

// Calling this while an animation runs restarts it, and the finished event is then raised once, at
// the end of the new run.
void GogglesController::PlayFrameAnimation(int frame_count) {
  int frames = static_cast<int>(frame_textures_.size());
  // Without frames there is nothing to show.
  if (frame_count <= 0 || frames == 0) return;
  // With 8 frames, a count of 3 starts at index 5 and shows 5, 6 and 7. A count of 20 is cut to 7
  // and starts at index 1.
  int k = std::clamp(frame_count, 0, frames - 1);
  frame_index_ = frames - k;
  frame_elapsed_ = 0.0f;
  frame_animation_running_ = true;
}

void GogglesController::Update() {
  if (!frame_animation_running_ || frame_textures_.empty()) return;
  frame_elapsed_ += engine::Time::DeltaTime();
  if (frame_elapsed_ < frame_interval_) return;
  // Time beyond the interval is dropped rather than carried over, so a slow game frame advances
  // the animation by one step at most.
  frame_elapsed_ = 0.0f;
  ++frame_index_;
  if (frame_index_ < static_cast<int>(frame_textures_.size())) return;
  // The state is reset before the event, so a listener can start another animation from its
  // handler without having it overwritten.
  frame_index_ = 0;
  frame_animation_running_ = false;
  FrameAnimationFinished.Invoke(this, {});
}

engine::Vector2 GogglesController::FilterTouchPosition(const engine::Vector2& position) const {
  if (!is_active_) return position;
  float w = static_cast<float>(engine::Screen::Width());
  float h = static_cast<float>(engine::Screen::Height());
  if (w <= 0.0f || h <= 0.0f) return position;
  // The offset from the screen's centre as a fraction of its size: -0.5 to 0.5 for a touch on the
  // screen, and 0 at the centre, which every mode leaves in place.
  engine::Vector2 d(position.x / w - 0.5f, position.y / h - 0.5f);
  engine::Vector2 p;
  if (g_overlay_mode == 0) {
    p = engine::Vector2(0.5f + 1.05f * d.x, 0.5f + 1.03f * d.y);
  } else {
    // Both axes are measured in half screen heights, so the distortion grows evenly in a circle
    // around the centre on any screen shape.
    engine::Vector2 v(2.0f * d.x * w / h, 2.0f * d.y);
    // The stretch grows with the squared distance up to a cap. On a 4:3 screen, d = (0.1, 0) gives
    // v.x = 0.2667 and t = 0.2133, so x is stretched by 1.0107; at the cap of 1.6 it is 1.08 for x
    // and 1.048 for y.
    float t = std::clamp(3.0f * (v.x * v.x + v.y * v.y), 0.0f, 1.6f);
    p = engine::Vector2(0.5f + d.x * (1.0f + kDistortX * t), 0.5f + d.y * (1.0f + kDistortY * t));
  }
  return engine::Vector2(p.x * w, p.y * h);
}

std::unique_ptr<SavedState> GogglesController::CreateSavedState() {
  return std::make_unique<GogglesSavedState>();
}

void GogglesController::SaveState(SavedState& state) {
  auto* saved = dynamic_cast<GogglesSavedState*>(&state);
  if (saved == nullptr) return;
  saved->has_goggles = has_goggles_;
  saved->selected_lens_index = selected_lens_index_;
  saved->obtained_lenses.clear();
  // Obtained lenses are stored by name, so they survive a reordering of the lens list, whereas the
  // selection is stored by position.
  for (const GogglesLens& lens : lenses_) {
    if (lens.obtained) saved->obtained_lenses.push_back(lens.name);
  }
}

void GogglesController::LoadState(const SavedState& state, int version) {
  const auto* saved = dynamic_cast<const GogglesSavedState*>(&state);
  if (saved == nullptr) return;
  has_goggles_ = saved->has_goggles;
  int index = saved->selected_lens_index;
  // The lens list may differ from the one the save was made with, so the index is checked before
  // anything uses it.
  if (index < -1 || index >= static_cast<int>(lenses_.size())) {
    engine::Log::Warning(
        engine::Str("A saved eyepiece lens index ", index, " is unknown; none is used"), this);
    index = -1;
  }
  // Assigned directly rather than through SelectLens, so loading raises no lens events and plays
  // no switch sound.
  selected_lens_index_ = index;
  for (GogglesLens& lens : lenses_) {
    // Each lens is overwritten, so one obtained since the save is lost again; saved names that
    // match no lens are ignored.
    lens.obtained = std::find(saved->obtained_lenses.begin(), saved->obtained_lenses.end(),
                              lens.name) != saved->obtained_lenses.end();
  }
  ShowHudButton(has_goggles_);
  if (has_goggles_) ChooseOverlay();
}

void GogglesController::RegisterType(engine::TypeBuilder<GogglesController>& t) {
  t.Base<SaveableBehaviour>()
      .Field("hasGoggles", &GogglesController::has_goggles_)
      .Field("plainOverlay4x3", &GogglesController::plain_overlay_4x3_)
      .Field("plainOverlayWide", &GogglesController::plain_overlay_wide_)
      .Field("overlayDetailTexture", &GogglesController::overlay_detail_texture_)
      .Field("frameTextures", &GogglesController::frame_textures_)
      .Field("overlayShader", &GogglesController::overlay_shader_)
      .Field("OnSound", &GogglesController::on_sound_)
      .Field("OffSound", &GogglesController::off_sound_)
      .Field("LensSwitchSound", &GogglesController::lens_switch_sound_)
      .Field("ambientFactor", &GogglesController::ambient_factor_)
      .Field("Lenses", &GogglesController::lenses_)
      .Message("Toggle", &GogglesController::Toggle)
      .Message("ToggleFirstLens", &GogglesController::ToggleFirstLens);
}

}  // namespace cindral
