// One erase step of a finger stroke on a 1024 x 1024 mask with a brush of radius 20: two ray
// casts, the block read, the brush over it, the block written and the texture applied; beside
// the copy of the same block into and out of a float buffer, which reading and writing it costs
// at least.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "BenchSupport.h"
#include "PuzzleBenchSupport.h"
#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/families/PuzzleItemTextureErase.h"

namespace {

constexpr int kMask = 1024;
constexpr float kRadius = 20.0f;
constexpr float kStepPixels = 8.0f;  // a brisk finger: eight mask pixels a frame

struct Bench {
  engine::World world;
  std::unique_ptr<engine::Material> material;
  std::unique_ptr<engine::Texture2D> asset;
  engine::Camera* camera = nullptr;
  cindral::PuzzleItemTextureErase* item = nullptr;

  Bench() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Scene* scene = world.Scenes().CreateScene("Bench");
    // The items keep their states in the scene's registry, as in a level.
    cindral_bench::PuzzleStates states(world, {"Erase"});
    camera = engine::GameObject::CreateIn(scene, "Camera")->AddComponent<engine::Camera>();
    engine::GameObject* surface = engine::GameObject::CreateIn(scene, "Surface");
    material = std::make_unique<engine::Material>();
    asset =
        std::make_unique<engine::Texture2D>(kMask, kMask, engine::TextureFormat::kRGBA32, false);
    asset->SetPixels32(
        std::vector<engine::Color32>(kMask * kMask, engine::Color32(255, 255, 255, 255)));
    material->SetTexture(cindral::PuzzleItemTextureErase::kMaskProperty, asset.get());
    surface->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material.get());
    engine::GameObject* object = engine::GameObject::CreateIn(scene, "Erase");
    object->GetTransform()->SetPosition({0, 0, 5});
    object->AddComponent<engine::BoxCollider>()->SetSize({4, 4, 0.1f});
    item = object->AddComponent<cindral::PuzzleItemTextureErase>();
    item->SetSurface(surface, 0);
    item->SetRadii(kRadius, 15.0f);
    item->SetSolveLength(1e30f);
    states.Give();
    world.Step(1.0f / 60.0f);  // starts it
    // Without a state registry the item starts disabled; the bench only needs its collider.
    if (engine::Collider* collider = item->Collider()) collider->SetEnabled(true);
    if (item->Mask() == nullptr || item->Mask()->Width() != kMask) cindral_bench::Fail("no mask");
  }

  // Screen pixels of the box face's point over a mask position.
  engine::Vector2 ScreenOf(float first, float second) const {
    float ty = first / kMask;
    float tx = second / kMask;
    engine::Vector3 p = camera->WorldToScreenPoint({2.0f - 4.0f * tx, 2.0f - 4.0f * ty, 4.95f});
    return {p.x, p.y};
  }
};

void BM_TextureEraseStep(benchmark::State& state) {
  Bench b;
  cindral::TouchRecord touch;
  touch.SetCamera(b.camera);
  touch.SetPreviousPosition({0.0f, 0.0f});
  touch.SetPosition({0.1f, 0.0f});
  // The block a step covers: the stroke plus the brush on every side.
  const int block_w = static_cast<int>(kStepPixels + 2 * kRadius);
  const int block_h = static_cast<int>(2 * kRadius);
  std::vector<engine::Color> block(static_cast<size_t>(block_w * block_h));
  std::vector<engine::Color> copy(block.size());
  int frame = 0;
  const float before = b.item->ErasedLength();
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        // Sweeps along the mask's first axis on rows that move on, so the brush keeps working.
        int lane = frame / 100;
        float row = 100.0f + static_cast<float>((lane * 37) % 800);
        float from = 100.0f + kStepPixels * static_cast<float>(frame % 100);
        touch.SetPreviousPixelPosition(b.ScreenOf(from, row));
        touch.SetPixelPosition(b.ScreenOf(from + kStepPixels, row));
        b.item->EraseStroke(touch);
        ++frame;
      },
      [&] {
        std::memcpy(copy.data(), block.data(), block.size() * sizeof(engine::Color));
        benchmark::DoNotOptimize(copy.data());
        std::memcpy(block.data(), copy.data(), block.size() * sizeof(engine::Color));
        benchmark::DoNotOptimize(block.data());
        benchmark::ClobberMemory();
      });
  if (!(b.item->ErasedLength() > before)) cindral_bench::Fail("the strokes erased nothing");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextureEraseStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
