#include "engine/ui/Canvas.h"

namespace engine {

void Canvas::RegisterType(TypeBuilder<Canvas>& t) {
  t.Base<Behaviour>()
      .Field("renderMode", &Canvas::render_mode_)
      .Field("worldCamera", &Canvas::world_camera_)
      .Field("sortingOrder", &Canvas::sorting_order_)
      .Field("planeDistance", &Canvas::plane_distance_);
}

}  // namespace engine
