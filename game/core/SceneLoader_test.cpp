// The scene loader: its wake, the change between the front end and the game scene through the
// loading scene with saving paused, leaving the game behind its areas, entry reasons,
// developer saves and the areas' achievements.
#include "game/core/SceneLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/scene/SceneManager.h"
#include "game/core/FadeManager.h"
#include "game/core/LanguageList.h"
#include "game/core/SubLevelManager.h"
#include "game/platform/AchievementService.h"
#include "game/platform/BundleManager.h"
#include "game/platform/BundleTestSupport.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/screen/LoadingScreen.h"

namespace cindral {
namespace {

using engine::LogLevel;

// The game scene of the bundle: the controller with the sub-level list of the eight areas
// whose achievements are reported, the garden first.
std::string GameSceneObjects(const std::vector<std::string>& areas) {
  // Each entry pairs an area's scene name with an achievement id made from it, so "Foyer" gets
  // "ach.Foyer". The entries keep the order of the given names, and the achievement test compares
  // its reports with these same ids.
  nlohmann::json entries = nlohmann::json::array();
  for (const std::string& area : areas)
    entries.push_back({{"sceneName", area}, {"achievement", "ach." + area}});
  nlohmann::json controller = {
      {"name", "Controller"},
      {"components",
       {{{"type", "CindralController"}},
        {{"type", "SubLevelManager"}, {"fields", {{"subLevels", entries}}}}}}};
  return controller.dump();
}

// Sets up what a scene change needs without real content: a bundle folder holding the game scene
// and one area, builder-made loading and front end scenes, and an overlay. The loader, save
// manager and slots come from SaveTest. Each test starts in the front end with no change under
// way, starts one, and steps through it with Follow.
class SceneLoaderTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    std::vector<std::string> areas = loader_->AreaNames();
    // The game scene's bundle names "shared" as a dependency, so the tests can check that loading
    // and releasing the one carries over to the other. Foyer is the one area with a bundle here,
    // which makes it the only area a test can load.
    testing::BundleFolder bundles(DataFolder() / "streaming");
    bundles.Bundle("shared")
        .Bundle("game_scene", {"shared"})
        .Scene("game_scene", "Game", GameSceneObjects(areas))
        .Bundle("foyer_scene")
        .Scene("foyer_scene", "Foyer");
    // These two scenes come from registered builders and not from bundles. The name is captured by
    // value because the builder runs later, when the scene is loaded and the loop variable is
    // gone.
    for (const char* name : {"Loading", "FrontEnd"}) {
      GetWorld().Scenes().RegisterBuilder(name, [name](engine::Scene& scene) {
        engine::GameObject::CreateIn(&scene, std::string(name) + "Root");
        return true;
      });
    }
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    // The manifest arrives over several steps, and it has to be there before a test asks for the
    // game scene's bundle.
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
    screen_ = engine::GameObject::Create("Overlay")->AddComponent<LoadingScreen>();
    screen_->SetClipLength(0.1f);
    GetWorld().Scenes().LoadSceneNow("FrontEnd", engine::LoadSceneMode::kSingle);
    Step();
  }

  std::string Active() const {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    return scene != nullptr ? scene->Name() : std::string();
  }
  // The value 3 is kIdle. The flag is tested as well, so a change that is under way while the
  // state still reads idle does not count as settled.
  bool Settled() const { return !loader_->IsChangeInProgress() && loader_->LoadState() == 3; }

  // Each frame's load state, saving switch and active scene, until the change is over.
  struct Frame {
    int state;
    bool saving;
    std::string scene;
  };
  // Tests for the end before each step, so the last frame recorded is the one in which the change
  // ended, and a loader already settled gives an empty list. Reaching the frame limit is not an
  // error here: a caller that depends on the end checks Settled itself.
  std::vector<Frame> Follow(int frames = 200) {
    std::vector<Frame> out;
    for (int i = 0; i < frames && !Settled(); ++i) {
      Step();
      out.push_back({loader_->LoadState(), manager_->SavingEnabled(), Active()});
    }
    return out;
  }
  // Collapses runs of the same state. The list is seeded with idle, so it begins with 3 whether or
  // not the first recorded frame is still idle: frames 0, 0, 2, 2, 3 give 3, 0, 2, 3.
  static std::vector<int> States(const std::vector<Frame>& frames) {
    std::vector<int> out = {SceneLoader::kIdle};
    for (const Frame& f : frames)
      if (out.back() != f.state) out.push_back(f.state);
    return out;
  }

  void EnterGame() {
    loader_->LoadGameScene();
    Follow();
    ASSERT_TRUE(Settled());
    ASSERT_EQ(Active(), "Game");
  }

  LoadingScreen* screen_ = nullptr;
};

TEST_F(SceneLoaderTest, ItsWakeSetsUpTheRunWideServices) {
  EXPECT_EQ(SceneLoader::Instance(), loader_);
  EXPECT_EQ(loader_->GetGameObject()->GetScene(), GetWorld().Scenes().PersistentScene());
  EXPECT_NE(LanguageList::Instance(), nullptr);
  EXPECT_NE(loader_->AssetCache(), nullptr);
  EXPECT_EQ(SceneLoader::LoadingPriority(), ThreadPriority::kBelowNormal);
  EXPECT_EQ(loader_->EntryReason(), SceneLoader::kFirstLaunch);
  EXPECT_FALSE(loader_->HasDestination());
  // The scene name "Game" in lower case, followed by the suffix "_scene".
  EXPECT_EQ(loader_->GameSceneBundleName(), "game_scene");
}

TEST_F(SceneLoaderTest, TheGameSceneLoadsFromItsBundleThroughTheLoadingSceneWithSavingPaused) {
  loader_->LoadGameScene();
  // Checked before any step: the call itself must turn saving off and bring the overlay up, not
  // the next update.
  EXPECT_FALSE(manager_->SavingEnabled());
  EXPECT_TRUE(screen_->IsShowing());
  EXPECT_TRUE(loader_->HasDestination());
  std::vector<Frame> frames = Follow();
  ASSERT_TRUE(Settled());
  // Idle, loading scene, target scene, idle. State 1 is absent because the change starts from the
  // front end, where there are no areas to unload.
  EXPECT_EQ(States(frames), (std::vector<int>{3, 0, 2, 3}));
  bool loading_scene_seen = false;
  // The last frame is left out because saving comes back in it. Writing the bound as i + 1 also
  // keeps an empty list from wrapping the unsigned size.
  for (size_t i = 0; i + 1 < frames.size(); ++i) {
    EXPECT_FALSE(frames[i].saving) << "frame " << i;
    loading_scene_seen |= frames[i].scene == SceneLoader::kLoadingSceneName;
  }
  EXPECT_TRUE(loading_scene_seen);
  EXPECT_TRUE(manager_->SavingEnabled());
  EXPECT_EQ(Active(), "Game");
  EXPECT_FALSE(loader_->HasDestination());
  EXPECT_TRUE(BundleManager::IsLoaded("game_scene"));
  EXPECT_TRUE(BundleManager::IsLoaded("shared"));
  // In the game scene the overlay stays up: the controller takes it down once it has started.
  EXPECT_TRUE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SceneLoaderTest, LeavingTheGameWaitsForItsAreasAndReleasesTheGameSceneBundle) {
  EnterGame();
  SubLevelManager* areas = SubLevelManager::Instance();
  ASSERT_NE(areas, nullptr);
  bool entered = false;
  // Loading and activating an area are separate calls, and the callback reports when the area has
  // been entered. The quit below must find Foyer loaded, otherwise there would be nothing to wait
  // for.
  ASSERT_TRUE(areas->LoadSubLevelScene(
      areas->IndexOf("Foyer"), [&] { entered = true; }, false));
  areas->ActivateLoadedScene();
  ASSERT_TRUE(StepUntil([&] { return entered; }, 20));

  loader_->ReturnToFrontEnd();
  EXPECT_EQ(loader_->EntryReason(), SceneLoader::kQuitGame);
  std::vector<Frame> frames = Follow();
  ASSERT_TRUE(Settled());
  // State 1 comes before the loading scene's state 0: the areas are unloaded first, while the
  // change has not yet replaced the game scene.
  EXPECT_EQ(States(frames), (std::vector<int>{3, 1, 0, 2, 3}));
  EXPECT_EQ(Active(), "FrontEnd");
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Foyer"), nullptr);
  // In this setup "shared" is held only through the game scene's bundle, so its count reaches zero
  // only when the release follows the dependency.
  for (const char* bundle : {"game_scene", "shared", "foyer_scene"})
    EXPECT_EQ(BundleManager::ReferenceCount(bundle), 0) << bundle;
  // Without a controller the loader takes the overlay down, and saving resumes after it.
  EXPECT_FALSE(screen_->GetGameObject()->ActiveSelf());
  EXPECT_TRUE(manager_->SavingEnabled());
  // Guards the index below, which would wrap for a shorter list. The frame before the last must
  // still have saving off, which pins its return to the very end of the change.
  ASSERT_GE(frames.size(), 2u);
  EXPECT_FALSE(frames[frames.size() - 2].saving);
}

// A checkpoint's save asked for in the frame the player quits (the controller would handle it
// only in the frame's late update, and saving is off from the quit on) is written before the
// game goes, not lost with it.
TEST_F(SceneLoaderTest, ASaveAskedForInTheFrameOfTheQuitIsWrittenBeforeTheGameGoes) {
  MakeCurrentSlot("One");
  EnterGame();
  // Anything written while entering the game is finished and its log lines dropped, so the "Saved
  // the slot One" found below can only come from the save requested here.
  manager_->WaitForWriter();
  Logged().Clear();
  slots_->RequestSave();
  loader_->ReturnToFrontEnd();
  // No step lies between the quit and this check, so the request must have been handled inside
  // ReturnToFrontEnd.
  EXPECT_FALSE(manager_->IsSaveRequested());
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Saved the slot One"));
  EXPECT_FALSE(Logged().Contains(LogLevel::kInfo, "skipped")) << Logged().Dump();
  Follow();
  EXPECT_TRUE(Settled());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SceneLoaderTest, WithoutALoadingScreenTheChangeGoesOnAtOnceAndTheCoverIsCleared) {
  // Destroyed immediately, so the loader finds no overlay when the change starts. The opaque black
  // cover set next is what the change has to clear.
  engine::DestroyImmediate(screen_->GetGameObject());
  FadeManager::EnsureInstance()->SetCovered(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
  loader_->LoadGameScene();
  // Still no step taken: with no overlay to wait for, the call itself reaches the loading scene's
  // state.
  EXPECT_EQ(loader_->LoadState(), SceneLoader::kLoadingSceneLoading);
  EXPECT_TRUE(FadeManager::Instance()->IsFadingIn());  // at once: it ends at the next update
  EXPECT_FALSE(manager_->SavingEnabled());
  Follow();
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(FadeManager::Instance()->IsClear());
  EXPECT_EQ(Active(), "Game");
  EXPECT_TRUE(manager_->SavingEnabled());
}

TEST_F(SceneLoaderTest, EachWayToTheFrontEndSetsItsEntryReason) {
  struct Case {
    std::function<void(SceneLoader&)> change;
    int reason;
  };
  const std::vector<Case> cases = {
      {[](SceneLoader& l) { l.ReturnToFrontEnd(); }, SceneLoader::kQuitGame},
      {[](SceneLoader& l) { l.FinishGame(); }, SceneLoader::kGameFinished},
      {[](SceneLoader& l) { l.ReloadFrontEnd(); }, SceneLoader::kCloudReload}};
  // The cases share one loader, so each must settle before the next, which would otherwise be
  // refused. The destination is read before Follow because it is cleared when the change ends.
  for (const Case& c : cases) {
    c.change(*loader_);
    EXPECT_EQ(loader_->EntryReason(), c.reason);
    EXPECT_EQ(loader_->Destination(), SceneLoader::kFrontEnd);
    Follow();
    EXPECT_TRUE(Settled());
    EXPECT_EQ(Active(), "FrontEnd");
  }
}

TEST_F(SceneLoaderTest, AChangeWithoutADestinationLoadsTheFrontEndWithAnError) {
  // Called directly, with the destination still kNoDestination, where the other changes set one
  // first.
  loader_->LoadScene();
  Follow();
  EXPECT_TRUE(Settled());
  EXPECT_EQ(Active(), "FrontEnd");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "without a destination"));
}

TEST_F(SceneLoaderTest, ASecondChangeWhileOneIsUnderWayIsIgnored) {
  loader_->LoadGameScene();
  // Asked for in the same frame as the first change. The first target must win, and the refusal
  // must come before the entry reason is touched.
  loader_->ReturnToFrontEnd();
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "already under way"));
  Follow();
  EXPECT_EQ(Active(), "Game");
  EXPECT_TRUE(manager_->SavingEnabled());
  EXPECT_EQ(loader_->EntryReason(), SceneLoader::kFirstLaunch);  // the refused change set nothing
}

TEST_F(SceneLoaderTest, AGameSceneThatCannotLoadIsReportedAndTheLoaderGoesIdle) {
  // Gives the bundle name "missing_scene", which the test's folder does not hold.
  loader_->SetGameSceneName("Missing");
  loader_->LoadGameScene();
  Follow();
  EXPECT_TRUE(Settled());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "did not load"));
  // A failed change must clean up like a finished one. If it did not, saving would stay off for
  // the rest of the run and the old destination would remain set.
  EXPECT_TRUE(manager_->SavingEnabled());
  EXPECT_FALSE(loader_->HasDestination());
}

TEST_F(SceneLoaderTest, ANewGameSkipsTheSlotsSaveOnceAndTheFlagIsResetByTheStart) {
  MakeCurrentSlot("S");
  loader_->NewGame();
  EXPECT_TRUE(loader_->NewGameStart());
  Follow();
  // The flag outlives the scene change, because the game scene's start is what reads it to skip
  // the slot's save. That start then clears it, so continuing afterwards does not count as a new
  // game.
  loader_->PrepareGameStart();
  EXPECT_FALSE(loader_->NewGameStart());
  loader_->ContinueGame();
  EXPECT_FALSE(loader_->NewGameStart());
}

TEST_F(SceneLoaderTest, AchievementsFollowTheUnlockedAreasUnlessTheGameIsFinished) {
  MakeCurrentSlot("S");
  EnterGame();
  SubLevelManager* areas = SubLevelManager::Instance();
  const std::vector<std::string>& names = loader_->AreaNames();
  // Foyer, Garden and Kitchen are unlocked, Study is locked and Curiosity is unlocked. The report
  // walks the areas in order and stops at Study, which leaves three.
  for (int i = 0; i < 3; ++i) areas->Unlock(names[i]);
  areas->Lock(names[3]);
  areas->Unlock(names[4]);  // after a locked one: not reached
  loader_->ReportLevelEnd();
  EXPECT_EQ(loader_->ReportedAchievements(),
            (std::vector<std::string>{"ach." + names[0], "ach." + names[1], "ach." + names[2]}));
  // Not signed in yet: the reports wait in the service the loader added to itself.
  EXPECT_NE(loader_->GetComponent<AchievementService>(), nullptr);
  EXPECT_EQ(AchievementService::PendingReports(), 3);

  // Recording a best time is what makes the slot count as finished, and from then on the lock on
  // Study no longer holds back the report.
  slots_->AddPlayTime(100.0f);
  slots_->UpdateBestTime();
  loader_->ReportLevelEnd();
  // Finished: all eight, and the finale's (not in this sub-level list: nothing to report).
  EXPECT_EQ(loader_->ReportedAchievements().size(), 3u + 8u);
  EXPECT_TRUE(Logged().Contains(LogLevel::kInfo, "Every area is complete"));
}

TEST_F(SceneLoaderTest, ADeveloperSaveNeedsExactlyOneMatchingFile) {
  EXPECT_FALSE(loader_->LoadDevSave("Attic"));  // no folder
  std::filesystem::path folder = DataFolder() / "streaming" / loader_->DevSaveFolder();
  std::filesystem::create_directories(folder);
  // "Attic" matches both of these files, while "Attic2" matches just one, so a partial name is
  // accepted as long as it is unambiguous.
  for (const char* name : {"Attic1", "Attic2"})
    std::ofstream(folder / (std::string(name) + SaveManager::kSaveFileExtension))
        << SaveFile::Build(SaveSlotInfo(name), nullptr);
  EXPECT_FALSE(loader_->LoadDevSave("Attic"));   // two
  EXPECT_FALSE(loader_->LoadDevSave("Garden"));  // none
  // The refused calls must leave no destination behind, since one would show that a change had
  // been prepared.
  EXPECT_FALSE(loader_->HasDestination());
  EXPECT_TRUE(loader_->LoadDevSave("Attic2"));
  EXPECT_EQ(loader_->Destination(), SceneLoader::kGameScene);
  Follow();
  EXPECT_EQ(Active(), "Game");
}

}  // namespace
}  // namespace cindral
