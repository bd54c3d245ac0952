#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Cutscene;
class CutsceneCameraTrack;
class CutsceneClip;
class CutsceneGroup;
class DirectorCamera;
class GameObject;

// Which clock a cutscene runs on.
enum class CutsceneUpdateMode {
  kScaled = 0,    // the game clock: stops while the time scale is 0
  kUnscaled = 1,  // real time
};

// Passed with the cutscene notifications; the pointer is valid during the call only.
struct CutsceneArgs {
  Cutscene* cutscene = nullptr;
  // Stopped: true when playback reached the end (by itself or by SkipToEnd).
  bool reached_end = false;
};

// A timeline of a fixed length that plays clips on the objects of its actors. It is made of
// groups, tracks and clips, laid out as a tree of objects:
//
//   cutscene object (Cutscene)
//     group object (CutsceneGroup: the actor)      one per child, in child order
//       track object (CutsceneTrack or CutsceneCameraTrack)
//         clip object (one or more CutsceneClip components)
//
// so that scene files describe it with ordinary objects and fields. Switched-off objects are left
// out. The tree is read when playback starts.
//
// Playback: Play samples time 0 at once; from the next frame the time advances with the frame
// clock (scaled or real, per cutscene) until it reaches the length, where the cutscene finishes.
// Each sample calls the clip hooks in time order, so a long frame or SkipToEnd still enters and
// leaves every clip it passes. A cutscene with a camera track hands the view to the director
// camera while it plays, switching the game camera's object off until it stops (see
// DirectorCamera). Stopping in any way (the end, Stop, switching the cutscene off, destroying it)
// leaves the clips that are inside their span and gives the view back.
class Cutscene : public Behaviour {
 public:
  Cutscene();
  ~Cutscene() override;

  // Seconds; negative values and values that are not numbers are refused.
  float Length() const { return length_; }
  void SetLength(float seconds);
  CutsceneUpdateMode UpdateMode() const { return update_mode_; }
  void SetUpdateMode(CutsceneUpdateMode mode) { update_mode_ = mode; }
  // Depth of field wanted on the game camera while it follows this cutscene.
  bool DepthOfField() const { return depth_of_field_; }
  void SetDepthOfField(bool on) { depth_of_field_ = on; }

  // Starts from 0. Refused (false, with a warning) while playing or while the cutscene is not
  // active and enabled.
  bool Play();
  // Holds the time where it is; the director keeps the view.
  void Pause();
  void Resume();
  // Stops where it is: the clips inside their span are left, the view goes back.
  void Stop();
  // Runs the rest of the timeline at once and finishes, as if playback had reached the end.
  // Called from a clip, it happens once the current sample is done.
  void SkipToEnd();

  bool IsPlaying() const { return playing_; }
  bool IsPaused() const { return playing_ && paused_; }
  // True during SkipToEnd (clips may want to stay quiet).
  bool IsSkipping() const { return skipping_; }
  // A preview runs the timeline in a tool without the game: clips with effects on the game
  // hold back (CutsceneClip::ApplicationIsPlaying).
  bool IsPreview() const { return preview_; }
  void SetPreview(bool preview) { preview_ = preview; }
  float CurrentTime() const { return time_; }
  float RemainingTime() const { return length_ - time_; }
  // Moves the playhead there (clamped to the length) and samples the way, forwards or backwards;
  // playing or not.
  void SetCurrentTime(float seconds);

  // The tree.
  std::vector<CutsceneGroup*> Groups() const;
  // The first camera track, or null.
  CutsceneCameraTrack* CameraTrack() const;
  // Builders for code and tests: a group on a new child object, and a camera track in a new
  // group without an actor.
  CutsceneGroup* AddGroup(std::string name = "Group", GameObject* actor = nullptr);
  CutsceneCameraTrack* AddCameraTrack(std::string name = "Camera");

  // Raised on this cutscene: after Play has sampled time 0; when it reaches its end (before
  // Stopped); whenever it stops.
  Event<CutsceneArgs> Started;
  Event<CutsceneArgs> Finished;
  Event<CutsceneArgs> Stopped;

  // The same for every cutscene of the World (sender: the cutscene).
  static Event<CutsceneArgs>& AnyStarted();
  static Event<CutsceneArgs>& AnyStopped();

  static void RegisterType(TypeBuilder<Cutscene>& t);

 protected:
  void OnDisable() override;

 private:
  friend class CutsceneSystem;

  // One frame of playback.
  void Tick();
  // Samples from the current time to `to` and moves the camera.
  void Advance(float to, bool notify_camera);
  void Sample(float from, float to);
  void SampleForward(float to, uint64_t generation);
  void SampleBackward(float to, uint64_t generation);
  void UpdateCamera(bool notify);
  void Collect();
  void End(bool reached_end);
  // True while the playback started as `generation` is still the one running.
  bool Current(uint64_t generation) const { return generation_ == generation && !IsDestroyed(); }

  float length_ = 10.0f;
  CutsceneUpdateMode update_mode_ = CutsceneUpdateMode::kScaled;
  bool depth_of_field_ = false;

  bool playing_ = false;
  bool paused_ = false;
  bool skipping_ = false;
  bool preview_ = false;
  bool sampling_ = false;
  bool skip_requested_ = false;
  bool has_camera_ = false;
  float time_ = 0.0f;
  int start_frame_ = -1;
  // Changes with every Play and stop, so sampling can tell when a hook restarted or stopped it.
  uint64_t generation_ = 0;

  std::vector<Ref<CutsceneClip>> clips_;
  Ref<CutsceneCameraTrack> camera_track_;
  Ref<DirectorCamera> director_;  // the one that took the view for this playback

  struct Step {
    float time;
    int kind;
    int order;
    Ref<CutsceneClip> clip;
  };
  std::vector<Step> steps_;
};

}  // namespace engine
