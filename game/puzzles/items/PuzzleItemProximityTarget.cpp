/*
 * Measures, on each active update, the squared distance to the nearest watched transform and
 * drives a material float, an entry clip and the solved flag from it. Start reads the material's
 * own value as the base that SetGlow later puts back. State changes and restores both pass through
 * OnStateChanged, which switches updating on or off.
 */
#include "game/puzzles/items/PuzzleItemProximityTarget.h"

#include <limits>

#include "engine/base/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// The base value must be read here, before an Update can write the glow over it.
void PuzzleItemProximityTarget::Start() {
  PuzzleItem::Start();
  if (engine::Material* material = GlowMaterial()) base_value_ = material->GetFloat(glow_property_);
  base_value_read_ = true;
  SetEnabled(GetState() == kActive);
  close_ = false;
}

engine::Material* PuzzleItemProximityTarget::GlowMaterial() {
  auto* renderer = GetGameObject()->GetComponent<engine::Renderer>();
  engine::Material* material = renderer != nullptr ? renderer->Material() : nullptr;
  if (material == nullptr && !missing_renderer_logged_) {
    missing_renderer_logged_ = true;
    engine::Log::Error("A proximity target has no renderer with a material to glow", this);
  }
  return material;
}

void PuzzleItemProximityTarget::SetGlow(float value) {
  if (engine::Material* material = GlowMaterial()) material->SetFloat(glow_property_, value);
}

void PuzzleItemProximityTarget::OnStateChanged(int state) {
  if (state == kActive) {
    SetEnabled(true);
    return;
  }
  SetEnabled(false);
  // A restore before the start must not write over the value the start reads as the base.
  if (base_value_read_) SetGlow(base_value_);
}

// Before Start a restore only sets the enabled flag, because base_value_read_ still holds the glow
// write back.
void PuzzleItemProximityTarget::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  OnStateChanged(GetState());
}

// An empty list counts as at rest, so closeness alone then solves the item.
bool PuzzleItemProximityTarget::RestItemsAtRest() {
  for (const engine::Ref<PuzzleItemRotatable>& ref : rest_items_) {
    const PuzzleItemRotatable* item = ref.Get();
    if (item == nullptr) {
      if (!missing_rest_item_logged_) {
        missing_rest_item_logged_ = true;
        engine::Log::Error("A rest item of a proximity target is missing; it is skipped", this);
      }
      continue;
    }
    if (!item->IsAtRest()) return false;
  }
  return true;
}

void PuzzleItemProximityTarget::Update() {
  if (GetState() != kActive) return;
  const engine::Vector3 at = GetTransform()->Position();
  // With no live target this stays at the maximum and the item reads as not close.
  float nearest = std::numeric_limits<float>::max();
  for (const engine::Ref<engine::Transform>& ref : targets_) {
    if (const engine::Transform* target = ref.Get())
      nearest = std::min(nearest, (target->Position() - at).SqrMagnitude());
  }
  // Both sides are squared, which spares a root: at radius 0.14 the limit is 0.0196, so 0.13 away
  // (0.0169) is close and exactly 0.14 is not.
  if (nearest < proximity_radius_ * proximity_radius_) {
    SetGlow(glow_value_);
    // close_ still holds the last update's answer here, so the clip plays on entry only.
    if (!close_) PlayEffectClip(enter_clip_.Get());
    close_ = true;
    if (RestItemsAtRest()) {
      ItemSolved();
    } else {
      // A rest item that starts moving again takes the solution back even while the target stays
      // close.
      Unsolve();
    }
    return;
  }
  SetGlow(base_value_);
  close_ = false;
  Unsolve();
}

void PuzzleItemProximityTarget::RegisterType(engine::TypeBuilder<PuzzleItemProximityTarget>& t) {
  using C = PuzzleItemProximityTarget;
  t.Base<PuzzleItem>()
      .Field("Targets", &C::targets_)
      .Field("GlowProperty", &C::glow_property_)
      .Field("ProximityRadius", &C::proximity_radius_)
      .Field("GlowValue", &C::glow_value_)
      .Field("EnterClip", &C::enter_clip_)
      .Field("RestItems", &C::rest_items_);
}

}  // namespace cindral
