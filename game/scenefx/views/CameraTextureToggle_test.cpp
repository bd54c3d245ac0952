// The one-shot render warm-up.
#include "game/scenefx/views/CameraTextureToggle.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Vector3;

// A toggle with two cameras and a switched-off lamp under it, and two props in front of them,
// one hidden.
class CameraTextureToggleTest : public engine::testing::EngineTest {
 protected:
  // Builds the children first and adds the toggle last, because its Awake collects the cameras and
  // lights that exist at that moment.
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    for (const char* name : {"Shown", "Hidden"}) {
      engine::GameObject* prop = engine::GameObject::Create(name);
      prop->GetTransform()->SetPosition(Vector3(0, 0, 5));
      props_.push_back(prop->AddComponent<engine::MeshRenderer>());
    }
    // Hidden is disabled so that a test can tell whether Show forces listed renderers on and
    // restores the flag afterwards.
    props_[1]->SetEnabled(false);
    root_ = engine::GameObject::Create("WarmUp");
    own_target_ = std::make_unique<engine::RenderTexture>(64, 64);
    own_target_->SetName("Mirror");
    for (const char* name : {"Near", "Far"}) {
      auto* camera = engine::GameObject::Create(name, root_->GetTransform())
                         ->AddComponent<engine::Camera>();
      // Disabled cameras do not draw by themselves, so the renders counted come from the explicit
      // Render calls in Show.
      camera->SetEnabled(false);
      cameras_.push_back(camera);
    }
    // Only Far has a target of its own; Near has none, so restoring is checked for both a null and
    // a real texture.
    cameras_[1]->SetTargetTexture(own_target_.get());
    lamp_ = engine::GameObject::Create("Lamp", root_->GetTransform())
                ->AddComponent<engine::Light>();
    lamp_->SetEnabled(false);
    toggle_ = root_->AddComponent<CameraTextureToggle>();  // wakes at once
    // Filling the list after wake is fine, since renderers_ is first read in Show.
    for (engine::MeshRenderer* prop : props_) toggle_->Renderers().emplace_back(prop);
  }

  std::vector<engine::MeshRenderer*> props_;
  std::vector<engine::Camera*> cameras_;
  // Owned by the fixture; the Far camera is handed only a raw pointer to it.
  std::unique_ptr<engine::RenderTexture> own_target_;
  engine::GameObject* root_ = nullptr;
  engine::Light* lamp_ = nullptr;
  CameraTextureToggle* toggle_ = nullptr;
};

TEST_F(CameraTextureToggleTest, ShowDrawsEveryCameraOnceWithEverythingOnAndPutsItAllBack) {
  EXPECT_FALSE(root_->ActiveSelf()) << "switched off at wake";
  EXPECT_EQ(CameraTextureToggle::Instance(), toggle_);
  Step();
  // Drops whatever the step recorded, leaving only the commands that Show issues.
  engine::GraphicsLog::Current()->Clear();
  toggle_->Show();

  auto renders = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kCameraRender);
  // An assertion that ends the test, because renders[0] is indexed further down.
  ASSERT_EQ(renders.size(), 2u);
  for (const auto* render : renders) {
    EXPECT_EQ(render->destination, "Warm-up");
    // Hidden appears although its renderer was disabled, which shows that it was forced on while
    // the cameras drew.
    EXPECT_EQ(render->drawn, (std::vector<std::string>{"Shown", "Hidden"}));
  }
  EXPECT_EQ(renders[0]->camera, "Near");
  EXPECT_EQ(cameras_[0]->TargetTexture(), nullptr) << "the cameras' own targets come back";
  EXPECT_EQ(cameras_[1]->TargetTexture(), own_target_.get());
  EXPECT_TRUE(props_[0]->Enabled());
  EXPECT_FALSE(props_[1]->Enabled());
  // Show does not restore lights: the lamp's enabled flag stays on while the root above it goes
  // inactive again.
  EXPECT_TRUE(lamp_->Enabled());
  EXPECT_FALSE(root_->ActiveSelf());
  EXPECT_EQ(CameraTextureToggle::Instance(), nullptr) << "works once";
}

TEST_F(CameraTextureToggleTest, WithoutListedRenderersEveryCameraStillRenders) {
  // With no list nothing is forced on, so the disabled prop is missing from the drawing, yet both
  // cameras still render.
  toggle_->Renderers().clear();
  toggle_->Show();
  auto renders = engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kCameraRender);
  ASSERT_EQ(renders.size(), 2u);
  EXPECT_EQ(renders[1]->drawn, (std::vector<std::string>{"Shown"}));
  // Show has already cleared the registration, so OnDestroy finds nothing of its own to clear and
  // the instance stays null.
  engine::DestroyImmediate(root_);
  EXPECT_EQ(CameraTextureToggle::Instance(), nullptr);
}

}  // namespace
}  // namespace cindral
