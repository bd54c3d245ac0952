// The bells code entry, its three spring-slider pulls worked by real touches.
#include "game/puzzles/items/PuzzleItemBells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemSpringSlider.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// The x of each bell, used both to place it and to aim the finger in Pull().
constexpr float kBellX[3] = {-1.2f, 0.0f, 1.2f};

// Steps as bell digits: "13" is bells 1 and 3 pulled together.
BellStep StepOf(const std::string& bells) {
  // The lamp stays empty; MakeBells fills it in, and Matches() does not look at it.
  BellStep step;
  step.bell1 = bells.find('1') != std::string::npos;
  step.bell2 = bells.find('2') != std::string::npos;
  step.bell3 = bells.find('3') != std::string::npos;
  return step;
}

class BellsTest : public testing::FamilyTest {
 protected:
  // Tests that loop over cases call this again after Restart(), so each case gets new definitions
  // and a new scene.
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Bells", "Bell1", "Bell2", "Bell3"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
  }

  // Three pulls (length 1 up from their rest) and a code of the given steps, one lamp each.
  PuzzleItemBells* MakeBells(const std::vector<std::string>& code, bool activate = true,
                             bool start = true) {
    // A test may build the bells twice; clearing keeps Lamp(i) in line with step i of the latest
    // code.
    lamps_.clear();
    for (int i = 0; i < 3; ++i) {
      auto* bell = MakeItem<PuzzleItemSpringSlider>("Bell" + std::to_string(i + 1),
                                                    Vector3(kBellX[i], 0, 5));
      bell->SetSlideAxis({0, 1, 0});
      bell->SetLength(1.0f);
      bell->SetSolvedPosition(1.0f);
      // The upper end is also the solved position, and a bell that disabled itself there could not
      // be pulled again by a code that repeats it.
      bell->SetDisableOnSolve(false);
      bell->SetSpringStrength(40.0f);
      bells_[i] = bell;
    }
    bells_item_ = MakeItem<PuzzleItemBells>("Bells", Vector3(0, 3, 10));
    bells_item_->SetBellSliders(bells_[0], bells_[1], bells_[2]);
    std::vector<BellStep> solution;
    for (const std::string& bells : code) {
      auto* lamp =
          engine::GameObject::CreateIn(game_scene_, "Lamp")->AddComponent<engine::MeshRenderer>();
      // The lamps share one material here, but Lamp() and the fades go through each renderer's
      // Material(), so every lamp has a level of its own.
      lamp->SetSharedMaterial(&material_);
      lamps_.push_back(lamp);
      BellStep step = StepOf(bells);
      step.lamp = lamp;
      solution.push_back(step);
    }
    bells_item_->SetSolution(std::move(solution));
    if (activate) bells_item_->Activate();
    // The step runs Start. With start off, the caller can still change the solution or load a
    // saved scene first.
    if (start) Step();
    return bells_item_;
  }

  // A finger pulls the bell up past its end in eight frames and lets go; the time of the
  // hit at its upper end is kept.
  void Pull(int bell) {
    // Bells count from 1 here, to match the digits in the codes.
    PuzzleItemSlider* slider = bells_[bell - 1];
    // The listener lives only for this pull. If the upper end is not reached, hit_time_ keeps its
    // earlier value.
    engine::ScopedSubscription hit =
        slider->UpperLimitHit.Add([this](engine::Object*, const engine::EventArgs&) {
          hit_time_ = engine::Time::CurrentTime();
        });
    Vector3 from(kBellX[bell - 1], 0.2f, 5);
    Down(from);
    // Eight moves of 0.15 take the finger 1.2 up, 0.2 more than the bell's length of 1, so the end
    // is reached with some room.
    for (int i = 1; i <= 8; ++i) MoveTo(from + Vector3(0, 1.2f * i / 8.0f, 0));
    Up();
  }
  // Counts 60 frames to the second, so 3 seconds are 180 steps; a fraction of a frame is dropped.
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60.0f)); }
  float Lamp(int i) const {
    return lamps_[i]->Material()->GetFloat(PuzzleItemBells::kDefaultPropertyName);
  }

  // The shader is declared before the material, which takes its address when it is constructed.
  engine::Shader shader_{"Lamp"};
  engine::Material material_{&shader_};
  PuzzleItemSpringSlider* bells_[3] = {};
  PuzzleItemBells* bells_item_ = nullptr;
  std::vector<engine::MeshRenderer*> lamps_;
  // Negative until a pull reaches the upper end, which is what the ASSERT_GE checks on it rely on.
  float hit_time_ = -1.0f;
};

TEST_F(BellsTest, PullsWithinTheSettleTimeMakeOneStepTakenWhenItHasSettled) {
  MakeBells({"13", "2"});
  Pull(1);
  ASSERT_GE(hit_time_, 0.0f) << "the pull reached the upper end";
  // Two seconds is below the default settle time of 2.5, so the next pull joins the same step.
  Wait(2.0f);
  Pull(3);
  float second = hit_time_;
  ASSERT_TRUE(StepUntil([&] { return bells_item_->Progress() == 1; }, 400));
  // The wait counts from the second pull, not the first; two frames of slack cover the frame in
  // which the step is taken.
  EXPECT_NEAR(engine::Time::CurrentTime() - second, 2.5f, 2.0f / 60.0f);
  ASSERT_EQ(bells_item_->RecordedSteps().size(), 1u);
  EXPECT_TRUE(bells_item_->RecordedSteps()[0].Matches(StepOf("13")));
  Wait(2.0f);
  EXPECT_GT(Lamp(0), 0.9f);
  // No fade has touched the second lamp, so it still reads the material's 0 and not the UnlitValue
  // of 0.5.
  EXPECT_FLOAT_EQ(Lamp(1), 0.0f);
}

TEST_F(BellsTest, PullsFurtherApartThanTheSettleTimeAreAStepEach) {
  MakeBells({"1", "3"});
  Pull(1);
  // Longer than the 2.5 second settle time, so the first pull is already a step when the next
  // begins.
  Wait(3.0f);
  EXPECT_EQ(bells_item_->Progress(), 1);
  Pull(3);
  Wait(3.0f);
  EXPECT_EQ(bells_item_->Progress(), 2);
  EXPECT_TRUE(bells_item_->IsSolved());
}

TEST_F(BellsTest, AWrongStepPutsTheLampsOutOrRestartsWhenItIsTheFirstStep) {
  struct Case {
    const char* wrong;
    int progress;
    bool first_lit;
  };
  // Both steps are wrong where 3 is expected, but only the second equals the code's first step.
  const Case cases[] = {{"13", 0, false}, {"1", 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wrong);
    Restart();
    SetUp();
    MakeBells({"1", "2", "3"});
    Pull(1);
    Wait(3.0f);
    Pull(2);
    Wait(4.0f);
    ASSERT_EQ(bells_item_->Progress(), 2);
    ASSERT_GT(Lamp(0), 0.9f);
    ASSERT_GT(Lamp(1), 0.9f);
    // The pulls for 13 follow each other directly, well inside the settle time, so they count as
    // one step.
    for (char bell : std::string(c.wrong)) Pull(bell - '0');
    // Covers the 2.5 seconds until the step is taken and leaves about 3.5 for the lamps to fade.
    Wait(6.0f);
    EXPECT_EQ(bells_item_->Progress(), c.progress);
    EXPECT_NEAR(Lamp(1), 0.5f, 0.05f) << "the second lamp fades to UnlitValue";
    if (c.first_lit) {
      EXPECT_GT(Lamp(0), 0.9f);
    } else {
      EXPECT_NEAR(Lamp(0), 0.5f, 0.05f);
    }
    EXPECT_FALSE(bells_item_->IsSolved());
  }
}

TEST_F(BellsTest, TheWholeCodeSolvesAtItsLastStepHoweverLong) {
  // Codes longer than three repeat bells: length 5 gives 1, 2, 3, 1, 2.
  for (int length : {2, 5, 6}) {
    SCOPED_TRACE(length);
    Restart();
    SetUp();
    std::vector<std::string> code;
    for (int i = 0; i < length; ++i) code.push_back(std::to_string(1 + i % 3));
    MakeBells(code);
    // The settle time is read at each update, so setting it after Start works. The waits of 0.7
    // seconds stay above it.
    bells_item_->SetStepSettleTime(0.5f);
    for (int i = 0; i < length; ++i) {
      EXPECT_FALSE(bells_item_->IsSolved()) << "before step " << i + 1;
      Pull(1 + i % 3);
      Wait(0.7f);
      EXPECT_EQ(bells_item_->Progress(), i + 1);
    }
    EXPECT_TRUE(bells_item_->IsSolved());
    EXPECT_EQ(bells_item_->GetState(), PuzzleItem::kDisabled);
    for (PuzzleItemSlider* bell : bells_) EXPECT_EQ(bell->GetState(), PuzzleItem::kDisabled);
    // A further pull is no step: the pulls are out of reach, and nothing indexes past the code.
    Pull(1);
    Wait(1.0f);
    EXPECT_EQ(bells_item_->Progress(), length);
  }
}

TEST_F(BellsTest, PullsBeforeActivateAreIgnored) {
  MakeBells({"1"}, /*activate=*/false);
  Pull(1);
  ASSERT_GE(hit_time_, 0.0f);
  // The earlier hit left no mark while the item was inactive, so activating now has nothing to
  // turn into a step.
  bells_item_->GetGameObject()->SendMessage("Activate");
  Wait(3.0f);
  EXPECT_TRUE(bells_item_->RecordedSteps().empty());
  EXPECT_EQ(bells_item_->Progress(), 0);
  Pull(1);
  Wait(3.0f);
  EXPECT_TRUE(bells_item_->IsSolved());
}

// The graph activates the bells once: a scene saved after that and loaded again (a slot
// continued, the area entered again) listens to the pulls without a second activation.
TEST_F(BellsTest, AnActivatedItemListensAgainAfterALoad) {
  MakeBells({"1"});
  const std::string saved = SavedGameScene();
  // The old item and bells go first, so the load can only restore into the set built next.
  for (engine::Component* item :
       {static_cast<engine::Component*>(bells_item_), static_cast<engine::Component*>(bells_[0]),
        static_cast<engine::Component*>(bells_[1]), static_cast<engine::Component*>(bells_[2])})
    engine::DestroyImmediate(item->GetGameObject());
  // This set is never activated by the test, so IsListening() can only turn true through the
  // loaded field.
  MakeBells({"1"}, /*activate=*/false, /*start=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_TRUE(bells_item_->IsListening());
  Pull(1);
  Wait(3.0f);
  EXPECT_TRUE(bells_item_->IsSolved());
}

TEST_F(BellsTest, ACodeWithoutStepsOrAStepWithoutALampIsLoggedAndInert) {
  struct Case {
    std::vector<std::string> code;
    bool drop_lamp;  // of the second step
  };
  const Case cases[] = {{{}, false}, {{"1", "2"}, true}};
  for (const Case& c : cases) {
    Restart();
    SetUp();
    Logged().Clear();
    MakeBells(c.code, /*activate=*/true, /*start=*/false);
    if (c.drop_lamp) {
      std::vector<BellStep> solution = {StepOf("1"), StepOf("2")};
      solution[0].lamp = lamps_[0];
      // Start has not run yet, so it checks this solution, whose second step has no lamp.
      bells_item_->SetSolution(solution);
    }
    Step();
    EXPECT_TRUE(bells_item_->IsMisconfigured());
    // Start returns at the first configuration error, so one error is logged and no bell is
    // subscribed to.
    EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Solution"));
    Pull(1);
    Wait(3.0f);
    EXPECT_TRUE(bells_item_->RecordedSteps().empty());
    EXPECT_FALSE(bells_item_->IsSolved());
  }
}

TEST_F(BellsTest, ADestroyedItemLeavesNoHandlerOnItsPulls) {
  MakeBells({"1"});
  ASSERT_TRUE(bells_[0]->UpperLimitHit.HasHandlers());
  // The destruction is given a step to take effect before the handlers are checked.
  engine::Destroy(bells_item_->GetGameObject());
  Step();
  for (PuzzleItemSlider* bell : bells_) EXPECT_FALSE(bell->UpperLimitHit.HasHandlers());
  // A pull after the item is gone shows that the hit no longer calls into it.
  Pull(1);
  Wait(3.0f);
}

}  // namespace
}  // namespace cindral
