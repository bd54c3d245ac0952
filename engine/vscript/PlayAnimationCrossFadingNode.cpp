/*
 * Fades a clip in on several objects, then follows the last one it started. In prepares each
 * target, hands that last one to the base class's Watch and arms the Play Next threshold. Update,
 * polled through the adapter, measures the clip's remaining time and then leaves detecting the end
 * to the base class, whose result it returns.
 */
#include "engine/vscript/PlayAnimationCrossFadingNode.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {

void PlayAnimationCrossFadingNode::In(const std::vector<GameObject*>& targets,
                                      const std::string& animation, float speed_factor,
                                      float fade_length, float play_next_time, WrapMode wrap_mode,
                                      bool stop_other_animation) {
  // At speed 0 the clip would never move towards its end, so 0 is taken as 1.
  if (speed_factor == 0.0f) speed_factor = 1.0f;
  GameObject* last = nullptr;
  for (GameObject* object : targets) {
    if (object == nullptr) continue;
    auto* component = object->GetComponent<Animation>();
    AnimationState* state = component != nullptr ? component->GetState(animation) : nullptr;
    if (state == nullptr) {
      Log::Error(
          Str(Placement(), " (Play Animation (Cross Fading)): '", object->Name(), "' has ",
              component == nullptr ? std::string("no Animation") : Str("no clip '", animation, "'"),
              "; nothing plays there"),
          object);
      continue;
    }
    state->SetSpeed(speed_factor);
    if (wrap_mode != WrapMode::Default) state->SetWrapMode(wrap_mode);
    // Playing backwards from time 0 would leave nothing to play, so the state jumps to the end;
    // one already at 0.4 runs down from there.
    if (speed_factor < 0.0f && state->Time() <= 0.0f) state->SetTime(state->Length());
    if (stop_other_animation) {
      component->CrossFade(animation, fade_length, PlayMode::StopAll);
    } else {
      component->Blend(animation, 1.0f, fade_length);
    }
    last = object;
  }
  // If no target could play, last is null and watching ends.
  Watch(last, animation);
  play_next_time_ = play_next_time;
  // A time of 0 or less counts as already sent, which keeps Play Next from being raised for this
  // run.
  play_next_sent_ = play_next_time <= 0.0f;
}

bool PlayAnimationCrossFadingNode::Update() {
  if (!play_next_sent_) {
    GameObject* target = Watched();
    auto* component = target != nullptr ? target->GetComponent<Animation>() : nullptr;
    AnimationState* state = component != nullptr ? component->GetState(WatchedClip()) : nullptr;
    if (state != nullptr) {
      // Measured in clip time: in a clip of length 1, time 0.8 forwards and time 0.2 backwards
      // both leave 0.2.
      float left = state->Speed() < 0.0f ? state->Time() : state->Length() - state->Time();
      if (left <= play_next_time_) {
        // Set before the event is raised, so a handler that calls In again can re-arm it without
        // the new value being overwritten.
        play_next_sent_ = true;
        if (PlayNext.HasHandlers()) PlayNext.Invoke(this);
      }
    }
  }
  // Comes last, so Play Next precedes Finished when both fall in one check.
  return PlayAnimationNode::Update();
}

void PlayAnimationCrossFadingNode::DescribeSockets(NodeAdapter<PlayAnimationCrossFadingNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int animation = a.Socket("Animation", std::string());
  int speed = a.Socket("Speed Factor", 1.0f);
  int fade = a.Socket("Fade Length", 0.3f);
  int next = a.Socket("Play Next Time", 0.0f);
  int wrap = a.Socket("Wrap Mode", 0);
  int stop_others = a.Socket("Stop Other Animation", true);
  a.NeedsReportedByNode(target, "Animation");
  a.Input("In",
          [=](PlayAnimationCrossFadingNode& n, const SocketValues& s) {
            n.In(s.Objects(target), s.Text(animation), s.Float(speed), s.Float(fade), s.Float(next),
                 static_cast<WrapMode>(s.Int(wrap)), s.Bool(stop_others));
          })
      .Output("Out", &PlayAnimationCrossFadingNode::Out)
      .Raises("Finished", &PlayAnimationCrossFadingNode::Finished)
      .Raises("Play Next", &PlayAnimationCrossFadingNode::PlayNext)
      .Polled([](PlayAnimationCrossFadingNode& n) { return n.Update(); });
}

}  // namespace engine
