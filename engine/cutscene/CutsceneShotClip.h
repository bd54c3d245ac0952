#pragma once

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Transform.h"

namespace engine {

// Where the cutscene camera is and what it sees.
struct CutsceneCameraPose {
  Vector3 position;
  Quaternion rotation = Quaternion::Identity();
  float field_of_view = 60.0f;
};

// A shot of a camera track: the camera takes the pose of the shot transform with the shot's
// field of view. Its blend in cross-fades from the shot before it.
class CutsceneShotClip : public CutsceneClip {
 public:
  CutsceneShotClip();
  ~CutsceneShotClip() override;

  Transform* Shot() const { return shot_.Get(); }
  void SetShot(Transform* shot) { shot_ = shot; }
  float FieldOfView() const { return field_of_view_; }
  // Degrees, 0.00001..179 as cameras take them; other values are refused.
  void SetFieldOfView(float degrees);

  // False when the shot transform is missing.
  bool GetPose(CutsceneCameraPose& pose) const;

  std::string Info() const override;

  static void RegisterType(TypeBuilder<CutsceneShotClip>& t);

 private:
  Ref<Transform> shot_;
  float field_of_view_ = 60.0f;
};

}  // namespace engine
