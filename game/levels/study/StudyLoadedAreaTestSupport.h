#pragma once

// The study as the game holds it in play: cutscenes that last their length, and its scene
// streamed from its bundle and entered through the controller, the study graph with every
// object it binds moved into that scene, so that leaving the area unloads the graphs with it.
#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/core/CindralController.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/study/StudyData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/platform/BundleManager.h"

namespace cindral::levels::testing {

// The study's cutscenes hold a camera shot over their whole length, as the level's do: while one
// plays the kit keeps the game camera off and nothing hands the view back.
class StudyCutsceneTest : public StudyAreaTest {
 protected:
  void SetUp() override {
    StudyAreaTest::SetUp();
    before_start_ = [this] { GiveCutscenesTheirShots(); };
  }
  void GiveCutscenesTheirShots() {
    for (const std::string& name : study_skeleton_->Made()) {
      engine::GameObject* object = study_skeleton_->Find(name);
      auto* cutscene = object->GetComponent<engine::Cutscene>();
      if (cutscene == nullptr) continue;
      engine::GameObject* shot = engine::GameObject::Create(name + "Shot", object->GetTransform());
      cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, cutscene->Length());
    }
  }
};

// The area entered for real, its cutscenes with their shots.
class StudyLoadedAreaTest : public StudyCutsceneTest {
 protected:
  void SetUp() override {
    StudyCutsceneTest::SetUp();
    BundleArea(DataFolder(), kStudyScene, AreaSceneObjects(kStudyScene));
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
    before_start_ = [this] {
      areas_ =
          engine::GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
      SubLevelEntry entry;
      entry.scene_name = kStudyScene;
      areas_->SubLevels().push_back(entry);
      GiveCutscenesTheirShots();
    };
  }

  // The study entered through the controller, then its graphs and objects moved into the
  // area's scene.
  void Enter() {
    controller_->EnterSubLevelBlack(kStudyScene, 0.2f);
    ASSERT_TRUE(StepUntil(
        [this] { return controller_->IsInSubLevel() && !controller_->IsSubLevelPending(); }, 600))
        << Logged().Dump();
    area_scene_ = engine::SceneManager::GetSceneByName(kStudyScene);
    ASSERT_NE(area_scene_, nullptr);
    engine::GameObject* holder = component_->GetGameObject();
    engine::SceneManager::MoveGameObjectToScene(holder, area_scene_);
    for (const std::string& name : study_skeleton_->Made()) {
      engine::GameObject* object = study_skeleton_->Find(name);
      if (object != nullptr && object->GetTransform()->Parent() == nullptr)
        engine::SceneManager::MoveGameObjectToScene(object, area_scene_);
    }
    ASSERT_EQ(component_->GetGameObject()->GetScene(), area_scene_);
    ASSERT_TRUE(StepUntil([this] { return !controller_->IsInputBlocked(); }, 600));
  }

  SubLevelManager* areas_ = nullptr;
  engine::Scene* area_scene_ = nullptr;
};

}  // namespace cindral::levels::testing
