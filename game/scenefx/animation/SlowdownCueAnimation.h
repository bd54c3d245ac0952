#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/Face.h"

namespace cindral {

// One cue frame of a watched animation and the glow it lights.
struct SlowdownCue {
  int frame = 0;  // at 30 frames a second of the clip
  engine::Ref<engine::Renderer> renderer;
  std::string property;
  int glow_time = 0;  // seconds
  engine::Ref<engine::AudioClip> clip;

  static void RegisterStruct(engine::StructBuilder<SlowdownCue>& s);
};

// While its face is in focus, watches a looping legacy animation on its object: near each cue
// the clip slows down, after each cue a material value glows and fades, and a cue passed while
// the eyepiece is on plays its sound.
class SlowdownCueAnimation : public engine::Behaviour {
 public:
  static constexpr float kCueFrameRate = 30.0f;
  static constexpr float kNoDistance = 100.0f;

  void Start() override;
  void OnDestroy() override;
  void Update() override;

  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);

  // The clip speed at t seconds into the cycle, from the cues' windows.
  float SpeedAt(float t) const;

  std::vector<SlowdownCue>& Cues() { return cues_; }
  void SetClipName(const std::string& name) { clip_name_ = name; }
  void SetFace(Face* face) { face_ = face; }

  static void RegisterType(engine::TypeBuilder<SlowdownCueAnimation>& t);

 private:
  std::vector<SlowdownCue> cues_;
  float minimum_speed_ = 0.2f;
  int window_ = 10;
  std::string clip_name_;
  engine::Ref<Face> face_;
  float previous_distance_ = kNoDistance;
  engine::ScopedSubscription focused_;
  engine::ScopedSubscription unfocused_;
  bool length_logged_ = false;
};

}  // namespace cindral
