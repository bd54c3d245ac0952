#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "game/nodes/VisibilityController.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Keeps an object hidden until it is activated, then shows it and lights a float of a
// renderer's material. The activation is saved and replayed on load.
class SaveableRevealGlow : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultGlowProperty = "_Glow";

  void Awake() override;
  void Start() override;

  void Activate();
  bool Activated() const { return activated_; }

  void SetGlowRenderer(engine::Renderer* renderer) { glow_renderer_ = renderer; }
  void SetVisibility(VisibilityController* visibility) { visibility_ = visibility; }
  const std::string& GlowProperty() const { return glow_property_; }

  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<SaveableRevealGlow>& t);

 private:
  engine::Ref<engine::Renderer> glow_renderer_;
  std::string glow_property_ = kDefaultGlowProperty;
  engine::Ref<VisibilityController> visibility_;
  bool activated_ = false;
};

}  // namespace cindral
