#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneAnimationClip.h"
#include "engine/cutscene/DirectorCamera.h"
#include "engine/scene/World.h"

namespace engine {

// Per-World state of the cutscene library: the playing cutscenes, which it advances in the
// animation step of each frame, the World-wide notifications and the director camera.
class CutsceneSystem : public WorldModule {
 public:
  // The current World's, made when missing; null without a World.
  static CutsceneSystem* Current();

  // Work of the animation step: ticks the playing cutscenes.
  void TickCutscenes();

  void Add(Cutscene* cutscene);
  void Remove(Cutscene* cutscene);
  int PlayingCount() const;

  Event<CutsceneArgs> started;
  Event<CutsceneArgs> stopped;
  Event<AnimationClipPlayedArgs> animation_clip_played;
  Event<DirectorCameraArgs> camera_updated;
  Ref<DirectorCamera> director;

 private:
  std::vector<Ref<Cutscene>> playing_;
  std::vector<Ref<Cutscene>> ticking_;  // this frame's copy: ticks may start and stop cutscenes
  bool staged_ = false;
};

}  // namespace engine
