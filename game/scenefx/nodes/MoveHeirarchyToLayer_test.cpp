// Moving targets with their children to a layer through their layer savers.
#include "game/scenefx/nodes/MoveHeirarchyToLayer.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/scene/LayerSaver.h"

namespace cindral {
namespace {

// The index the tests expect for the layer named "Water".
constexpr int kWater = 4;

class MoveHeirarchyToLayerTest : public testing::SaveTest {
 protected:
  // The base class is set up first; Make then creates its roots in the scene stored here.
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
  }
  // A root with one child, with a layer saver when asked.
  engine::GameObject* Make(const std::string& name, bool with_saver) {
    engine::GameObject* root = engine::GameObject::CreateIn(scene_, name);
    engine::GameObject::Create(name + "Child", root->GetTransform());
    if (with_saver) root->AddComponent<LayerSaver>();
    return root;
  }
  // Needs a root with at least one child, which Make provides.
  static int ChildLayer(engine::GameObject* root) {
    return root->GetTransform()->GetChild(0)->GetGameObject()->Layer();
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(MoveHeirarchyToLayerTest, TargetsWithASaverMoveWithTheirChildren) {
  engine::GameObject* shelf = Make("Shelf", true);
  engine::GameObject* plain = Make("Plain", false);
  Step();
  MoveHeirarchyToLayer node;
  // An empty target list is accepted, and Out stays true.
  node.In({}, "Water");
  EXPECT_TRUE(node.Out());
  // An unknown layer name must leave the saver's target on layer 0 with the name "Default", not
  // move it part of the way.
  node.In({shelf, nullptr, plain}, "No Such Layer");
  EXPECT_EQ(shelf->Layer(), 0);
  EXPECT_EQ(shelf->GetComponent<LayerSaver>()->CurrentLayerName(), "Default");

  // The shelf now comes last, so it is reached only if the target without a saver and the null
  // before it are skipped rather than ending the loop.
  node.In({plain, nullptr, shelf}, "Water");
  EXPECT_EQ(shelf->Layer(), kWater);
  EXPECT_EQ(ChildLayer(shelf), kWater);
  EXPECT_EQ(plain->Layer(), 0) << "no saver: kept";
  EXPECT_EQ(ChildLayer(plain), 0);
  EXPECT_EQ(shelf->GetComponent<LayerSaver>()->CurrentLayerName(), "Water");
  EXPECT_TRUE(node.Out());
}

}  // namespace
}  // namespace cindral
