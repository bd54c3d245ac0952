/*
 * Turns a transform and a field of view into a camera pose. The transform is read at each request,
 * so a shot whose transform moves gives a moving camera.
 */
#include "engine/cutscene/CutsceneShotClip.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

CutsceneShotClip::CutsceneShotClip() = default;
CutsceneShotClip::~CutsceneShotClip() = default;

void CutsceneShotClip::SetFieldOfView(float degrees) {
  // NaN fails both range comparisons, so without the finite check it would be stored. An angle of
  // 179 is still accepted.
  if (!std::isfinite(degrees) || degrees < 0.00001f || degrees > 179.0f) {
    std::string name = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
    Log::Error(Str("Camera shot '", name, "': field of view ", degrees,
                   " is outside 0..179; keeping ", field_of_view_),
               this);
    return;
  }
  field_of_view_ = degrees;
}

bool CutsceneShotClip::GetPose(CutsceneCameraPose& pose) const {
  Transform* shot = shot_.Get();
  // On false the caller's pose is left untouched.
  if (shot == nullptr) return false;
  pose.position = shot->Position();
  pose.rotation = shot->Rotation();
  pose.field_of_view = field_of_view_;
  return true;
}

std::string CutsceneShotClip::Info() const {
  Transform* shot = shot_.Get();
  // Evaluate-style null handling is kept here too: a shot without a transform, or one whose
  // transform has no object, is described as "(none)".
  return Str("Shot ", shot != nullptr && shot->GetGameObject() != nullptr
                          ? shot->GetGameObject()->Name()
                          : std::string("(none)"));
}

void CutsceneShotClip::RegisterType(TypeBuilder<CutsceneShotClip>& t) {
  t.Base<CutsceneClip>()
      .Field("shot", &CutsceneShotClip::shot_)
      .Property("fieldOfView", &CutsceneShotClip::FieldOfView, &CutsceneShotClip::SetFieldOfView);
}

}  // namespace engine
