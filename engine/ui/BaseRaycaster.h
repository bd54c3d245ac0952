#pragma once

#include <climits>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/EventData.h"

namespace engine {

class Camera;

// Finds what a pointer is over, for the event system. Enabled raycasters are listed with the
// World's interface system.
class BaseRaycaster : public Behaviour {
 public:
  // Appends what is under the pointer, the nearest (top) first.
  virtual void Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) = 0;
  // The camera it sees through, or null for screen space.
  virtual Camera* EventCamera() const { return nullptr; }
  // Between raycasters: higher first (overlay canvases by sorting order).
  virtual int SortOrderPriority() const { return INT_MIN; }
  virtual int RenderOrderPriority() const { return INT_MIN; }
  // The raycaster whose depths this one's compare with (nested canvases share their root's).
  virtual const BaseRaycaster* RootRaycaster() const { return this; }

  void OnEnable() override;
  void OnDisable() override;

  static void RegisterType(TypeBuilder<BaseRaycaster>& t);
};

}  // namespace engine
