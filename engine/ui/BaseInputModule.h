#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

class EventSystem;

// Turns raw input into interface events for its object's event system.
class BaseInputModule : public Behaviour {
 public:
  virtual void Process(EventSystem& event_system) = 0;
  virtual bool IsPointerOverGameObject(int pointer_id) const { return false; }

  static void RegisterType(TypeBuilder<BaseInputModule>& t);
};

}  // namespace engine
