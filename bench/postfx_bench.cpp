// A 2048 x 1536 camera frame through the post effects into the recording back end, beside its
// floor: one plain copy of the frame's pixels. The pool must serve every temporary from what it
// already holds; the allocations counter says what else the frame allocates (the recorded
// commands, the texture objects the pool hands out).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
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

namespace {
std::atomic<long long> g_allocations{0};
}  // namespace

void* operator new(size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, size_t) noexcept { std::free(p); }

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
    world.Scenes().CreateScene("Game");
    for (const char* name : {"LensFlare", "ScreenBlend", "BlurFlares", "BrightPass"})
      shaders.push_back(MakeShader(name));
    engine::GameObject* object = engine::GameObject::Create("GameCamera");
    object->SetTag("MainCamera");
    object->AddComponent<engine::Camera>()->SetEnabled(false);  // its image is driven by hand
    bloom = object->AddComponent<cindral::BloomFX>();
    bloom->SetShaders(shaders[0].get(), shaders[1].get(), shaders[2].get(), shaders[3].get());
    world.Step(1.0f / 60.0f);
    source = std::make_unique<engine::RenderTexture>(kWidth, kHeight, 24);
    destination = std::make_unique<engine::RenderTexture>(kWidth, kHeight);
  }

  void Frame() {
    engine::GraphicsLog::Current()->Clear();
    bool flip = false;
    bloom->Render(source.get(), destination.get(), flip);
  }

  engine::World world;
  std::vector<std::unique_ptr<engine::Shader>> shaders;
  cindral::BloomFX* bloom = nullptr;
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
        long long before = g_allocations.load(std::memory_order_relaxed);
        chain.Frame();
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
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
