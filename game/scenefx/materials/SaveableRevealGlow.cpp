/*
 * Hides an object at Start and, on Activate, shows it again and sets a glow float to 1. Visibility
 * is switched under a key made from this class's type. A load that restores the activated flag
 * runs Activate again, and if it comes before Start, the flag also keeps Start from hiding the
 * object.
 */
#include "game/scenefx/materials/SaveableRevealGlow.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"

namespace cindral {

void SaveableRevealGlow::Awake() {
  SaveableBehaviour::Awake();
  VisibilityController::RegisterKey(typeid(SaveableRevealGlow), true);
}

void SaveableRevealGlow::Start() {
  // A load before the first frame may have revealed it already.
  if (activated_) return;
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisible<SaveableRevealGlow>(false);
}

void SaveableRevealGlow::Activate() {
  // Set before the early return below, so the reveal counts as activated, and is saved as such,
  // even without a glow renderer.
  activated_ = true;
  if (VisibilityController* visibility = visibility_.Get())
    visibility->SetVisible<SaveableRevealGlow>(true);
  engine::Renderer* renderer = glow_renderer_.Get();
  if (renderer == nullptr) {
    engine::Log::Warning(engine::Str("The reveal on ", GetGameObject()->Name(),
                                     " has no glow renderer; it only shows"),
                         this);
    return;
  }
  if (engine::Material* material = renderer->Material()) material->SetFloat(glow_property_, 1.0f);
}

void SaveableRevealGlow::LoadState(const SavedState& state, int version) {
  // The base call has to come first: it fills activated_ from the record, and the test below
  // relies on the restored value.
  SaveableBehaviour::LoadState(state, version);
  if (activated_) Activate();
}

void SaveableRevealGlow::RegisterType(engine::TypeBuilder<SaveableRevealGlow>& t) {
  VisibilityController::RegisterKey(typeid(SaveableRevealGlow), true);
  using C = SaveableRevealGlow;
  t.Base<SaveableBehaviour>()
      .Field("glowRenderer", &C::glow_renderer_)
      .Field("glowProperty", &C::glow_property_)
      .Field("visibility", &C::visibility_)
      .SaveField("activated", &C::activated_)
      .Message("Activate", &C::Activate);
}

}  // namespace cindral
