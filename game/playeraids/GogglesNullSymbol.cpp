/*
 * Shows and hides a symbol object and, while it is shown, writes a noise-driven value into its
 * material's fade on every update. Show and Hide change the object's active state, the showing
 * flag and the noise clock together. Update reads that flag to decide whether to flicker, then
 * copies the follow source's local pose if there is one.
 */
#include "game/playeraids/GogglesNullSymbol.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace cindral {

void GogglesNullSymbol::Start() { GetGameObject()->SetActive(false); }

void GogglesNullSymbol::Show() {
  GetGameObject()->SetActive(true);
  showing_ = true;
  // Restarting the clock makes each showing begin at the same point of the noise.
  time_ = 0.0f;
}

void GogglesNullSymbol::Hide() {
  GetGameObject()->SetActive(false);
  showing_ = false;
  time_ = 0.0f;
}

void GogglesNullSymbol::Update() {
  if (showing_) Flicker();
  if (engine::Transform* source = follow_source_.Get()) {
    engine::Transform* own = GetTransform();
    own->SetLocalPosition(source->LocalPosition());
    own->SetLocalRotation(source->LocalRotation());
    own->SetLocalScale(source->LocalScale());
  }
}

void GogglesNullSymbol::Flicker() {
  time_ += engine::Time::DeltaTime();
  float n = engine::Mathf::PerlinNoise(time_ * flicker_speed_, 0.0f);
  // With the default range of 0.8 to 1.0, a noise value of 0.5 gives 0.8 + 0.5 * 0.2 = 0.9.
  float value = minimum_value_ + n * (maximum_value_ - minimum_value_);
  engine::Renderer* renderer = GetComponent<engine::Renderer>();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr) {
    // Flicker runs on every update while shown, so the flag limits the warning to one per
    // component.
    if (!missing_renderer_logged_) {
      missing_renderer_logged_ = true;
      engine::Log::Warning(engine::Str("The symbol ", GetGameObject()->Name(),
                                       " has no renderer with a material to flicker"),
                           this);
    }
    return;
  }
  material->SetFloat(kFadeProperty, value);
}

void GogglesNullSymbol::RegisterType(engine::TypeBuilder<GogglesNullSymbol>& t) {
  t.Base<engine::Behaviour>()
      .Field("minValue", &GogglesNullSymbol::minimum_value_)
      .Field("maxValue", &GogglesNullSymbol::maximum_value_)
      .Field("flickerSpeed", &GogglesNullSymbol::flicker_speed_)
      .Field("followSource", &GogglesNullSymbol::follow_source_)
      .Message("Show", &GogglesNullSymbol::Show)
      .Message("Hide", &GogglesNullSymbol::Hide);
}

}  // namespace cindral
