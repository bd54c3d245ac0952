#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/screen/OverlayCallback.h"

namespace engine {
class Component;
}

namespace cindral {

class OverlayCameraHook;

// The persistent full-screen colour overlay drawn in immediate mode after the hooked cameras
// have rendered: timed fades on the real-time clock, an optional listener-volume ramp and
// completion callbacks, with a choice among overlay materials by name. The immediate-mode
// sibling of FadeManager, with its states and its vocabulary.
class GLScreenOverlay : public engine::Behaviour {
 public:
  enum State { kFadingOut = 0, kCovered = 1, kFadingIn = 2, kClear = 3 };

  static GLScreenOverlay* Instance();

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // The first overlay material, or null when there are none.
  engine::Material* DefaultMaterial() const;
  // The colour the cover fades to; from clear only alpha will change.
  void SetCoverColour(float r, float g, float b, float a);
  // Fades to the cover over time seconds. An empty material name, or one no material has,
  // takes the first.
  void FadeOut(OverlayCallback callback, bool fade_audio, const std::string& material_name,
               float time);
  void FadeIn(OverlayCallback callback, bool fade_audio, const std::string& material_name,
              float time);
  // Covered at once; callbacks are neither fired nor cleared.
  void SetCovered(float r, float g, float b, float a);
  // Half the time to the cover, half back; only from clear.
  void Flash(const std::string& material_name, float r, float g, float b, float a, float time);
  void AddFadeCallback(OverlayCallback callback);

  // Draws the quad while enabled; nothing without materials.
  void Render();

  // Puts an OverlayCameraHook on the component's object unless it has one; the new hook, or
  // null.
  static OverlayCameraHook* AttachCameraHook(engine::Component* component);

  State GetState() const { return state_; }
  bool IsFading() const { return state_ == kFadingOut || state_ == kFadingIn; }
  bool IsFadingOut() const { return state_ == kFadingOut; }
  bool IsCovered() const { return state_ == kCovered; }
  bool IsFadingIn() const { return state_ == kFadingIn; }
  bool IsClear() const { return state_ == kClear; }
  const engine::Color& CurrentColour() const { return current_colour_; }
  const engine::Color& TargetColour() const { return target_colour_; }
  float TimeLeft() const { return time_left_; }
  float BaseListenerVolume() const { return base_listener_volume_; }
  engine::Material* CurrentMaterial() const { return current_material_.Get(); }
  const std::vector<engine::Ref<engine::Material>>& Materials() const { return materials_; }
  void SetMaterials(std::vector<engine::Ref<engine::Material>> materials) {
    materials_ = std::move(materials);
  }

  static void RegisterType(engine::TypeBuilder<GLScreenOverlay>& t);

 private:
  engine::Material* ChooseMaterial(const std::string& name) const;
  void FireCallbacks();
  void FlashSecondHalf();

  float last_update_time_ = 0.0f;
  std::vector<OverlayCallback> callbacks_;
  State state_ = kClear;
  float time_left_ = 0.0f;
  engine::Color target_colour_{0, 0, 0, 0};
  engine::Color current_colour_{0, 0, 0, 0};
  bool fade_audio_ = false;
  float base_listener_volume_ = 1.0f;
  // The listener volume is held down from the base by a fade of ours.
  bool listener_lowered_ = false;
  float flash_time_ = 0.0f;
  engine::Ref<engine::Material> current_material_;
  std::vector<engine::Ref<engine::Material>> materials_;
  std::vector<std::unique_ptr<engine::Material>> owned_materials_;
};

}  // namespace cindral
