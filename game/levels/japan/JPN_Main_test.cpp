// The Japanese area's main graph on the skeleton of its nested graphs' bindings: its structure,
// the lifecycle it passes on (registration, a switch off and on, a version mismatch), and the
// nested graphs' exposed variables kept by the one state saver beside its component and restored
// each to its own graph in a fresh World.
#include "game/levels/japan/JPN_Main.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/levels/japan/JapanData.h"
#include "game/levels/japan/JapanTestSupport.h"
#include "game/nodes/UScriptStateSaver.h"

namespace cindral::levels {
namespace {

// The main graph built for a runtime it was not generated for.
class StaleMainComponent : public engine::GraphComponent {
 public:
  StaleMainComponent() : engine::GraphComponent(std::make_unique<JPN_Main>(), "0.0.0-stale") {}
  static void RegisterType(engine::TypeBuilder<StaleMainComponent>& t) {
    t.Base<engine::GraphComponent>();
  }
};

class JpnMainTest : public testing::JapanGraphTest {
 protected:
  void SetUp() override {
    JapanGraphTest::SetUp();
    engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    if (registry.Find("StaleMainComponent") == nullptr)
      registry.Register<StaleMainComponent>("StaleMainComponent");
  }

  // The saved game scene is applied before the first frame, as an area's restore comes before
  // the dragon's first slider test and its area-loaded event.
  template <class C = JPN_Main_Component>
  C* Build(const std::string& saved = std::string()) {
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(japan::kControllerObject);
    C* component = BuildGraph<C, JPN_Main>(*skeleton_, [&](engine::GameObject& holder) {
      controller_->GetGameObject()->SetName(japan::kControllerObject);
      saver_ = holder.AddComponent<UScriptStateSaver>();
      if (!saved.empty()) LoadGameScene(saved);
    });
    Step();
    return component;
  }
  int EmptyLines() {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message.empty()) ++n;
    return n;
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  UScriptStateSaver* saver_ = nullptr;
};

TEST_F(JpnMainTest, TheGraphHasNoNodesOfItsOwnAndNestsTheShelvesThenTheDragon) {
  JPN_Main graph;
  std::string dump = Structure(graph);
  // The pagoda box joins between the two, under JPN_Main::kPagodaBoxLabel.
  ExpectLines(dump, {"nodes 0\n", "bindings 0\n", "variables 0\n",
                     "nested 2\n  G001 JPN_Shelves\n  G003 JPN_Dragon\n", "links 0\n",
                     "per frame: G001 G003\n",
                     "subscriptions: node events 0, scene events 0, shared events 0\n"});
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
