/*
 * Turns the distance an object has moved from its start into a material float. Start records the
 * renderer and the local position; each Update measures the distance from there, has ValueAt blend
 * it and writes the result to the chosen material slot. Positions are local, so moving a parent
 * doesn't change the value.
 */
#include "game/scenefx/materials/DistanceMaterialFloat.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Transform.h"

namespace cindral {

void DistanceMaterialFloat::Start() {
  renderer_ = GetComponent<engine::Renderer>();
  start_position_ = GetTransform()->LocalPosition();
}

float DistanceMaterialFloat::ValueAt(float distance) const {
  // A zero range has no blend: near only at the start position itself.
  if (range_ <= 0.0f) return distance > 0.0f ? far_value_ : near_value_;
  // With far 2, near 10 and range 4, a distance of 2 gives t = 0.5 and the value 6; a distance of
  // 9 is clamped to t = 0 and gives 2.
  float t = engine::Mathf::Clamp01(1.0f - distance / range_);
  return engine::Mathf::Lerp(far_value_, near_value_, t);
}

void DistanceMaterialFloat::Update() {
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr || !renderer->Enabled() || property_name_.empty()) return;
  if (material_index_ < 0 || material_index_ >= renderer->MaterialCount()) {
    // The flag is never cleared, so a bad slot is reported once per component instead of every
    // frame.
    if (!reported_) {
      reported_ = true;
      engine::Log::Error(
          engine::Str("DistanceMaterialFloat: no material at slot ", material_index_), this);
    }
    return;
  }
  // Materials() gives the renderer copies of its own, so the checks that can skip the write come
  // first.
  engine::Material* material = renderer->Materials()[static_cast<size_t>(material_index_)];
  if (material == nullptr) return;
  float distance = engine::Vector3::Distance(GetTransform()->LocalPosition(), start_position_);
  material->SetFloat(property_name_, ValueAt(distance));
}

void DistanceMaterialFloat::RegisterType(engine::TypeBuilder<DistanceMaterialFloat>& t) {
  t.Base<engine::Behaviour>()
      .Field("MaterialIndex", &DistanceMaterialFloat::material_index_)
      .Field("PropertyName", &DistanceMaterialFloat::property_name_)
      .Field("FarValue", &DistanceMaterialFloat::far_value_)
      .Field("NearValue", &DistanceMaterialFloat::near_value_)
      .Field("Range", &DistanceMaterialFloat::range_);
}

}  // namespace cindral
