/*
 * Works out what the cutscene camera shows at a time and how strongly it overrides the game
 * camera. Evaluate picks and cross-fades shots using each shot's own blend in, while Weight uses
 * the track's blend times against the whole cutscene. Both only read state, so they can be asked
 * about times in any order.
 */
#include "engine/cutscene/CutsceneCameraTrack.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

bool AcceptBlend(const CutsceneCameraTrack& track, float seconds) {
  if (std::isfinite(seconds) && seconds >= 0.0f) return true;
  std::string name = track.GetGameObject() != nullptr ? track.GetGameObject()->Name() : "";
  Log::Error(Str("Camera track '", name, "': blend time ", seconds, " is below 0; ignored"),
             &track);
  return false;
}

}  // namespace

CutsceneCameraTrack::CutsceneCameraTrack() = default;
CutsceneCameraTrack::~CutsceneCameraTrack() = default;

void CutsceneCameraTrack::SetBlendIn(float seconds) {
  if (AcceptBlend(*this, seconds)) blend_in_ = seconds;
}

void CutsceneCameraTrack::SetBlendOut(float seconds) {
  if (AcceptBlend(*this, seconds)) blend_out_ = seconds;
}

CutsceneShotClip* CutsceneCameraTrack::AddShot(Transform* shot, float start_time, float length,
                                               float field_of_view) {
  CutsceneShotClip* clip = AddClip<CutsceneShotClip>(start_time, length, "Shot");
  if (clip == nullptr) return nullptr;
  clip->SetShot(shot);
  clip->SetFieldOfView(field_of_view);
  return clip;
}

bool CutsceneCameraTrack::Evaluate(float time, CutsceneCameraPose& pose) const {
  const CutsceneShotClip* current = nullptr;
  const CutsceneShotClip* previous = nullptr;
  const CutsceneShotClip* first = nullptr;
  // Relies on Clips() being sorted by start time: the loop stops at the first shot that is still
  // to come. Shots without a transform are skipped first, so they become neither the current shot
  // nor the one faded from.
  for (CutsceneClip* clip : Clips()) {
    auto* shot = dynamic_cast<CutsceneShotClip*>(clip);
    if (shot == nullptr || shot->Shot() == nullptr) continue;
    if (first == nullptr) first = shot;
    if (shot->StartTime() > time) break;
    previous = current;
    current = shot;
  }
  if (current == nullptr) current = first;
  if (current == nullptr || !current->GetPose(pose)) return false;
  // For a shot starting at 2 with a blend in of 1, time 2.25 gives w = 0.25: a quarter of the way
  // from the previous pose to the new one.
  float into = time - current->StartTime();
  if (previous != nullptr && current->BlendIn() > 0.0f && into < current->BlendIn()) {
    CutsceneCameraPose from;
    if (previous->GetPose(from)) {
      float w = Mathf::Clamp01(into / current->BlendIn());
      pose.position = Vector3::Lerp(from.position, pose.position, w);
      pose.rotation = Quaternion::Slerp(from.rotation, pose.rotation, w);
      pose.field_of_view = Mathf::Lerp(from.field_of_view, pose.field_of_view, w);
    }
  }
  return true;
}

// With a length of 10, a blend in of 2 and a blend out of 4, time 1 gives 0.5 and time 8 gives (10
// - 8) / 4 = 0.5. Where the ramps overlap, the lower one counts. The early returns keep time
// strictly inside the cutscene, so neither division is reached with a blend of 0.
float CutsceneCameraTrack::Weight(float time, float cutscene_length) const {
  if (time <= 0.0f) return blend_in_ <= 0.0f ? 1.0f : 0.0f;
  if (time >= cutscene_length) return blend_out_ <= 0.0f ? 1.0f : 0.0f;
  float w = 1.0f;
  if (time < blend_in_) w = std::min(w, time / blend_in_);
  if (time > cutscene_length - blend_out_) w = std::min(w, (cutscene_length - time) / blend_out_);
  return Mathf::Clamp01(w);
}

void CutsceneCameraTrack::RegisterType(TypeBuilder<CutsceneCameraTrack>& t) {
  t.Base<CutsceneTrack>()
      .Property("blendIn", &CutsceneCameraTrack::BlendIn, &CutsceneCameraTrack::SetBlendIn)
      .Property("blendOut", &CutsceneCameraTrack::BlendOut, &CutsceneCameraTrack::SetBlendOut);
}

}  // namespace engine
