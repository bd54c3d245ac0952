/*
 * Draws the materials of marked objects on a single quad into a small offscreen texture at start,
 * so that the cost of their first use falls there and not during play. Start does it all in one
 * blocking pass: it gathers the materials, renders them under growing sets of enabled behaviours,
 * then detaches the camera and logs the time taken.
 */
#include "game/rendering/ShaderWarmup.h"

#include <chrono>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "game/rendering/ShaderWarmupTarget.h"

namespace cindral {

using engine::Log;
using engine::Str;

void ShaderWarmup::Start() {
  engine::Camera* camera = warmup_camera_.Get();
  engine::GameObject* quad = quad_.Get();
  engine::Renderer* quad_renderer =
      quad != nullptr ? quad->GetComponent<engine::Renderer>() : nullptr;
  if (camera == nullptr || quad_renderer == nullptr) {
    Log::Error("ShaderWarmup: needs a warm-up camera and a quad with a renderer", this);
    return;
  }
  auto started = std::chrono::steady_clock::now();
  auto target = std::make_unique<engine::RenderTexture>(kTargetSize, kTargetSize, 16,
                                                        engine::kRenderTextureARGB32);
  target->SetName("ShaderWarmupTarget");
  camera->SetTargetTexture(target.get());

  std::vector<engine::Material*> materials;
  for (ShaderWarmupTarget* marker : engine::FindObjectsOfType<ShaderWarmupTarget>()) {
    auto* renderer = marker->GetComponent<engine::Renderer>();
    if (renderer == nullptr) continue;
    std::vector<engine::Material*> own = renderer->Materials();
    if (marker->AllMaterials()) {
      materials.insert(materials.end(), own.begin(), own.end());
      continue;
    }
    for (int index : marker->MaterialIndices()) {
      // Indices outside the renderer's list are skipped without a message. A material gathered
      // twice is also warmed twice.
      if (index >= 0 && index < static_cast<int>(own.size()))
        materials.push_back(own[static_cast<size_t>(index)]);
    }
  }

  camera->SetEnabled(true);
  for (engine::Material* material : materials) {
    if (material == nullptr) continue;
    Log::Info(Str("ShaderWarmup: warming ", material->Name()), this);
    quad_renderer->SetMaterial(material);
    // All behaviours go off first, then come on one by one with a render after each. For A, B and
    // C the material is drawn with A, with A and B, then with all three, and they stay on
    // afterwards.
    for (const auto& behaviour : behaviours_)
      if (engine::Behaviour* b = behaviour.Get()) b->SetEnabled(false);
    for (const auto& behaviour : behaviours_) {
      if (engine::Behaviour* b = behaviour.Get()) b->SetEnabled(true);
      camera->Render();
    }
  }
  camera->SetEnabled(false);
  // The camera lets go of the texture before it is released, since the texture is destroyed when
  // Start returns.
  camera->SetTargetTexture(nullptr);
  target->Release();
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - started);
  Log::Info(Str("ShaderWarmup: ", materials.size(), " materials in ", elapsed.count(), " ms"),
            this);
}

void ShaderWarmup::RegisterType(engine::TypeBuilder<ShaderWarmup>& t) {
  t.Base<engine::Behaviour>()
      .Field("warmupCamera", &ShaderWarmup::warmup_camera_)
      .Field("quad", &ShaderWarmup::quad_)
      .Field("behaviours", &ShaderWarmup::behaviours_);
}

}  // namespace cindral
