// The prefab loader: one shared queue, a prefab streamed once however many loaders ask, one
// child per fixed update, missing prefabs and tags reported without stopping, and a queue
// that outlives its loader.
#include "game/platform/AsyncPrefabLoader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PrefabLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TagManager.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace cindral {
namespace {

class AsyncPrefabLoaderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    engine::TagManager::Define(AsyncPrefabLoader::kCopyTag);
  }

  // An inactive template with the children named, registered under its resource path.
  engine::GameObject* MakePrefab(const std::string& name, std::vector<std::string> children) {
    engine::GameObject* prefab = engine::GameObject::Create(name + "Template");
    prefab->SetActive(false);
    for (const std::string& child : children)
      engine::GameObject::Create(child + AsyncPrefabLoader::kCopyMarker, prefab->GetTransform());
    engine::PrefabLibrary::Register(AsyncPrefabLoader::kResourceFolder + name, prefab);
    return prefab;
  }

  AsyncPrefabLoader* MakeLoader(const std::string& object, const std::string& prefab) {
    auto* loader = engine::GameObject::Create(object)->AddComponent<AsyncPrefabLoader>();
    loader->SetPrefabName(prefab);
    return loader;
  }

  // The streamed roots named after the prefab.
  static std::vector<engine::GameObject*> Roots(const std::string& name) {
    std::vector<engine::GameObject*> out;
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>())
      if (t->GetGameObject()->Name() == name) out.push_back(t->GetGameObject());
    return out;
  }

  static int Children(engine::GameObject* object) { return object->GetTransform()->ChildCount(); }
};

TEST_F(AsyncPrefabLoaderTest, TwoLoadersOfOnePrefabStreamItOnceAChildPerFixedUpdate) {
  engine::TagManager::Define("Attic");
  MakePrefab("Attic", {"Beam", "Trunk", "Lamp"});
  AsyncPrefabLoader* first = MakeLoader("LoaderA", "Attic");
  MakeLoader("LoaderB", "Attic");
  Step();  // both start: one name pending, one queue
  EXPECT_TRUE(AsyncPrefabLoader::IsBusy());
  ASSERT_TRUE(StepUntil([] { return !Roots("Attic").empty(); }, 20));
  engine::GameObject* root = Roots("Attic").front();
  EXPECT_EQ(root->Tag(), "Attic");
  int seen = Children(root);
  // One fixed step a frame at 50 Hz over 60 Hz frames: never more than one piece a frame.
  while (Children(root) < 3) {
    Step();
    EXPECT_LE(Children(root) - seen, 1);
    seen = Children(root);
  }
  ASSERT_TRUE(StepUntil([] { return !AsyncPrefabLoader::IsBusy(); }, 20));
  EXPECT_EQ(Roots("Attic").size(), 1u);
  EXPECT_EQ(root->GetTransform()->Parent(), first->GetTransform());
  engine::GameObject* piece = root->GetTransform()->GetChild(1)->GetGameObject();
  EXPECT_EQ(piece->Name(), "Trunk");
  EXPECT_EQ(piece->Tag(), AsyncPrefabLoader::kCopyTag);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Attic streamed in"));
}

TEST_F(AsyncPrefabLoaderTest, MissingPrefabsAndTagsAreReportedAndTheQueueGoesOn) {
  MakePrefab("Empty", {});
  MakePrefab("Shed", {"Door"});
  AsyncPrefabLoader* loader = MakeLoader("Loader", "Missing");
  loader->SetParentUnderLoader(false);
  Step();
  // Asked while the queue runs: no second queue, the names follow in order.
  MakeLoader("Second", "Empty");
  MakeLoader("Third", "Shed");
  Step();
  std::vector<std::string> pending = AsyncPrefabLoader::Pending();
  ASSERT_GE(pending.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(pending.end() - 2, pending.end()),
            (std::vector<std::string>{"Empty", "Shed"}));
  ASSERT_TRUE(StepUntil([] { return !AsyncPrefabLoader::IsBusy(); }, 60));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kInfo, "Missing streamed in (there is no"));
  ASSERT_EQ(Roots("Empty").size(), 1u);
  EXPECT_EQ(Children(Roots("Empty").front()), 0);
  ASSERT_EQ(Roots("Shed").size(), 1u);
  EXPECT_EQ(Roots("Shed").front()->GetTransform()->Parent(), nullptr);
  // "Empty" and "Shed" are not defined tags: warned, left untagged, never an error.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "The tag 'Shed' is not defined"));
  EXPECT_EQ(Roots("Shed").front()->Tag(), engine::TagManager::kUntagged);
  EXPECT_FALSE(Logged().Contains(engine::LogLevel::kError, ""));
}

TEST_F(AsyncPrefabLoaderTest, AQueueWhoseLoaderGoesHandsItsWorkOn) {
  MakePrefab("Hall", {"A", "B", "C", "D"});
  MakePrefab("Cellar", {"E"});
  AsyncPrefabLoader* owner = MakeLoader("Owner", "Hall");
  MakeLoader("Other", "Cellar");
  ASSERT_TRUE(StepUntil([] { return !Roots("Hall").empty(); }, 20));
  Step();
  engine::DestroyImmediate(owner->GetGameObject());
  // The half-built hall goes; the other loader streams both, the hall from its start.
  ASSERT_TRUE(StepUntil([] { return !AsyncPrefabLoader::IsBusy(); }, 60));
  ASSERT_EQ(Roots("Hall").size(), 1u);
  EXPECT_EQ(Children(Roots("Hall").front()), 4);
  EXPECT_EQ(Roots("Cellar").size(), 1u);

  // With no loader left the queue waits, unbusy, for the next request. (The streamed roots
  // were under the loader that ran the queue, and go with it.)
  engine::DestroyImmediate(engine::GameObject::Find("Other"));
  EXPECT_TRUE(Roots("Hall").empty());
  AsyncPrefabLoader* last = MakeLoader("Last", "Hall");
  MakeLoader("Late", "Cellar");
  ASSERT_TRUE(StepUntil([] { return Roots("Hall").size() == 1; }, 20));
  engine::DestroyImmediate(engine::GameObject::Find("Late"));
  engine::DestroyImmediate(last->GetGameObject());
  EXPECT_FALSE(AsyncPrefabLoader::IsBusy());
  EXPECT_EQ(AsyncPrefabLoader::Pending(), (std::vector<std::string>{"Hall", "Cellar"}));
  MakeLoader("Again", "Attic");
  Step();
  EXPECT_TRUE(AsyncPrefabLoader::IsBusy());
  ASSERT_TRUE(StepUntil([] { return !AsyncPrefabLoader::IsBusy(); }, 60));
  ASSERT_EQ(Roots("Hall").size(), 1u);  // the half-built one went
  EXPECT_EQ(Roots("Cellar").size(), 1u);
  EXPECT_EQ(Children(Roots("Hall").front()), 4);
  EXPECT_TRUE(AsyncPrefabLoader::Pending().empty());
}

}  // namespace
}  // namespace cindral
