// The one-way removers: what a level script removed stays removed through a save, whether the
// saved state arrives before the scene starts or after.
#include "game/scenefx/scene/ChildEffectCleaner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/scene/TargetDestroyer.h"

namespace cindral {
namespace {

// Can build the same room again on demand, so a test can apply a saved state to a fresh copy of it
// at a chosen moment.
class OneWayRemoverTest : public testing::SaveTest {
 protected:
  // The scene as its file makes it; nothing has started yet.
  void MakeRoom() {
    scene_ = MakeSaveScene("Room", /*game_scene=*/true);
    engine::GameObject* lamp = engine::GameObject::CreateIn(scene_, "Lamp");
    lamp->AddComponent<engine::MeshFilter>();
    lamp->AddComponent<engine::MeshRenderer>();
    engine::GameObject* glow = engine::GameObject::Create("Glow", lamp->GetTransform());
    glow->AddComponent<engine::MeshRenderer>();
    // The inactive child shows whether the search for renderers really reaches inactive objects.
    glow->SetActive(false);
    cleaner_ = lamp->AddComponent<ChildEffectCleaner>();
    lamp_ = lamp;
    glow_ = glow;
    engine::GameObject* crate = engine::GameObject::CreateIn(scene_, "Crate");
    doomed_ = engine::GameObject::CreateIn(scene_, "Cobweb");
    destroyer_ = crate->AddComponent<TargetDestroyer>();
    destroyer_->SetTarget(doomed_);
  }

  // Counts on the lamp and below it, inactive children included: 2 after MakeRoom (lamp and glow),
  // 0 after a full clean.
  int Renderers() const {
    return static_cast<int>(lamp_->GetComponentsInChildren<engine::Renderer>(true).size());
  }

  engine::Scene* scene_ = nullptr;
  engine::GameObject* lamp_ = nullptr;
  engine::GameObject* glow_ = nullptr;
  engine::GameObject* doomed_ = nullptr;
  ChildEffectCleaner* cleaner_ = nullptr;
  TargetDestroyer* destroyer_ = nullptr;
};

TEST_F(OneWayRemoverTest, RemovalsRunAgainAfterALoadBeforeOrAfterTheStart) {
  MakeRoom();
  Step();
  cleaner_->Clean();
  destroyer_->DestroyTarget();
  // Lets the pending destructions finish before the checks look for the parts.
  Step();
  EXPECT_EQ(Renderers(), 0);  // inactive children too
  EXPECT_EQ(lamp_->GetComponent<engine::MeshFilter>(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Cobweb"), nullptr);
  // Taken after both removals, so the text holds them as done; being a plain string, it outlives
  // the restarts below.
  std::string saved = CaptureSceneXml(scene_);

  for (bool before_start : {true, false}) {
    SCOPED_TRACE(before_start);
    RestartWorld();
    // Must follow the restart, as it points the fixture's members at the new objects.
    MakeRoom();
    // Without this step the state arrives first and Start repeats the removal; with it Start has
    // already run, so LoadState has to.
    if (!before_start) Step();
    ApplySceneXml(scene_, saved);
    Step(2);
    EXPECT_TRUE(cleaner_->Cleaned());
    EXPECT_EQ(Renderers(), 0);
    EXPECT_TRUE(destroyer_->Destroyed());
    EXPECT_EQ(engine::GameObject::Find("Cobweb"), nullptr);
  }
}

TEST_F(OneWayRemoverTest, OnlyItsOwnPartsWithoutChildrenAndNothingToRemoveStillCounts) {
  MakeRoom();
  // The default is true, so this has to be set before Clean runs.
  cleaner_->SetIncludeChildren(false);
  Step();
  cleaner_->Clean();
  Step();
  EXPECT_EQ(lamp_->GetComponent<engine::Renderer>(), nullptr);
  EXPECT_EQ(lamp_->GetComponent<engine::MeshFilter>(), nullptr);
  // The glow keeps its renderer because the search stopped at the lamp itself.
  EXPECT_NE(glow_->GetComponent<engine::Renderer>(), nullptr);

  // An object with neither renderer nor filter: Clean finds nothing to destroy but still sets its
  // flag.
  auto* bare = engine::GameObject::CreateIn(scene_, "Bare")->AddComponent<ChildEffectCleaner>();
  Step();
  bare->Clean();
  EXPECT_TRUE(bare->Cleaned());

  destroyer_->SetTarget(nullptr);  // nothing left to destroy: still remembered
  destroyer_->DestroyTarget();
  EXPECT_TRUE(destroyer_->Destroyed());
  // Removing nothing is a normal case for both removers and logs no error.
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0);
}

}  // namespace
}  // namespace cindral
