/*
 * Exercises the pool on real scene objects, with a template that carries a box collider. The tests
 * follow an object from creation through return to reuse, then cover null and destroyed objects
 * and the loss of the template or root. The root's child count shows how many spares the pool
 * holds.
 */
#include "game/core/GameObjectPool.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::GameObject;

class GameObjectPoolTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    template_ = GameObject::Create("Template");
    // Gives the instances something to be recognised by: a copy must have the collider too.
    template_->AddComponent<engine::BoxCollider>();
    root_ = GameObject::Create("PoolRoot");
    pool_ = GameObjectPool(template_, root_->GetTransform(), "Pooled");
  }

  GameObject* template_ = nullptr;
  GameObject* root_ = nullptr;
  GameObjectPool pool_;
};

// Nothing is returned between the two calls, so the second must make another object, and the root
// ends with no children.
TEST_F(GameObjectPoolTest, AnEmptyPoolMakesNamedObjectsOutsideTheRoot) {
  GameObject* first = pool_.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_NE(first, template_);
  EXPECT_EQ(first->Name(), "Pooled");
  EXPECT_EQ(first->Parent(), nullptr);
  EXPECT_NE(first->GetComponent<engine::BoxCollider>(), nullptr);
  GameObject* second = pool_.Get();
  EXPECT_NE(second, first);
  EXPECT_EQ(root_->GetTransform()->ChildCount(), 0);
}

// The name is reset on return but the active flag is not, so an object given back inactive comes
// out inactive.
TEST_F(GameObjectPoolTest, AReturnedObjectIsHandedOutAgainAsItWas) {
  GameObject* object = pool_.Get();
  object->SetName("In use");
  object->SetActive(false);
  pool_.Return(object);
  EXPECT_EQ(object->Name(), "Pooled");
  EXPECT_EQ(object->Parent(), root_);
  // It is the root's only child at this point, so it must be the one taken.
  EXPECT_EQ(pool_.Get(), object);
  EXPECT_FALSE(object->ActiveSelf());  // the pool never changes the active state
  EXPECT_EQ(object->Parent(), nullptr);
}

// The child count stays at zero because neither call may put anything under the root.
TEST_F(GameObjectPoolTest, ReturningNothingOrADestroyedObjectDoesNothing) {
  GameObject* object = pool_.Get();
  engine::DestroyImmediate(object);
  pool_.Return(object);
  pool_.Return(nullptr);
  EXPECT_EQ(root_->GetTransform()->ChildCount(), 0);
}

TEST_F(GameObjectPoolTest, GetComponentTakesAnObjectAndGivesItsComponent) {
  engine::BoxCollider* box = pool_.GetComponent<engine::BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->GetGameObject()->Name(), "Pooled");
  EXPECT_EQ(box->GetGameObject()->Parent(), nullptr);
}

// The root is empty, so losing the template makes Create fail. Once the root has gone too, Get
// stops before it reaches the template. Each call logs one error, which gives two.
TEST_F(GameObjectPoolTest, APoolWhoseRootOrTemplateHasGoneLogsAndGivesNothing) {
  engine::DestroyImmediate(template_);
  EXPECT_EQ(pool_.Get(), nullptr);
  engine::DestroyImmediate(root_);
  EXPECT_EQ(pool_.Get(), nullptr);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 2);
}

}  // namespace
}  // namespace cindral
