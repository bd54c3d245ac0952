/*
 * Plays a tree of clips along one timeline and lends the view to a director camera meanwhile. Play
 * collects the clips, samples time 0 and raises Started. A later Tick goes through Advance to
 * Sample, which turns the playhead's move into sorted steps that call the clips, and then
 * UpdateCamera sets the view for the new time. End leaves the active clips, returns the view and
 * raises the stop events. Clips and handlers may call back in, so generation_ changes when
 * playback starts or ends, and running code compares its own copy before going on.
 */
#include "engine/cutscene/Cutscene.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/cutscene/CutsceneClip.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneSystem.h"
#include "engine/cutscene/DirectorCamera.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// What a sample does to a clip. At equal times: leaving comes before entering (back-to-back
// clips), a zero-length clip leaves right after it enters, updates come last.
enum StepKind {
  kExit = 0,
  kEnter = 1,
  kExitAfterEnter = 2,
  kUpdate = 3,
  // Backwards.
  kReverse = 4,
  kReenter = 5,
};

std::string ObjectName(const Component& c) {
  return c.GetGameObject() != nullptr ? c.GetGameObject()->Name() : std::string();
}

Event<CutsceneArgs>& Detached() {
  // Without a World there is nothing to raise them; handlers added then go nowhere.
  static Event<CutsceneArgs> detached;
  return detached;
}

}  // namespace

// Defined here, where the clip, track and director types are complete; the header only declares
// them.
Cutscene::Cutscene() = default;
Cutscene::~Cutscene() = default;

void Cutscene::SetLength(float seconds) {
  if (!std::isfinite(seconds) || seconds < 0.0f) {
    Log::Error(Str("Cutscene '", ObjectName(*this), "': length ", seconds,
                   " is not a time of 0 or more; keeping ", length_),
               this);
    return;
  }
  length_ = seconds;
  // Keeps the playhead inside the new length. If playback is running and the time is now at the
  // end, the next Tick that is not held back finishes it.
  time_ = std::min(time_, length_);
}

Event<CutsceneArgs>& Cutscene::AnyStarted() {
  CutsceneSystem* system = CutsceneSystem::Current();
  return system != nullptr ? system->started : Detached();
}

Event<CutsceneArgs>& Cutscene::AnyStopped() {
  CutsceneSystem* system = CutsceneSystem::Current();
  return system != nullptr ? system->stopped : Detached();
}

// ---- the tree ----

std::vector<CutsceneGroup*> Cutscene::Groups() const {
  std::vector<CutsceneGroup*> groups;
  GameObject* object = GetGameObject();
  if (object == nullptr) return groups;
  for (const auto& child : object->Children()) {
    if (child->IsDestroyed() || !child->ActiveSelf()) continue;
    for (CutsceneGroup* group : child->GetComponents<CutsceneGroup>()) groups.push_back(group);
  }
  return groups;
}

CutsceneCameraTrack* Cutscene::CameraTrack() const {
  for (CutsceneGroup* group : Groups()) {
    for (CutsceneTrack* track : group->Tracks()) {
      if (auto* camera = dynamic_cast<CutsceneCameraTrack*>(track)) return camera;
    }
  }
  return nullptr;
}

CutsceneGroup* Cutscene::AddGroup(std::string name, GameObject* actor) {
  GameObject* object = GameObject::Create(std::move(name), GetTransform());
  if (object == nullptr) return nullptr;
  CutsceneGroup* group = object->AddComponent<CutsceneGroup>();
  group->SetActor(actor);
  return group;
}

CutsceneCameraTrack* Cutscene::AddCameraTrack(std::string name) {
  CutsceneGroup* group = AddGroup("Director");
  return group != nullptr ? group->AddTrack<CutsceneCameraTrack>(std::move(name)) : nullptr;
}

// Flattens the tree into clips_ in group, track and clip order, which also breaks ties between
// steps at the same time. Clips added to the tree later are not sampled until this runs again.
void Cutscene::Collect() {
  clips_.clear();
  camera_track_ = nullptr;
  for (CutsceneGroup* group : Groups()) {
    for (CutsceneTrack* track : group->Tracks()) {
      auto* camera = dynamic_cast<CutsceneCameraTrack*>(track);
      // The first camera track drives the view; the clips of further ones are still collected
      // below.
      if (camera != nullptr && camera_track_.Get() == nullptr) camera_track_ = camera;
      for (CutsceneClip* clip : track->Clips()) {
        clips_.push_back(clip);
        auto* shot = dynamic_cast<CutsceneShotClip*>(clip);
        if (camera != nullptr && shot != nullptr && shot->Shot() == nullptr) {
          Log::Error(Str("Cutscene '", ObjectName(*this), "': camera shot '", ObjectName(*shot),
                         "' has no shot transform; it is left out"),
                     this);
        }
      }
    }
  }
}

// ---- playback ----

bool Cutscene::Play() {
  if (IsDestroyed()) return false;
  if (playing_) {
    Log::Warning(Str("Cutscene '", ObjectName(*this), "' is already playing"), this);
    return false;
  }
  if (!IsActiveAndEnabled()) {
    Log::Warning(Str("Cutscene '", ObjectName(*this), "' is not active and enabled; not played"),
                 this);
    return false;
  }
  Collect();
  // SampleForward skips clips marked as passed, so each clip has to start over before time 0 is
  // sampled.
  for (const Ref<CutsceneClip>& ref : clips_) {
    if (CutsceneClip* clip = ref.Get()) clip->ResetPlayback();
  }
  playing_ = true;
  paused_ = false;
  skipping_ = false;
  skip_requested_ = false;
  time_ = 0.0f;
  start_frame_ = Time::FrameCount();
  // The calls below can run code that stops or restarts this cutscene. Either changes generation_,
  // so comparing this copy after a call tells whether this Play still owns the state.
  uint64_t generation = ++generation_;
  if (CutsceneSystem* system = CutsceneSystem::Current()) system->Add(this);

  has_camera_ = false;
  if (camera_track_.Get() != nullptr) {
    director_ = DirectorCamera::Instance();
    if (DirectorCamera* director = director_.Get()) {
      has_camera_ = true;
      director->TakeView(this);
    }
  }
  if (!Current(generation)) return true;  // switching the game camera off stopped it

  // Calls Sample directly because Advance skips the clips when the time does not change, and clips
  // starting at 0 must be entered before Started is raised.
  Sample(0.0f, 0.0f);
  if (!Current(generation)) return true;
  UpdateCamera(false);

  CutsceneArgs args;
  args.cutscene = this;
  Started.Invoke(this, args);
  if (!Current(generation)) return true;
  AnyStarted().Invoke(this, args);
  return true;
}

void Cutscene::Pause() {
  if (playing_) paused_ = true;
}

void Cutscene::Resume() { paused_ = false; }

void Cutscene::Stop() { End(false); }

void Cutscene::SkipToEnd() {
  if (!playing_) return;
  if (sampling_) {
    // From inside a clip: once the sample that runs it is done.
    skip_requested_ = true;
    return;
  }
  uint64_t generation = generation_;
  skipping_ = true;
  Advance(length_, true);
  skipping_ = false;
  // A clip may have stopped or restarted playback on the way; ending then would cut off the new
  // run.
  if (Current(generation)) End(true);
}

void Cutscene::SetCurrentTime(float seconds) {
  if (sampling_) {
    Log::Warning(Str("Cutscene '", ObjectName(*this),
                     "': the time cannot be set from inside its own clips; ignored"),
                 this);
    return;
  }
  if (!std::isfinite(seconds)) {
    Log::Error(Str("Cutscene '", ObjectName(*this), "': time ", seconds, " is not a number"), this);
    return;
  }
  // Lets a cutscene that was never played be scrubbed. Once clips_ is filled, later calls reuse it
  // until Play collects again.
  if (!playing_ && clips_.empty()) Collect();
  // Landing on the length does not finish playback here; that is left to Tick.
  Advance(Mathf::Clamp(seconds, 0.0f, length_), false);
}

void Cutscene::Tick() {
  if (!playing_ || paused_) return;
  // The frame that started it has already seen time 0.
  if (Time::FrameCount() == start_frame_) return;
  uint64_t generation = generation_;
  float dt =
      update_mode_ == CutsceneUpdateMode::kUnscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  // Written as a negated test so that NaN, which fails every comparison, becomes 0 along with
  // negative values.
  if (!(dt > 0.0f)) dt = 0.0f;
  Advance(std::min(time_ + dt, length_), true);
  if (Current(generation) && time_ >= length_) End(true);
}

void Cutscene::Advance(float to, bool notify_camera) {
  uint64_t generation = generation_;
  // With no time passed, as when the game clock stands still, the clips are not called again but
  // the camera is still refreshed.
  if (to != time_) {
    Sample(time_, to);
    if (!Current(generation)) return;
  }
  UpdateCamera(notify_camera);
}

void Cutscene::Sample(float from, float to) {
  uint64_t generation = generation_;
  sampling_ = true;
  // Set before the clips run, so CurrentTime read inside one is the target of the whole sample and
  // not the time of its own step.
  time_ = to;
  if (to >= from) {
    SampleForward(to, generation);
  } else {
    SampleBackward(to, generation);
  }
  // Must be cleared before the deferred skip below, or SkipToEnd would only file the request
  // again.
  sampling_ = false;
  if (skip_requested_) {
    skip_requested_ = false;
    if (Current(generation)) SkipToEnd();
  }
}

// Builds the steps first and runs them after sorting, so that events of different clips interleave
// by time. Going from 0.5 to 3 with clip A at 1 to 2 and clip B at 2 to 4 gives: enter A, update A
// at 1 and exit, enter B, update B at 1. A clip counts as left once the time reaches its end.
void Cutscene::SampleForward(float to, uint64_t generation) {
  steps_.clear();
  int order = 0;
  for (const Ref<CutsceneClip>& ref : clips_) {
    CutsceneClip* clip = ref.Get();
    ++order;
    if (clip == nullptr) continue;
    float start = clip->StartTime();
    float end = clip->EndTime();
    if (clip->active_) {
      if (to >= end) {
        steps_.push_back({end, kExit, order, ref});
      } else {
        steps_.push_back({to, kUpdate, order, ref});
      }
    } else if (!clip->passed_ && start <= to) {
      steps_.push_back({start, kEnter, order, ref});
      if (to >= end) {
        // A zero-length clip has equal enter and exit times, and a plain kExit would sort ahead of
        // its own kEnter.
        steps_.push_back({end, end > start ? kExit : kExitAfterEnter, order, ref});
      } else {
        steps_.push_back({to, kUpdate, order, ref});
      }
    }
  }
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) {
    if (a.time != b.time) return a.time < b.time;
    if (a.kind != b.kind) return a.kind < b.kind;
    return a.order < b.order;
  });
  for (const Step& step : steps_) {
    CutsceneClip* clip = step.clip.Get();
    // Looked up again because a step run earlier may have removed the clip.
    if (clip == nullptr) continue;
    switch (step.kind) {
      case kEnter:
        clip->Enter();
        break;
      case kExit:
      case kExitAfterEnter:
        // The last sample of a clip is at its end, however far the frame went past it.
        clip->Update(clip->Length());
        // Current is tested first on purpose: a restart from inside Update refills steps_, and
        // step then refers to an element that is gone.
        if (!Current(generation) || step.clip.Get() == nullptr) break;
        clip->Exit();
        break;
      default:
        clip->Update(to - clip->StartTime());
        break;
    }
    if (!Current(generation)) return;
  }
}

// Mirrors SampleForward for a playhead moving back. From 5 to 1.5, with passed clips A at 1 to 2
// and B at 2 to 4, B is taken to its start and reversed, then A becomes active again and is
// updated at 0.5. A clip whose start equals the new time stays active.
void Cutscene::SampleBackward(float to, uint64_t generation) {
  steps_.clear();
  int order = 0;
  for (const Ref<CutsceneClip>& ref : clips_) {
    CutsceneClip* clip = ref.Get();
    ++order;
    if (clip == nullptr) continue;
    float start = clip->StartTime();
    float end = clip->EndTime();
    if (clip->active_) {
      steps_.push_back(to < start ? Step{start, kReverse, order, ref}
                                  : Step{to, kUpdate, order, ref});
    } else if (clip->passed_ && to < end) {
      steps_.push_back(to < start ? Step{start, kReverse, order, ref}
                                  : Step{to, kReenter, order, ref});
    }
  }
  // Latest first: running backwards meets the clips from their ends.
  std::stable_sort(steps_.begin(), steps_.end(), [](const Step& a, const Step& b) {
    // The kind plays no part here, since a clip gets at most one step; ties run in the opposite of
    // collection order.
    if (a.time != b.time) return a.time > b.time;
    return a.order > b.order;
  });
  for (const Step& step : steps_) {
    CutsceneClip* clip = step.clip.Get();
    if (clip == nullptr) continue;
    switch (step.kind) {
      case kReverse:
        clip->Update(0.0f);
        if (!Current(generation) || step.clip.Get() == nullptr) break;
        clip->Reverse();
        break;
      case kReenter:
        // The flags are set by hand because the clip is met from its end, without going through
        // Enter.
        clip->active_ = true;
        clip->passed_ = false;
        clip->Update(to - clip->StartTime());
        break;
      default:
        clip->Update(to - clip->StartTime());
        break;
    }
    if (!Current(generation)) return;
  }
}

void Cutscene::UpdateCamera(bool notify) {
  // Scrubbing a stopped cutscene moves its clips but leaves the view alone.
  if (!has_camera_ || !playing_) return;
  DirectorCamera* director = director_.Get();
  if (director == nullptr) return;
  CutsceneCameraTrack* track = camera_track_.Get();
  CutsceneCameraPose pose;
  bool has_pose = track != nullptr && track->Evaluate(time_, pose);
  float weight = track != nullptr ? track->Weight(time_, length_) : 1.0f;
  // A null pose tells the director that no shot applies at this time; without a track the weight
  // is 1.
  director->Apply(this, has_pose ? &pose : nullptr, weight, notify);
}

void Cutscene::End(bool reached_end) {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  // Makes a sample or Play that led here stop at its next Current check. playing_ is already
  // false, so a clip's Exit may call Play again.
  uint64_t generation = ++generation_;
  // Leave the clips still inside their span, in reverse timeline order.
  for (auto it = clips_.rbegin(); it != clips_.rend(); ++it) {
    CutsceneClip* clip = it->Get();
    if (clip == nullptr || !clip->active_) continue;
    clip->Exit();
    if (generation_ != generation) return;  // a clip started it again
  }
  if (has_camera_) {
    has_camera_ = false;
    if (DirectorCamera* director = director_.Get()) director->GiveViewBack(this);
  }
  director_ = nullptr;
  if (generation_ != generation) return;
  if (CutsceneSystem* system = CutsceneSystem::Current()) system->Remove(this);

  CutsceneArgs args;
  args.cutscene = this;
  args.reached_end = reached_end;
  if (reached_end) Finished.Invoke(this, args);
  Stopped.Invoke(this, args);
  AnyStopped().Invoke(this, args);
}

void Cutscene::OnDisable() { End(false); }

void Cutscene::RegisterType(TypeBuilder<Cutscene>& t) {
  // length is written through SetLength and so meets its check; the two fields are bound to their
  // members directly.
  t.Base<Behaviour>()
      .Property("length", &Cutscene::Length, &Cutscene::SetLength)
      .Field("updateMode", &Cutscene::update_mode_)
      .Field("depthOfField", &Cutscene::depth_of_field_)
      .Message("Play", &Cutscene::Play)
      .Message("Stop", &Cutscene::Stop)
      .Message("SkipToEnd", &Cutscene::SkipToEnd);
}

}  // namespace engine
