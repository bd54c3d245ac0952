#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Material.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;

// Something an interface draws: a colour and whether touches hit it. Headless, it keeps what
// the interface renderer would read; a change that needs the mesh rebuilt marks it dirty until
// the next canvas update.
class Graphic : public Behaviour {
 public:
  const engine::Color& Color() const { return color_; }
  void SetColor(const engine::Color& color);
  // Hit by raycasts when on (and active, enabled, inside its rect, groups blocking).
  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool value) { raycast_target_ = value; }
  // The material set on it, else the interface's shared default.
  engine::Material* Material() const;
  void SetMaterial(engine::Material* material);
  // What the canvas draws it with.
  virtual engine::Material* MaterialForRendering() const { return Material(); }

  // The nearest enabled canvas above (or on) the object, or null.
  engine::Canvas* Canvas() const;
  RectTransform* GetRectTransform() const;
  // Whether the screen point falls in the graphic's rectangle, seen through the camera (null:
  // the point is in the canvas's screen space).
  bool ContainsScreenPoint(const Vector2& screen_point, const Camera* camera) const;

  // Mesh rebuilds requested since the last canvas update, and how many were asked for in all.
  bool IsVerticesDirty() const { return vertices_dirty_; }
  int DirtyCount() const { return dirty_count_; }
  void SetVerticesDirty();
  void ClearDirty() { vertices_dirty_ = false; }

  static void RegisterType(TypeBuilder<Graphic>& t);

  void OnEnable() override;

 protected:
  void OnAttached() override;

 private:
  engine::Color color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool raycast_target_ = true;
  Ref<engine::Material> material_;
  bool vertices_dirty_ = true;
  int dirty_count_ = 0;
};

}  // namespace engine
