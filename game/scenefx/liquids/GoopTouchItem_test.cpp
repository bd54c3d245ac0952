// The touchable liquid in a small scene: a real queued touch that lands on the pool starts a
// ripple there, plays the touch sound and goes on to the camera; a miss only goes on.
#include "game/scenefx/liquids/GoopTouchItem.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraTransition.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/liquids/GoopRipple.h"
#include "game/scenefx/liquids/GoopTestSupport.h"

namespace cindral {
namespace {

class GoopTouchItemTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Pool", PuzzleItem::kActive);
    MakeGameScene();
    engine::GameObject* holder = RegistrationOf(game_scene_)->GetGameObject();
    auto* controller = holder->GetComponent<CindralController>();
    engine::GameObject* rig = camera_->GetGameObject();
    camera_receiver_ = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    controller->SetCameraRig(rig->GetTransform());
    controller->SetActiveCamera(rig->AddComponent<CameraController>(), nullptr);
    splash_ = MakeSound("Splash");

    mesh_ = testing::MakeGoopGrid(9);
    surface_ = testing::MakeGoopSurface(game_scene_, mesh_.get(), &material_);
    engine::GameObject* pool = surface_->GetGameObject();
    auto* box = pool->AddComponent<engine::BoxCollider>();
    box->SetSize({8, 8, 0.1f});
    pool->AddComponent<TouchInterface>();
    prefab_ = engine::GameObject::CreateIn(game_scene_, "Drop")->AddComponent<GoopRipple>();
    prefab_->SetShape(1.0f, 0.2f, 0.5f, 6.0f, 3.0f);
    item_ = pool->AddComponent<GoopTouchItem>();
    item_->SetStateDefinition(Definition(game_scene_->Name(), "Pool"));
    item_->SetTouchCollider(box);
    item_->SetPrefab(prefab_, 2);
    item_->SetTouchSound(splash_);
    Step();
  }

  GoopRipple* Running() const {
    for (const auto& ref : item_->Ripples())
      if (ref.Get() != nullptr && ref.Get()->Enabled()) return ref.Get();
    return nullptr;
  }

  std::unique_ptr<engine::Mesh> mesh_;
  engine::Shader shader_{"Liquid"};
  engine::Material material_{&shader_};
  GoopSurface* surface_ = nullptr;
  GoopRipple* prefab_ = nullptr;
  GoopTouchItem* item_ = nullptr;
  TouchInterface* camera_receiver_ = nullptr;
  AudioEventReference splash_;
};

TEST_F(GoopTouchItemTest, ATouchOnThePoolRipplesWhereItLands) {
  engine::Vector3 landing{2, 1, 10};  // vertex (6, 5) of the grid
  Touches().TouchDown(0, ScreenOf(landing));
  Step();
  GoopRipple* ripple = Running();
  ASSERT_NE(ripple, nullptr) << Logged().Dump();
  engine::Vector3 at = ripple->GetTransform()->Position();
  // On the box's front face, a little nearer than the vertices.
  EXPECT_NEAR(at.x, 2.0f, 0.02f);
  EXPECT_NEAR(at.y, 1.0f, 0.02f);
  EXPECT_EQ(Plays(splash_), 1);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);  // handed on to look around
  EXPECT_EQ(item_->GetComponent<TouchInterface>()->TouchCount(), 0);

  // The ring spreads from there: the vertex next to the landing (one unit away) is reached
  // within half a second, the far corner is not.
  Step(30);
  int near_landing = 5 * 9 + 6 + 1;  // (3, 1)
  int far_corner = 0;                // (-4, -4)
  EXPECT_NE(surface_->RippleOffset(near_landing), 0.0f);
  EXPECT_EQ(surface_->RippleOffset(far_corner), 0.0f);
  EXPECT_NE(surface_->WorkingVertices()[near_landing].z, 0.0f);
  Touches().TouchUp(0);
  Step();
}

TEST_F(GoopTouchItemTest, AMissStartsNothingAndIsStillHandedOn) {
  item_->SetTouchCollider(nullptr);
  auto* small = engine::GameObject::CreateIn(game_scene_, "Corner");
  small->GetTransform()->SetPosition({-3.5f, -3.5f, 10});
  auto* corner = small->AddComponent<engine::BoxCollider>();
  corner->SetSize({0.5f, 0.5f, 0.1f});
  item_->SetTouchCollider(corner);  // the pool's own box still takes the touch
  Touches().TouchDown(0, ScreenOf({2, 1, 10}));
  Step();
  EXPECT_EQ(Running(), nullptr);
  EXPECT_EQ(Plays(splash_), 0);
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();
}

TEST_F(GoopTouchItemTest, WithEveryRippleBusyATouchStillSoundsAndGoesOn) {
  for (int i = 0; i < 3; ++i) {
    Touches().TouchDown(0, ScreenOf({static_cast<float>(i) - 1.0f, 0, 10}));
    Step();
    Touches().TouchUp(0);
    Step();
  }
  int running = 0;
  for (const auto& ref : item_->Ripples()) running += ref.Get()->Enabled() ? 1 : 0;
  EXPECT_EQ(running, 2);
  EXPECT_EQ(Plays(splash_), 3);
}

}  // namespace
}  // namespace cindral
