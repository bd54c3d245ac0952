#pragma once

#include <deque>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Light.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "game/camera/Face.h"
#include "game/scenefx/views/SceneryItem.h"
#include "game/scenefx/views/SceneryTrack.h"

namespace cindral {

class LightIntensityFader;

// Fakes travel: a short queue of scenery pieces slides along one direction past this object,
// and a piece that has gone far enough ahead is hidden and replaced at the back by the current
// track's next piece. It also rocks a transform with Perlin noise (less while certain faces are
// focused) and lets a light flicker with the same noise.
class SceneryScroller : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void SetTrack(int index);
  void SetTrackAndLayout(int index);
  void LightsOff();
  void LightsOn();
  void SetAmplitude(float degrees) { amplitude_ = degrees; }
  void Stop();
  void HideAll();

  // Hides everything and fills the queue afresh from the current track.
  void Layout();

  const std::deque<engine::Ref<SceneryItem>>& Active() const { return active_; }
  SceneryTrack* CurrentTrack() const { return current_track_.Get(); }
  float Amplitude() const { return amplitude_; }
  bool Running() const { return running_; }
  bool FlickerEnabled() const { return flicker_enabled_; }

  void SetTracks(std::vector<engine::Ref<SceneryTrack>> tracks) { tracks_ = std::move(tracks); }
  void SetDirection(const engine::Vector3& direction) { direction_ = direction; }
  void SetSpeed(float speed) { speed_ = speed; }
  void SetRecycleDistance(float distance) { recycle_distance_ = distance; }
  void SetWatchFaces(std::vector<engine::Ref<Face>> faces) { watch_faces_ = std::move(faces); }
  void SetWobble(engine::Transform* wobble, float frequency, const engine::Vector3& axis) {
    wobble_transform_ = wobble;
    noise_frequency_ = frequency;
    wobble_axis_ = axis;
  }
  void SetFlickerLight(engine::Light* light, float base, float noise_scale) {
    flicker_light_ = light;
    light_base_ = base;
    light_noise_scale_ = noise_scale;
  }
  void SetSwitchableLights(std::vector<engine::Ref<LightIntensityFader>> lights) {
    switchable_lights_ = std::move(lights);
  }
  void SetAmplitudes(float a, float b) {
    amplitude_a_ = a;
    amplitude_b_ = b;
  }

  static void RegisterType(engine::TypeBuilder<SceneryScroller>& t);

 private:
  engine::Vector3 WorldDirection() const;
  SceneryTrack* TrackAt(int index);
  void Recycle(const engine::Vector3& d);
  void PlaceBehind(SceneryItem* piece, const engine::Vector3& d);
  void RockAndFlicker(float dt);
  void OnFaceFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnFaceUnfocused(engine::Object* sender, const engine::EventArgs& args);
  static void SetPieceShown(SceneryItem* piece, bool shown);

  std::vector<engine::Ref<SceneryTrack>> tracks_;
  engine::Vector3 direction_{1.0f, 0.0f, 0.0f};
  float speed_ = 60.0f;
  float recycle_distance_ = 400.0f;
  std::vector<engine::Ref<Face>> watch_faces_;
  engine::Ref<engine::Transform> wobble_transform_;
  float noise_frequency_ = 0.0f;
  engine::Vector3 wobble_axis_{0.0f, 0.0f, 1.0f};
  engine::Ref<engine::Light> flicker_light_;
  float light_base_ = 0.1f;
  float light_noise_scale_ = 1.0f;
  std::vector<engine::Ref<LightIntensityFader>> switchable_lights_;
  float amplitude_a_ = 0.1f;
  float amplitude_b_ = 0.03f;

  std::vector<engine::Ref<SceneryItem>> all_items_;
  std::deque<engine::Ref<SceneryItem>> active_;
  engine::Ref<SceneryItem> last_;
  engine::Ref<SceneryTrack> current_track_;
  engine::Quaternion rest_rotation_;
  float noise_time_ = 0.0f;
  bool flicker_enabled_ = true;
  float amplitude_ = 0.1f;
  bool running_ = true;
  engine::Ref<LightIntensityFader> light_fader_;
  std::vector<engine::Ref<Face>> subscribed_faces_;
};

}  // namespace cindral
