/*
 * Shows a node's state by writing a colour into one material slot of its renderer. SetOn records
 * the state first and paints second, so a node without a renderer or a valid slot still switches,
 * just invisibly. The on colour belongs to the group, while the off colour is read once from the
 * material before the first painting and is put back on switching off.
 */
#include "game/scenefx/setpieces/SwitchIndicator.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector3.h"
#include "engine/render/Gizmos.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/scenefx/setpieces/SwitchIndicatorGroup.h"

namespace cindral {

void SwitchIndicator::SetGroup(SwitchIndicatorGroup* group) { group_ = group; }

engine::Material* SwitchIndicator::ColouredMaterial() {
  engine::Renderer* renderer = renderer_.Get();
  if (renderer == nullptr) return nullptr;
  // Slots count from 0, so with two materials only 0 and 1 are valid.
  if (material_index_ < 0 || material_index_ >= renderer->MaterialCount()) {
    if (!slot_logged_) {
      engine::Log::Warning(engine::Str("SwitchIndicator on ", GetGameObject()->Name(),
                                       ": the renderer has no material ", material_index_),
                           this);
      slot_logged_ = true;
    }
    return nullptr;
  }
  // Nodes may share one source material; colouring the renderer's own instance keeps the others
  // unchanged.
  return renderer->Materials()[static_cast<size_t>(material_index_)];
}

void SwitchIndicator::Start() { TakeOffColour(); }

void SwitchIndicator::TakeOffColour() {
  // Once, before anything colours the slot: a node its group powers before the node's own
  // start would otherwise take the on colour for its off colour.
  if (off_colour_taken_) return;
  // Marked as taken even if the lookup below fails; the off colour then keeps its configured
  // value, red by default.
  off_colour_taken_ = true;
  engine::Material* material = ColouredMaterial();
  if (material != nullptr && material->HasProperty(colour_property_))
    off_colour_ = material->GetColor(colour_property_);
}

engine::Color SwitchIndicator::CurrentColour() const {
  const SwitchIndicatorGroup* group = group_.Get();
  // A node that is on but has no group shows its off colour, as there is no on colour to ask for.
  if (is_on_ && group != nullptr) return group->OnColour();
  return off_colour_;
}

void SwitchIndicator::SetOn(bool on) {
  is_on_ = on;
  if (renderer_.Get() == nullptr) return;
  TakeOffColour();
  const SwitchIndicatorGroup* group = group_.Get();
  // The state is already on, but without a group there is nothing to paint with, so the slot keeps
  // its colour. This also guards the group access below; switching off needs no group.
  if (on && group == nullptr) return;
  if (engine::Material* material = ColouredMaterial())
    material->SetColor(colour_property_, on ? group->OnColour() : off_colour_);
}

void SwitchIndicator::OnDrawGizmos() {
  const engine::Vector3 at = GetTransform()->Position();
  engine::Gizmos::SetColor(CurrentColour());
  engine::Gizmos::DrawWireCube(at, engine::Vector3(0.2f, 0.2f, 0.2f));
  for (const auto& entry : links_)
    if (const SwitchIndicator* link = entry.Get())
      engine::Gizmos::DrawLine(at, link->GetTransform()->Position());
}

void SwitchIndicator::RegisterType(engine::TypeBuilder<SwitchIndicator>& t) {
  t.Base<SaveableBehaviour>()
      .Field("Group", &SwitchIndicator::group_)
      .Field("Renderer", &SwitchIndicator::renderer_)
      .Field("MaterialIndex", &SwitchIndicator::material_index_)
      .Field("ColourProperty", &SwitchIndicator::colour_property_)
      .Field("IsOn", &SwitchIndicator::is_on_)
      .Field("Links", &SwitchIndicator::links_)
      .Field("OffColour", &SwitchIndicator::off_colour_)
      .Message("SetOn", &SwitchIndicator::SetOn)
      .Message("OnDrawGizmos", &SwitchIndicator::OnDrawGizmos);
}

}  // namespace cindral
