#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One piece of scrolling scenery, with the spacing it needs behind it.
class SceneryItem : public engine::Behaviour {
 public:
  float Length() const { return length_; }
  void SetLength(float length) { length_ = length; }

  static void RegisterType(engine::TypeBuilder<SceneryItem>& t) {
    t.Base<engine::Behaviour>()
        .Field("Axis", &SceneryItem::axis_)
        .Field("Length", &SceneryItem::length_);
  }

 private:
  engine::Vector3 axis_{1.0f, 0.0f, 0.0f};
  float length_ = 60.0f;
};

}  // namespace cindral
