// The scene's level data: its area flag and the eyepiece relay, also in scenes that have no
// eyepiece or get one later.
#include "game/scenefx/levelprops/LevelSceneInfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/CindralController.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

class LevelSceneInfoTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Garden");
  }

  // The relayed events, as "on:<lens>" and "off:<lens>".
  void Listen(LevelSceneInfo* info) {
    info->GogglesActivated.Add([this, info](engine::Object* sender, const GogglesEventArgs& a) {
      EXPECT_EQ(sender, info);
      heard_.push_back("on:" + a.LensName());
    });
    info->GogglesDeactivated.Add([this, info](engine::Object* sender, const GogglesEventArgs& a) {
      EXPECT_EQ(sender, info);
      heard_.push_back("off:" + a.LensName());
    });
  }

  static GogglesController* MakeGoggles() {
    return engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
  }

  std::vector<std::string> heard_;
};

TEST_F(LevelSceneInfoTest, OnlyTheControllersObjectIsTheMainScenes) {
  engine::GameObject* main = engine::GameObject::Create("Main");
  main->AddComponent<CindralController>();
  EXPECT_FALSE(main->AddComponent<LevelSceneInfo>()->IsArea());
  EXPECT_TRUE(engine::GameObject::Create("Area")->AddComponent<LevelSceneInfo>()->IsArea());
}

TEST_F(LevelSceneInfoTest, RelaysTheEyepieceWithTheLensNameUnchanged) {
  GogglesController* goggles = MakeGoggles();
  auto* info = engine::GameObject::Create("Info")->AddComponent<LevelSceneInfo>();
  Listen(info);
  EXPECT_TRUE(info->IsRelaying());
  goggles->Activated.Invoke(goggles, GogglesEventArgs{"Amber"});
  goggles->Deactivate(false);  // already off: nothing
  goggles->Activate(false);
  goggles->Deactivate(false);
  EXPECT_EQ(heard_, (std::vector<std::string>{"on:Amber", "on:", "off:"}));

  // A disabled relay hears nothing; enabled again it hears each switch once.
  info->SetEnabled(false);
  goggles->Activate(false);
  info->SetEnabled(true);
  info->SetEnabled(true);
  goggles->Deactivate(false);
  EXPECT_EQ(heard_, (std::vector<std::string>{"on:Amber", "on:", "off:", "off:"}));
}

TEST_F(LevelSceneInfoTest, WithoutAnEyepieceItWaitsAndSubscribesWhenOneWakes) {
  auto* info = engine::GameObject::Create("Info")->AddComponent<LevelSceneInfo>();
  Listen(info);
  EXPECT_FALSE(info->IsRelaying());
  info->SetEnabled(false);  // disabling without an eyepiece is safe
  info->SetEnabled(true);
  Step();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();

  GogglesController* goggles = MakeGoggles();
  EXPECT_TRUE(info->IsRelaying());
  goggles->Activate(false);
  EXPECT_EQ(heard_, (std::vector<std::string>{"on:"}));

  // The eyepiece goes; the next one is heard from its wake, once, also across a re-enable.
  engine::DestroyImmediate(goggles->GetGameObject());
  EXPECT_FALSE(info->IsRelaying());
  goggles = MakeGoggles();
  info->SetEnabled(false);
  info->SetEnabled(true);
  goggles->Activate(false);
  EXPECT_EQ(heard_, (std::vector<std::string>{"on:", "on:"}));

  // A disabled relay is not woken by an eyepiece.
  engine::DestroyImmediate(goggles->GetGameObject());
  info->SetEnabled(false);
  goggles = MakeGoggles();
  EXPECT_FALSE(info->IsRelaying());
  goggles->Activate(false);
  EXPECT_EQ(heard_.size(), 2u);
}

}  // namespace
}  // namespace cindral
