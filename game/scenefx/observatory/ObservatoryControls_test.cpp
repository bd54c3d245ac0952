// The observatory's buttons by real touches: forward and the two turns drive the rig, pressed
// buttons sink and come back, the camera area hands the touch to the camera; the rig follows
// the item's state, and the view's noise follows the level of the rig's node.
#include "game/scenefx/observatory/ObservatoryControls.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "game/scenefx/materials/MaterialFlicker.h"
#include "game/scenefx/observatory/ObservatoryTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// The buttons in a row in front of a camera area that covers them all.
const Vector3 kForwardAt{0, 1, 4};
const Vector3 kPlusAt{1, 1, 4};
const Vector3 kMinusAt{-1, 1, 4};
const Vector3 kAreaOnlyAt{0, -0.2f, 4.5f};
// On the item's own box only, below the camera area.
const Vector3 kItemOnlyAt{0, -2, 6};

class ObservatoryControlsTest : public testing::ObservatoryTest {
 protected:
  void SetUp() override {
    ObservatoryTest::SetUp();
    Define("Controls", PuzzleItem::kActive);
    Define("Other", PuzzleItem::kActive);
    MakeObservatory();
    camera_receiver_ = MakeCameraReceiver();
    a_ = Node("A", {0, 0, 0});
    b_ = Node("B", {0, 0, 4});
    c_ = Node("C", {4, 0, 0});
    Link(a_, b_);
    Link(a_, c_);
    MakeRig(a_);

    controls_ = MakeItem<ObservatoryControls>("Controls", {0, 0, 6});
    controls_->GetComponent<engine::BoxCollider>()->SetSize({4, 6, 0.1f});
    forward_ = Part("Forward", kForwardAt, {0.5f, 0.5f, 0.1f});
    plus_ = Part("Plus", kPlusAt, {0.5f, 0.5f, 0.1f});
    minus_ = Part("Minus", kMinusAt, {0.5f, 0.5f, 0.1f});
    area_ = Part("Area", {0, 0.5f, 4.5f}, {4, 2, 0.1f});
    controls_->SetButtons(forward_, plus_, minus_);
    controls_->SetCameraArea(area_);
    controls_->SetViewRig(view_);
    controls_->SetClickClip(&click_);

    engine::GameObject* screen = engine::GameObject::CreateIn(game_scene_, "Screen");
    screen->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&screen_material_);
    noise_ = screen->AddComponent<MaterialFlicker>();
    controls_->SetViewNoise(noise_);
    Step();
  }

  // A child of the controls with a box collider of its own and no receiver.
  engine::BoxCollider* Part(const std::string& name, const Vector3& at, const Vector3& size) {
    engine::GameObject* part = engine::GameObject::Create(name, controls_->GetTransform());
    part->GetTransform()->SetPosition(at);
    auto* box = part->AddComponent<engine::BoxCollider>();
    box->SetSize(size);
    return box;
  }

  // The item active again after a change, so the rig runs.
  void SwitchOn() {
    controls_->SetState(PuzzleItem::kLocked);
    controls_->SetState(PuzzleItem::kActive);
  }

  engine::AudioClip click_{"Click", 10.0f};
  engine::Shader shader_{"Screen"};
  engine::Material screen_material_{&shader_};
  TouchInterface* camera_receiver_ = nullptr;
  GizmoPath* a_ = nullptr;
  GizmoPath* b_ = nullptr;
  GizmoPath* c_ = nullptr;
  ObservatoryControls* controls_ = nullptr;
  engine::BoxCollider* forward_ = nullptr;
  engine::BoxCollider* plus_ = nullptr;
  engine::BoxCollider* minus_ = nullptr;
  engine::BoxCollider* area_ = nullptr;
  MaterialFlicker* noise_ = nullptr;
};

TEST_F(ObservatoryControlsTest, TheRigIsOffAtStartAndThenOnExactlyWhileTheItemIsActive) {
  EXPECT_FALSE(rig_->IsModeActive());  // even though the item starts active
  struct Case {
    int state;
    bool on;
  };
  for (const Case& c : {Case{PuzzleItem::kLocked, false}, Case{PuzzleItem::kActive, true},
                        Case{PuzzleItem::kDisabled, false}, Case{PuzzleItem::kActive, true}}) {
    controls_->SetState(c.state);
    EXPECT_EQ(rig_->IsModeActive(), c.on) << c.state;
  }
  // A load sets it from the restored state.
  std::string saved = SavedGameScene();
  controls_->SetState(PuzzleItem::kLocked);
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(rig_->IsModeActive());
}

TEST_F(ObservatoryControlsTest, TheButtonsDriveTheRigAndSinkWhileHeld) {
  SwitchOn();
  Vector3 rest = forward_->GetTransform()->LocalPosition();
  Touches().TouchDown(0, ScreenOf(kForwardAt));
  Step();
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kMoving);
  EXPECT_LT((forward_->GetTransform()->LocalPosition() - (rest + Vector3(0, 0, 0.06f))).Magnitude(),
            1e-6f);
  EXPECT_EQ(ClipPlays(click_), 1);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(forward_->GetTransform()->LocalPosition(), rest);
  Settle();
  EXPECT_EQ(rig_->Target(), b_);

  // Back to A: turn twice, then forward; then the other way round to C.
  struct Press {
    Vector3 at;
    int heading;
  };
  for (const Press& p : {Press{kPlusAt, 1}, Press{kPlusAt, 2}, Press{kForwardAt, 2},
                         Press{kMinusAt, 1}, Press{kMinusAt, 0}, Press{kMinusAt, 3},
                         Press{kMinusAt, 2}, Press{kMinusAt, 1}, Press{kForwardAt, 1}}) {
    Tap(p.at);
    Settle();
    EXPECT_EQ(rig_->Heading(), p.heading);
  }
  EXPECT_EQ(rig_->Target(), c_);
  EXPECT_EQ(plus_->GetTransform()->LocalPosition(), kPlusAt - Vector3(0, 0, 6));
  EXPECT_EQ(minus_->GetTransform()->LocalPosition(), kMinusAt - Vector3(0, 0, 6));
}

TEST_F(ObservatoryControlsTest, TheCameraAreaHandsTheTouchToTheCameraAndAButtonOverItWins) {
  SwitchOn();
  Touches().TouchDown(0, ScreenOf(kAreaOnlyAt));
  Step();
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kIdle);
  EXPECT_EQ(ClipPlays(click_), 0);
  Touches().TouchUp(0);
  Step();
  // The turn button lies over the camera area: the button takes the touch.
  Touches().TouchDown(0, ScreenOf(kPlusAt));
  Step();
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kTurning);
  Touches().TouchUp(0);
  Step();
  // On the item but on neither a button nor the camera area: nothing happens.
  Settle();
  Touches().TouchDown(0, ScreenOf(kItemOnlyAt));
  Step();
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);
  EXPECT_EQ(rig_->MotionState(), MovingCameraRig::kIdle);
  EXPECT_EQ(ClipPlays(click_), 1);
  Touches().TouchUp(0);
  Step();
}

TEST_F(ObservatoryControlsTest, TheViewNoiseEasesTowardTheTargetsOfTheNodesLevel) {
  struct Case {
    int level;
    float low;
    float base;
  };
  const Case cases[] = {{0, 0.05f, 0.1f}, {1, 0.1f, 0.3f}, {2, 0.2f, 0.5f}, {3, 0, 0}, {-1, 0, 0}};
  for (const Case& c : cases) {
    a_->SetLevel(c.level);
    float low = noise_->LowValue();
    float base = noise_->BaseValue();
    Step();
    float k = 0.4f * engine::Time::DeltaTime();
    EXPECT_FLOAT_EQ(noise_->LowValue(), low + (c.low - low) * k) << c.level;
    EXPECT_FLOAT_EQ(noise_->BaseValue(), base + (c.base - base) * k) << c.level;
    EXPECT_FLOAT_EQ(noise_->GetComponent<engine::Renderer>()->Material()->GetFloat(
                        MaterialFlicker::kBaseProperty),
                    noise_->BaseValue());
    // Long enough, and the values settle on the targets.
    Step(200, 0.1f);
    EXPECT_NEAR(noise_->LowValue(), c.low, 1e-3f) << c.level;
    EXPECT_NEAR(noise_->BaseValue(), c.base, 1e-3f) << c.level;
  }
}

TEST_F(ObservatoryControlsTest, StartDisabledLeavesTheItemSwitchedOff) {
  auto* other = MakeItem<ObservatoryControls>("Other", {5, 5, 20});
  other->SetStartDisabled(true);
  other->SetViewRig(view_);
  Step();
  EXPECT_FALSE(other->Enabled());
}

}  // namespace
}  // namespace cindral
