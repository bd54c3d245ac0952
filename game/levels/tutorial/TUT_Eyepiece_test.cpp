// The eyepiece lesson's graph on the skeleton of its own bindings, driven by real taps.
#include "game/levels/tutorial/TUT_Eyepiece.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/levels/tutorial/TutorialText.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

class EyepieceLessonTest : public testing::TutorialTest {
 protected:
  // The game, the skeleton and the graph, started. `prepare` runs on the skeleton before it is
  // built and `before_start` on the scene before the graph's first frame.
  void BuildLesson(const std::function<void(LevelSkeleton&)>& prepare = nullptr,
                   const std::function<void()>& before_start = nullptr) {
    Define(TUT_Eyepiece::kItem, 0);
    MakeTutorialGame();
    TUT_Eyepiece shape;
    LevelSkeleton skeleton = MakeSkeleton();
    if (prepare) prepare(skeleton);
    skeleton.Build(game_scene_, shape);
    if (engine::GameObject* prop = skeleton.Find(TUT_Eyepiece::kAnimated))
      AddClip(prop, TUT_Eyepiece::kClip, 0.5f);
    item_ = skeleton.Find(TUT_Eyepiece::kItem);
    face_ = skeleton.Find(TUT_Eyepiece::kFace);
    if (before_start) before_start();
    component_ = engine::GameObject::CreateIn(game_scene_, "TutorialGraphs")
                     ->AddComponent<TUT_EyepieceComponent>();
    Step();
  }

  PuzzleItem* Item() const { return item_ ? item_->GetComponent<PuzzleItem>() : nullptr; }

  engine::GameObject* item_ = nullptr;
  engine::GameObject* face_ = nullptr;
  TUT_EyepieceComponent* component_ = nullptr;
};

TEST_F(EyepieceLessonTest, FocusSolveClipMoveLineExitAndFlashInOrder) {
  BuildLesson();
  inventory_->SetExamineExitAllowed(false);  // as the tutorial leaves it
  ASSERT_NE(Item(), nullptr);

  Tap(LevelSkeleton::ItemPosition(0));
  EXPECT_FALSE(Item()->IsSolved()) << "not usable before its face is focused";

  FocusFace(face_);
  EXPECT_EQ(controller_->CurrentFace(), face_->GetComponent<Face>());
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(Item()->IsSolved());
  EXPECT_EQ(Blocks(), 1) << "the first pause holds the input";

  // The first pause ends: the clip plays (blocking) and the second pause starts beside it.
  StepUntil([&] { return Blocks() == 2; }, 30);
  EXPECT_EQ(Blocks(), 2);
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_TRUE(inventory_->ExamineExitAllowed() == false);

  EXPECT_LE(StepThroughBlocks(), 2);
  Step();
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(hint_text_->Text(), TUT_Eyepiece::kLine);
  EXPECT_EQ(hint_text_->Title(), kTutorialLineTitle);
  EXPECT_EQ(hint_text_->Remaining(), 0.0f) << "shown until replaced";
  EXPECT_TRUE(inventory_->ExamineExitAllowed());
  EXPECT_TRUE(Flashing(back_flash_));
  EXPECT_FALSE(Flashing(goggles_flash_));
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(EyepieceLessonTest, AMissingItemLeavesTheFocusWithoutEffect) {
  BuildLesson([](LevelSkeleton& skeleton) { skeleton.LeaveOut(TUT_Eyepiece::kItem); });
  FocusFace(face_);
  EXPECT_EQ(controller_->CurrentFace(), face_->GetComponent<Face>());
  EXPECT_EQ(Blocks(), 0);
  EXPECT_FALSE(hint_text_->IsShowing());
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

// The permission needs the inventory on its host; without it the back button still flashes.
// true: an object of the host's name without an inventory; false: no host at all.
class EyepieceLessonHostTest : public EyepieceLessonTest,
                               public ::testing::WithParamInterface<bool> {};

TEST_P(EyepieceLessonHostTest, WithoutTheInventoryOnItsHostOnlyThePermissionIsSkipped) {
  BuildLesson(nullptr, [&] {
    inventory_->GetGameObject()->SetName("Inventory Elsewhere");
    if (GetParam()) engine::GameObject::CreateIn(game_scene_, TUT_Eyepiece::kInventoryHost);
  });
  inventory_->SetExamineExitAllowed(false);
  FocusFace(face_);
  Tap(LevelSkeleton::ItemPosition(0));
  ASSERT_TRUE(Item()->IsSolved());
  StepThroughBlocks();
  Step();
  EXPECT_EQ(hint_text_->Text(), TUT_Eyepiece::kLine);
  EXPECT_FALSE(inventory_->ExamineExitAllowed());
  EXPECT_TRUE(Flashing(back_flash_));
  // Only the permission's step says its host lacks the inventory.
  int on_host = 0;
  for (const std::string& line : Logged().Messages(engine::LogLevel::kError))
    if (line.find(std::string("'") + TUT_Eyepiece::kInventoryHost + "'") != std::string::npos &&
        line.find(" finds no object '") == std::string::npos)
      ++on_host;
  EXPECT_EQ(ErrorsButUnfoundAtStart() - on_host, 0) << Logged().Dump();
}

INSTANTIATE_TEST_SUITE_P(HostKinds, EyepieceLessonHostTest, ::testing::Bool());

}  // namespace
}  // namespace cindral::levels
