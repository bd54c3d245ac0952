/*
 * Holds a clip's timing and playback state and finds its surroundings in the object tree. The
 * cutscene drives it through Enter, Update, Exit and Reverse, which change the state first and
 * then call the matching hook, so a derived clip sees the new state inside its hook. Time setters
 * share one check that logs an error and keeps the old value.
 */
#include "engine/cutscene/CutsceneClip.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneGroup.h"
#include "engine/cutscene/CutsceneTrack.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

std::string ObjectName(const Component& c) {
  return c.GetGameObject() != nullptr ? c.GetGameObject()->Name() : std::string();
}

// Clip times come from scene files: anything negative or not a number is refused.
bool AcceptTime(const CutsceneClip& clip, const char* what, float seconds) {
  // The finite check turns away infinities as well as NaN.
  if (std::isfinite(seconds) && seconds >= 0.0f) return true;
  Log::Error(Str("Cutscene clip '", ObjectName(clip), "': ", what, " ", seconds,
                 " is not a time of 0 or more; ignored"),
             &clip);
  return false;
}

}  // namespace

CutsceneClip::CutsceneClip() = default;
CutsceneClip::~CutsceneClip() = default;

void CutsceneClip::SetStartTime(float seconds) {
  if (AcceptTime(*this, "start time", seconds)) start_time_ = seconds;
}

void CutsceneClip::SetLength(float seconds) {
  if (AcceptLength(seconds)) length_ = seconds;
}

bool CutsceneClip::AcceptLength(float seconds) const { return AcceptTime(*this, "length", seconds); }

bool CutsceneClip::ApplicationIsPlaying() const {
  const Cutscene* cutscene = GetCutscene();
  // A clip outside any cutscene cannot be in a preview, so for it a current World is enough.
  return World::Current() != nullptr && (cutscene == nullptr || !cutscene->IsPreview());
}

void CutsceneClip::SetBlendIn(float seconds) {
  if (AcceptTime(*this, "blend in", seconds)) blend_in_ = seconds;
}

void CutsceneClip::SetBlendOut(float seconds) {
  if (AcceptTime(*this, "blend out", seconds)) blend_out_ = seconds;
}

// Length() is virtual, so the ramps follow the length of a derived kind. The blend in is tested
// first and wins where the two ramps overlap.
float CutsceneClip::BlendWeight(float time) const {
  float length = Length();
  if (time <= 0.0f) return blend_in_ <= 0.0f ? 1.0f : 0.0f;
  if (time >= length) return blend_out_ <= 0.0f ? 1.0f : 0.0f;
  if (time < blend_in_) return time / blend_in_;
  if (time > length - blend_out_) return (length - time) / blend_out_;
  return 1.0f;
}

// The track is looked up on the parent object at each call, not stored, so the answer follows the
// clip if its object is moved. The group, cutscene and actor lookups build on this one and pass a
// null along.
CutsceneTrack* CutsceneClip::GetTrack() const {
  GameObject* object = GetGameObject();
  GameObject* parent = object != nullptr ? object->Parent() : nullptr;
  return parent != nullptr ? parent->GetComponent<CutsceneTrack>() : nullptr;
}

CutsceneGroup* CutsceneClip::GetGroup() const {
  CutsceneTrack* track = GetTrack();
  return track != nullptr ? track->GetGroup() : nullptr;
}

Cutscene* CutsceneClip::GetCutscene() const {
  CutsceneGroup* group = GetGroup();
  return group != nullptr ? group->GetCutscene() : nullptr;
}

GameObject* CutsceneClip::Actor() const {
  CutsceneGroup* group = GetGroup();
  return group != nullptr ? group->Actor() : nullptr;
}

std::string CutsceneClip::Info() const { return TypeName(); }

void CutsceneClip::Enter() {
  active_ = true;
  passed_ = false;
  // The first update after entering therefore gets 0 as its previous time.
  local_time_ = 0.0f;
  OnEnter();
}

void CutsceneClip::Update(float time) {
  float previous = local_time_;
  // A sample past the end reaches the hook as the length itself: time 3.2 in a 3 s clip arrives as
  // 3.
  local_time_ = Mathf::Clamp(time, 0.0f, Length());
  OnUpdate(local_time_, previous);
}

void CutsceneClip::Exit() {
  active_ = false;
  passed_ = true;
  OnExit();
}

void CutsceneClip::Reverse() {
  active_ = false;
  passed_ = false;
  OnReverse();
}

// Clears the state without calling a hook, so effects of the clip are not undone here.
void CutsceneClip::ResetPlayback() {
  active_ = false;
  passed_ = false;
  local_time_ = 0.0f;
}

void CutsceneClip::RegisterType(TypeBuilder<CutsceneClip>& t) {
  // Properties go through the setters, so loaded values meet the same checks. The length pointers
  // name virtual functions, so a kind that overrides them is read and written through its own
  // versions.
  t.Base<Component>()
      .Property("startTime", &CutsceneClip::StartTime, &CutsceneClip::SetStartTime)
      .Property("length", &CutsceneClip::Length, &CutsceneClip::SetLength)
      .Property("blendIn", &CutsceneClip::BlendIn, &CutsceneClip::SetBlendIn)
      .Property("blendOut", &CutsceneClip::BlendOut, &CutsceneClip::SetBlendOut);
}

}  // namespace engine
