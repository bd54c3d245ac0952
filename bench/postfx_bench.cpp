// A 2048 x 1536 camera frame through the post effects (the feature stack, bloom, depth of field,
// zoom and vignette, in the camera's order) into the recording back end, beside its floor: one
// plain copy of the frame's pixels. The pool must serve every temporary from what it
// already holds; the allocations counter says what else the frame allocates (the recorded
// commands, the texture objects the pool hands out).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/BloomFX.h"
#include "game/rendering/PostFXEffect.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/rendering/SimpleDofCircleEffect.h"
#include "game/rendering/VignettePostEffect.h"
#include "game/rendering/ZoomFX.h"

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1536;

std::unique_ptr<engine::Shader> MakeShader(const char* name) {
  auto shader = std::make_unique<engine::Shader>(name);
  shader->SetPasses(std::vector<std::string>(12, "pass"));
  return shader;
}

struct Chain {
  Chain() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    world.Scenes().SetActiveScene(world.Scenes().CreateScene(cindral::QMPostFXStack::kSceneName));
    for (const char* name : {"LensFlare", "ScreenBlend", "BlurFlares", "BrightPass", "Stack",
                             "DofComposite", "DofBlur", "Zoom", "Vignette"})
      shaders.push_back(MakeShader(name));
    engine::GameObject* object = engine::GameObject::Create("GameCamera");
    object->SetTag("MainCamera");
    object->AddComponent<engine::Camera>()->SetEnabled(false);  // its image is driven by hand

    auto* stack = object->AddComponent<cindral::QMPostFXStack>();
    stack->SetShader(shaders[4].get());
    stack->SetBlurIterations(2);
    stack->SetFeatures(true, true, true, true, true);
    auto* bloom = object->AddComponent<cindral::BloomFX>();
    bloom->SetShaders(shaders[0].get(), shaders[1].get(), shaders[2].get(), shaders[3].get());
    auto* dof = object->AddComponent<cindral::SimpleDofCircleEffect>();
    dof->SetShaders(shaders[5].get(), shaders[6].get());
    auto* zoom = object->AddComponent<cindral::ZoomFX>();
    zoom->SetShader(shaders[7].get());
    zoom->SetMaxAmount(0.4f);
    auto* vignette = object->AddComponent<cindral::VignettePostEffect>();
    vignette->SetShader(shaders[8].get());
    effects = {stack, bloom, dof, zoom, vignette};
    world.Step(1.0f / 60.0f);
    zoom->SetQualityEnabled(true);
    zoom->ZoomTo(0.0f);  // fully zoomed from the next update on
    world.Step(1.0f / 60.0f);
    if (!stack->Enabled() || !zoom->Enabled()) cindral_bench::Fail("an effect is switched off");
    source = std::make_unique<engine::RenderTexture>(kWidth, kHeight, 24);
    destination = std::make_unique<engine::RenderTexture>(kWidth, kHeight);
  }

  // As the camera's image chain runs them: each effect into a temporary of the image's size,
  // the last into the destination, the flip flag shared by the frame.
  void Frame() {
    engine::GraphicsLog::Current()->Clear();
    bool flip = true;
    engine::RenderTexture* from = source.get();
    for (size_t i = 0; i < effects.size(); ++i) {
      bool last = i + 1 == effects.size();
      engine::RenderTexture* to =
          last ? destination.get()
               : engine::RenderTexture::GetTemporary(kWidth, kHeight, 0, source->Format());
      effects[i]->Render(from, to, flip);
      if (from != source.get()) engine::RenderTexture::ReleaseTemporary(from);
      from = to;
    }
  }

  engine::World world;
  std::vector<std::unique_ptr<engine::Shader>> shaders;
  std::vector<cindral::PostFXEffect*> effects;
  std::unique_ptr<engine::RenderTexture> source, destination;
};

void BM_PostEffectChain(benchmark::State& state) {
  Chain chain;
  chain.Frame();  // the pool holds every descriptor from now on
  int allocations_before = engine::RenderTexture::TemporaryAllocationCount();
  std::vector<uint32_t> from(static_cast<size_t>(kWidth) * kHeight, 0x80402010u);
  std::vector<uint32_t> to(from.size());
  long long allocations = 0;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        long long before = cindral_bench::AllocationCount();
        chain.Frame();
        allocations += cindral_bench::AllocationCount() - before;
      },
      [&] {
        std::memcpy(to.data(), from.data(), from.size() * sizeof(uint32_t));
        benchmark::DoNotOptimize(to.data());
      });
  if (engine::RenderTexture::TemporaryCount() != 0) cindral_bench::Fail("a temporary was kept");
  if (engine::RenderTexture::TemporaryAllocationCount() != allocations_before)
    cindral_bench::Fail("the pool made new render-texture allocations in the steady state");
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["allocations"] = static_cast<double>(allocations) / n;
  state.counters["blits"] = static_cast<double>(
      engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kBlit).size());
}
BENCHMARK(BM_PostEffectChain)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
