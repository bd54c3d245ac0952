// A reset of a full 8 x 8 sliding-tile board whose one free cell lies in the far corner from the
// reset cell: fourteen tile moves, each found by the board's outward search from the reset cell
// and each waiting for its tile to settle, frame by frame. The iterations alternate the reset
// cell between the two corners, so every reset starts with the free cell fourteen cells away.
// Beside the floor of the same fourteen searches and moves on a plain array of cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <vector>

#include "BenchSupport.h"
#include "PuzzleBenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/TouchInterface.h"
#include "game/platform/SliderPathNetwork.h"
#include "game/puzzles/families/PuzzleItemSlidingTiles.h"

namespace {

using cindral::PuzzleItemSlidingTiles;
using cindral::SliderPathNetwork;
using engine::Vector3;

constexpr int kSide = 8;
constexpr int kCells = kSide * kSide;
constexpr float kFrame = 1.0f / 60.0f;

// The floor: the reset's searches on an array, breadth first from the target with a visited
// set, each moving one tile into the free neighbour it finds.
struct ArrayBoard {
  std::array<int, kCells> occupant{};
  std::array<unsigned char, kCells> seen{};
  std::array<int, kCells> queue{};

  static int Neighbour(int cell, int slot) {
    int c = cell % kSide;
    int r = cell / kSide;
    switch (slot) {
      case 0:
        return r > 0 ? cell - kSide : -1;
      case 1:
        return r < kSide - 1 ? cell + kSide : -1;
      case 2:
        return c > 0 ? cell - 1 : -1;
      default:
        return c < kSide - 1 ? cell + 1 : -1;
    }
  }
  bool TryMove(int cell) {
    if (occupant[static_cast<size_t>(cell)] < 0) return false;
    for (int slot = 0; slot < 4; ++slot) {
      int n = Neighbour(cell, slot);
      if (n < 0 || occupant[static_cast<size_t>(n)] >= 0) continue;
      occupant[static_cast<size_t>(n)] = occupant[static_cast<size_t>(cell)];
      occupant[static_cast<size_t>(cell)] = -1;
      return true;
    }
    return false;
  }
  bool FreeCell(int target) {
    seen.fill(0);
    int tail = 0;
    queue[static_cast<size_t>(tail++)] = target;
    seen[static_cast<size_t>(target)] = 1;
    for (int head = 0; head < tail; ++head) {
      int cell = queue[static_cast<size_t>(head)];
      if (TryMove(cell)) return true;
      for (int slot = 0; slot < 4; ++slot) {
        int n = Neighbour(cell, slot);
        if (n < 0 || seen[static_cast<size_t>(n)] != 0) continue;
        seen[static_cast<size_t>(n)] = 1;
        queue[static_cast<size_t>(tail++)] = n;
      }
    }
    return false;
  }
  int Reset(int target) {
    int moves = 0;
    while (occupant[static_cast<size_t>(target)] >= 0 && FreeCell(target)) ++moves;
    return moves;
  }
};

void BM_SlidingTilesReset(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  cindral::RegisterGameTypes(engine::TypeRegistry::Global());
  engine::World world;
  world.Scenes().CreateScene("Bench");
  // The items keep their states in the scene's registry, as in a level.
  cindral_bench::PuzzleStates states(world, {"Board"});

  engine::GameObject* board_object = engine::GameObject::Create("Board");
  board_object->AddComponent<cindral::TouchInterface>();
  auto* board = board_object->AddComponent<PuzzleItemSlidingTiles>();
  engine::GameObject* origin = engine::GameObject::Create("GridOrigin");
  origin->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  engine::GameObject* far = engine::GameObject::Create("GridFar", origin->GetTransform());
  far->GetTransform()->SetLocalPosition({-(kSide - 1.0f), kSide - 1.0f, 0});
  board->SetGrid(origin->GetTransform(), far->GetTransform(), kSide, kSide);
  // Settled within the frame of the move: the glide is not what is measured.
  board->SetTileStep(100.0f);
  std::vector<engine::Ref<SliderPathNetwork>> tiles;
  for (int cell = 0; cell < kCells - 1; ++cell) {
    engine::GameObject* o = engine::GameObject::Create("Tile");
    o->GetTransform()->SetPosition(
        {-static_cast<float>(cell % kSide), 0.0f, static_cast<float>(cell / kSide)});
    o->AddComponent<engine::BoxCollider>()->SetSize({0.8f, 0.8f, 0.8f});
    o->AddComponent<cindral::TouchInterface>();
    tiles.emplace_back(o->AddComponent<SliderPathNetwork>());
  }
  board->SetTiles(tiles);
  states.Give();
  world.Step(kFrame);  // starts them: the free cell is the last, (7, 7)

  bool at_first_corner = true;
  int frames = 0;
  auto reset = [&] {
    // The free cell is in the corner the last reset did not empty.
    at_first_corner ? board->SetResetCell(0, 0) : board->SetResetCell(kSide - 1, kSide - 1);
    at_first_corner = !at_first_corner;
    board->OnResetButtonReleased(nullptr, {});
    while (board->IsResetting()) {
      world.Step(kFrame);
      ++frames;
    }
  };
  reset();
  if (board->PointAt(0, 0)->Network() != nullptr ||
      board->PointAt(kSide - 1, kSide - 1)->Network() == nullptr)
    cindral_bench::Fail("the reset did not empty its cell");
  reset();
  if (board->PointAt(kSide - 1, kSide - 1)->Network() != nullptr)
    cindral_bench::Fail("the reset back did not empty its cell");

  ArrayBoard plain;
  for (int i = 0; i < kCells; ++i) plain.occupant[static_cast<size_t>(i)] = i < kCells - 1 ? i : -1;
  bool plain_first = true;
  auto floor = [&] {
    int moves = plain.Reset(plain_first ? 0 : kCells - 1);
    plain_first = !plain_first;
    benchmark::DoNotOptimize(moves);
    benchmark::ClobberMemory();
  };
  if (plain.Reset(0) != 2 * (kSide - 1)) cindral_bench::Fail("the floor's reset is not 14 moves");
  plain.Reset(kCells - 1);

  frames = 0;
  long long allocations_before = cindral_bench::AllocationCount();
  cindral_bench::RunBesideFloor(state, reset, floor);
  double n = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  state.counters["frames_per_reset"] = benchmark::Counter(frames / n);
  state.counters["allocs_per_reset"] = benchmark::Counter(
      static_cast<double>(cindral_bench::AllocationCount() - allocations_before) / n);
}

// A whole reset, its frames included, beside the searches and moves alone.
BENCHMARK(BM_SlidingTilesReset)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
