// Declared level graphs: one frame of thirty idle graphs of 270 nodes each (the per-frame cost
// every area pays), beside a bare loop over as many flags; and a chain of a hundred relays,
// beside the same hundred node calls made directly.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/vscript/CompareBoolNode.h"
#include "engine/vscript/CompareStringNode.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/PlayAnimationNode.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"
#include "engine/vscript/SetBoolNode.h"
#include "game/nodes/WaitNode.h"

namespace {

using engine::Str;

class BenchEvent : public engine::GraphEventNode {
 public:
  engine::Event<engine::EventArgs> Fired;
  static void DescribeSockets(engine::NodeAdapter<BenchEvent>& a) {
    a.Raises("Fired", &BenchEvent::Fired);
  }
};

// The shape of a large area graph: 270 nodes (a tenth of them animation players, a tenth
// delays), 30 bound objects with events, a shared source, and chains between them.
class AreaGraph : public engine::ScriptGraph {
 public:
  static constexpr int kNodes = 270;
  static constexpr int kBindings = 30;

  AreaGraph() {
    Var("V001", false).Expose("flag");
    BindShared("O000", engine::kScriptMasterObject).Events<BenchEvent>();
    for (int b = 1; b <= kBindings; ++b) Bind(Str("O", b), Str("Object ", b)).Events<BenchEvent>();
    for (int n = 0; n < kNodes; ++n) {
      std::string label = Str("N", n);
      switch (n % 10) {
        case 0:
          Node<engine::PlayAnimationNode>(label);
          break;
        case 1:
          Node<cindral::WaitNode>(label).Set("Duration", 1.0f);
          break;
        case 2:
          Node<engine::CompareBoolNode>(label);
          break;
        case 3:
          Node<engine::CompareStringNode>(label).Set("B", "command");
          break;
        default:
          Node<engine::SetBoolNode>(label);
          break;
      }
    }
    // Each kind's own input: a link to a socket the node lacks is left out (and logged).
    auto input = [](int n) { return Str("N", n, n % 10 < 4 ? ".In" : ".Set True"); };
    for (int b = 1; b <= kBindings; ++b) Link(Str("O", b, ".Fired"), input(b * 9 % kNodes));
    for (int n = 4; n + 1 < kNodes; n += 10) Link(Str("N", n, ".Out"), input(n + 1));
  }
};

class AreaGraphComponent : public engine::GraphComponent {
 public:
  AreaGraphComponent() : engine::GraphComponent(std::make_unique<AreaGraph>()) {}
};

void BM_IdleGraphsFrame(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  engine::RegisterEngineTypes(engine::TypeRegistry::Global());
  engine::TypeRegistry::Global().Register<BenchEvent>("BenchEvent");
  engine::TypeRegistry::Global().Register<AreaGraphComponent>("AreaGraphComponent");
  engine::World world;
  world.Scenes().CreateScene("Bench");
  engine::ScriptMaster::ClearCache();
  engine::GameObject::Create(std::string(engine::ScriptMaster::kObjectName))
      ->AddComponent<engine::ScriptMasterComponent>();
  for (int b = 1; b <= AreaGraph::kBindings; ++b) engine::GameObject::Create(Str("Object ", b));
  const int graphs = static_cast<int>(state.range(0));
  std::vector<AreaGraphComponent*> components;
  for (int g = 0; g < graphs; ++g)
    components.push_back(
        engine::GameObject::Create(Str("Graph ", g))->AddComponent<AreaGraphComponent>());
  world.Step(1.0f / 60.0f);  // awake, enabled, started: every binding found
  for (AreaGraphComponent* c : components)
    if (c->Logic() == nullptr) cindral_bench::Fail("a graph has no logic");

  // The floor: one flag test per node, which is what a frame of idle graphs must at least do.
  std::vector<char> flags(static_cast<size_t>(graphs * AreaGraph::kNodes), 0);
  long long before = cindral_bench::AllocationCount();
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        for (AreaGraphComponent* c : components) c->Update();
      },
      [&] {
        int set = 0;
        for (char f : flags) set += f;
        benchmark::DoNotOptimize(set);
      });
  long long allocations = cindral_bench::AllocationCount() - before;
  state.counters["allocs_per_frame"] = benchmark::Counter(
      static_cast<double>(allocations) /
      static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1)));
  state.SetItemsProcessed(state.iterations() * graphs * AreaGraph::kNodes);
  engine::ScriptMaster::ClearCache();
}

BENCHMARK(BM_IdleGraphsFrame)->Arg(30)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A hundred Set Bool nodes, each one's Out running the next one's Set True.
class ChainGraph : public engine::ScriptGraph {
 public:
  static constexpr int kSteps = 100;
  ChainGraph() {
    Var("V001", false);
    ExternalInput("X001", "Go");
    for (int n = 0; n < kSteps; ++n) Node<engine::SetBoolNode>(Str("N", n));
    Link("X001", "N0.Set True");
    for (int n = 0; n + 1 < kSteps; ++n) Link(Str("N", n, ".Out"), Str("N", n + 1, ".Set True"));
    Link(Str("N", kSteps - 1, ".Target"), "V001");
  }
};

void BM_HundredStepChain(benchmark::State& state) {
  engine::Log::SetEchoEnabled(false);
  ChainGraph graph;
  graph.OnAwake();
  std::vector<engine::SetBoolNode*> nodes;
  for (int n = 0; n < ChainGraph::kSteps; ++n)
    nodes.push_back(graph.NodeAs<engine::SetBoolNode>(Str("N", n)));
  graph.RunExternalInput("Go");
  if (!graph.VariableValue("V001")->AsBool()) cindral_bench::Fail("the chain did not run");
  cindral_bench::RunBesideFloor(
      state, [&] { graph.RunExternalInput("Go"); },
      [&] {
        for (engine::SetBoolNode* node : nodes)
          if (node->Out()) node->SetTrue();
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * ChainGraph::kSteps);
  graph.OnDestroy();
}

BENCHMARK(BM_HundredStepChain)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
