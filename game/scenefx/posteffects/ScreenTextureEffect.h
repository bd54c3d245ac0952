#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "game/rendering/PostFXEffect.h"

namespace cindral {

// A screen echo: for a while after it starts it snapshots the frame into a small ring of
// screen-sized textures and composites them over the live frame, each flashing at capture and
// trailing as it ages.
class ScreenTextureEffect : public PostFXEffect {
 public:
  // Each slot n (from 1) writes the prefix followed by n.
  static constexpr const char* kFlashPrefix = "_Flash";
  static constexpr const char* kTrailPrefix = "_Trail";
  static constexpr const char* kTexturePrefix = "_Frame";
  // The trail's share of the composite at the end of a snapshot's life.
  static constexpr float kTrailFactor = 0.33f;

  struct Slot {
    std::unique_ptr<engine::RenderTexture> texture;
    float age = 0.0f;
    bool active = false;
    int flash_id = 0;
    int trail_id = 0;
    int texture_id = 0;
  };

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void Update() override;

  // Enables the effect and starts a run; a run in progress starts again where the ring stands.
  void Play();
  void RequestCapture() { capture_requested_ = true; }

  void Render(engine::RenderTexture* source, engine::RenderTexture* destination,
              bool& flip) override;
  bool NeedsDepthTexture() const override { return false; }

  void SetShader(engine::Shader* shader) { shader_ = shader; }
  void SetFrameCount(int count) { frame_count_ = count; }
  void SetLifetime(float seconds) { lifetime_ = seconds; }
  void SetFlashTime(float seconds) { flash_time_ = seconds; }
  void SetDuration(float seconds) { duration_ = seconds; }
  const std::vector<Slot>& Slots() const { return frames_; }
  int Current() const { return current_; }
  float Timer() const { return timer_; }
  engine::Material* EchoMaterial() const { return material_.get(); }

  static void RegisterType(engine::TypeBuilder<ScreenTextureEffect>& t);

 private:
  bool EnsureMaterial();
  void Restart();

  engine::Ref<engine::Shader> shader_;
  float flash_level_ = 0.5f;
  float flash_time_ = 0.05f;
  float trail_level_ = 0.5f;
  float lifetime_ = 1.0f;
  float capture_interval_ = 0.1f;
  int frame_count_ = 3;
  float duration_ = 5.0f;

  float timer_ = engine::Mathf::Infinity;
  bool capture_requested_ = false;
  int current_ = 0;
  std::vector<Slot> frames_;
  std::unique_ptr<engine::Material> material_;
};

}  // namespace cindral
