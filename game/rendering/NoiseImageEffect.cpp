/*
 * Draws the camera image through the noise material, then copies the result into the history
 * texture for the next frame to read. Without a material, or below the full shader level,
 * OnRenderImage only copies source to destination and leaves the history untouched.
 */
#include "game/rendering/NoiseImageEffect.h"

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Graphics.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"

namespace cindral {

void NoiseImageEffect::OnRenderImage(engine::RenderTexture* source,
                                     engine::RenderTexture* destination) {
  engine::Material* material = noise_material_.Get();
  if (engine::Shader::GlobalMaximumLOD() < kFullShaderLevel || material == nullptr) {
    if (material == nullptr && !material_reported_)
      engine::Log::Error("NoiseImageEffect: no noise material; the image passes unchanged", this);
    // Logs a missing material once, not every frame; assigning one clears the flag, so a later
    // loss is logged again.
    material_reported_ = material == nullptr;
    engine::Graphics::Blit(source, destination);
    return;
  }
  float t = engine::Time::CurrentTime() * speed_;
  // Two different noise rows keep x and y from moving together. Lerp maps 0..1 to -1..1: noise
  // 0.75 gives 0.5, and amplitude 0.01 makes that an offset of 0.005.
  noise_x_ = engine::Mathf::Lerp(-1.0f, 1.0f, engine::Mathf::PerlinNoise(0.0f, t));
  noise_y_ = engine::Mathf::Lerp(-1.0f, 1.0f, engine::Mathf::PerlinNoise(0.1f, t));
  static const int kOffsetX = engine::Shader::PropertyToID(kOffsetXProperty);
  static const int kOffsetY = engine::Shader::PropertyToID(kOffsetYProperty);
  static const int kHistory = engine::Shader::PropertyToID(kHistoryProperty);
  material->SetFloat(kOffsetX, amplitude_ * noise_x_);
  material->SetFloat(kOffsetY, amplitude_ * noise_y_);
  material->SetTexture(kHistory, history_texture_.Get());
  engine::Graphics::Blit(source, destination, material);
  // Must follow the draw, which still needs the previous output in this texture.
  if (engine::RenderTexture* history = history_texture_.Get())
    engine::Graphics::Blit(destination, history);
}

void NoiseImageEffect::RegisterType(engine::TypeBuilder<NoiseImageEffect>& t) {
  t.Base<engine::Behaviour>()
      .Field("NoiseMaterial", &NoiseImageEffect::noise_material_)
      .Field("HistoryTexture", &NoiseImageEffect::history_texture_)
      .Field("Amplitude", &NoiseImageEffect::amplitude_)
      .Field("Speed", &NoiseImageEffect::speed_);
}

}  // namespace cindral
