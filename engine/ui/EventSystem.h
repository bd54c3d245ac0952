#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/EventData.h"

namespace engine {

class BaseInputModule;

// Sends the frame's pointer input to the interface: each frame the current event system lets
// the first enabled input module on its object process touches and mouse, raycasting through
// every enabled raycaster.
class EventSystem : public Behaviour {
 public:
  // The first enabled event system of the World, or null.
  static EventSystem* Current();

  // Pixels a pointer moves from its press before a drag begins.
  int PixelDragThreshold() const { return pixel_drag_threshold_; }
  void SetPixelDragThreshold(int pixels) { pixel_drag_threshold_ = pixels; }
  GameObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  void SetSelectedGameObject(GameObject* object) { selected_ = object; }
  GameObject* FirstSelectedGameObject() const { return first_selected_.Get(); }

  // Everything under the pointer from every enabled raycaster, the top first: by camera depth
  // between cameras, then overlay sorting order, then canvas sorting order, depth, distance.
  void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& results);
  // Whether the pointer (-1 the mouse, else a finger) is over an interface object.
  bool IsPointerOverGameObject(int pointer_id = -1) const;

  BaseInputModule* CurrentInputModule() const;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

  static void RegisterType(TypeBuilder<EventSystem>& t);

 private:
  Ref<GameObject> first_selected_;
  Ref<GameObject> selected_;
  int pixel_drag_threshold_ = 10;
};

}  // namespace engine
