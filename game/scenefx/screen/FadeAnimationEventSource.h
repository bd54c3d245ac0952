#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// Couples a flash animation with a full-screen cover: the clip's event "TriggerFade" covers the
// screen in the colour, raises Fired, runs the pending callbacks of the timed plays (one for
// each caller, in the order the callers first played) and uncovers the screen again.
class FadeAnimationEventSource : public engine::Behaviour {
 public:
  using Callback = std::function<void()>;

  // Plays the clip with the stored settings and pending callbacks.
  void PlayDefault();
  // Stores the clip name, then as PlayWithTimings. The fade-in time comes first in both.
  void PlayNamed(std::string clip_name, Callback callback, float fade_in_time, float fade_out_time,
                 const engine::Color& colour, const void* caller = nullptr);
  // Each caller has one pending callback: a caller that plays again before the clip's event
  // replaces its own, and waits for one report, while other callers' callbacks stay pending
  // beside it (a node waiting on its own must not stall). Calls without a caller share one. A
  // play that cannot run (no animation, a clip name the animation does not know, no clip at
  // all) keeps nothing of the call and is logged once.
  void PlayWithTimings(Callback callback, float fade_in_time, float fade_out_time,
                       const engine::Color& colour, const void* caller = nullptr);
  // The clip's event.
  void TriggerFade();
  // The cover is complete.
  void OnFaded();

  engine::Event<engine::EventArgs> Fired;

  float FadeInTime() const { return fade_in_time_; }
  float FadeOutTime() const { return fade_out_time_; }
  const engine::Color& Colour() const { return colour_; }
  const std::string& ClipName() const { return clip_name_; }
  // The clip the next default play runs (graphs write it as a property).
  void SetClipName(const std::string& name) { clip_name_ = name; }
  bool HasPendingCallback() const { return !callbacks_.empty(); }
  int PendingCallbackCount() const { return static_cast<int>(callbacks_.size()); }
  void SetAnimation(engine::Animation* animation) { animation_ = animation; }

  // What level graphs hear of it.
  static void DescribeSockets(engine::NodeAdapter<FadeAnimationEventSource>& a) {
    a.Raises("Fired", &FadeAnimationEventSource::Fired);
  }
  static void RegisterType(engine::TypeBuilder<FadeAnimationEventSource>& t);

 private:
  struct Pending {
    const void* caller = nullptr;
    Callback callback;
  };

  // The set animation, else the object's own; null (with a warning, once) when there is none.
  engine::Animation* FindAnimation();
  // Whether the animation has the clip to play: the named one, else its default (logged once).
  bool CanPlay(engine::Animation* animation, const std::string& clip_name);
  void PlayClip(engine::Animation* animation);
  void LogOnce(const std::string& message);

  engine::Ref<engine::Animation> animation_;
  std::string clip_name_;
  float fade_out_time_ = 0.1f;
  float fade_in_time_ = 0.1f;
  engine::Color colour_{1.0f, 1.0f, 1.0f, 1.0f};
  std::vector<Pending> callbacks_;
  std::vector<std::string> logged_;
};

}  // namespace cindral
