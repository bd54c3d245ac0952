#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

// What draws an object. Headless, it keeps the state a renderer would read: whether it is
// enabled. Like colliders it has an enabled flag without being a behaviour, so switching it
// runs no lifecycle messages.
class Renderer : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on an object active in the hierarchy: what a frame would draw.
  bool IsDrawn() const;

  static void RegisterType(TypeBuilder<Renderer>& t);

 private:
  bool enabled_ = true;
};

}  // namespace engine
