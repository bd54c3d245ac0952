/*
 * Checks that the node reaches each usable follower once and passes over the other targets, first
 * by a direct call and then through the adapter with socket values.
 */
#include "game/nodes/SliderFindNewPathNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {
namespace {

// Counts the recomputations it is asked for.
class CountingFollower : public PathFollower {
 public:
  // Replaces the real path search, so the test needs no path set up; the node finds this class
  // through its PathFollower base.
  void FindNewPath() override { ++calls; }
  int calls = 0;
};

class SliderFindNewPathNodeTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Study");
  }
};

TEST_F(SliderFindNewPathNodeTest, EachFollowerRecomputesAndTheRestAreSkipped) {
  std::vector<CountingFollower*> followers;
  std::vector<engine::GameObject*> targets;
  for (int i = 0; i < 4; ++i) {
    engine::GameObject* slider = engine::GameObject::Create("Slider");
    followers.push_back(slider->AddComponent<CountingFollower>());
    targets.push_back(slider);
  }
  engine::GameObject* plain = engine::GameObject::Create("Plain");
  engine::GameObject* gone = engine::GameObject::Create("Gone");
  // Put between the sliders so that skipping it must not end the loop. The final order is slider
  // 0, plain, sliders 1 to 3, null, gone.
  targets.insert(targets.begin() + 1, plain);
  targets.push_back(nullptr);
  targets.push_back(gone);
  // Destroyed only after its pointer went into the list, so the node meets a stale target as well
  // as a null one.
  engine::DestroyImmediate(gone);
  SliderFindNewPathNode node;
  node.In(targets);
  for (CountingFollower* f : followers) EXPECT_EQ(f->calls, 1);
  EXPECT_TRUE(node.Out());
  // As a graph runs it: one object in the "Slider" socket counts as a list of one.
  const engine::NodeAdapterBase& adapter = engine::AdapterFor<SliderFindNewPathNode>();
  EXPECT_EQ(adapter.FriendlyName(), SliderFindNewPathNode::kFriendlyName);
  // The insert above was at index 1, so targets[0] is still the first slider: its count rises to 2
  // while the second follower stays at 1.
  ASSERT_TRUE(adapter.Call(node, "In", {{"Slider", engine::Variant(targets[0])}}));
  EXPECT_EQ(followers[0]->calls, 2);
  EXPECT_EQ(followers[1]->calls, 1);
  EXPECT_TRUE(adapter.Flag(node, "Out"));
}

}  // namespace
}  // namespace cindral
