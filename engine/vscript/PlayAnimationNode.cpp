/*
 * Starts a legacy animation clip on a list of objects and reports when it ends on the last of
 * them. In runs PlayOn for each live target that has an Animation, then passes the last one to
 * Watch, which stores the object, the clip name and the watching flag. Update, polled through the
 * adapter, returns true while that clip plays; the first check that finds it stopped raises
 * Finished and ends the watch.
 */
#include "engine/vscript/PlayAnimationNode.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {

PlayAnimationNode::PlayAnimationNode() = default;

PlayAnimationNode::~PlayAnimationNode() = default;

void PlayAnimationNode::In(const std::vector<GameObject*>& target, const std::string& animation,
                           float speed_factor, WrapMode wrap_mode, bool stop_other_animation) {
  GameObject* last = nullptr;
  for (GameObject* object : target) {
    if (!IsAlive(object)) continue;
    auto* component = object->GetComponent<Animation>();
    if (component == nullptr) {
      Log::Error(Str(Placement(), " (Play Animation): '", object->Name(),
                     "' has no Animation; nothing plays there"),
                 object);
      continue;
    }
    PlayOn(*component, animation, speed_factor, wrap_mode, stop_other_animation);
    last = object;
  }
  Watch(last, animation);
}

// Returns the state it set up, or null after logging an error when the clip is missing. An empty
// clip name stands for the component's own clip, if it has one.
AnimationState* PlayAnimationNode::PlayOn(Animation& animation, const std::string& clip,
                                          float speed_factor, WrapMode wrap_mode,
                                          bool stop_others) {
  std::string name = clip;
  if (name.empty() && animation.Clip() != nullptr) name = animation.Clip()->Name();
  AnimationState* state = animation.GetState(name);
  if (state == nullptr) {
    Log::Error(Str(Placement(), " (Play Animation): '", animation.GetGameObject()->Name(),
                   "' has no clip '", name, "'; nothing plays there"),
               &animation);
    return nullptr;
  }
  if (speed_factor == 0.0f) speed_factor = 1.0f;
  state->SetSpeed(speed_factor);
  // Default leaves the state's present wrap mode alone.
  if (wrap_mode != WrapMode::Default) state->SetWrapMode(wrap_mode);
  // Backwards from the end; a state already part way keeps its place.
  if (speed_factor < 0.0f && state->Time() <= 0.0f) state->SetTime(state->Length());
  if (stop_others) {
    animation.Play(name, PlayMode::StopAll);
  } else {
    // Full weight and the enabled flag start this state directly, without the Play call that would
    // stop the other clips.
    state->SetWeight(1.0f);
    state->SetEnabled(true);
  }
  return state;
}

// Replaces any earlier watch, so only the latest run is followed; a null target ends watching. An
// empty name is resolved as in PlayOn, so that Update asks about the clip that was really started.
void PlayAnimationNode::Watch(GameObject* target, const std::string& clip) {
  watched_ = target;
  watched_clip_ = clip;
  if (target != nullptr && clip.empty()) {
    if (auto* animation = target->GetComponent<Animation>(); animation && animation->Clip())
      watched_clip_ = animation->Clip()->Name();
  }
  watching_ = target != nullptr;
}

bool PlayAnimationNode::Update() {
  if (!watching_) return false;
  GameObject* target = watched_.Get();
  Animation* animation = target != nullptr ? target->GetComponent<Animation>() : nullptr;
  // A null target or a missing Animation falls through and counts as stopped, so Finished is still
  // raised.
  if (animation != nullptr && animation->IsPlaying(watched_clip_)) return true;
  // Cleared before the hook and the handlers run: a Finished handler may call In, and clearing
  // afterwards would drop the watch it had just set.
  watching_ = false;
  OnClipStopped();
  if (Finished.HasHandlers()) Finished.Invoke(this);
  return false;
}

void PlayAnimationNode::DescribeSockets(NodeAdapter<PlayAnimationNode>& a) {
  int target = a.Socket("Target", VariantList{});
  int animation = a.Socket("Animation", std::string());
  int speed = a.Socket("Speed Factor", 1.0f);
  int wrap = a.Socket("Wrap Mode", 0);
  int stop_others = a.Socket("Stop Other Animation", true);
  a.NeedsReportedByNode(target, "Animation");
  a.Input("In",
          [=](PlayAnimationNode& n, const SocketValues& s) {
            n.In(s.Objects(target), s.Text(animation), s.Float(speed),
                 static_cast<WrapMode>(s.Int(wrap)), s.Bool(stop_others));
          })
      .Output("Out", &PlayAnimationNode::Out)
      .Raises("Finished", &PlayAnimationNode::Finished)
      .Polled([](PlayAnimationNode& n) { return n.Update(); });
}

void PlayAnimationNode::RegisterType(TypeBuilder<PlayAnimationNode>& t) { t.Base<GraphLogic>(); }

}  // namespace engine
