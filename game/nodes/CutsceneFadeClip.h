#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/CutsceneClip.h"
#include "engine/math/Color.h"

namespace cindral {

// Drives the fade manager's cover through the clip: the cover's alpha follows the clip's
// blend weight (in over the blend in, held, out over the blend out), scaled by the maximum
// alpha and eased. Works only while no timed fade runs; otherwise each update logs an error and
// leaves the cover to that fade.
class CutsceneFadeClip : public engine::CutsceneClip {
 public:
  static constexpr float kDefaultLength = 4.0f;
  static constexpr int kDefaultEasing = 3;

  CutsceneFadeClip();

  float Length() const override { return fade_length_; }
  void SetLength(float seconds) override;

  float MaximumAlpha() const { return maximum_alpha_; }
  void SetMaximumAlpha(float alpha) { maximum_alpha_ = alpha; }
  const engine::Color& Colour() const { return colour_; }
  void SetColour(const engine::Color& colour) { colour_ = colour; }
  int Easing() const { return easing_; }
  void SetEasing(int easing) { easing_ = easing; }
  void SetCoverTexture(engine::Object* texture) { cover_texture_ = texture; }

  static void RegisterType(engine::TypeBuilder<CutsceneFadeClip>& t);

 protected:
  void OnEnter() override;
  void OnUpdate(float time, float previous_time) override;

 private:
  float fade_length_ = kDefaultLength;
  float maximum_alpha_ = 1.0f;
  engine::Color colour_ = engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
  int easing_ = kDefaultEasing;
  engine::Ref<engine::Object> cover_texture_;
};

}  // namespace cindral
