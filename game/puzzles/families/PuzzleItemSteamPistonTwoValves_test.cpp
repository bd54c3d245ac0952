// The two-button piston: the start on side A, a press of B swinging pipe and flow, the
// configuration and the crosshead pressing the far button, and its always-damped steps.
#include "game/puzzles/families/PuzzleItemSteamPistonTwoValves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GameObject;

// Serves as both the frame time and the fixed step, so stepping one frame advances the piston by
// one fixed step of 0.02 s.
constexpr float kStep = 0.02f;
const Color kOn(1, 1, 0, 1);
const Color kRest(0.2f, 0.2f, 0.2f, 1);

// Builds a piston with two buttons, two lights, two markers and two configuration items. The
// piston is driven through its public setters and the tests then read it back after whole steps.
class SteamPistonTwoValvesTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    // Calls PuzzleTest::SetUp directly so that the four extra definitions are in place before
    // MakeDefinitionsAndScene runs. Items created below are looked up by those names.
    PuzzleTest::SetUp();
    for (const char* name : {"ButtonA", "ButtonB", "ConfigA", "ConfigB"}) Define(name, 2);
    MakeDefinitionsAndScene();
    engine::Time::SetFixedDeltaTime(kStep);
    button_a_ = MakeItem<PuzzleItemButton>("ButtonA", {-1, 2, 5});
    button_b_ = MakeItem<PuzzleItemButton>("ButtonB", {1, -2, 5});
    config_a_ = MakeItem<PuzzleItem>("ConfigA", {0, 0, 20});
    config_b_ = MakeItem<PuzzleItem>("ConfigB", {0, 0, 22});
    light_a_ = MakeLight("LightA");
    light_b_ = MakeLight("LightB");
    marker_a_ = GameObject::CreateIn(game_scene_, "MarkerA")->GetTransform();
    marker_b_ = GameObject::CreateIn(game_scene_, "MarkerB")->GetTransform();
    // Both markers wait at y = -10, at least 8 from either button's height. With a reach of 1,
    // neither can press a button until a test moves it.
    marker_a_->SetPosition({0, -10, 5});
    marker_b_->SetPosition({0, -10, 5});
    pipe_ = GameObject::CreateIn(game_scene_, "Pipe")->GetTransform();
    crank_ = GameObject::CreateIn(game_scene_, "Crank")->GetTransform();
    piston_ =
        GameObject::CreateIn(game_scene_, "Piston")->AddComponent<PuzzleItemSteamPistonTwoValves>();
    piston_->SetButtons(button_a_, button_b_);
    piston_->SetLights(light_a_, light_b_, kOn);
    piston_->SetMarkers(marker_a_, marker_b_, 1.0f);
    piston_->SetConfigItems(config_a_, config_b_);
    piston_->SetPipe(pipe_, 180.0f, 0.0f, 2.0f);
    piston_->SetCrank(crank_, nullptr, nullptr);
    piston_->SetRumble(GameObject::CreateIn(game_scene_, "Rumble")->AddComponent<SteamRumble>());
    // One frame starts the piston while it is still without power, so the tests begin at position
    // 0 with no speed gathered.
    Step(1, kStep);
    piston_->SetPowered(true);
  }

  // The resting colour is given before the piston starts, because that is the colour a released
  // button's light has to return to.
  ColourHolder* MakeLight(const char* name) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->AddComponent<engine::MeshRenderer>();
    auto* light = object->AddComponent<ColourHolder>();
    light->colour = kRest;
    return light;
  }

  // Borrowed pointers into the game scene, which holds the objects; SetUp fills them anew for each
  // test.
  PuzzleItemButton* button_a_ = nullptr;
  PuzzleItemButton* button_b_ = nullptr;
  PuzzleItem* config_a_ = nullptr;
  PuzzleItem* config_b_ = nullptr;
  ColourHolder* light_a_ = nullptr;
  ColourHolder* light_b_ = nullptr;
  engine::Transform* marker_a_ = nullptr;
  engine::Transform* marker_b_ = nullptr;
  engine::Transform* pipe_ = nullptr;
  engine::Transform* crank_ = nullptr;
  PuzzleItemSteamPistonTwoValves* piston_ = nullptr;
};

// The first checks run without a further step: side A, its pressed button and its light must come
// from the start itself, not from a press.
TEST_F(SteamPistonTwoValvesTest, ItStartsOnSideAWithButtonAPressedAndDisabled) {
  EXPECT_EQ(piston_->Side(), PuzzleItemSteamPistonTwoValves::kSideA);
  EXPECT_TRUE(button_a_->IsPressed());
  EXPECT_EQ(button_a_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(light_a_->colour, kOn);
  EXPECT_EQ(piston_->Position(), 0.0f);
  // Side A with the flow at 0: all of it goes to A, which holds the piston at the bottom.
  Step(1, kStep);
  EXPECT_EQ(piston_->InputA(), 1.0f);
  EXPECT_EQ(piston_->InputB(), 0.0f);
}

// Out of the configuration the damping never lets up and every end reverses by -0.2.
TEST_F(SteamPistonTwoValvesTest, AtTheBottomEachStepIsDampedAndReversed) {
  // The values follow v' = -0.2 * 0.91 * (v - 0.4) from v = 0: 0.182 * 0.4 = 0.0728, then 0.182 *
  // 0.3272 = 0.05955, then 0.182 * 0.34045 = 0.061962. The downward 0.4 gained in a step outweighs
  // the small rebound, so the position stays exactly 0.
  const float velocities[] = {0.0728f, 0.05955f, 0.061962f};
  for (float v : velocities) {
    Step(1, kStep);
    EXPECT_EQ(piston_->Position(), 0.0f);
    EXPECT_NEAR(piston_->Velocity(), v, 1e-5f);
  }
}

TEST_F(SteamPistonTwoValvesTest, PressingBSwingsThePipeAndTheFlowOverAndDrivesThePistonUp) {
  Tap(button_b_->GetTransform()->Position() - engine::Vector3(0, 0, 0.5f));
  // The side and B's light are checked straight after the tap, while the release of A is checked
  // only after another step.
  EXPECT_EQ(piston_->Side(), PuzzleItemSteamPistonTwoValves::kSideB);
  EXPECT_EQ(light_b_->colour, kOn);
  Step(1, kStep);
  EXPECT_FALSE(button_a_->IsPressed());  // A goes back up, active, its light at rest
  EXPECT_EQ(button_a_->GetState(), PuzzleItem::kActive);
  EXPECT_EQ(light_a_->colour, kRest);

  Step(25, kStep);  // half a second: the pipe is over, the flow a quarter of its 2 s swing
  // At speed 2 the pipe needs 0.5 s for its whole swing, so it has stopped at exactly 1. The flow
  // has had at least 26 steps, 0.52 s of 2 s, which gives 0.26 and fits the tolerance.
  EXPECT_EQ(piston_->PipePosition(), 1.0f);
  EXPECT_NEAR(piston_->FlowPosition(), 0.27f, 0.02f);
  // The fixture sets no input curves; with those the piston starts with, B equals the flow
  // position and A is the remainder up to 1.
  EXPECT_NEAR(piston_->InputB(), piston_->FlowPosition(), 1e-4f);
  EXPECT_NEAR(piston_->InputA(), 1.0f - piston_->FlowPosition(), 1e-4f);
  EXPECT_TRUE(MathUtil::ApproxEqualQuaternion(pipe_->LocalRotation(),
                                              engine::Quaternion::Identity(), 1e-4f));
  // Eight more seconds finish the flow's swing and let the piston settle at the top. There the
  // crank's twist is near 180 degrees, where its sign can go either way, hence the absolute value
  // below.
  Step(400, kStep);
  EXPECT_NEAR(piston_->Position(), 10.0f, 0.01f);
  // The crank follows the stroke linearly.
  EXPECT_NEAR(std::fabs(MathUtil::TwistAngle(crank_->LocalRotation(), engine::Vector3::Forward())),
              180.0f * piston_->Position() / 10.0f, 0.5f);
}

TEST_F(SteamPistonTwoValvesTest, InTheConfigurationTheCrossheadPressesTheFarButton) {
  config_a_->ItemSolved();
  config_b_->ItemSolved();
  // The items are solved directly, so a step is needed before the piston notices and logs the
  // change.
  Step(1, kStep);
  EXPECT_TRUE(piston_->ConfigurationSolved());
  EXPECT_TRUE(Logged().Contains("is in its configuration"));
  marker_b_->SetPosition({0, 2.5f, 5});  // within reach of the buttons' band about y = 2
  Step(1, kStep);
  EXPECT_EQ(piston_->Side(), PuzzleItemSteamPistonTwoValves::kSideB);
  EXPECT_TRUE(button_b_->IsPressed());
  // Marker B is moved away before A comes into reach, so that the second press can come from A
  // alone. Heights 2.5 and 1.5 both lie within 1 of y = 2.
  marker_b_->SetPosition({0, -10, 5});
  marker_a_->SetPosition({0, 1.5f, 5});
  Step(1, kStep);
  EXPECT_EQ(piston_->Side(), PuzzleItemSteamPistonTwoValves::kSideA);

  // Unsolving one of the two items is enough to leave the configuration.
  config_a_->Unsolve();
  Step(1, kStep);
  EXPECT_FALSE(piston_->ConfigurationSolved());
  EXPECT_TRUE(Logged().Contains("has left its configuration"));
}

TEST_F(SteamPistonTwoValvesTest, ItsRecordOfFourComesBackThroughTheSave) {
  Tap(button_b_->GetTransform()->Position() - engine::Vector3(0, 0, 0.5f));
  // Runs 2.4 s, longer than the 2 s flow swing, so the piston has left the bottom and there is a
  // position worth saving.
  Step(120, kStep);
  config_a_->ItemSolved();
  config_b_->ItemSolved();
  Step(1, kStep);
  float position = piston_->Position();
  float acceleration = piston_->Acceleration();
  std::string saved = SavedGameScene();
  EXPECT_EQ(saved.find("runningRaised"), std::string::npos);

  piston_->SetPowered(false);
  Step(300, kStep);
  // Proves that the unpowered piston really moved away; otherwise the comparison after loading
  // would pass even if nothing had been restored.
  ASSERT_GT(std::fabs(piston_->Position() - position), 0.01f);
  LoadGameScene(saved);
  EXPECT_NEAR(piston_->Position(), position, 1e-4f);
  EXPECT_NEAR(piston_->Acceleration(), acceleration, 1e-4f);
  EXPECT_TRUE(piston_->ConfigurationSolved());
  EXPECT_EQ(piston_->Velocity(), 0.0f);  // a loaded piston rests until its inputs move it
}

}  // namespace
}  // namespace cindral
