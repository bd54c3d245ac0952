// Several puzzle items on the faces of one game scene, worked by fingers that go through the
// input manager and the controller's routing: a finger is the controller's until it claims it
// (after a hundredth of a second or on release), and only the current face's items take one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemFlintMultiSpark.h"
#include "game/puzzles/families/PuzzleItemFreeRotate.h"
#include "game/puzzles/framework/RoutedGameTestSupport.h"
#include "game/puzzles/items/PuzzleItemGlyphDial.h"

namespace cindral {
namespace {

using engine::Vector3;

constexpr float kPi = 3.14159265f;
constexpr float kRadius = 0.3f;
const Vector3 kWheelAt(-1.2f, 0, 5);
const Vector3 kDialAt(1.2f, 0, 5);
const Vector3 kFarAt(0, 1.2f, 5);

class ItemsByTouchTest : public testing::RoutedGameTest {
 protected:
  void SetUp() override {
    RoutedGameTest::SetUp();
    for (const char* name : {"Wheel", "Dial", "FarWheel"}) Define(name, PuzzleItem::kActive);
    Define("Glyphs", PuzzleItem::kLocked);
    MakeRoutedGameScene();
    near_ = MakeViewFace("Near", {0, 0, 10});
    far_ = MakeViewFace("Far", {30, 0, 10});
    SetFirstFace(near_);

    // The near face: the spark wheel and the glyph code's dial; the far face: another wheel.
    wheel_ = MakeItem<PuzzleItemFlintMultiSpark>("Wheel", kWheelAt);
    wheel_->SetDamping(0.0f);
    sparks_ =
        engine::GameObject::CreateIn(game_scene_, "Sparks")->AddComponent<engine::ParticleSystem>();
    sparks_->SetPlayOnAwake(false);
    sparks_->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    wheel_->SetSparkEffects(sparks_, nullptr);
    wheel_->SetChargeRate(1.0f);
    wheel_->Arm();
    dial_ = MakeItem<PuzzleItemFreeRotate>("Dial", kDialAt);
    dial_->SetDamping(1.0f);
    glyphs_ = MakeItem<PuzzleItemGlyphDial>("Glyphs", Vector3(0, -3, 10));
    std::vector<DialGlyph> glyphs;
    for (int i = 0; i < 4; ++i) {
      auto* renderer =
          engine::GameObject::CreateIn(game_scene_, "Glyph")->AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&material_);
      glyphs.push_back(DialGlyph{90.0f * i, engine::Ref<engine::Renderer>(renderer)});
    }
    glyphs_->SetGlyphs(std::move(glyphs));
    glyphs_->SetCodeSequence({1, 2});
    glyphs_->SetDial(dial_);
    far_wheel_ = MakeItem<PuzzleItemFlintMultiSpark>("FarWheel", kFarAt);
    for (PuzzleItem* item : std::vector<PuzzleItem*>{wheel_, dial_, glyphs_})
      near_->PuzzleObjects().push_back(item->GetTransform());
    far_->PuzzleObjects().push_back(far_wheel_->GetTransform());
    ASSERT_NO_FATAL_FAILURE(RunUntilIdleOn(near_));
    glyphs_->SetState(PuzzleItem::kActive);
  }

  static Vector3 OnCircle(const Vector3& centre, float degrees) {
    float a = degrees * kPi / 180.0f;
    return centre + Vector3(std::cos(a), std::sin(a), 0.0f) * kRadius - Vector3(0, 0, 0.5f);
  }
  // A finger put down on the circle about the item and carried round it, one step a frame.
  void Spin(const Vector3& centre, float from, float step, int frames) {
    Touches().TouchDown(0, ScreenOf(OnCircle(centre, from)));
    Step();
    for (int i = 1; i <= frames; ++i) {
      Touches().TouchMove(0, ScreenOf(OnCircle(centre, from + step * i)));
      Step();
    }
  }
  void Lift() {
    Touches().TouchUp(0);
    Step();
  }

  Face* near_ = nullptr;
  Face* far_ = nullptr;
  engine::Shader shader_{"Glyph"};
  engine::Material material_{&shader_};
  PuzzleItemFlintMultiSpark* wheel_ = nullptr;
  engine::ParticleSystem* sparks_ = nullptr;
  PuzzleItemFreeRotate* dial_ = nullptr;
  PuzzleItemGlyphDial* glyphs_ = nullptr;
  PuzzleItemFlintMultiSpark* far_wheel_ = nullptr;
};

TEST_F(ItemsByTouchTest, AFingerIsClaimedForTheItemUnderItAfterAHundredthOfASecond) {
  Touches().TouchDown(0, ScreenOf(kWheelAt - Vector3(0, 0, 0.5f)));
  Step();
  EXPECT_FALSE(wheel_->IsTouched()) << "still the controller's";
  EXPECT_EQ(controller_->OwnTouchReceiver()->TouchCount(), 1);
  Step();
  EXPECT_TRUE(wheel_->IsTouched());
  Lift();
}

TEST_F(ItemsByTouchTest, TheWheelChargesByItsNegativeSpinAndTheDialEntersTheCode) {
  Spin(kWheelAt, 0.0f, -12.0f, 60);
  EXPECT_TRUE(sparks_->IsPlaying());
  EXPECT_GT(wheel_->Charge(), 0.5f);
  Lift();

  // The glyph dial: rested on glyph 1, then on glyph 2.
  for (float at : {90.0f, 180.0f}) {
    float from = dial_->TotalAngle();
    Spin(kDialAt, from, (at - from) / 20.0f, 20);
    Step(10);
    Lift();
    Step(40);
  }
  EXPECT_EQ(glyphs_->Progress(), 2);
  EXPECT_TRUE(glyphs_->IsSolved());
}

TEST_F(ItemsByTouchTest, AnItemOffTheCurrentFaceLeavesItsFingerToTheCamera) {
  Spin(kFarAt, 0.0f, -12.0f, 20);
  EXPECT_FALSE(far_wheel_->IsTouched());
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  EXPECT_FLOAT_EQ(far_wheel_->TotalAngle(), 0.0f);
  Lift();
}

}  // namespace
}  // namespace cindral
