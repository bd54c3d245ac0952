/*
 * Keeps a queue of scenery pieces moving past this object and refills it from a chain of tracks.
 * Start gathers the scene's pieces, subscribes to the faces and lays out the first track; after
 * that, Update moves the queue, recycles its front and applies the noise. The queue runs from the
 * piece farthest ahead to the one placed last, which last_ also refers to, and recycling relies on
 * that order because it tests only the front.
 */
#include "game/scenefx/views/SceneryScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/scenefx/lights/LightIntensityFader.h"

namespace cindral {

// Only the renderer is switched; the piece itself stays active and can still be moved while
// hidden.
void SceneryScroller::SetPieceShown(SceneryItem* piece, bool shown) {
  if (piece == nullptr) return;
  if (engine::Renderer* renderer = piece->GetComponent<engine::Renderer>())
    renderer->SetEnabled(shown);
}

// The direction is local and turns with this object. It is not normalised here, so its length
// scales the speed, the spacing and the recycling distance alike.
engine::Vector3 SceneryScroller::WorldDirection() const {
  return GetTransform()->Rotation() * direction_;
}

// Callers take null as a request to leave the current track alone; the error has already been
// logged here.
SceneryTrack* SceneryScroller::TrackAt(int index) {
  if (index < 0 || index >= static_cast<int>(tracks_.size()) || tracks_[index].Get() == nullptr) {
    engine::Log::Error(engine::Str("The scenery scroller has no track ", index), this);
    return nullptr;
  }
  return tracks_[index].Get();
}

// The list of pieces must be filled before Layout, which hides everything in it first. It covers
// the whole scene, so pieces of tracks not yet in use are hidden too.
void SceneryScroller::Start() {
  active_.clear();
  all_items_.clear();
  for (SceneryItem* item :
       GameUtils::FindComponentsInScene<SceneryItem>(GetGameObject()->GetScene(), true))
    all_items_.emplace_back(item);
  // Taken before any rocking, so that each frame's angle is applied to the rest pose and does not
  // add up.
  if (engine::Transform* wobble = wobble_transform_.Get()) rest_rotation_ = wobble->LocalRotation();
  current_track_ = tracks_.empty() ? nullptr : tracks_[0].Get();
  Layout();
  for (const auto& ref : watch_faces_) {
    Face* face = ref.Get();
    if (face == nullptr) continue;
    face->OnFocused.Add(this, &SceneryScroller::OnFaceFocused);
    face->OnUnfocused.Add(this, &SceneryScroller::OnFaceUnfocused);
    // Remembered separately from the watch list, so OnDestroy unsubscribes from the right faces
    // even if that list has since been replaced.
    subscribed_faces_.emplace_back(face);
  }
  amplitude_ = amplitude_a_;
  if (engine::Light* light = flicker_light_.Get())
    light_fader_ = light->GetComponent<LightIntensityFader>();
}

void SceneryScroller::OnDestroy() {
  // The faces outlive an area's scroller.
  for (const auto& ref : subscribed_faces_) {
    if (Face* face = ref.Get()) {
      face->OnFocused.Remove(this, &SceneryScroller::OnFaceFocused);
      face->OnUnfocused.Remove(this, &SceneryScroller::OnFaceUnfocused);
    }
  }
  subscribed_faces_.clear();
}

// A close look at one of the watched faces calms the rocking.
void SceneryScroller::OnFaceFocused(engine::Object*, const engine::EventArgs&) {
  amplitude_ = amplitude_b_;
}

// Focus is not counted: the latest event from any watched face decides, and it also overwrites a
// value given through SetAmplitude.
void SceneryScroller::OnFaceUnfocused(engine::Object*, const engine::EventArgs&) {
  amplitude_ = amplitude_a_;
}

// Pieces already in the queue stay; the new track supplies only the ones added from now on.
void SceneryScroller::SetTrack(int index) {
  if (SceneryTrack* track = TrackAt(index)) current_track_ = track;
}

void SceneryScroller::SetTrackAndLayout(int index) {
  SceneryTrack* track = TrackAt(index);
  if (track == nullptr) return;
  current_track_ = track;
  Layout();
}

void SceneryScroller::LightsOff() {
  for (const auto& ref : switchable_lights_)
    if (LightIntensityFader* fader = ref.Get()) fader->SetOff(true);
  // Without this flag the next update would write the flickering intensity over the 0 set below.
  flicker_enabled_ = false;
  if (engine::Light* light = flicker_light_.Get()) light->SetIntensity(0.0f);
}

// The flicker light gets no value here; the next update sets it again once the flag is on.
void SceneryScroller::LightsOn() {
  for (const auto& ref : switchable_lights_)
    if (LightIntensityFader* fader = ref.Get()) fader->SetOff(false);
  flicker_enabled_ = true;
}

// Ends the rocking and the flicker as well as the travel, since Update returns at once. No method
// of this class sets running_ back to true.
void SceneryScroller::Stop() {
  HideAll();
  running_ = false;
}

void SceneryScroller::HideAll() {
  for (const auto& ref : all_items_) SetPieceShown(ref.Get(), false);
}

void SceneryScroller::Layout() {
  HideAll();
  active_.clear();
  SceneryTrack* track = current_track_.Get();
  if (track == nullptr) {
    engine::Log::Error("The scenery scroller has no current track to lay out", this);
    return;
  }
  engine::Vector3 d = WorldDirection();
  engine::Vector3 origin = GetTransform()->Position();
  const auto& items = track->Items();
  for (int i = 0; i < track->VisibleCount(); ++i) {
    SceneryItem* piece = track->Next();
    // A short track fills what it can; the queue stays short.
    if (piece == nullptr) break;
    // The index wraps around, so a track with fewer items than visible places reuses their lengths
    // from the start.
    const SceneryItem* spacing = items[i % items.size()].Get();
    float length = spacing != nullptr ? spacing->Length() : piece->Length();
    last_ = piece;
    active_.emplace_back(piece);
    // The first piece sits on this object and the others trail behind it: with lengths of 60 along
    // x they stand at 0, -60 and -120.
    piece->GetTransform()->SetPosition(origin - d * (length * static_cast<float>(i)));
    SetPieceShown(piece, true);
  }
}

// The gap is the length of the piece in front, not of the new one: behind a piece of length 60 at
// x = -120, the new one goes to -180. If that piece is gone, the new one starts at this object.
void SceneryScroller::PlaceBehind(SceneryItem* piece, const engine::Vector3& d) {
  if (const SceneryItem* last = last_.Get()) {
    piece->GetTransform()->SetPosition(last->GetTransform()->Position() - d * last->Length());
  } else {
    piece->GetTransform()->SetPosition(GetTransform()->Position());
  }
  SetPieceShown(piece, true);
  last_ = piece;
  active_.emplace_back(piece);
}

// Retires at most one piece per call, then fills the queue up to the current track's visible
// count.
void SceneryScroller::Recycle(const engine::Vector3& d) {
  // Pieces destroyed with their scene leave the queue.
  while (!active_.empty() && active_.front().Get() == nullptr) active_.pop_front();
  if (active_.empty()) return;
  SceneryItem* front = active_.front().Get();
  engine::Vector3 far = GetTransform()->Position() + d * recycle_distance_;
  // Positive only beyond the far point. At a distance of 400 along x, a piece at 400 stays and one
  // at 401 is retired.
  if (engine::Vector3::Dot(d, front->GetTransform()->Position() - far) <= 0.0f) return;
  // Hidden before the refill, so that if the track hands the same piece back, it ends up shown.
  SetPieceShown(front, false);
  active_.pop_front();
  std::vector<const SceneryTrack*> visited;
  while (SceneryTrack* track = current_track_.Get()) {
    if (static_cast<int>(active_.size()) >= track->VisibleCount()) break;
    if (SceneryItem* piece = track->Next()) {
      PlaceBehind(piece, d);
      continue;
    }
    SceneryTrack* next = track->NextTrack();
    // A chain of spent tracks that leads back on itself ends the filling too.
    visited.push_back(track);
    // With no further track the queue simply stays shorter. Otherwise the next track becomes
    // current, and its own visible count applies from then on.
    if (next == nullptr || std::find(visited.begin(), visited.end(), next) != visited.end()) break;
    current_track_ = next;
  }
}

void SceneryScroller::RockAndFlicker(float dt) {
  // The time wraps within one second, and the frequency sets how far along the noise that second
  // reaches. At frequency 0 the same point is sampled every frame.
  noise_time_ = std::fmod(noise_time_ + dt, 1.0f);
  float n = engine::Mathf::PerlinNoise(noise_time_ * noise_frequency_, 0.0f);
  // The angle in degrees also drives the light below, so a calmer amplitude softens the flicker
  // too.
  float a = n * amplitude_;
  if (engine::Transform* wobble = wobble_transform_.Get())
    wobble->SetLocalRotation(rest_rotation_ * engine::Quaternion::AngleAxis(a, wobble_axis_));
  engine::Light* light = flicker_light_.Get();
  // Checked after the rocking, which therefore goes on while the lights are off.
  if (light == nullptr || !flicker_enabled_) return;
  if (LightIntensityFader* fader = light_fader_.Get()) {
    // A fader that is easing owns the light until it rests.
    if (!fader->Enabled()) light->SetIntensity(fader->OnIntensity() + a * light_noise_scale_);
  } else {
    light->SetIntensity(light_base_ + a * light_noise_scale_);
  }
}

// All pieces take the same step, so their spacing holds at any frame time. Recycling comes after
// the move, so a new piece is placed against the last one's position in this frame.
void SceneryScroller::Update() {
  if (!running_) return;
  float dt = engine::Time::DeltaTime();
  engine::Vector3 d = WorldDirection();
  engine::Vector3 step = d * (speed_ * dt);
  for (const auto& ref : active_)
    if (SceneryItem* piece = ref.Get())
      piece->GetTransform()->SetPosition(piece->GetTransform()->Position() + step);
  Recycle(d);
  RockAndFlicker(dt);
}

// The queue, the noise time and the current track are not registered; Start builds the queue and
// picks the track afresh.
void SceneryScroller::RegisterType(engine::TypeBuilder<SceneryScroller>& t) {
  t.Base<engine::Behaviour>()
      .Field("Tracks", &SceneryScroller::tracks_)
      .Field("Direction", &SceneryScroller::direction_)
      .Field("Speed", &SceneryScroller::speed_)
      .Field("RecycleDistance", &SceneryScroller::recycle_distance_)
      .Field("WatchFaces", &SceneryScroller::watch_faces_)
      .Field("WobbleTransform", &SceneryScroller::wobble_transform_)
      .Field("NoiseFrequency", &SceneryScroller::noise_frequency_)
      .Field("WobbleAxis", &SceneryScroller::wobble_axis_)
      .Field("FlickerLight", &SceneryScroller::flicker_light_)
      .Field("LightBase", &SceneryScroller::light_base_)
      .Field("LightNoiseScale", &SceneryScroller::light_noise_scale_)
      .Field("SwitchableLights", &SceneryScroller::switchable_lights_)
      .Field("AmplitudeA", &SceneryScroller::amplitude_a_)
      .Field("AmplitudeB", &SceneryScroller::amplitude_b_)
      .Message("SetTrack", &SceneryScroller::SetTrack)
      .Message("SetTrackAndLayout", &SceneryScroller::SetTrackAndLayout)
      .Message("LightsOff", &SceneryScroller::LightsOff)
      .Message("LightsOn", &SceneryScroller::LightsOn)
      .Message("SetAmplitude", &SceneryScroller::SetAmplitude)
      .Message("Stop", &SceneryScroller::Stop);
}

}  // namespace cindral
