#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

class Cutscene;
class CutsceneGroup;
class CutsceneTrack;
class GameObject;

// A span of time on a track of a cutscene's timeline. The cutscene calls its hooks as
// playback enters the span, runs through it, leaves it, or runs backwards over its start. Game
// clips derive from it and override the hooks.
//
// A clip is a component on a child object of its track's object (see Cutscene for the tree).
class CutsceneClip : public Component {
 public:
  ~CutsceneClip() override;

  // On the cutscene's clock, in seconds; negative values are refused.
  float StartTime() const { return start_time_; }
  void SetStartTime(float seconds);
  // A clip kind may keep a length of its own (with its own default) by overriding both.
  virtual float Length() const { return length_; }
  virtual void SetLength(float seconds);
  float EndTime() const { return start_time_ + Length(); }
  // Ramps at the two ends of the span, in seconds (clamped to 0 and up).
  float BlendIn() const { return blend_in_; }
  void SetBlendIn(float seconds);
  float BlendOut() const { return blend_out_; }
  void SetBlendOut(float seconds);

  // The weight of the clip at a time within it: rising over the blend in, falling over the blend
  // out, 1 between; at or before 0 it is 1 only without a blend in, at or past the length 1 only
  // without a blend out.
  float BlendWeight(float time) const;

  // True between entering and leaving.
  bool IsActive() const { return active_; }
  // Where playback last was within the clip, 0..Length().
  float LocalTime() const { return local_time_; }

  // The tree around the clip (null when it is not in one).
  CutsceneTrack* GetTrack() const;
  CutsceneGroup* GetGroup() const;
  Cutscene* GetCutscene() const;
  // The object the clip's group acts on, or null.
  GameObject* Actor() const;

  // True while the application plays, false while a cutscene is previewed in a tool (clips
  // with effects on the game act only while it plays).
  bool ApplicationIsPlaying() const;

  // A line describing the clip for tools and logs.
  virtual std::string Info() const;

  static void RegisterType(TypeBuilder<CutsceneClip>& t);

 protected:
  CutsceneClip();
  // For clip kinds that override the length: the base's check of a time value.
  bool AcceptLength(float seconds) const;

  // Playback reached the start of the span (also when a jump passes over it whole).
  virtual void OnEnter() {}
  // Each sample inside the span, with the clip-local time now and before.
  virtual void OnUpdate(float time, float previous_time) {}
  // Playback left the span at its end, or the cutscene stopped inside it.
  virtual void OnExit() {}
  // Playback ran backwards over the start of the span: undo what entering did.
  virtual void OnReverse() {}

 private:
  friend class Cutscene;

  // Called by the cutscene; they keep the state and call the hooks.
  void Enter();
  void Update(float time);
  void Exit();
  void Reverse();
  void ResetPlayback();

  float start_time_ = 0.0f;
  float length_ = 1.0f;
  float blend_in_ = 0.0f;
  float blend_out_ = 0.0f;
  bool active_ = false;
  bool passed_ = false;  // left at its end: running backwards may come back into it
  float local_time_ = 0.0f;
};

}  // namespace engine
