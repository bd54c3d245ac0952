#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

class VisibilityController;

// Shows its object only while the main camera's heading lies within Threshold degrees of a
// reference's heading. It hides and shows through the object's VisibilityController under a
// key of its own, so other reasons for hiding keep working.
class CameraAngleVisibility : public engine::Behaviour {
 public:
  void Awake() override;
  void Start() override;
  void Update() override;

  // With a transform its heading becomes the reference; with none the object is shown and
  // updates stop until a new reference is set.
  void SetReference(engine::Transform* reference);
  void SetThreshold(float degrees) { threshold_ = degrees; }
  float Threshold() const { return threshold_; }
  bool HasReference() const { return has_reference_; }

  static void RegisterType(engine::TypeBuilder<CameraAngleVisibility>& t);

 private:
  void SetVisible(bool visible);

  engine::Ref<engine::Transform> reference_;
  float threshold_ = 90.0f;
  engine::Ref<VisibilityController> visibility_;
  engine::Vector3 reference_heading_;
  bool has_reference_ = false;
};

}  // namespace cindral
