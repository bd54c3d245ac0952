#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace engine {

// How a canvas is placed (values as the game stores them).
enum class RenderMode {
  kScreenSpaceOverlay = 0,
  kScreenSpaceCamera = 1,
  kWorldSpace = 2,
};

// The root of a user interface: the interface below it is drawn while the canvas is enabled.
// Headless, it keeps what the interface renderer would read.
class Canvas : public Behaviour {
 public:
  engine::RenderMode RenderMode() const { return render_mode_; }
  void SetRenderMode(engine::RenderMode mode) { render_mode_ = mode; }
  // The camera of a screen-space camera or world-space canvas; null draws over the screen.
  Camera* WorldCamera() const { return world_camera_.Get(); }
  void SetWorldCamera(Camera* camera) { world_camera_ = camera; }
  // Canvases with a higher order draw on top.
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }
  // Distance from the camera of a screen-space camera canvas.
  float PlaneDistance() const { return plane_distance_; }
  void SetPlaneDistance(float distance) { plane_distance_ = distance; }

  static void RegisterType(TypeBuilder<Canvas>& t);

 private:
  engine::RenderMode render_mode_ = engine::RenderMode::kScreenSpaceOverlay;
  Ref<Camera> world_camera_;
  int sorting_order_ = 0;
  float plane_distance_ = 100.0f;
};

}  // namespace engine
