// The replacement tool on a scene being edited: references follow the replacement, and a
// replacement that cannot be completed keeps the original.
#include "game/scenefx/meshes/HierarchyFixup.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/scene/ColliderToggle.h"

namespace cindral {
namespace {

using engine::GameObject;

// Registered with no type: nothing can make another one by name.
class UnlistedPart : public engine::Component {};

class HierarchyFixupTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    scene_ = GetWorld().Scenes().CreateEditingScene("Edited");
    engine::Scene* parts = GetWorld().Scenes().CreateEditingScene("Parts");
    prefab_ = GameObject::CreateIn(parts, "Lamp");
    prefab_->AddComponent<engine::BoxCollider>();
    GameObject* tool = GameObject::CreateIn(parts, "Tool");
    fixup_ = tool->AddComponent<HierarchyFixup>();
    fixup_->SetPrefab(prefab_);
    root_ = GameObject::CreateIn(scene_, "Level");
    old_ = GameObject::Create("Old", root_->GetTransform());
    old_collider_ = old_->AddComponent<engine::BoxCollider>();
    GameObject* user = GameObject::Create("User", root_->GetTransform());
    toggle_ = user->AddComponent<ColliderToggle>();
    toggle_->SetTarget(old_collider_);
  }

  engine::Scene* scene_ = nullptr;
  GameObject* prefab_ = nullptr;
  HierarchyFixup* fixup_ = nullptr;
  GameObject* root_ = nullptr;
  GameObject* old_ = nullptr;
  engine::BoxCollider* old_collider_ = nullptr;
  ColliderToggle* toggle_ = nullptr;
};

TEST_F(HierarchyFixupTest, ReferencesFollowTheReplacementWhichNeverWakes) {
  old_->GetTransform()->SetLocalPosition(engine::Vector3(1, 2, 3));
  GameObject* n = fixup_->Replace(old_);
  ASSERT_NE(n, nullptr);
  ASSERT_NE(n, old_);
  EXPECT_EQ(n->Parent(), root_);
  EXPECT_EQ(n->GetTransform()->GetSiblingIndex(), 0);
  EXPECT_EQ(n->GetTransform()->LocalPosition(), engine::Vector3(1, 2, 3));
  EXPECT_FALSE(n->ActiveInHierarchy());
  // The prefab's collider took the old one's place; no second one was added.
  auto colliders = n->GetComponents<engine::BoxCollider>();
  ASSERT_EQ(colliders.size(), 1u);
  EXPECT_EQ(toggle_->Target(), colliders[0]);
  EXPECT_EQ(fixup_->ReplacedCount(), 1);
}

// References name a component by its type, so the replacement holds one of each type the
// prefab and the old object share: the prefab's own, with the old settings.
TEST_F(HierarchyFixupTest, TheOldSettingsGoOntoThePrefabsOwnComponentOfTheirType) {
  prefab_->AddComponent<ColliderToggle>();
  old_->AddComponent<ColliderToggle>()->SetTarget(old_collider_);
  GameObject* n = fixup_->Replace(old_);
  ASSERT_NE(n, old_);
  auto toggles = n->GetComponents<ColliderToggle>();
  ASSERT_EQ(toggles.size(), 1u);
  EXPECT_EQ(toggles[0]->Target(), n->GetComponent<engine::BoxCollider>());
}

// The replacement and each child matched by name stand where the old ones stood, to the bit,
// under a turned and scaled parent too; an old child the prefab has no place for is dropped,
// and a reference to it is reported, since it will be empty.
TEST_F(HierarchyFixupTest, PlacesAreKeptAndWhatIsDroppedIsReported) {
  root_->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(10, 33, 0));
  root_->GetTransform()->SetLocalScale(engine::Vector3(0.3f, 0.3f, 0.3f));
  old_->GetTransform()->SetLocalPosition(engine::Vector3(-1, 0.8f, -0.2f));
  old_->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(0, 90, 0));
  GameObject::Create("Bulb", prefab_->GetTransform())
      ->GetTransform()
      ->SetLocalPosition(engine::Vector3(0, 1, 0));
  GameObject* bulb = GameObject::Create("Bulb", old_->GetTransform());
  bulb->GetTransform()->SetLocalPosition(engine::Vector3(0.1f, 2, -0.2f));
  bulb->GetTransform()->SetLocalRotation(engine::Quaternion::Euler(5, 0, 0));
  GameObject* extra = GameObject::Create("Extra", old_->GetTransform());
  toggle_->SetTarget(extra->AddComponent<engine::BoxCollider>());
  engine::Vector3 position = old_->GetTransform()->LocalPosition();
  engine::Quaternion rotation = old_->GetTransform()->LocalRotation();

  fixup_->SetTargets({engine::Ref<GameObject>(old_)});
  fixup_->ReplaceAll();
  GameObject* n = fixup_->Targets()[0].Get();
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->GetTransform()->LocalPosition(), position);
  EXPECT_EQ(n->GetTransform()->LocalRotation(), rotation);
  ASSERT_EQ(n->Children().size(), 1u);
  EXPECT_EQ(n->Children()[0]->GetTransform()->LocalPosition(), engine::Vector3(0.1f, 2, -0.2f));
  EXPECT_EQ(n->Children()[0]->GetTransform()->LocalRotation(), engine::Quaternion::Euler(5, 0, 0));

  EXPECT_EQ(fixup_->Dropped(), std::vector<std::string>{"/Level/Old/Extra"});
  ASSERT_EQ(fixup_->LostReferences().size(), 1u);
  const auto& lost = fixup_->LostReferences()[0];
  EXPECT_EQ(lost.holder, "/Level/User#ColliderToggle field 'target'");
  EXPECT_EQ(lost.target, "/Level/Old/Extra#BoxCollider");
  EXPECT_TRUE(lost.dropped);
  EXPECT_EQ(toggle_->Target(), nullptr);
}

TEST_F(HierarchyFixupTest, AReplacementThatCannotCopyKeepsTheOriginal) {
  old_->AddComponent(std::make_unique<UnlistedPart>());
  size_t children = root_->Children().size();
  EXPECT_EQ(fixup_->Replace(old_), old_);
  EXPECT_FALSE(old_->IsDestroyed());
  EXPECT_EQ(toggle_->Target(), old_collider_);
  EXPECT_EQ(root_->Children().size(), children);
  EXPECT_EQ(fixup_->FailedCount(), 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "Replacing failed: '/Level/Old'"));
}

TEST_F(HierarchyFixupTest, WithoutATargetACopyIsMadeUnderTheTool) {
  GameObject* n = fixup_->Replace(nullptr);
  ASSERT_NE(n, nullptr);
  EXPECT_EQ(n->Parent(), fixup_->GetGameObject());
  EXPECT_EQ(n->GetTransform()->LocalPosition(), engine::Vector3::Zero());
}

}  // namespace
}  // namespace cindral
