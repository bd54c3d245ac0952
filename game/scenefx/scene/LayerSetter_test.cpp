// The layer setter: its object and, when asked, what lies below it, except what a deeper setter
// governs or the exempt marker keeps.
#include "game/scenefx/scene/LayerSetter.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/scenefx/scene/MarkerComponentA.h"

namespace cindral {
namespace {

class LayerSetterTest : public engine::testing::EngineTest {
 protected:
  engine::GameObject* Child(const char* name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent->GetTransform());
  }
};

TEST_F(LayerSetterTest, ADeeperSetterAndTheMarkerKeepTheirPartOfTheHierarchy) {
  MakeScene();
  // Built inactive so the setters wake together, the outer one first.
  engine::GameObject* root = engine::GameObject::Create("Root");
  root->SetActive(false);
  engine::GameObject* plain = Child("Plain", root);
  engine::GameObject* inner = Child("Inner", root);
  engine::GameObject* inner_child = Child("InnerChild", inner);
  engine::GameObject* exempt = Child("Exempt", root);
  engine::GameObject* below_exempt = Child("BelowExempt", exempt);
  exempt->AddComponent<MarkerComponentA>();
  auto* outer_setter = root->AddComponent<LayerSetter>();
  outer_setter->SetLayer(8);
  outer_setter->SetIncludeChildren(true);
  auto* inner_setter = inner->AddComponent<LayerSetter>();
  inner_setter->SetLayer(9);
  inner_setter->SetIncludeChildren(true);
  root->SetActive(true);
  Step();

  EXPECT_EQ(root->Layer(), 8);
  EXPECT_EQ(plain->Layer(), 8);
  EXPECT_EQ(inner->Layer(), 9);
  EXPECT_EQ(inner_child->Layer(), 9);
  EXPECT_EQ(exempt->Layer(), 0);
  EXPECT_EQ(below_exempt->Layer(), 8);  // only the marked object itself is exempt

  // Applied again when it comes back into play.
  plain->SetLayer(3);
  root->SetActive(false);
  root->SetActive(true);
  EXPECT_EQ(plain->Layer(), 8);
  EXPECT_EQ(inner_child->Layer(), 9);
}

TEST_F(LayerSetterTest, WithoutChildrenOnlyItsObjectMoves) {
  MakeScene();
  engine::GameObject* root = engine::GameObject::Create("Root");
  engine::GameObject* child = Child("Child", root);
  auto* setter = root->AddComponent<LayerSetter>();
  setter->SetLayer(31);
  setter->SetLayer(32);  // out of range: kept
  setter->Apply();
  EXPECT_EQ(root->Layer(), 31);
  EXPECT_EQ(child->Layer(), 0);
}

}  // namespace
}  // namespace cindral
