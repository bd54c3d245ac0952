/*
 * Checks how rect transforms lay themselves out and how a canvas scaler sizes an overlay canvas.
 * The first group works on a fixed parent rectangle: it sets anchors, offsets or positions on
 * children and compares the resulting local positions, rectangles and world corners, then covers
 * the swap of a plain Transform for a RectTransform. The second group computes scale factors
 * directly from given screen sizes, then runs whole frames to see the factor reach the canvas and
 * its stretched child.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/math/Near_test.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

using math_test::Near;

// Gives each test a new scene with a 200 x 100 parent, pivot in the middle, which the expected
// numbers below are worked out from. The parent has no rect-transform parent of its own, so its
// size delta is its size.
class RectTransformTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    parent_ = GameObject::Create("Parent")->AddComponent<RectTransform>();
    parent_->SetSizeDelta(Vector2(200.0f, 100.0f));  // rect (-100, -50) .. (100, 50)
  }
  // Keeps the default layout: anchors and pivot at the centre, 100 x 100. Each call adds one more
  // child to the same parent.
  RectTransform* Child() {
    return GameObject::Create("Child", parent_)->AddComponent<RectTransform>();
  }
  RectTransform* parent_ = nullptr;
};

// The size is the anchors' span plus the size delta, and the local position is the anchors'
// reference point plus the anchored position. For the case pinned to the top, the span is 200 x 0,
// so the size is 200 x 30; the pivot sits at half the width and the full height, which puts the
// rectangle's lower-left at (-100, -30) and the pivot at (0, 50) in the parent.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectInItsParent) {
  struct Case {
    const char* what;
    Vector2 anchor_min, anchor_max, pivot, size_delta, anchored;
    Vector2 local;  // the pivot in the parent's space
    Rect rect;      // in its own space
  };
  const Case cases[] = {
      {"centred",
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {0.5f, 0.5f},
       {50, 20},
       {10, 5},
       {10, 5},
       {-25, -10, 50, 20}},
      {"stretched, inset by the size delta",
       {0, 0},
       {1, 1},
       {0.5f, 0.5f},
       {-20, -10},
       {0, 0},
       {0, 0},
       {-90, -45, 180, 90}},
      {"bottom left corner", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {5, 5}, {-95, -45}, {0, 0, 10, 10}},
      {"top right corner, pivot there",
       {1, 1},
       {1, 1},
       {1, 1},
       {10, 10},
       {-5, -5},
       {95, 45},
       {-10, -10, 10, 10}},
      {"stretched across, pinned to the top",
       {0, 1},
       {1, 1},
       {0.5f, 1},
       {0, 30},
       {0, 0},
       {0, 50},
       {-100, -30, 200, 30}},
  };
  for (const Case& c : cases) {
    RectTransform* child = Child();
    child->SetAnchorMin(c.anchor_min);
    child->SetAnchorMax(c.anchor_max);
    child->SetPivot(c.pivot);
    child->SetSizeDelta(c.size_delta);
    child->SetAnchoredPosition(c.anchored);
    Vector3 local = child->LocalPosition();
    EXPECT_TRUE(Near(Vector2(local.x, local.y), c.local)) << c.what;
    EXPECT_EQ(child->GetRect(), c.rect) << c.what;
    // Reading the anchored position back shows that the layout was not mistaken for a move made
    // through the Transform.
    EXPECT_TRUE(Near(child->AnchoredPosition(), c.anchored)) << c.what;
  }
}

// With the pivot at the centre, the lower offset is the anchored position minus half the size
// delta, and the upper offset is the anchored position plus half of it. After the first step, x
// gives 25 + 25 = 50 below and 25 - 25 = 0 above.
TEST_F(RectTransformTest, EachOffsetKeepsTheOppositeEdge) {
  RectTransform* child = Child();
  child->SetAnchorMin(Vector2(0, 0));
  child->SetAnchorMax(Vector2(1, 1));
  child->SetSizeDelta(Vector2::Zero());  // fills the parent
  struct Step {
    bool min;
    Vector2 value;
    Vector2 offset_min, offset_max;  // after the step
    Vector2 size_delta, anchored;
  };
  // The steps build on one another, so their order matters: each starts from the offsets the one
  // before left behind. The second moves only the upper edge, from 0 to 50, which brings the size
  // delta from -50 back to 0 and the anchored position from 25 to 50.
  const Step steps[] = {
      {true, {50, 0}, {50, 0}, {0, 0}, {-50, 0}, {25, 0}},
      {false, {50, 0}, {50, 0}, {50, 0}, {0, 0}, {50, 0}},  // the shift of an inset layout
      {true, {0, 0}, {0, 0}, {50, 0}, {50, 0}, {25, 0}},
      {false, {0, -10}, {0, 0}, {0, -10}, {0, -10}, {0, -5}},
  };
  for (const Step& s : steps) {
    if (s.min) {
      child->SetOffsetMin(s.value);
    } else {
      child->SetOffsetMax(s.value);
    }
    EXPECT_TRUE(Near(child->OffsetMin(), s.offset_min));
    EXPECT_TRUE(Near(child->OffsetMax(), s.offset_max));
    EXPECT_TRUE(Near(child->SizeDelta(), s.size_delta));
    EXPECT_TRUE(Near(child->AnchoredPosition(), s.anchored));
  }
}

// The parent's change has to travel two levels down without any call on the children.
TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentChanges) {
  RectTransform* corner = Child();
  corner->SetAnchorMin(Vector2(1, 1));
  corner->SetAnchorMax(Vector2(1, 1));
  corner->SetAnchoredPosition(Vector2(-10, -10));
  RectTransform* grandchild =
      GameObject::Create("Grandchild", corner)->AddComponent<RectTransform>();
  grandchild->SetAnchorMin(Vector2(0, 0));
  grandchild->SetAnchorMax(Vector2(1, 1));
  grandchild->SetSizeDelta(Vector2::Zero());

  parent_->SetSizeDelta(Vector2(400.0f, 300.0f));
  // The new parent's upper-right corner is at (200, 150), and the anchored position (-10, -10) is
  // added to it.
  EXPECT_TRUE(Near(corner->LocalPosition(), Vector3(190, 140, 0)));
  EXPECT_TRUE(Near(corner->AnchoredPosition(), Vector2(-10, -10)));
  // A stretched grandchild keeps covering its parent.
  EXPECT_EQ(grandchild->GetRect(), corner->GetRect());
}

// The bottom left anchor is at (-100, -50), so a local position of (-80, -40) reads as an anchored
// position of (20, 10). Once the parent is 100 x 100 that anchor is at (-50, -50), and the same
// anchored position gives (-30, -40). The z of 3 plays no part in the layout and must survive it.
TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
  RectTransform* child = Child();
  child->SetAnchorMin(Vector2(0, 0));
  child->SetAnchorMax(Vector2(0, 0));
  child->SetLocalPosition(Vector3(-80, -40, 3));
  EXPECT_TRUE(Near(child->AnchoredPosition(), Vector2(20, 10)));
  parent_->SetSizeDelta(Vector2(100.0f, 100.0f));  // the bottom left corner moves
  EXPECT_TRUE(Near(child->LocalPosition(), Vector3(-30, -40, 3)));
}

// The 10 x 20 child is centred on the parent's pivot at (300, 200) and doubled by its scale, so it
// reaches 10 to either side and 20 up and down.
TEST_F(RectTransformTest, WorldCornersFollowTheHierarchy) {
  parent_->SetLocalScale(Vector3(2, 2, 1));
  parent_->SetLocalPosition(Vector3(300, 200, 0));
  RectTransform* child = Child();
  child->SetSizeDelta(Vector2(10, 20));
  auto corners = child->GetWorldCorners();
  EXPECT_TRUE(Near(corners[0], Vector3(290, 180, 0)));
  EXPECT_TRUE(Near(corners[1], Vector3(290, 220, 0)));
  EXPECT_TRUE(Near(corners[2], Vector3(310, 220, 0)));
  EXPECT_TRUE(Near(corners[3], Vector3(310, 180, 0)));
}

TEST_F(RectTransformTest, TakesThePlaceOfThePlainTransform) {
  GameObject* object = GameObject::Create("Plain");
  object->GetTransform()->SetLocalPosition(Vector3(1, 2, 3));
  GameObject* kid = GameObject::Create("Kid", object->GetTransform());
  // Held across the swap to show that references to the replaced Transform read as null
  // afterwards, while its position, its child and its place on the object pass to the new one.
  Ref<Transform> old = object->GetTransform();
  auto* rect = object->AddComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(object->GetTransform(), rect);
  EXPECT_EQ(old.Get(), nullptr);
  EXPECT_EQ(rect->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(kid->GetTransform()->Parent(), rect);
  EXPECT_EQ(object->GetComponents<Transform>().size(), 1u);
  // A second one is refused, as a second Transform is.
  EXPECT_EQ(object->AddComponent<RectTransform>(), nullptr);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  // Interface components bring one.
  GameObject* image = GameObject::Create("Image");
  image->AddComponent<Image>();
  EXPECT_NE(dynamic_cast<RectTransform*>(image->GetTransform()), nullptr);
  // A copy keeps the kind and the layout.
  rect->SetSizeDelta(Vector2(7, 8));
  GameObject* copy = Instantiate(object);
  auto* copied = dynamic_cast<RectTransform*>(copy->GetTransform());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->SizeDelta(), Vector2(7, 8));
}

class CanvasScalerTest : public testing::EngineTest {};

// At match 0.5 the two ratios are averaged as logarithms, which is the square root of their
// product: 2436 / 1024 is about 2.379 and 1125 / 768 about 1.465, giving about 1.867 where a plain
// average would give 1.922. Expand takes the smaller ratio and shrink the larger. A zero-size
// screen falls back to 1.
TEST_F(CanvasScalerTest, ScaleFactorForTheScreen) {
  struct Case {
    ScaleMode mode;
    ScreenMatchMode match_mode;
    float match;
    float width, height;
    float expected;
  };
  // Reference 1024 x 768 (4:3); constant factor 1.5.
  const Case cases[] = {
      {ScaleMode::kConstantPixelSize, ScreenMatchMode::kMatchWidthOrHeight, 0, 2048, 1536, 1.5f},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kMatchWidthOrHeight, 0, 2048, 1536, 2},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kMatchWidthOrHeight, 1, 2048, 1536, 2},
      // A screen wider than 1.4: by width, by height, and half way on a log scale.
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kMatchWidthOrHeight, 0, 2436, 1125,
       2436.0f / 1024.0f},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kMatchWidthOrHeight, 1, 2436, 1125,
       1125.0f / 768.0f},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kMatchWidthOrHeight, 0.5f, 2436, 1125,
       std::sqrt(2436.0f / 1024.0f * 1125.0f / 768.0f)},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kExpand, 0, 2436, 1125, 1125.0f / 768.0f},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kShrink, 0, 2436, 1125, 2436.0f / 1024.0f},
      {ScaleMode::kScaleWithScreenSize, ScreenMatchMode::kMatchWidthOrHeight, 0, 0, 0, 1},
  };
  MakeScene();
  auto* scaler = GameObject::Create("Canvas")->AddComponent<CanvasScaler>();
  scaler->SetReferenceResolution(Vector2(1024, 768));
  // Only the constant pixel size case expects this factor; the cases that scale with the screen
  // must ignore it.
  scaler->SetScaleFactor(1.5f);
  for (const Case& c : cases) {
    scaler->SetUiScaleMode(c.mode);
    scaler->SetMatchMode(c.match_mode);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(scaler->ComputeScaleFactor(c.width, c.height), c.expected, 1e-4f)
        << c.width << "x" << c.height << " match " << c.match;
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);  // the zero-size screen, once
}

// The match value is left at its default, which follows the width alone: 1334 / 1024 is about
// 1.303, while the height would give 750 / 768, about 0.977.
TEST_F(CanvasScalerTest, AnOverlayCanvasCoversTheScreenInScaledUnits) {
  GetWorld().MutableSettings().screen_width = 2048;
  GetWorld().MutableSettings().screen_height = 1536;
  MakeScene();
  GameObject* object = GameObject::Create("Canvas");
  auto* canvas = object->AddComponent<Canvas>();
  auto* scaler = object->AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(ScaleMode::kScaleWithScreenSize);
  scaler->SetReferenceResolution(Vector2(1024, 768));
  auto* image = GameObject::Create("Full", object->GetTransform())->AddComponent<Image>();
  RectTransform* full = image->GetRectTransform();
  full->SetAnchorMin(Vector2(0, 0));
  full->SetAnchorMax(Vector2(1, 1));
  full->SetSizeDelta(Vector2::Zero());
  // The scale factor and the canvas's rectangle are brought up to date by running a frame, so they
  // are read only after it.
  Step();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 2.0f);
  auto* root = dynamic_cast<RectTransform*>(object->GetTransform());
  // The rectangle is in canvas units, 2048 / 2 by 1536 / 2; the canvas's scale brings the
  // stretched child's world corners back to screen pixels.
  EXPECT_EQ(root->GetRect().Size(), Vector2(1024, 768));
  auto corners = full->GetWorldCorners();
  EXPECT_TRUE(Near(corners[0], Vector3(0, 0, 0)));
  EXPECT_TRUE(Near(corners[2], Vector3(2048, 1536, 0)));
  // The screen changes shape: the canvas follows on the next frame.
  GetWorld().MutableSettings().screen_width = 1334;
  GetWorld().MutableSettings().screen_height = 750;
  Step();
  EXPECT_NEAR(canvas->ScaleFactor(), 1334.0f / 1024.0f, 1e-5f);
  EXPECT_TRUE(Near(full->GetWorldCorners()[2], Vector3(1334, 750, 0), 1e-3f));
}

}  // namespace
}  // namespace engine
