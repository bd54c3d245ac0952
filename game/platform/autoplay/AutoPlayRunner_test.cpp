#include "game/platform/autoplay/AutoPlayRunner.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/platform/DebugMenu.h"

namespace cindral {
namespace {

// A runner without the game around it: no scene loader, controller or fade manager.
class AutoPlayRunnerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Start");
    runner_ = engine::GameObject::Create("Runner")->AddComponent<AutoPlayRunner>();
    AutoPlayScript script;
    script.name = "Box";
    script.sections.push_back({"", {AutoPlayStep{.kind = 1, .target = "Front"}}});
    runner_->SetScripts({script});
    runner_->SetStartDelay(0.5f);
  }

  AutoPlayRunner* runner_ = nullptr;
};

TEST_F(AutoPlayRunnerTest, IdlesWhileTheDeveloperToolsAreOff) {
  Step(60);
  EXPECT_EQ(runner_->State(), AutoPlayRunner::kBetweenScripts);
  EXPECT_FALSE(runner_->Finished());
  EXPECT_NE(runner_->Status().find("the developer tools to be switched on"), std::string::npos)
      << runner_->Status();
  EXPECT_FALSE(engine::Application::QuitRequested());
}

TEST_F(AutoPlayRunnerTest, AMissingSceneLoaderFailsTheScriptAndTheRunStillEndsWithItsList) {
  DebugMenu::SetEnabled(true);
  EXPECT_TRUE(StepUntil([&] { return runner_->Finished(); }, 120));
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no scene loader"));
  EXPECT_EQ(runner_->Failures(), 1);
  EXPECT_TRUE(engine::Application::QuitRequested());
  // The list file sits in the data folder itself, joined with a separator.
  EXPECT_EQ(AutoPlayRunner::ListFilePath(),
            engine::Application::PersistentDataPath() + "/" + AutoPlayRunner::kListFileName);
  EXPECT_TRUE(engine::FileUtil::Exists(AutoPlayRunner::ListFilePath()));
  EXPECT_NE(AutoPlayRunner::NotReadyReason(), "");
}

}  // namespace
}  // namespace cindral
