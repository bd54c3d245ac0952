#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/PerlinScalarChannel.h"

namespace cindral {

class Face;

struct PerlinRotationWobbleArgs {
  float angle = 0.0f;
  float amplitude = 0.0f;
};

// Swings its object about a local axis with Perlin noise, within an angle range; it calms down
// to FocusedScale while its face is focused and back to full swing when it is left.
class PerlinRotationWobble : public engine::Behaviour {
 public:
  engine::Event<PerlinRotationWobbleArgs> Wobbled;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnFocused(engine::Object* sender, const engine::EventArgs& args);
  void OnUnfocused(engine::Object* sender, const engine::EventArgs& args);

  void SetAxis(const engine::Vector3& axis) { axis_ = axis; }
  void SetAngleRange(float min, float max) {
    min_angle_ = min;
    max_angle_ = max;
  }
  void SetFace(Face* face);
  void SetFade(float focused_scale, float fade_rate) {
    focused_scale_ = focused_scale;
    fade_rate_ = fade_rate;
  }
  float CurrentScale() const { return scale_; }
  std::vector<PerlinScalarChannel>& Channels() { return channels_; }

  static void RegisterType(engine::TypeBuilder<PerlinRotationWobble>& t);

 private:
  // From the next frame on, scale moves the fade rate's fraction toward target each frame.
  engine::Coroutine FadeScale(float target);

  engine::Vector3 axis_ = engine::Vector3::Up();
  float min_angle_ = -10.0f;
  float max_angle_ = 10.0f;
  engine::Ref<Face> face_;
  float focused_scale_ = 0.0f;
  float fade_rate_ = 1.0f;
  float scale_ = 1.0f;
  std::vector<PerlinScalarChannel> channels_;
  engine::Quaternion rest_rotation_ = engine::Quaternion::Identity();
};

}  // namespace cindral
