#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/EventData.h"

namespace engine {

class Touch;

// Turns touches and the mouse into the interface's pointer events.
// Pointer events from the frame's touches (each finger its own pointer) or, when no finger is
// down and a mouse is present, from the mouse's left button (pointer -1):
// - enter and exit as the pointer moves between objects (to each object up to the common
//   parent);
// - down on press (to the nearest handler up the hierarchy), up to the object that took the
//   press, and click when the release is over that same object;
// - begin drag once the pointer has moved the event system's drag threshold from its press,
//   then drag each move, end drag and drop (on what is under the pointer) at the release; a
//   drag cancels the click of a different press object.
// A touch that ends leaves its objects at once; the mouse keeps hovering.
class StandaloneInputModule : public BaseInputModule {
 public:
  // Presses within this time on the same object count up the click count.
  static constexpr float kDoubleClickTime = 0.3f;

  void Process(EventSystem& event_system) override;
  bool IsPointerOverGameObject(int pointer_id) const override;
  // The live state of a pointer, or null.
  const PointerEventData* PointerData(int pointer_id) const;

  static void RegisterType(TypeBuilder<StandaloneInputModule>& t);

 private:
  PointerEventData& GetPointerData(EventSystem& system, int id, bool& created);
  void Raycast(EventSystem& system, PointerEventData& data);
  bool ProcessTouches(EventSystem& system);
  void ProcessMouse(EventSystem& system);
  void ProcessPress(PointerEventData& data, bool pressed, bool released, bool leave_on_release);
  void ProcessMove(PointerEventData& data);
  void ProcessDrag(PointerEventData& data, int threshold);
  void HandlePointerExitAndEnter(PointerEventData& data, GameObject* target);

  std::map<int, std::unique_ptr<PointerEventData>> pointers_;
  std::vector<RaycastResult> raycast_cache_;
  int drag_threshold_ = 10;
};

}  // namespace engine
