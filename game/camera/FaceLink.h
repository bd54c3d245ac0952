#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace cindral {

class Face;

// Lets a collider object stand for the face it belongs to when the player picks faces: a hit
// on it counts as a hit on the nearest Face of its object or its parents.
class FaceLink : public engine::Component {
 public:
  void Awake() override;
  Face* GetFace() const { return face_.Get(); }

  static void RegisterType(engine::TypeBuilder<FaceLink>& t);

 private:
  engine::Ref<Face> face_;
};

}  // namespace cindral
