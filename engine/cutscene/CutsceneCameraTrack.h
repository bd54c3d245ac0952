#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneShotClip.h"
#include "engine/cutscene/CutsceneTrack.h"

namespace engine {

class Transform;

// The track whose shots the director camera shows while the cutscene plays. Its blend in takes
// the view from the game camera to the shots at the start of the cutscene, its blend out hands it
// back at the end.
class CutsceneCameraTrack : public CutsceneTrack {
 public:
  CutsceneCameraTrack();
  ~CutsceneCameraTrack() override;

  // Seconds, 0 or more.
  float BlendIn() const { return blend_in_; }
  void SetBlendIn(float seconds);
  float BlendOut() const { return blend_out_; }
  void SetBlendOut(float seconds);

  CutsceneShotClip* AddShot(Transform* shot, float start_time, float length,
                            float field_of_view = 60.0f);

  // The cutscene camera at a time on the cutscene's clock: the latest shot started by then
  // (the first one before any has), cross-faded from the one before over its blend in. False
  // when no shot has a transform.
  bool Evaluate(float time, CutsceneCameraPose& pose) const;
  // How far the cutscene camera has taken over from the game camera at a time, 0..1, for a
  // cutscene of the given length.
  float Weight(float time, float cutscene_length) const;

  static void RegisterType(TypeBuilder<CutsceneCameraTrack>& t);

 private:
  float blend_in_ = 0.0f;
  float blend_out_ = 0.0f;
};

}  // namespace engine
