#pragma once

#include "engine/ui/BaseRaycaster.h"

namespace engine {

class Canvas;
class Graphic;

// Raycasts the graphics of its object's canvas: active, enabled raycast targets whose
// rectangle holds the point and whose canvas groups all block raycasts, top first (highest
// depth). Screen-space camera and world-space canvases are seen through their camera; graphics
// facing away from it are skipped unless reversed graphics are allowed.
class GraphicRaycaster : public BaseRaycaster {
 public:
  void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) override;
  Camera* EventCamera() const override;
  int SortOrderPriority() const override;
  int RenderOrderPriority() const override;
  const BaseRaycaster* RootRaycaster() const override;

  bool IgnoreReversedGraphics() const { return ignore_reversed_graphics_; }
  void SetIgnoreReversedGraphics(bool value) { ignore_reversed_graphics_ = value; }

  static void RegisterType(TypeBuilder<GraphicRaycaster>& t);

 private:
  struct Hit {
    Graphic* graphic;
    int depth;
    float distance;
  };
  void Visit(GameObject* object, Canvas* nearest_canvas, bool groups_block, int& depth);

  bool ignore_reversed_graphics_ = true;
  // Per-raycast scratch, kept to save allocations.
  std::vector<Hit> hits_;
  Canvas* canvas_ = nullptr;
  const Camera* camera_ = nullptr;
  Vector2 point_;
};

}  // namespace engine
