#pragma once

// Shared by the driven-component tests: a game scene with a rotating item as the driver and an
// object beside it for the driven component.
#include <string>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemRotatable.h"

namespace cindral::testing {

class DrivenTest : public FamilyTest {
 protected:
  void SetUp() override {
    FamilyTest::SetUp();
    driver_ = MakeItem<PuzzleItemRotatable>("Item");
    Step();
  }

  engine::GameObject* MakeDriven(const std::string& name = "Driven") {
    return engine::GameObject::CreateIn(game_scene_, name);
  }

  // Puts the driver at a total angle and lets one frame pass.
  void Turn(float total) {
    driver_->SetAngle(total);
    Step();
  }

  PuzzleItemRotatable* driver_ = nullptr;
};

}  // namespace cindral::testing
