#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/audio/AudioEventReference.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedState.h"
#include "game/save/SavedStateRegistry.h"

namespace engine {
class RenderTexture;
class Scene;
}  // namespace engine

namespace cindral {

class GogglesOverlayEffect;

// Carries the lens name of an eyepiece event (empty for the eyepiece itself).
struct GogglesEventArgs {
  std::string lens_name;
  const std::string& LensName() const { return lens_name; }
};

// One lens of the eyepiece: its own overlay textures and material.
struct GogglesLens {
  std::string name;
  engine::Ref<engine::Shader> shader;
  bool obtained = false;
  std::string overlay_4x3;
  std::string overlay_wide;
  // Made at start from the shader; owned by the controller.
  engine::Ref<engine::Material> material;

  static void RegisterStruct(engine::StructBuilder<GogglesLens>& b);
};

struct GogglesSavedState : SavedState {
  bool has_goggles = false;
  int selected_lens_index = -1;
  std::vector<std::string> obtained_lenses;

  static void RegisterFields(SavedStateBuilder<GogglesSavedState>& b);
};

// The eyepiece singleton: obtained state, lenses, on and off with their events, the ambient
// darkening, the overlay texture that suits the screen, the overlay blit, a short frame
// animation on the overlay and the touch remapping that matches the overlay's distortion.
class GogglesController : public SaveableBehaviour {
 public:
  using GogglesEventHandler = engine::Event<GogglesEventArgs>::Handler;

  static constexpr const char* kOverlayTextureProperty = "_OverlayTex";
  static constexpr const char* kOverlayAspectProperty = "_OverlayAspect";
  static constexpr const char* kDetailTextureProperty = "_DetailTex";
  static constexpr const char* kDistortXProperty = "_DistortX";
  static constexpr const char* kDistortYProperty = "_DistortY";
  static constexpr const char* kScreenAspectProperty = "_ScreenAspect";
  static constexpr const char* kFrameTextureProperty = "_FrameTex";
  static constexpr const char* kRevealProperty = "_Reveal";
  static constexpr float kDistortX = 0.05f;
  static constexpr float kDistortY = 0.03f;
  static constexpr float kWideAspect = 1.5f;
  static constexpr float kStandardAspect = 1.3333334f;
  static constexpr float kFrameInterval = 0.25f;

  // The eyepiece of the loaded game scene; null when there is none.
  static GogglesController* Instance();
  // Raised by each controller at the end of its wake, for listeners that came before it.
  static engine::Event<engine::EventArgs>& InstanceWoke();
  // The overlay pass and touch remapping: 2 and 1 the enhanced passes, 0 the plain one.
  static int OverlayMode();
  static void SetOverlayMode(int mode);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  engine::Event<GogglesEventArgs> Activated;
  engine::Event<GogglesEventArgs> Deactivated;
  engine::Event<GogglesEventArgs> LensActivated;
  engine::Event<GogglesEventArgs> LensDeactivated;
  engine::Event<engine::EventArgs> FrameAnimationFinished;

  bool IsActive() const { return is_active_; }
  // Each does nothing when the eyepiece is already in that state.
  void Activate(bool play_sound);
  void Deactivate(bool play_sound);
  // The HUD button: only while toggling is allowed.
  void Toggle();
  // The HUD lens button: lens 0 or none.
  void ToggleFirstLens();
  bool AllowToggle() const { return allow_toggle_; }
  // Toggling is allowed and the HUD shows the eyepiece button.
  bool CanToggle() const;
  void SetToggleBlocked(bool blocked) { allow_toggle_ = !blocked; }
  // Hidden: the HUD hides the button; shown: the HUD shows it once the eyepiece is obtained.
  void SetHudButtonHidden(bool hidden);

  bool HasGoggles() const { return has_goggles_; }
  void AddGoggles();
  // The first lens of the name is obtained and selected; an unknown name does nothing.
  void AddLens(const std::string& name);
  void RemoveLens(const std::string& name);
  bool IsLensObtained(const std::string& name) const;

  // False while off. While on: true, with the selected lens's name, or no name when no lens
  // is selected.
  bool TryGetActiveLens(std::optional<std::string>& lens_name) const;
  // -1 for none; an index outside the lens list is refused with an error.
  void SelectLens(int index);
  int SelectedLensIndex() const { return selected_lens_index_; }
  std::string SelectedLensName() const;
  std::vector<std::string> LensNames() const;
  // Replaces the lenses by plain ones of these names.
  void SetLensNames(const std::vector<std::string>& names);
  std::vector<GogglesLens>& Lenses() { return lenses_; }

  // Loads the overlay of the selected lens (or the plain one) that suits the screen's shape.
  void ChooseOverlay();
  engine::Texture* LoadedOverlay() const { return loaded_overlay_.Get(); }
  float OverlayAspect() const { return overlay_aspect_; }
  engine::Material* OverlayMaterial() const { return overlay_material_.get(); }
  // Sets the reveal property on the overlay and lens materials (faces: their value on focus,
  // 1 on unfocus).
  void SetOverlayValue(float value);
  void RenderOverlay(engine::RenderTexture* source, engine::RenderTexture* destination);

  // Shows the last frame_count frames of the frame textures, then raises the finished event.
  void PlayFrameAnimation(int frame_count);
  bool IsFrameAnimationRunning() const { return frame_animation_running_; }
  int FrameIndex() const { return frame_index_; }
  std::vector<engine::Ref<engine::Texture>>& FrameTextures() { return frame_textures_; }

  // Remaps a touch to what the player sees through the overlay's lens distortion.
  engine::Vector2 FilterTouchPosition(const engine::Vector2& position) const;

  void SetAmbientFactor(float factor) { ambient_factor_ = factor; }
  void SetPlainOverlays(std::string standard, std::string wide) {
    plain_overlay_4x3_ = std::move(standard);
    plain_overlay_wide_ = std::move(wide);
  }
  void SetOverlayShader(engine::Shader* shader) { overlay_shader_ = shader; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  // The events level graphs hear, each with its lens name.
  static void DescribeSockets(engine::NodeAdapter<GogglesController>& a) {
    auto lens = [](const GogglesEventArgs& e) { return engine::Variant(e.lens_name); };
    a.Raises<GogglesEventArgs>("Activated", &GogglesController::Activated, {{"Lens Name", lens}})
        .Raises<GogglesEventArgs>("Deactivated", &GogglesController::Deactivated,
                                  {{"Deactivated Lens Name", lens}})
        .Raises<GogglesEventArgs>("LensActivated", &GogglesController::LensActivated,
                                  {{"Activated Lens", lens}})
        .Raises<GogglesEventArgs>("LensDeactivated", &GogglesController::LensDeactivated,
                                  {{"Deactivated Lens", lens}});
  }
  static void RegisterType(engine::TypeBuilder<GogglesController>& t);

 private:
  void ApplyMaterialProperties(engine::Material* material) const;
  void CreateMaterials();
  void ShowHudButton(bool visible);
  void ScaleAmbient();
  void UnscaleAmbient();

  bool has_goggles_ = false;
  std::string plain_overlay_4x3_;
  std::string plain_overlay_wide_;
  engine::Ref<engine::Texture> overlay_detail_texture_;
  std::vector<engine::Ref<engine::Texture>> frame_textures_;
  engine::Ref<engine::Shader> overlay_shader_;
  AudioEventReference on_sound_;
  AudioEventReference off_sound_;
  AudioEventReference lens_switch_sound_;
  float ambient_factor_ = 0.2f;
  std::vector<GogglesLens> lenses_;
  std::vector<engine::Ref<GogglesOverlayEffect>> effect_components_;
  int selected_lens_index_ = -1;
  bool is_active_ = false;
  bool allow_toggle_ = true;
  std::unique_ptr<engine::Material> overlay_material_;
  std::vector<std::unique_ptr<engine::Material>> lens_materials_;
  engine::Ref<engine::Texture> loaded_overlay_;
  float overlay_aspect_ = kStandardAspect;
  bool frame_animation_running_ = false;
  float frame_elapsed_ = 0.0f;
  float frame_interval_ = kFrameInterval;
  int frame_index_ = 0;
  // The ambient change of the last switch-on, undone on the scene it was made on.
  int scaled_scene_handle_ = 0;
  bool ambient_scaled_ = false;
  float applied_ambient_factor_ = 1.0f;
};

}  // namespace cindral
