/*
 * Keeps a graphic's drawing state and answers where it sits: which canvas it belongs to and
 * whether a screen point hits it. Changes of colour or material go through SetVerticesDirty, which
 * leaves the flag up until ClearDirty is called.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiSystem.h"

namespace engine {

void Graphic::OnAttached() { RectTransform::Require(GetGameObject()); }

void Graphic::OnEnable() { SetVerticesDirty(); }

void Graphic::SetColor(const engine::Color& color) {
  // Setting an equal colour asks for no rebuild, so DirtyCount stays as it was.
  if (color_ == color) return;
  color_ = color;
  SetVerticesDirty();
}

engine::Material* Graphic::Material() const {
  if (engine::Material* own = material_.Get()) return own;
  UiSystem* ui = UiSystem::Current();
  return ui != nullptr ? ui->DefaultMaterial() : nullptr;
}

void Graphic::SetMaterial(engine::Material* material) {
  // Compares with the graphic's own material, not the default that Material() may return, so
  // passing the shared default explicitly stores it and marks the graphic dirty.
  if (material_.Get() == material) return;
  material_ = material;
  SetVerticesDirty();
}

void Graphic::SetVerticesDirty() {
  vertices_dirty_ = true;
  // Counts requests, not rebuilds: three calls before one ClearDirty add 3.
  ++dirty_count_;
}

engine::Canvas* Graphic::Canvas() const {
  for (Transform* t = GetTransform(); t != nullptr; t = t->Parent()) {
    for (engine::Canvas* c : t->GetGameObject()->GetComponents<engine::Canvas>()) {
      // A disabled canvas is passed over and the search goes on, first among the object's other
      // canvases, then upwards.
      if (c->Enabled()) return c;
    }
  }
  return nullptr;
}

RectTransform* Graphic::GetRectTransform() const {
  // Null when the object's transform is a plain Transform; ContainsScreenPoint then reports no
  // hit.
  return dynamic_cast<RectTransform*>(GetTransform());
}

bool Graphic::ContainsScreenPoint(const Vector2& screen_point, const Camera* camera) const {
  const RectTransform* rect = GetRectTransform();
  return rect != nullptr &&
         RectTransformUtility::RectangleContainsScreenPoint(rect, screen_point, camera);
}

void Graphic::RegisterType(TypeBuilder<Graphic>& t) {
  t.Base<Behaviour>()
      .Field("color", &Graphic::color_)
      .Field("raycastTarget", &Graphic::raycast_target_)
      .Field("material", &Graphic::material_);
}

}  // namespace engine
