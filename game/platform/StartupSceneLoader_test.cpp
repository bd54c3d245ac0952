// The startup loader: the scene loader from its prefab, the held load of the next scene, the
// minimum time on the real clock, the fade before activation, the clean-up, and failures.
#include "game/platform/StartupSceneLoader.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/native/Social.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/FadeManager.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/core/SceneLoader.h"
#include "game/platform/AchievementService.h"

namespace cindral {
namespace {

using engine::LogLevel;

class StartupSceneLoaderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    GetWorld().Scenes().RegisterBuilder("Next", [](engine::Scene& scene) {
      engine::GameObject::CreateIn(&scene, "NextRoot");
      return true;
    });
    startup_ = MakeScene("Startup");
    root_ = engine::GameObject::Create("StartupRoot");
    // The prefab: a template kept inactive in the startup scene.
    prefab_ = engine::GameObject::Create("SceneLoaderPrefab");
    prefab_->SetActive(false);
    prefab_->AddComponent<SceneLoader>();
  }

  StartupSceneLoader* MakeLoader(const std::string& next = "Next") {
    engine::GameObject* object = engine::GameObject::Create("Startup");
    auto* loader = object->AddComponent<StartupSceneLoader>();
    loader->SetNextSceneName(next);
    loader->SetStartupRoot(root_.Get());
    loader->SetSceneLoaderPrefab(prefab_.Get());
    loader_ = loader;
    failures_ =
        loader->LoadFailed.Add([this](engine::Object*, const engine::EventArgs&) { ++failed_; });
    return loader;
  }

  engine::Scene* startup_ = nullptr;
  engine::Ref<engine::GameObject> root_;
  engine::Ref<engine::GameObject> prefab_;
  engine::Ref<StartupSceneLoader> loader_;
  engine::ScopedSubscription failures_;
  int failed_ = 0;
};

TEST_F(StartupSceneLoaderTest, TheNextSceneActivatesBehindTheFadeAfterTwoRealSeconds) {
  engine::Time::SetTimeScale(0.0f);  // a paused clock does not hold the start
  MakeLoader();
  const float dt = 0.125f;
  Step(1, dt);  // starts: the fade manager and the scene loader exist, the load is held
  ASSERT_NE(FadeManager::Instance(), nullptr);
  ASSERT_NE(SceneLoader::Instance(), nullptr);
  EXPECT_NE(SceneLoader::Instance()->GetGameObject(), prefab_.Get());
  EXPECT_EQ(loader_->GetState(), StartupSceneLoader::kLoading);
  Step(15, dt);  // 2.0 s: ready long since, but not more than the minimum
  EXPECT_EQ(loader_->GetState(), StartupSceneLoader::kLoading);
  EXPECT_TRUE(FadeManager::Instance()->IsClear());
  Step(1, dt);
  EXPECT_EQ(loader_->GetState(), StartupSceneLoader::kFadingAndActivating);
  EXPECT_TRUE(FadeManager::Instance()->IsFadingOut());
  Step(2, dt);  // the fade is not over: the scene waits
  EXPECT_EQ(engine::SceneManager::GetSceneByName("Next"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return !loader_; }, 20, dt));
  EXPECT_TRUE(FadeManager::Instance()->IsCovered());  // the next scene uncovers
  ASSERT_NE(engine::SceneManager::GetSceneByName("Next"), nullptr);
  EXPECT_NE(engine::SceneManager::GetSceneByName("Startup"), nullptr);  // added to, not replaced
  Step();
  EXPECT_FALSE(root_);
  EXPECT_TRUE(prefab_);  // only the root goes
  EXPECT_EQ(failed_, 0);
  // The clean-up started the sign-in, through the service the scene loader's wake added.
  EXPECT_NE(AchievementService::Instance(), nullptr);
  EXPECT_EQ(engine::Social::SignInRequests(), 1);
}

TEST_F(StartupSceneLoaderTest, AnExistingSceneLoaderStaysTheOnlyOne) {
  engine::GameObject::Create("Loader")->AddComponent<SceneLoader>();
  SceneLoader* existing = SceneLoader::Instance();
  MakeLoader();
  Step();
  EXPECT_EQ(SceneLoader::Instance(), existing);
  EXPECT_EQ(engine::FindObjectsOfType<SceneLoader>().size(), 1u);
}

TEST_F(StartupSceneLoaderTest, ANextSceneThatCannotLoadIsReported) {
  MakeLoader("Nowhere");
  Step(3, 0.1f);
  EXPECT_EQ(loader_->GetState(), StartupSceneLoader::kFailed);
  EXPECT_EQ(failed_, 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "'Nowhere' cannot be loaded"));
  Step(30, 0.1f);
  EXPECT_EQ(failed_, 1);
  EXPECT_TRUE(FadeManager::Instance()->IsClear());  // the startup screen stays visible
}

TEST_F(StartupSceneLoaderTest, AnActivationThatNeverComesEndsInATimeOut) {
  // A held load ahead of it in the queue keeps the next scene from activating.
  auto blocker = engine::SceneManager::LoadSceneAsync("Next", engine::LoadSceneMode::kAdditive);
  blocker->SetAllowSceneActivation(false);
  StartupSceneLoader* loader = MakeLoader();
  loader->SetTimeout(3.0f);
  Step(30, 0.1f);
  EXPECT_EQ(loader->GetState(), StartupSceneLoader::kFadingAndActivating);
  EXPECT_EQ(failed_, 0);
  Step(25, 0.1f);
  EXPECT_EQ(loader->GetState(), StartupSceneLoader::kFailed);
  EXPECT_EQ(failed_, 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "did not activate after 3 s"));
}

// Configurations that would start the game over and over: each is one error naming the field,
// a failed start-up, and no copy of anything.
TEST_F(StartupSceneLoaderTest, ALoaderThatRefersToItselfIsAConfigurationError) {
  struct Case {
    const char* name;
    std::function<void(StartupSceneLoader*)> configure;
    const char* error;
  } cases[] = {
      {"its own object as the prefab",
       [](StartupSceneLoader* loader) { loader->SetSceneLoaderPrefab(loader->GetGameObject()); },
       "sceneLoaderPrefab names '/Startup', which holds a start-up loader"},
      {"the root and the prefab swapped",
       [this](StartupSceneLoader* loader) {
         loader->SetStartupRoot(prefab_.Get());
         loader->SetSceneLoaderPrefab(loader->GetGameObject());
       },
       "sceneLoaderPrefab names '/Startup', which holds a start-up loader"},
      {"a prefab holding a loader below it",
       [this](StartupSceneLoader* loader) {
         loader->GetTransform()->SetParent(root_->GetTransform());
         loader->SetSceneLoaderPrefab(root_.Get());
       },
       "sceneLoaderPrefab names '/StartupRoot', which holds a start-up loader"},
      {"the start scene as the next one",
       [this](StartupSceneLoader* loader) {
         GetWorld().Scenes().RegisterBuilder("Startup", [](engine::Scene& scene) {
           engine::GameObject::CreateIn(&scene, "StartupCamera");
           return true;
         });
         loader->SetNextSceneName("Startup");
       },
       "nextSceneName names the start scene 'Startup' itself"},
      // A name is looked for inside the content; a path would load a scene file from anywhere.
      {"an absolute path as the next scene",
       [](StartupSceneLoader* loader) { loader->SetNextSceneName("/tmp/elsewhere/Next"); },
       "nextSceneName '/tmp/elsewhere/Next' is no scene's name"},
      {"a path out of the content",
       [](StartupSceneLoader* loader) { loader->SetNextSceneName("../elsewhere/Next"); },
       "nextSceneName '../elsewhere/Next' is no scene's name"},
      {"no next scene", [](StartupSceneLoader* loader) { loader->SetNextSceneName(""); },
       "nextSceneName '' is no scene's name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    failed_ = 0;
    StartupSceneLoader* loader = MakeLoader();
    c.configure(loader);
    Step(40, 0.1f);  // past the minimum time and the fade
    EXPECT_EQ(loader_->GetState(), StartupSceneLoader::kFailed);
    EXPECT_EQ(failed_, 1);
    EXPECT_EQ(log.Count(LogLevel::kError), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(LogLevel::kError, c.error)) << log.Dump();
    EXPECT_EQ(SceneLoader::Instance(), nullptr);
    EXPECT_EQ(engine::FindObjectsOfType<StartupSceneLoader>(true).size(), 1u);
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Next"), nullptr);
    engine::DestroyImmediate(loader->GetGameObject());
  }
}

// Two start scenes naming each other used to load each other for ever: the second one's loader
// finds its next scene among those the start-up came through, which is the configuration error a
// self-reference is.
TEST_F(StartupSceneLoaderTest, StartScenesNamingEachOtherAreAConfigurationError) {
  // Each a start scene whose loader names the other, as a start scene file would hold it.
  for (auto [name, next] : {std::pair{"Startup", "Other"}, std::pair{"Other", "Startup"}}) {
    GetWorld().Scenes().RegisterBuilder(name, [next = std::string(next)](engine::Scene& scene) {
      auto* loader =
          engine::GameObject::CreateIn(&scene, "Loader")->AddComponent<StartupSceneLoader>();
      loader->SetNextSceneName(next);
      return true;
    });
  }
  StartupSceneLoader* first = MakeLoader("Other");
  engine::ScopedSubscription first_failures = first->LoadFailed.Add(
      [this](engine::Object*, const engine::EventArgs&) { ++failed_; });
  EXPECT_FALSE(StartupSceneLoader::StartUpFailed());
  Step(200, 0.1f);  // long enough for the two to hand over several times
  EXPECT_FALSE(loader_);  // the first handed over to the second
  std::vector<StartupSceneLoader*> left = engine::FindObjectsOfType<StartupSceneLoader>(true);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0]->GetGameObject()->GetScene()->Name(), "Other");
  EXPECT_EQ(left[0]->GetState(), StartupSceneLoader::kFailed);
  EXPECT_TRUE(StartupSceneLoader::StartUpFailed());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(
      LogLevel::kError,
      "nextSceneName names the start scene 'Startup', which the start-up came through already "
      "(Startup to Other to Startup): the start scenes would load each other for ever"))
      << Logged().Dump();
}

// A start-up that reached a scene of the game has ended: a later loader may name the start
// scene it came through (the game going back to its start).
TEST_F(StartupSceneLoaderTest, AStartUpThatReachedItsNextSceneLeavesNoPassageBehind) {
  MakeLoader();
  ASSERT_TRUE(StepUntil([&] { return !loader_; }, 100, 0.1f));
  engine::Scene* next = engine::SceneManager::GetSceneByName("Next");
  ASSERT_NE(next, nullptr);
  auto* again = engine::GameObject::CreateIn(next, "Again")->AddComponent<StartupSceneLoader>();
  again->SetNextSceneName("Startup");
  EXPECT_EQ(again->ConfigurationError(), "");
  EXPECT_FALSE(StartupSceneLoader::StartUpFailed());
}

}  // namespace
}  // namespace cindral
