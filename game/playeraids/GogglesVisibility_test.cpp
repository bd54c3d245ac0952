// Objects shown or hidden with the eyepiece, and with one lens.
#include "game/playeraids/GogglesVisibility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/GogglesController.h"

namespace cindral {
namespace {

// The tests run in a scene whose GogglesController offers lens 0 Red and lens 1 Blue, created
// first so that Start finds an instance to subscribe to.
class GogglesVisibilityTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    goggles_ = engine::GameObject::Create("Goggles")->AddComponent<GogglesController>();
    goggles_->SetLensNames({"Red", "Blue"});
  }

  GogglesVisibility* MakeVisibility(bool turn_on, const std::string& lens) {
    engine::GameObject* object = engine::GameObject::Create("Symbol");
    object->AddComponent<VisibilityController>();
    auto* visibility = object->AddComponent<GogglesVisibility>();
    // The settings come before the Step so that Start already applies them: with turn_on false the
    // object must begin visible.
    visibility->SetTurnOn(turn_on);
    visibility->SetLensName(lens);
    Step();
    return visibility;
  }

  // Reads the flag kept under the component's own key, the one SetVisible() writes.
  static bool Visible(GogglesVisibility* visibility) {
    return visibility->GetComponent<VisibilityController>()->IsVisibleForSource(
        typeid(GogglesVisibility));
  }

  GogglesController* goggles_ = nullptr;
};

TEST_F(GogglesVisibilityTest, FollowsTheEyepieceOrOnlyItsLens) {
  struct Case {
    const char* what;
    bool turn_on;
    const char* lens;
    // Visible at start, after switching on, selecting Red, selecting Blue, switching off.
    std::vector<bool> visible;
  };
  // Going from Red to Blue raises an off for Red and an on for Blue. The Red rows change back on
  // the off; the rows without a lens take both, and end in the switched-on state only because the
  // on comes last.
  const Case cases[] = {
      {"shown with the eyepiece", true, "", {false, true, true, true, false}},
      {"hidden with the eyepiece", false, "", {true, false, false, false, true}},
      {"shown with the red lens only", true, "Red", {false, false, true, false, false}},
      {"hidden with the red lens only", false, "Red", {true, true, false, true, true}},
  };
  for (const Case& c : cases) {
    // Puts the shared controller back to off with no lens, so that the cases start alike whatever
    // the last one selected.
    goggles_->Deactivate(false);
    goggles_->SelectLens(-1);
    GogglesVisibility* visibility = MakeVisibility(c.turn_on, c.lens);
    std::vector<bool> seen{Visible(visibility)};
    goggles_->Activate(false);
    seen.push_back(Visible(visibility));
    goggles_->SelectLens(0);
    seen.push_back(Visible(visibility));
    goggles_->SelectLens(1);
    seen.push_back(Visible(visibility));
    goggles_->Deactivate(false);
    seen.push_back(Visible(visibility));
    EXPECT_EQ(seen, c.visible) << c.what;
    engine::DestroyImmediate(visibility->GetGameObject());
  }
}

TEST_F(GogglesVisibilityTest, EnablingAppliesTheStateItMissedWhileDisabled) {
  GogglesVisibility* visibility = MakeVisibility(true, "Red");
  visibility->SetEnabled(false);
  goggles_->Activate(false);
  goggles_->SelectLens(0);
  // Start left the object hidden; OnEnable now finds the eyepiece active with Red selected and
  // shows it.
  visibility->SetEnabled(true);
  EXPECT_TRUE(Visible(visibility));
}

TEST_F(GogglesVisibilityTest, WithoutAVisibilityControllerItLogsAndChangesNothing) {
  engine::GameObject* object = engine::GameObject::Create("Bare");
  object->AddComponent<GogglesVisibility>();
  Step();
  goggles_->Activate(false);
  goggles_->Deactivate(false);
  // Start already calls SetVisible(), so the error is due even before the eyepiece is switched.
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "has no VisibilityController"));
}

}  // namespace
}  // namespace cindral
