#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

// How a canvas is placed (values as the game stores them).
enum class RenderMode {
  kScreenSpaceOverlay = 0,
  kScreenSpaceCamera = 1,
  kWorldSpace = 2,
};

// The root of a user interface: the interface below it is drawn while the canvas is enabled.
// Headless, it keeps what the interface renderer would read.
//
// A canvas under another canvas is nested: it takes the root's mode, camera and scale factor,
// and its sorting order unless it overrides sorting. A root canvas in a screen-space mode
// places its rect transform over the screen (overlay, or a camera without one) or in front of
// its camera at the plane distance, sized by the scale factor.
class Canvas : public Behaviour {
 public:
  // The root's mode for a nested canvas.
  engine::RenderMode RenderMode() const;
  void SetRenderMode(engine::RenderMode mode) { render_mode_ = mode; }
  // The camera of a screen-space camera or world-space canvas; null draws over the screen.
  Camera* WorldCamera() const;
  void SetWorldCamera(Camera* camera) { world_camera_ = camera; }
  // Canvases with a higher order draw on top. A nested canvas has its root's order unless it
  // overrides sorting.
  int SortingOrder() const;
  void SetSortingOrder(int order) { sorting_order_ = order; }
  bool OverrideSorting() const { return override_sorting_; }
  void SetOverrideSorting(bool value) { override_sorting_ = value; }
  // Distance from the camera of a screen-space camera canvas.
  float PlaneDistance() const { return plane_distance_; }
  void SetPlaneDistance(float distance) { plane_distance_ = distance; }
  // Interface units to pixels (set by a CanvasScaler); the root's for a nested canvas.
  float ScaleFactor() const;
  // Non-positive and non-finite values are refused with an error.
  void SetScaleFactor(float factor);

  bool IsRootCanvas() const;
  // The outermost enabled canvas above (or this one).
  Canvas* RootCanvas() const;
  // The camera that sees the interface: null for overlay (and for camera mode without a
  // camera); the world camera, else the main camera, for world space.
  Camera* EventCamera() const;

  // Places a screen-space root canvas's rect transform for the current screen; done when the
  // canvas is enabled, by the scaler and before each raycast.
  void UpdateRootLayout();

  static void RegisterType(TypeBuilder<Canvas>& t);

  void Awake() override;
  void OnEnable() override;

 protected:
  void OnAttached() override;

 private:
  engine::RenderMode render_mode_ = engine::RenderMode::kScreenSpaceOverlay;
  Ref<Camera> world_camera_;
  int sorting_order_ = 0;
  bool override_sorting_ = false;
  float plane_distance_ = 100.0f;
  float scale_factor_ = 1.0f;
};

}  // namespace engine
