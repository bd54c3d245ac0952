// The sub-level manager: area states and looks, states saved by scene name, held additive loads
// of area scenes from their bundles, and unloads.
#include "game/core/SubLevelManager.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/CameraAngleVisibility.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManagerState.h"
#include "game/platform/AsyncPrefabLoader.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleTestSupport.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using Names = std::vector<std::string>;

// These indices match the order in which SetUp pushes its entries. A test that reorders the list
// must look entries up by name or allow for the move.
constexpr int kGarden = 0;
constexpr int kStudy = 1;
constexpr int kKitchen = 2;

// Fixture with a main scene and one manager that lists three areas, all of them still unreached
// when a test begins.
class SubLevelManagerTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    // Garden and study share a bundle; the kitchen's bundle is missing.
    testing::BundleFolder bundles(DataFolder() / "streaming");
    // The area scenes hold one object with LevelSceneInfo, the component that GetAreaData hands
    // out after a load.
    const std::string marker = R"({"name": "Area", "components": [{"type": "LevelSceneInfo"}]})";
    bundles.Bundle("shared")
        .Bundle("garden_scene", {"shared"})
        .Scene("garden_scene", "Garden", marker)
        .Bundle("study_scene", {"shared"})
        .Scene("study_scene", "Study", marker)
        .Missing("kitchen_scene");
    // The bundle files must be in place before this call. The manifest arrives over later steps,
    // so the fixture waits for it here and the tests can load at once.
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));

    game_ = MakeSaveScene("Game", true);
    engine::GameObject* holder = engine::GameObject::CreateIn(game_, "SubLevels");
    areas_ = holder->AddComponent<SubLevelManager>();
    for (const char* name : {"Garden", "Study", "Kitchen"}) {
      SubLevelEntry entry;
      entry.scene_name = name;
      entry.placeholder = MakeLook(std::string(name) + "Placeholder");
      entry.content = MakeLook(std::string(name) + "Content");
      areas_->SubLevels().push_back(entry);
    }
    // Added before the step that runs the starts, so it is already on the placeholder by then; the
    // tests expect it switched off for an unreached area.
    angle_ = Placeholder(kGarden)->GetGameObject()->AddComponent<CameraAngleVisibility>();
    Step();  // starts
  }

  VisibilityController* MakeLook(const std::string& name) {
    return engine::GameObject::CreateIn(game_, name)->AddComponent<VisibilityController>();
  }
  // Both look helpers read the list on each call, so they follow the entry now at that index.
  // After a swap of entries 0 and 2, Placeholder(kKitchen) is the garden's placeholder.
  VisibilityController* Placeholder(int i) { return areas_->SubLevels()[i].placeholder.Get(); }
  VisibilityController* Content(int i) { return areas_->SubLevels()[i].content.Get(); }
  int State(int i) const { return areas_->GetState(i); }

  // Loads and activates an area, stepping until its callback ran.
  bool Enter(int index) {
    bool loaded = false;
    // False is the argument that goes with the high loading priority. The area may still be
    // unreached: unlike a preload, this load does not need it locked.
    if (!areas_->LoadSubLevelScene(
            index, [&loaded] { loaded = true; }, false))
      return false;
    areas_->ActivateLoadedScene();
    return StepUntil([&] { return loaded; }, 30);
  }

  std::unique_ptr<SceneSaveState> Capture() {
    SaveManager::Instance()->FlushPending();
    return RegistrationOf(game_)->CaptureScene();
  }
  void Restore(const SceneSaveState& saved) {
    std::string error;
    // The state goes through its XML text and back, so a restore covers what the saved text keeps
    // and not just the objects in memory.
    std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(saved.ToXml(), &error);
    ASSERT_NE(read, nullptr) << error;
    RegistrationOf(game_)->ApplySceneState(*read);
  }

  engine::Scene* game_ = nullptr;
  SubLevelManager* areas_ = nullptr;
  CameraAngleVisibility* angle_ = nullptr;
};

// Each state has its look: unreached shows neither object, locked shows the placeholder, and
// unlocked shows the content. Going back from unlocked to locked adds the placeholder without
// hiding the content.
TEST_F(SubLevelManagerTest, AreasStartUnreachedAndShowTheirStateInTheMainScene) {
  EXPECT_EQ(SubLevelManager::Instance(), areas_);
  for (int i : {kGarden, kStudy, kKitchen}) {
    EXPECT_EQ(State(i), SubLevelEntry::kUnreached);
    EXPECT_FALSE(Placeholder(i)->IsVisible());
    EXPECT_FALSE(Content(i)->IsVisible());
  }
  areas_->Lock("Garden");
  EXPECT_TRUE(Placeholder(kGarden)->IsVisible());
  EXPECT_FALSE(Content(kGarden)->IsVisible());
  areas_->Unlock("Study");
  EXPECT_EQ(State(kStudy), SubLevelEntry::kUnlocked);
  EXPECT_FALSE(Placeholder(kStudy)->IsVisible());
  EXPECT_TRUE(Content(kStudy)->IsVisible());
  // Locking an unlocked area shows the placeholder again and leaves the content shown.
  areas_->Lock("Study");
  EXPECT_TRUE(Placeholder(kStudy)->IsVisible());
  EXPECT_TRUE(Content(kStudy)->IsVisible());
  areas_->Lock("Nowhere");
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "No sub-level 'Nowhere'"));
}

// An area without a content object streams its content in when it is unlocked.
TEST_F(SubLevelManagerTest, AnAreaWithoutContentStartsItsLoaderOnUnlock) {
  auto* loader = engine::GameObject::CreateIn(game_, "KitchenLoader")->AddComponent<AsyncPrefabLoader>();
  loader->SetPrefabName("KitchenContent");
  loader->SetEnabled(false);  // no start of its own
  SubLevelEntry& kitchen = areas_->SubLevels()[kKitchen];
  // Having no content while a loader is set is what makes Unlock ask for the prefab; the garden,
  // which has content, leaves the queue empty.
  kitchen.content = nullptr;
  kitchen.content_loader = loader;
  areas_->Unlock("Garden");  // has content: no load
  EXPECT_TRUE(AsyncPrefabLoader::Pending().empty());
  areas_->Unlock("Kitchen");
  EXPECT_EQ(AsyncPrefabLoader::Pending(), Names{"KitchenContent"});
  EXPECT_TRUE(AsyncPrefabLoader::IsBusy());
}

// The placeholder's angle visibility works only while the placeholder stands for a lock.
TEST_F(SubLevelManagerTest, ThePlaceholdersAngleVisibilityRunsOnlyWhileTheAreaIsLocked) {
  // After the start the garden is unreached and its placeholder hidden, so the angle component is
  // off. Locking switches it on, unlocking off, and a second lock on again.
  EXPECT_FALSE(angle_->Enabled());
  areas_->Lock("Garden");
  EXPECT_TRUE(angle_->Enabled());
  areas_->Unlock("Garden");
  EXPECT_FALSE(angle_->Enabled());
  areas_->Lock("Garden");
  EXPECT_TRUE(angle_->Enabled());
}

// The current face preloads the study, which is not loadable until it is locked: the lock asks
// again for that preload, on the playing priority.
TEST_F(SubLevelManagerTest, LockingAnAreaAsksAgainForTheCurrentFacesPreload) {
  engine::GameObject* object = engine::GameObject::CreateIn(game_, "StudyDoor");
  engine::GameObject* view = engine::GameObject::Create("StudyDoorView", object->GetTransform());
  view->AddComponent<engine::Camera>()->SetEnabled(false);
  view->AddComponent<CameraLimitsPitch>();
  Face* face = object->AddComponent<Face>();
  face->Unlock();
  face->SetPreloadSubLevel("Study");
  ASSERT_TRUE(CindralController::Instance()->SetCurrentFace(object));
  // Set high by hand, so that a later reading of below normal shows that the preload was asked for
  // again.
  SceneLoader::SetLoadingPriority(ThreadPriority::kHigh);
  areas_->Lock("Garden");
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kHigh);  // the study is unreached
  areas_->Lock("Study");
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kBelowNormal);
}

// Runs MarkVisited from four starting states: locked turns into visited, and the other three stay
// as they are. An unlocked area must not fall back to visited.
TEST_F(SubLevelManagerTest, OnlyALockedAreaBecomesVisited) {
  struct Case {
    int before;
    int after;
  };
  for (const Case& c : {Case{SubLevelEntry::kUnreached, SubLevelEntry::kUnreached},
                        Case{SubLevelEntry::kLocked, SubLevelEntry::kVisited},
                        Case{SubLevelEntry::kVisited, SubLevelEntry::kVisited},
                        Case{SubLevelEntry::kUnlocked, SubLevelEntry::kUnlocked}}) {
    areas_->SubLevels()[kGarden].state = c.before;
    areas_->MarkVisited(kGarden);
    EXPECT_EQ(State(kGarden), c.after) << c.before;
  }
  areas_->MarkVisited(7);  // no such entry: nothing
}

TEST_F(SubLevelManagerTest, OnlyLoadableAreasArePreloadedAndListed) {
  areas_->Lock("Garden");
  areas_->Unlock("Study");
  EXPECT_EQ(areas_->GetLoadableSceneNames(), (Names{"Garden"}));
  EXPECT_EQ(areas_->GetAllSceneNames(), (Names{"Garden", "Study", "Kitchen"}));
  EXPECT_TRUE(areas_->IsLoadable("Garden"));
  EXPECT_FALSE(areas_->IsLoadable("Study"));
  EXPECT_TRUE(areas_->IsUnlockedOrVisited("Study"));
  EXPECT_FALSE(areas_->IsUnlockedOrVisited("Garden"));
  areas_->RequestPreload("Study", false);  // unlocked: not preloaded
  // The priority is below normal before any request, so an unchanged value means the study's
  // request was dropped. The garden is locked, and its request raises it to high.
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kBelowNormal);
  areas_->RequestPreload("Garden", false);
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kHigh);
}

TEST_F(SubLevelManagerTest, StatesAreSavedByNameAndAVisitedAreaComesBackVisited) {
  areas_->Lock("Garden");
  areas_->MarkVisited(kGarden);
  areas_->Unlock("Study");
  std::unique_ptr<SceneSaveState> saved = Capture();
  const SubLevelManagerState* record = nullptr;
  // The captured states are held by base pointer, so the cast picks out the manager's record from
  // those of other components.
  for (const auto& state : saved->states)
    if (auto* r = dynamic_cast<const SubLevelManagerState*>(state.get())) record = r;
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->states.at("Garden"), SubLevelEntry::kVisited);
  EXPECT_EQ(record->states.at("Study"), SubLevelEntry::kUnlocked);
  EXPECT_EQ(record->states.at("Kitchen"), SubLevelEntry::kUnreached);

  // The list is reordered and the looks reset: each state follows its scene's name.
  std::swap(areas_->SubLevels()[kGarden], areas_->SubLevels()[kKitchen]);
  for (SubLevelEntry& e : areas_->SubLevels()) e.state = SubLevelEntry::kUnreached;
  // After the swap this index holds the garden's entry. The manager showed the placeholder under
  // its own key, so hiding it takes the same key; the restore then has to show it again.
  Placeholder(kKitchen)->Hide(VisibilityController::GetKey<SubLevelManager>());
  Restore(*saved);
  // Looked up by name because the indices no longer match: a restore by position would have given
  // the garden's visited state to the kitchen.
  EXPECT_EQ(areas_->FindEntry("Garden")->state, SubLevelEntry::kVisited);
  EXPECT_TRUE(areas_->FindEntry("Garden")->placeholder->IsVisible());  // shown as locked
  EXPECT_EQ(areas_->FindEntry("Study")->state, SubLevelEntry::kUnlocked);
  EXPECT_EQ(areas_->FindEntry("Kitchen")->state, SubLevelEntry::kUnreached);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SubLevelManagerTest, AnUnknownSavedStateReadsAsLockedAndTwoEntriesOfOneNameSaveOnce) {
  SubLevelManagerState record;
  // No state has the value 7. LoadState turns such a value into locked and warns, so a bad number
  // does not open the area.
  record.states["Garden"] = 7;
  areas_->LoadState(record, SceneSaveState::kCurrentVersion);
  EXPECT_EQ(State(kGarden), SubLevelEntry::kLocked);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "saved state 7"));

  SubLevelEntry twin;
  twin.scene_name = "Garden";
  twin.state = SubLevelEntry::kUnlocked;
  areas_->SubLevels().push_back(twin);
  SubLevelManagerState out;
  areas_->SaveState(out);
  // Four entries share three names, so three records come out. The twin's unlocked state is
  // dropped in favour of the earlier entry's locked one, and the log names the duplicate.
  EXPECT_EQ(out.states.size(), 3u);
  EXPECT_EQ(out.states.at("Garden"), SubLevelEntry::kLocked);  // the first entry's
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "'Garden' is listed twice"));
}

TEST_F(SubLevelManagerTest, AnAreaLoadsAdditivelyFromItsBundleAndWaitsForActivation) {
  bool loaded = false;
  ASSERT_TRUE(areas_->LoadSubLevelScene(
      kGarden, [&loaded] { loaded = true; }, true));
  EXPECT_TRUE(areas_->IsLoading());
  EXPECT_FALSE(areas_->IsSceneReady("Garden"));
  Step(8);
  EXPECT_TRUE(areas_->IsSceneReady("Garden"));
  EXPECT_FALSE(areas_->IsSceneReady("Study"));
  // The progress is set by hand to test the bound: 0.85 is not past it and 0.9 is, whatever number
  // of frames the load itself takes.
  engine::AsyncOperation* request = areas_->LoadOperation()->SceneRequest();
  ASSERT_NE(request, nullptr);
  request->SetProgress(0.85f);  // ready means strictly past it
  EXPECT_FALSE(areas_->IsSceneReady("Garden"));
  request->SetProgress(0.9f);
  EXPECT_FALSE(loaded);  // held
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  EXPECT_EQ(BundleManager::ReferenceCount("garden_scene"), 1);
  EXPECT_EQ(BundleManager::ReferenceCount("shared"), 1);

  // The area's saved state is applied before the callback hears of it.
  std::vector<std::string> order;
  auto subscription = SaveManager::Instance()->SceneRestored.Add(
      [&order](engine::Object*, const SceneRestoredEventArgs& args) {
        order.push_back("restored " + args.scene_name);
      });
  // A second request for the area that is already loading swaps the callback, so the first lambda
  // must not run; loaded stays false to the end.
  bool activated = false;
  ASSERT_TRUE(areas_->LoadSubLevelScene(
      kGarden,
      [&] {
        activated = true;
        order.push_back("loaded");
      },
      false));  // the same area: only the callback and the priority change
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kHigh);
  // Activation lets the held scene in. The saved state must be applied before the callback, since
  // code waiting on the load would otherwise see the area's objects unrestored.
  areas_->ActivateLoadedScene();
  ASSERT_TRUE(StepUntil([&] { return activated; }, 10));
  EXPECT_FALSE(loaded);
  EXPECT_EQ(order, (Names{"restored Garden", "loaded"}));
  EXPECT_NE(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Game"), nullptr);
  EXPECT_TRUE(areas_->IsSceneLoaded(kGarden));
  EXPECT_FALSE(areas_->IsLoading());
  EXPECT_TRUE(areas_->LoadingSceneName().empty());
  EXPECT_NE(areas_->GetAreaData(kGarden), nullptr);
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kBelowNormal);

  // Made current: the area's scene becomes the active one.
  areas_->SetActiveSubLevel(kGarden);
  EXPECT_EQ(engine::SceneManager::GetActiveScene()->Name(), "Garden");
}

TEST_F(SubLevelManagerTest, AnAreaLoadedAlreadyRunsItsCallbackOnActivation) {
  ASSERT_TRUE(Enter(kGarden));
  int calls = 0;
  // The call succeeds without starting an operation and keeps the callback for
  // ActivateLoadedScene, so callers can follow the same two steps whether or not the area was
  // loaded before.
  ASSERT_TRUE(areas_->LoadSubLevelScene(
      kGarden, [&calls] { ++calls; }, true));
  EXPECT_FALSE(areas_->IsLoading());
  EXPECT_EQ(calls, 0);
  areas_->ActivateLoadedScene();
  EXPECT_EQ(calls, 1);
}

TEST_F(SubLevelManagerTest, ASecondAreaIsRefusedWhileAHeldLoadIsPending) {
  int garden_calls = 0;
  ASSERT_TRUE(areas_->LoadSubLevelScene(
      kGarden, [&garden_calls] { ++garden_calls; }, true));
  bool study = false;
  // One load can be held at a time. The refused call returns false, leaves the garden's load and
  // callback in place, and takes no reference on the study's bundle.
  EXPECT_FALSE(areas_->LoadSubLevelScene(
      kStudy, [&study] { study = true; }, true));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Study' cannot load while 'Garden' is loading"));
  EXPECT_EQ(areas_->LoadingSceneName(), "Garden");
  areas_->ActivateLoadedScene();
  ASSERT_TRUE(StepUntil([&] { return garden_calls == 1; }, 20));
  EXPECT_FALSE(study);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Study"), nullptr);
  EXPECT_EQ(BundleManager::ReferenceCount("study_scene"), 0);
  // Once it has loaded, the next area may load.
  EXPECT_TRUE(Enter(kStudy));
}

TEST_F(SubLevelManagerTest, TwoAreasShareTheirDependencyAndEveryUnloadIsFollowed) {
  ASSERT_TRUE(Enter(kGarden));
  ASSERT_TRUE(Enter(kStudy));
  EXPECT_EQ(BundleManager::ReferenceCount("shared"), 2);
  EXPECT_TRUE(areas_->IsUnloadDone());  // none started

  areas_->UnloadAll();
  // Unloading takes steps to finish, yet the area data is gone at once, so nobody can pick up data
  // of a scene that is on its way out.
  EXPECT_FALSE(areas_->IsUnloadDone());
  EXPECT_EQ(areas_->GetAreaData(kGarden), nullptr);
  ASSERT_TRUE(StepUntil([&] { return areas_->IsUnloadDone(); }, 10));
  Step();
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Garden"), nullptr);
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Study"), nullptr);
  // Both unloads released their bundles, not only the last one started.
  for (const char* bundle : {"garden_scene", "study_scene", "shared"}) {
    EXPECT_EQ(BundleManager::ReferenceCount(bundle), 0) << bundle;
    EXPECT_FALSE(BundleManager::IsLoaded(bundle)) << bundle;
  }
}

TEST_F(SubLevelManagerTest, LeavingOneAreaKeepsTheSharedBundleOfTheOther) {
  ASSERT_TRUE(Enter(kGarden));
  ASSERT_TRUE(Enter(kStudy));
  // Leaving the garden lowers the shared count from 2 to 1, which keeps that bundle loaded for the
  // study, while the garden's own bundle goes.
  areas_->UnloadSubLevelScene(kGarden);
  ASSERT_TRUE(StepUntil([&] { return areas_->IsUnloadDone(); }, 10));
  Step();
  EXPECT_FALSE(BundleManager::IsLoaded("garden_scene"));
  EXPECT_TRUE(BundleManager::IsLoaded("shared"));
  EXPECT_EQ(BundleManager::ReferenceCount("shared"), 1);
  EXPECT_TRUE(areas_->IsSceneLoaded(kStudy));
  areas_->UnloadSubLevelScene(kGarden);  // no longer loaded
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "is not loaded and cannot be unloaded"));
}

TEST_F(SubLevelManagerTest, AnAreaThatCannotLoadStillEndsItsLoadWithAnError) {
  bool called = false;
  // The call returns true although the bundle is missing, because the failure comes up later,
  // during the load. The callback still runs so that a waiting caller is not stuck; LastLoadFailed
  // tells it the outcome.
  ASSERT_TRUE(areas_->LoadSubLevelScene(
      kKitchen, [&called] { called = true; }, false));
  areas_->ActivateLoadedScene();
  ASSERT_TRUE(StepUntil([&] { return called; }, 20));
  EXPECT_TRUE(areas_->LastLoadFailed());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "The sub-level 'Kitchen' did not load"));
  EXPECT_FALSE(areas_->IsLoading());
  EXPECT_TRUE(Enter(kGarden));  // the next area loads as usual
  EXPECT_FALSE(areas_->LastLoadFailed());
}

TEST_F(SubLevelManagerTest, AreaDataRegistersByNameAndNeedsAManager) {
  auto* marker = engine::GameObject::CreateIn(game_, "Marker")->AddComponent<LevelSceneInfo>();
  SubLevelManager::RegisterAreaData("Study", marker);
  EXPECT_EQ(areas_->GetAreaData(kStudy), marker);
  SubLevelManager::RegisterAreaData("Nowhere", marker);  // no entry: nothing
  engine::DestroyImmediate(areas_->GetGameObject());
  EXPECT_EQ(SubLevelManager::Instance(), nullptr);
  SubLevelManager::RegisterAreaData("Study", marker);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "has no sub-level manager"));
}

TEST_F(SubLevelManagerTest, QueriesOfAnIndexOutsideTheListAreEmpty) {
  EXPECT_EQ(areas_->GetSceneName(-1), "");
  EXPECT_EQ(areas_->GetExitFace(3), nullptr);
  EXPECT_EQ(areas_->GetAreaData(3), nullptr);
  EXPECT_FALSE(areas_->IsSceneLoaded(3));
  engine::Transform* reference = nullptr;
  float threshold = -1.0f;
  // Index 0 is in the list but has no area data yet, so the threshold falls back to 90 from the -1
  // it was seeded with.
  areas_->GetMarkerAngle(0, reference, threshold);
  EXPECT_EQ(threshold, 90.0f);
  // The bundle name is the scene name in lower case with _scene added, which is why SetUp names
  // its bundles garden_scene and study_scene.
  EXPECT_EQ(SubLevelManager::BundleNameFor("ArtRoom"), "artroom_scene");
}

}  // namespace
}  // namespace cindral
