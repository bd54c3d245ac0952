/*
 * Drives the staggered reveal with hand-picked frame times and compares the active flags of three
 * rows after each step. It relies on the default delay of 0.4 s and interval of 0.15 s, so
 * changing either default breaks the expected tables. The fixture builds the rows before a test
 * adds the component, so that they are there to be hidden when it is enabled.
 */
#include "game/frontend/StaggeredReveal.h"

#include <gtest/gtest.h>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class StaggeredRevealTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene();
    panel_ = engine::GameObject::Create("Panel");
    for (const char* name : {"First", "Second", "Third"})
      rows_.push_back(engine::GameObject::Create(name, panel_->GetTransform()));
  }

  std::vector<bool> Shown() const {
    std::vector<bool> shown;
    // Reads each row's own flag, whatever the state of its parents.
    for (auto* row : rows_) shown.push_back(row->ActiveSelf());
    return shown;
  }

  engine::GameObject* panel_ = nullptr;
  std::vector<engine::GameObject*> rows_;
};

TEST_F(StaggeredRevealTest, RowsAppearOneByOneOnRealTimeAndExcludedRowsGiveUpTheirSlot) {
  auto* reveal = panel_->AddComponent<StaggeredReveal>();
  reveal->SetExcluded(rows_[1], true);
  reveal->SetExcluded(rows_[1], true);  // a repeat changes nothing
  engine::Time::SetTimeScale(0.0f);     // paused: the reveal still runs
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  struct Case {
    float dt;
    std::vector<bool> shown;
  };
  // Frame times add up: the clock reads 0.4, 0.55, 0.551, 0.699, 0.701 and 1.701 after the
  // successive steps.
  const Case cases[] = {
      {0.4f, {false, false, false}},
      {0.15f, {false, false, false}},  // exactly 0.55 s: not yet
      {0.001f, {true, false, false}},
      {0.148f, {true, false, false}},
      {0.002f, {true, false, true}},  // just after 0.70 s the third takes the second's slot
      {1.0f, {true, false, true}},
  };
  for (const Case& c : cases) {
    Step(1, c.dt);
    EXPECT_EQ(Shown(), c.shown) << "at " << reveal->Elapsed();
  }
  // Due times are now 0.70 for the second row and 0.85 for the third, both well behind the clock.
  reveal->SetExcluded(rows_[1], false);  // its slot has passed: shown on the next frame
  Step();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
}

TEST_F(StaggeredRevealTest, EnablingAgainHidesEveryRowAndStartsOver) {
  auto* reveal = panel_->AddComponent<StaggeredReveal>();
  // One long frame passes 0.55, 0.70 and 0.85 together, so a single Update shows all three rows.
  Step(1, 2.0f);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true}));
  // Switching off and on again runs OnEnable, which calls Restart.
  reveal->SetEnabled(false);
  reveal->SetEnabled(true);
  EXPECT_EQ(reveal->Elapsed(), 0.0f);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));
  Step(1, 0.56f);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
}

TEST_F(StaggeredRevealTest, AnEmptyPanelAndAMissingChildAreHarmless) {
  auto* reveal = engine::GameObject::Create("Empty")->AddComponent<StaggeredReveal>();
  // Clears earlier messages so that the count below covers only the null child and the step over
  // an empty panel.
  Logged().Clear();
  reveal->SetExcluded(nullptr, true);
  Step(1, 2.0f);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
}

}  // namespace
}  // namespace cindral
