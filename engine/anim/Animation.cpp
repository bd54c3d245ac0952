/*
 * Plays named animation clips on a game object by mixing their curves into shared channels, one
 * for each animated property. Each frame, Animate advances the enabled states, which moves their
 * fades and times and queues the events they crossed, then Pose writes the mixed values, finished
 * states are switched off, and the queued events are sent last. States are built from the clip
 * settings on first use, so public methods that look at them call EnsureStates first. Changing the
 * set of clips clears channels_valid_, and the next Pose then rebinds all states, because a state
 * stores indices into the channel array.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationSystem.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// More wraps than this in one frame are not worth firing events for one by one.
constexpr int kMaxCyclesPerFrame = 1000;

// Occurrence times of an event at clip time e within cycle k of a wrap mode, in playing order.
int Occurrences(WrapMode mode, float length, int k, float e, float out[2]) {
  // Times are on the unwrapped time line. With length 2 and an event at 0.5, cycle 1 gives 2.5 for
  // Loop, and 4.5 and 7.5 for PingPong, whose cycle lasts 4.
  switch (mode) {
    case WrapMode::Loop:
      out[0] = static_cast<float>(k) * length + e;
      return 1;
    case WrapMode::PingPong: {
      float base = static_cast<float>(k) * 2.0f * length;
      out[0] = base + e;
      // The turning points are one crossing, not two.
      if (e <= 0.0f || e >= length) return 1;
      out[1] = base + 2.0f * length - e;
      return 2;
    }
    default:
      // The other modes run through the clip once, so only cycle 0 holds an event.
      if (k != 0) return 0;
      out[0] = e;
      return 1;
  }
}

}  // namespace

Animation::Animation() = default;

Animation::~Animation() {
  for (auto& state : states_) state->Retire();
}

void Animation::SetClip(AnimationClip* clip) {
  clip_ = clip;
  // Before the states are built nothing is added here: EnsureStates picks up clip_ later. A state
  // that already bears the clip's name is left as it is.
  if (states_built_ && clip != nullptr && FindState(clip->Name()) == nullptr) AddClip(clip);
}

void Animation::EnsureStates() {
  if (states_built_) return;
  // Set before the loop because AddClip calls EnsureStates again and would otherwise recurse.
  states_built_ = true;
  for (const auto& ref : animations_) {
    // Empty references are skipped. AddClip finds these clips already listed, so animations_ does
    // not grow while it is being iterated.
    if (AnimationClip* clip = ref.Get()) AddClip(clip);
  }
  if (AnimationClip* clip = clip_.Get(); clip != nullptr && FindState(clip->Name()) == nullptr)
    AddClip(clip);
}

// Does not build the states itself; callers do that first. Names are unique because AddClip reuses
// the state of a name it finds.
AnimationState* Animation::FindState(const std::string& name) const {
  for (const auto& state : states_) {
    if (state->Name() == name) return state.get();
  }
  return nullptr;
}

// The lookup for calls that start playback: a missing name is reported with the calling method and
// the object, and the caller gets null. GetState and the named Stop, by contrast, stay silent.
AnimationState* Animation::RequireState(const std::string& name, const char* what) {
  EnsureStates();
  AnimationState* state = FindState(name);
  if (state == nullptr) {
    std::string object = GetGameObject() != nullptr ? GetGameObject()->Name() : std::string();
    Log::Warning(Str("The animation state ", name, " could not be played because it couldn't be "
                     "found! (", what, " on '", object, "')"),
                 this);
  }
  return state;
}

void Animation::AddClip(AnimationClip* clip, const std::string& name) {
  if (clip == nullptr) {
    Log::Error("Animation.AddClip was given no clip", this);
    return;
  }
  EnsureStates();
  std::string state_name = name.empty() ? clip->Name() : name;
  // Cleared for a replaced clip as well as a new one, since either changes which properties the
  // channels must cover.
  channels_valid_ = false;
  if (AnimationState* existing = FindState(state_name)) {
    // A known name keeps its state object, and with it the weight, time and layer; only the clip
    // is exchanged and its curves are bound again.
    existing->clip_ = clip;
    existing->bound_ = false;
    return;
  }
  if (clip->Length() <= 0.0f) {
    // Only a warning: the state is still added.
    Log::Warning(Str("Animation clip '", clip->Name(), "' has length 0"), this);
  }
  states_.push_back(std::make_unique<AnimationState>(this, clip, state_name));
  // The clip list is the component's setting: copies of the object get the clip too.
  if (std::find(animations_.begin(), animations_.end(), Ref<AnimationClip>(clip)) ==
      animations_.end())
    animations_.push_back(clip);
}

void Animation::RemoveState(size_t index) {
  // Moved out before the erase, so the state outlives its place in the list and can still be
  // retired and handed to the world.
  std::unique_ptr<AnimationState> state = std::move(states_[index]);
  states_.erase(states_.begin() + static_cast<std::ptrdiff_t>(index));
  const AnimationClip* clip = state->Clip();
  // A clip may be in use under several names. If it was added as "a" and as "b", removing "a"
  // keeps it in animations_, and removing "b" then drops it.
  if (std::none_of(states_.begin(), states_.end(), [clip](const auto& s) { return s->Clip() == clip; }))
    std::erase_if(animations_, [clip](const Ref<AnimationClip>& r) { return r == clip; });
  state->Retire();
  channels_valid_ = false;
  // A handler may hold it for the rest of its call.
  if (World* world = World::Current()) world->Bury(std::move(state));
}

void Animation::RemoveClip(const std::string& name) {
  EnsureStates();
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i]->Name() == name) {
      RemoveState(i);
      return;
    }
  }
}

void Animation::RemoveClip(const AnimationClip* clip) {
  EnsureStates();
  // Runs from the back because RemoveState erases: the indices still to be visited do not shift.
  // All states of the clip go, whatever their names.
  for (size_t i = states_.size(); i-- > 0;) {
    if (states_[i]->Clip() == clip) RemoveState(i);
  }
}

AnimationClip* Animation::GetClip(const std::string& name) {
  EnsureStates();
  AnimationState* state = FindState(name);
  return state != nullptr ? state->Clip() : nullptr;
}

int Animation::GetClipCount() {
  EnsureStates();
  return static_cast<int>(states_.size());
}

AnimationState* Animation::GetState(const std::string& name) {
  EnsureStates();
  return FindState(name);
}

int Animation::StateCount() { return GetClipCount(); }

AnimationState* Animation::StateAt(int index) {
  EnsureStates();
  // An index out of range gives null. Indices shift when a state is removed, so they are no
  // lasting handle.
  if (index < 0 || index >= static_cast<int>(states_.size())) return nullptr;
  return states_[static_cast<size_t>(index)].get();
}

void Animation::StopOthers(AnimationState* keep, PlayMode mode) {
  for (auto& state : states_) {
    if (state.get() == keep) continue;
    // StopSameLayer spares states on other layers; with any other mode, everything but the kept
    // state stops.
    if (mode == PlayMode::StopSameLayer && state->layer_ != keep->layer_) continue;
    state->enabled_ = false;
    state->fading_ = false;
    state->Rewind();
  }
}

bool Animation::Play(PlayMode mode) {
  AnimationClip* clip = clip_.Get();
  if (clip == nullptr) return false;
  EnsureStates();
  // The clip's state may have been removed since the states were built, so it is added again
  // before it is played by name.
  if (FindState(clip->Name()) == nullptr) AddClip(clip);
  return Play(clip->Name(), mode);
}

bool Animation::Play(const std::string& name, PlayMode mode) {
  AnimationState* state = RequireState(name, "Play");
  if (state == nullptr) return false;
  // The others stop at once, and the chosen state gets full weight without a fade. Its time is not
  // rewound here.
  StopOthers(state, mode);
  state->SetEnabled(true);
  state->weight_ = 1.0f;
  state->fading_ = false;
  return true;
}

void Animation::CrossFade(const std::string& name, float fade_length, PlayMode mode) {
  AnimationState* state = RequireState(name, "CrossFade");
  if (state == nullptr) return;
  // A stopped state may still hold an old weight, so it starts from zero. One that is already
  // playing fades on from its present weight, which avoids a jump.
  if (!state->enabled_) state->weight_ = 0.0f;
  state->SetEnabled(true);
  state->FadeTo(1.0f, fade_length, false);
  for (auto& other : states_) {
    // States that are not enabled are left alone, so the fade concerns only what is contributing
    // now.
    if (other.get() == state || !other->enabled_) continue;
    if (mode == PlayMode::StopSameLayer && other->layer_ != state->layer_) continue;
    other->FadeTo(0.0f, fade_length, true);
  }
}

void Animation::Blend(const std::string& name, float target_weight, float fade_length) {
  AnimationState* state = RequireState(name, "Blend");
  if (state == nullptr) return;
  // Checked before the state is touched, so a refused call changes nothing. A NaN target would
  // never compare equal to the weight in Advance, and the fade would not end.
  if (!std::isfinite(target_weight)) {
    Log::Error(Str("Animation.Blend of '", name, "' refused the weight ", target_weight), this);
    return;
  }
  if (!state->enabled_) state->weight_ = 0.0f;
  state->SetEnabled(true);
  state->FadeTo(target_weight, fade_length, false);
}

void Animation::Stop() {
  EnsureStates();
  for (auto& state : states_) {
    state->enabled_ = false;
    state->fading_ = false;
    state->Rewind();
  }
  // With everything stopped, additive states started later must read the property's value afresh
  // and not add to an old rest value.
  for (auto& c : channels_) c.rest_valid = false;
}

void Animation::Stop(const std::string& name) {
  EnsureStates();
  if (AnimationState* state = FindState(name)) {
    state->enabled_ = false;
    state->fading_ = false;
    state->Rewind();
  }
}

void Animation::Rewind() {
  EnsureStates();
  for (auto& state : states_) state->Rewind();
}

void Animation::Rewind(const std::string& name) {
  EnsureStates();
  if (AnimationState* state = FindState(name)) state->Rewind();
}

bool Animation::IsPlaying() {
  EnsureStates();
  return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->enabled_; });
}

bool Animation::IsPlaying(const std::string& name) {
  EnsureStates();
  AnimationState* state = FindState(name);
  return state != nullptr && state->enabled_;
}

void Animation::Sample() {
  EnsureStates();
  for (auto& state : states_) {
    // Poses the states at their present times without advancing them or collecting events. Pose
    // still takes in only enabled states with a positive weight.
    state->sample_time_ =
        AnimationClip::WrapTime(state->time_, state->Length(), state->EffectiveWrapMode());
  }
  Pose();
}

// ---- the animation step ----

void Animation::Animate(float dt) {
  EnsureStates();
  bool any = false;
  for (auto& state : states_) {
    if (!state->enabled_) continue;
    any = true;
    Advance(*state, dt);
  }
  if (!any) {
    // Nothing poses: a later additive state starts over the value it then finds.
    for (auto& c : channels_) c.rest_valid = false;
    return;
  }
  Pose();
  for (auto& state : states_) {
    // Runs after Pose, so a state that reaches its end this frame still shows its end value before
    // it is switched off. A fade to zero stops the state only if stop_when_faded_ is set.
    if (state->ending_ || (state->enabled_ && state->stop_when_faded_ && !state->fading_ &&
                           state->weight_ <= 0.0f)) {
      state->enabled_ = false;
      state->stop_when_faded_ = false;
      state->Rewind();
    }
  }
  // Last, because handlers may start, stop or remove states: nothing here iterates states_ any
  // more, and a state played by a handler is not switched off by the loop above.
  FireEvents();
}

void Animation::Advance(AnimationState& state, float dt) {
  if (state.fading_) {
    // The step is limited to the target, so a fade cannot overshoot: weight 0.9, target 1, rate 2
    // and dt 0.1 give a step of 0.2, but the weight becomes exactly 1. That exactness lets the
    // equality test below end the fade.
    float step = state.fade_rate_ * dt;
    if (state.weight_ < state.fade_target_) {
      state.weight_ = std::min(state.fade_target_, state.weight_ + step);
    } else {
      state.weight_ = std::max(state.fade_target_, state.weight_ - step);
    }
    if (state.weight_ == state.fade_target_) state.fading_ = false;
  }
  float from = state.time_;
  float to = from + state.speed_ * dt;
  // The stored time is not wrapped or clamped, since CollectEvents reads from it how many cycles
  // were passed. Only sample_time_ is brought into the clip's range.
  state.time_ = to;
  float length = state.Length();
  WrapMode mode = state.EffectiveWrapMode();
  bool clamped = mode != WrapMode::Loop && mode != WrapMode::PingPong;
  if (clamped) {
    float clamped_to = std::clamp(to, 0.0f, length);
    // The end depends on the direction of play: the clip's length going forward, zero going
    // backward. ClampForever holds the last value and stays enabled.
    if (mode != WrapMode::ClampForever && state.speed_ != 0.0f &&
        ((state.speed_ > 0.0f && to >= length) || (state.speed_ < 0.0f && to <= 0.0f))) {
      state.ending_ = true;
    }
    // Both ends are clamped so that events on the last stretch are found. Going from 1.9 to 2.1 in
    // a clip of length 2 searches up to 2.0, and an event at 2.0 fires.
    CollectEvents(state, std::clamp(from, 0.0f, length), clamped_to);
    state.sample_time_ = clamped_to;
  } else {
    CollectEvents(state, from, to);
    state.sample_time_ = AnimationClip::WrapTime(to, length, mode);
  }
  // Cleared after collecting, because CollectEvents uses it to include the starting time.
  state.fresh_ = false;
}

void Animation::CollectEvents(AnimationState& state, float from, float to) {
  AnimationClip* clip = state.Clip();
  if (clip == nullptr || clip->Events().empty()) return;
  if (to == from) return;  // nothing crossed (speed 0)
  bool forward = to > from;
  const auto& events = clip->Events();
  float length = clip->Length();
  WrapMode mode = state.EffectiveWrapMode();
  bool cyclic = (mode == WrapMode::Loop || mode == WrapMode::PingPong) && length > 0.0f;
  float period = mode == WrapMode::PingPong ? 2.0f * length : length;
  // The range of cycles that the step touches. A loop of length 2 going from 1.9 to 4.1 covers
  // cycles 0 to 2, so an event at 0.5 is tried at 0.5, 2.5 and 4.5, and only 2.5 is crossed.
  int k_from = cyclic ? static_cast<int>(std::floor(std::min(from, to) / period)) : 0;
  int k_to = cyclic ? static_cast<int>(std::floor(std::max(from, to) / period)) : 0;
  if (k_to - k_from > kMaxCyclesPerFrame) k_from = k_to - kMaxCyclesPerFrame;
  // The start is normally excluded, because the previous frame's end already included it. A fresh
  // state has no previous frame, so an event at exactly its starting time must be let in.
  bool include_start = state.fresh_;
  auto crossed = [&](float t) {
    if (forward) {
      return (t > from || (include_start && t == from)) && t <= to;
    }
    return (t < from || (include_start && t == from)) && t >= to;
  };
  int count = static_cast<int>(events.size());
  float times[2];
  if (forward) {
    for (int k = k_from; k <= k_to; ++k) {
      // Leg 0 is the way out and leg 1 the way back, so all events going out are queued before
      // those returning. Modes with one occurrence yield nothing for leg 1.
      for (int leg = 0; leg < 2; ++leg) {
        for (int j = 0; j < count; ++j) {
          // The way back of a ping-pong cycle meets the events in reverse.
          int i = leg == 0 ? j : count - 1 - j;
          int n = Occurrences(mode, length, k, events[static_cast<size_t>(i)].time, times);
          if (leg < n && crossed(times[leg])) firings_.push_back({&state, clip, i});
        }
      }
    }
  } else {
    // Backward play mirrors the order above: later cycles first, then the way back before the way
    // out, with the event order within each leg reversed.
    for (int k = k_to; k >= k_from; --k) {
      for (int leg = 1; leg >= 0; --leg) {
        for (int j = 0; j < count; ++j) {
          int i = leg == 0 ? count - 1 - j : j;
          int n = Occurrences(mode, length, k, events[static_cast<size_t>(i)].time, times);
          if (leg < n && crossed(times[leg])) firings_.push_back({&state, clip, i});
        }
      }
    }
  }
}

void Animation::BindStates() {
  GameObject* root = GetGameObject();
  std::vector<Channel> previous;
  // Rebuilding the channel list makes the stored indices of all states stale, so they must all be
  // bound again.
  if (!channels_valid_) {
    // Kept for the values additive-only channels rest on.
    previous = std::move(channels_);
    channels_.clear();
    for (auto& state : states_) state->bound_ = false;
    channels_valid_ = true;
  }
  for (auto& state : states_) {
    if (state->bound_) continue;
    state->bound_ = true;
    state->channels_.clear();
    state->additive_base_.clear();
    AnimationClip* clip = state->Clip();
    if (clip == nullptr) continue;
    clip->BindCurves(root, state->bindings_);
    const auto& curves = clip->Curves();
    for (size_t i = 0; i < state->bindings_.size(); ++i) {
      const AnimationBinding& binding = state->bindings_[i];
      // Stays -1 for a curve that found no target. The entry is stored all the same, so that
      // channels_, bindings_ and additive_base_ keep the same index as the clip's curves.
      int channel = -1;
      if (binding.IsBound()) {
        for (size_t c = 0; c < channels_.size(); ++c) {
          // States that animate the same property share one channel, which is where their values
          // are mixed.
          if (channels_[c].binding.SameProperty(binding)) channel = static_cast<int>(c);
        }
        if (channel < 0) {
          channels_.push_back(Channel{binding});
          channel = static_cast<int>(channels_.size()) - 1;
          for (const Channel& old : previous) {
            // An additive pose may already be written to the property, so reading it again would
            // count the addition twice; the old rest value is carried over.
            if (old.rest_valid && old.binding.SameProperty(binding)) {
              channels_.back().rest = old.rest;
              channels_.back().rest_valid = true;
            }
          }
        }
      }
      state->channels_.push_back(channel);
      // Additive states contribute their difference from the curve's value at time 0.
      state->additive_base_.push_back(curves[i].curve.Evaluate(0.0f));
    }
  }
}

template <class F>
void Animation::ForEachSample(const AnimationState& state, F&& f) {
  const AnimationClip* clip = state.Clip();
  if (clip == nullptr) return;
  const auto& curves = clip->Curves();
  // The second bound covers a clip that has fewer curves now than when it was bound.
  for (size_t i = 0; i < state.channels_.size() && i < curves.size(); ++i) {
    int index = state.channels_[i];
    // Skips curves without a target and those the state's Mixes test leaves out.
    if (index < 0 || !state.Mixes(state.bindings_[i])) continue;
    f(channels_[static_cast<size_t>(index)], curves[i].curve.Evaluate(state.sample_time_), i);
  }
}

void Animation::Pose() {
  // Comes first because the channel list may be rebuilt here; references to channels from an
  // earlier call are then invalid.
  BindStates();
  if (channels_.empty()) return;
  for (auto& c : channels_) {
    c.value = 0.0f;
    // The share of full weight that no layer has taken yet.
    c.remaining = 1.0f;
    c.additive = 0.0f;
    c.touched = false;
    c.added = false;
  }
  layers_.clear();
  for (const auto& state : states_) {
    if (state->enabled_ && state->weight_ > 0.0f &&
        state->blend_mode_ == AnimationBlendMode::Blend &&
        std::find(layers_.begin(), layers_.end(), state->layer_) == layers_.end())
      layers_.push_back(state->layer_);
  }
  // Highest layer first: each layer takes its weight from what is left, so a full-weight layer
  // hides those below it on the properties it animates.
  std::sort(layers_.begin(), layers_.end(), std::greater<>());
  for (int layer : layers_) {
    for (auto& c : channels_) {
      c.layer_sum = 0.0f;
      c.layer_weight = 0.0f;
    }
    for (const auto& state : states_) {
      if (!state->enabled_ || state->weight_ <= 0.0f || state->layer_ != layer ||
          state->blend_mode_ != AnimationBlendMode::Blend)
        continue;
      ForEachSample(*state, [&state](Channel& c, float value, size_t) {
        c.layer_sum += state->weight_ * value;
        c.layer_weight += state->weight_;
      });
    }
    for (auto& c : channels_) {
      if (c.layer_weight <= 0.0f || c.remaining <= 0.0f) continue;
      float w = std::min(c.layer_weight, 1.0f);
      // Within a layer the states are averaged by weight: values 10 and 20, both at weight 1, give
      // 15, and the layer takes no more than 1 in total.
      float mean = c.layer_sum / c.layer_weight;
      float take = std::min(w, c.remaining);
      c.value += mean * take;
      c.remaining -= take;
      c.touched = true;
    }
  }
  for (const auto& state : states_) {
    if (!state->enabled_ || state->weight_ <= 0.0f ||
        state->blend_mode_ != AnimationBlendMode::Additive)
      continue;
    ForEachSample(*state, [&state](Channel& c, float value, size_t curve) {
      c.additive += state->weight_ * (value - state->additive_base_[curve]);
      c.added = true;
    });
  }
  for (auto& c : channels_) {
    // A channel that no additive state touched this time forgets its rest value, so the next
    // addition starts from a fresh reading.
    if (!c.added) c.rest_valid = false;
    if (!c.touched && !c.added) continue;
    // Weights that leave some over pose in proportion: the states present make the whole pose.
    float value = 0.0f;
    if (c.touched) {
      // Layer 1 with value 10 at weight 0.25 and layer 0 with value 2 at weight 0.5 sum to 3.5 and
      // leave 0.25, so the result is 3.5 / 0.75, about 4.67. The divisor is positive because a
      // touched channel has taken some weight.
      value = c.value / (1.0f - c.remaining);
    } else {
      // Only additive states: they add to the value the property had before they began, not to
      // their own last pose, so posing twice does not add twice.
      if (!c.rest_valid) {
        c.rest = c.binding.Read();
        c.rest_valid = true;
      }
      value = c.rest;
    }
    // Additive amounts come on top after the division, so they are not scaled by it.
    pose_.Write(c.binding, value + c.additive);
  }
  pose_.Finish();
}

void Animation::FireEvents() {
  if (firings_.empty()) return;
  std::vector<Firing> firings;
  // The queue is moved to a local list so that a handler that queues more firings cannot disturb
  // this loop.
  firings.swap(firings_);
  Ref<Animation> self(this);
  for (const Firing& f : firings) {
    // A handler may have destroyed this component, so the reference is tested before any member is
    // used again.
    if (self.Get() == nullptr) break;
    GameObject* object = GetGameObject();
    const AnimationClip* clip = f.clip.Get();
    // An object destroyed or deactivated by a handler, or before the loop, receives none of the
    // remaining events.
    if (object == nullptr || object->IsDestroyed() || !object->ActiveInHierarchy()) break;
    // Handlers can also remove a clip or state or shorten the event list, so each firing is
    // checked just before use. One that no longer fits is skipped, and the others go on.
    if (clip == nullptr || f.state.Get() == nullptr ||
        f.event >= static_cast<int>(clip->Events().size()))
      continue;
    const AnimationEvent& event = clip->Events()[static_cast<size_t>(f.event)];
    bool has_receiver = false;
    for (Component* c : object->GetComponents<Component>()) {
      const TypeInfo* type = c->Type();
      // Receivers are looked up by the message name in each component's type information. A
      // missing one is logged here with the clip's name, and the send below therefore does not
      // require a receiver.
      if (type != nullptr && type->FindMessage(event.function_name) != nullptr) {
        has_receiver = true;
        break;
      }
    }
    if (!has_receiver) {
      Log::Error(Str("AnimationEvent '", event.function_name, "' on animation '", clip->Name(),
                     "' has no receiver! Are you missing a component?"),
                 object);
      continue;
    }
    // Stays empty for kNone; otherwise it carries the one parameter that the event's argument kind
    // selects.
    Variant argument;
    switch (event.argument) {
      case AnimationEventArgument::kInt: argument = Variant(event.int_parameter); break;
      case AnimationEventArgument::kFloat: argument = Variant(event.float_parameter); break;
      case AnimationEventArgument::kString: argument = Variant(event.string_parameter); break;
      case AnimationEventArgument::kObject:
        argument = Variant(event.object_reference_parameter.Get());
        break;
      case AnimationEventArgument::kNone: break;
    }
    // Copied: the handler may change or destroy the clip.
    std::string name = event.function_name;
    object->SendMessage(name, argument, SendMessageOptions::kDontRequireReceiver);
  }
  // Keep the buffer's storage for the next frame unless a handler queued more meanwhile.
  if (firings_.empty()) {
    firings.clear();
    firings_.swap(firings);
  }
}

// ---- lifecycle ----

void Animation::Awake() {
  if (AnimationSystem* system = AnimationSystem::Current()) system->Add(this);
}

void Animation::OnEnable() {
  // Automatic play happens once per component, so enabling it again does not restart the clip. The
  // flag is set only when there is a clip, which lets a clip assigned later play on a later
  // enable.
  if (play_automatically_ && !played_automatically_ && clip_.Get() != nullptr) {
    played_automatically_ = true;
    Play();
  }
}

void Animation::OnDestroy() {
  // Undoes the registration made in Awake, so that the system does not keep a destroyed component.
  if (AnimationSystem* system = AnimationSystem::Current()) system->Remove(this);
}

void Animation::RegisterType(TypeBuilder<Animation>& t) {
  t.Base<Behaviour>()
      .Field("clip", &Animation::clip_)
      .Field("animations", &Animation::animations_)
      .Field("wrapMode", &Animation::wrap_mode_)
      .Field("playAutomatically", &Animation::play_automatically_);
}

}  // namespace engine
