// The sliders-and-ring puzzle with a real finger on its ring, and the slider tilt.
#include "game/scenefx/setpieces/PuzzleItemSlidersAndRing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/scenefx/itemparts/SliderTilt.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// The ring at the middle (eight segments), a slider either side; the marker on the ring's rim
// lines up with both targets a quarter turn on.
class SlidersAndRingTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    // These names match the items made below, so that each starts active.
    for (const char* name : {"Puzzle", "Ring", "Left", "Right"}) Define(name, PuzzleItem::kActive);
    MakeGameScene();
    ring_ = MakeItem<PuzzleItemRotateSegments>("Ring", {0, 0, 5});
    ring_->SetSegmentCount(8);
    left_ = MakeSlider("Left", -3.0f);
    right_ = MakeSlider("Right", 3.0f);
    GameObject* marker = GameObject::Create("Marker", ring_->GetTransform());
    marker->GetTransform()->SetLocalPosition({0, 0.4f, 0});
    Step();
    // The ring is turned a quarter to read where the marker ends up, then turned back. The targets
    // thus fit whichever way a positive angle turns.
    ring_->SetAngle(90.0f);
    Vector3 goal = marker->GetTransform()->Position();
    ring_->SetAngle(0.0f);
    GameObject* a = GameObject::CreateIn(game_scene_, "TargetA");
    // One target 0.03 to each side of the goal: both lie well inside the 0.1 limit when the marker
    // is on the goal, with room for a drag that ends a few degrees off.
    a->GetTransform()->SetPosition(goal + Vector3(0.03f, 0, 0));
    GameObject* b = GameObject::CreateIn(game_scene_, "TargetB");
    b->GetTransform()->SetPosition(goal - Vector3(0.03f, 0, 0));
    puzzle_ = MakeItem<PuzzleItemSlidersAndRing>("Puzzle", {0, 5, 20});
    puzzle_->SetParts(ring_, left_, right_);
    puzzle_->SetMarker(marker->GetTransform(), a->GetTransform(), b->GetTransform());
    Step();
  }

  PuzzleItemSlider* MakeSlider(const char* name, float x) {
    auto* slider = MakeItem<PuzzleItemSlider>(name, {x, 0, 5});
    slider->SetSlideAxis({0, 1, 0});
    slider->SetLength(1.0f);
    // The solved position equals the length, so a slider solves only at the far end of its travel.
    slider->SetSolvedPosition(1.0f);
    return slider;
  }

  PuzzleItemSlidersAndRing* puzzle_ = nullptr;
  PuzzleItemRotateSegments* ring_ = nullptr;
  PuzzleItemSlider* left_ = nullptr;
  PuzzleItemSlider* right_ = nullptr;
};

TEST_F(SlidersAndRingTest, TurningTheRingLocksTheSlidersAndSolvesWhileTheMarkerIsOnTheTargets) {
  const Vector3 front(0, 0, 4.5f);
  // Thirty steps of 3 degrees; the finger stays down until Up below.
  DragArc(front, 0.4f, 90.0f, 180.0f, 30);
  EXPECT_EQ(left_->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(right_->GetState(), PuzzleItem::kDisabled);
  // If the drag had not turned the ring about a quarter, the checks after this would say nothing
  // about the marker.
  ASSERT_NEAR(ring_->TotalAngle(), 90.0f, 3.0f);
  EXPECT_TRUE(puzzle_->IsSolved());  // before the ring is let go
  // Ten moves of 4 degrees carry the ring some 40 degrees past the goal. At radius 0.4 that is
  // about 0.27 away, beyond the 0.1 limit.
  for (int i = 1; i <= 10; ++i) MoveTo(OnCircle(front, 0.4f, 180.0f + 4.0f * i));
  EXPECT_FALSE(puzzle_->IsSolved());
  Up();
  // Eight segments are 45 degrees apart and the ring is let go near 130, so it first has to settle
  // on a segment before the sliders unlock.
  EXPECT_TRUE(StepUntil([&] { return left_->GetState() == PuzzleItem::kActive; }, 600));
  EXPECT_TRUE(ring_->IsOnSegment());
  EXPECT_EQ(right_->GetState(), PuzzleItem::kActive);
}

TEST_F(SlidersAndRingTest, ASolvedSliderLocksTheRingUntilBothSlidersRestUntouched) {
  left_->ItemSolved();
  EXPECT_EQ(ring_->GetState(), PuzzleItem::kDisabled);
  Down({3, 0, 4.5f});  // a finger stays on the other slider
  // Raises the release flag while the right slider is still touched, so the ring has to stay
  // locked.
  left_->Unsolve();
  Step(5);
  EXPECT_EQ(ring_->GetState(), PuzzleItem::kDisabled);
  Up();
  EXPECT_TRUE(StepUntil([&] { return ring_->GetState() == PuzzleItem::kActive; }, 120));
}

TEST_F(SlidersAndRingTest, ARestoredActivePuzzleActivatesItsRingNextFrame) {
  // The ring is saved disabled while the puzzle is active, so only the puzzle's own activation
  // after loading can make the ring active.
  ring_->SetState(PuzzleItem::kDisabled);
  std::string saved = SavedGameScene();
  ring_->SetState(PuzzleItem::kDisabled);
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(ring_->GetState(), PuzzleItem::kActive);
}

TEST_F(SlidersAndRingTest, ASliderPushedForwardTiltsItsObjectAndPulledBackDoesNot) {
  GameObject* lid = GameObject::CreateIn(game_scene_, "Lid");
  auto* tilt = lid->AddComponent<SliderTilt>();
  tilt->SetSlider(left_);
  Step();
  DragLine({-3, 0, 4.5f}, {-3, 0.6f, 4.5f}, 10);
  EXPECT_TRUE(tilt->IsTilted());
  // Thirty frames without movement: the tilt must last as long as the touch, not just as long as
  // the push.
  Hold(30);
  EXPECT_TRUE(tilt->IsTilted());  // still touched
  Up();
  Step(5);
  EXPECT_FALSE(tilt->IsTilted());
  // Gives the lid time to ease back to its unturned rotation.
  Step(60);
  EXPECT_NEAR(engine::Quaternion::Angle(lid->GetTransform()->LocalRotation(),
                                        engine::Quaternion::Identity()),
              0.0f, 1e-3f);
  // Backwards from the top: never tilts.
  left_->SetPosition(1.0f);
  // The slider starts at its far end and is drawn back by 0.6, the opposite direction to the first
  // drag.
  DragLine({-3, 1.0f, 4.5f}, {-3, 0.4f, 4.5f}, 10);
  EXPECT_FALSE(tilt->IsTilted());
  Up();
}

}  // namespace
}  // namespace cindral
