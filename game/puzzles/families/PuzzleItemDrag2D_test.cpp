// The free 2D drag, moved by real touches inside its limits.
#include "game/puzzles/families/PuzzleItemDrag2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

// A handle at (0, 0, 5) free over 2 to the right and 1 up, following the finger at once.
class Drag2DTest : public testing::FamilyTest {
 protected:
  // Axis numbers follow the item's own scheme, so the defaults drag along X and Y and hold Z.
  struct Options {
    int horizontal = 0;
    int vertical = 1;
    float horizontal_range = 2.0f;
    float vertical_range = 1.0f;
    Vector2 initial{};
    int ignored = 2;
  };

  // Settings are read when the item wakes, so the object is made inactive and woken after.
  PuzzleItemDrag2D* MakeHandle(const Options& o) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Item");
    object->SetActive(false);
    object->GetTransform()->SetPosition({0, 0, 5});
    object->AddComponent<engine::BoxCollider>();
    object->AddComponent<TouchInterface>();
    handle_ = object->AddComponent<PuzzleItemDrag2D>();
    handle_->SetStateDefinition(Definition(kGameScene, "Item"));
    handle_->SetHorizontalAxis(o.horizontal);
    handle_->SetVerticalAxis(o.vertical);
    handle_->SetHorizontalRange(o.horizontal_range);
    handle_->SetVerticalRange(o.vertical_range);
    handle_->SetInitialPosition(o.initial);
    handle_->SetIgnoredAxis(o.ignored);
    // At 60 frames a second the follow factor is 60 / 60 = 1, which takes the handle to its target
    // within one step.
    handle_->SetFollowSpeed(60.0f);  // the whole way in a frame
    object->SetActive(true);
    Step();
    return handle_;
  }

  Vector3 P() const { return handle_->GetTransform()->LocalPosition(); }
  // The drag plane faces each ray through the handle, so the handle closes on the finger over
  // a few frames.
  void Follow(const Vector3& world) {
    // One frame for the move, then five with the finger still, so that the remaining error shrinks
    // before positions are compared.
    MoveTo(world);
    Hold(5);
  }

  PuzzleItemDrag2D* handle_ = nullptr;
};

TEST_F(Drag2DTest, TheHandleFollowsTheFingerAndStaysInsideItsRectangle) {
  MakeHandle({});
  Down({0, 0, 5});
  Follow({1.0f, 0.5f, 5});
  EXPECT_NEAR(P().x, 1.0f, 1e-3f);
  EXPECT_NEAR(P().y, 0.5f, 1e-3f);
  EXPECT_FLOAT_EQ(P().z, 5.0f);  // the ignored axis keeps its value
  // Half of the horizontal range: 1.0 / 2.0.
  EXPECT_NEAR(handle_->GetNormalisedPosition().x, 0.5f, 1e-3f);
  // Both targets lie outside the rectangle, which runs from the starting point to 2 in x and 1 in
  // y; each axis is clamped on its own.
  Follow({4.0f, 3.0f, 5});
  EXPECT_FLOAT_EQ(P().x, 2.0f);
  EXPECT_FLOAT_EQ(P().y, 1.0f);
  Follow({-1.0f, -1.0f, 5});
  EXPECT_FLOAT_EQ(P().x, 0.0f);
  EXPECT_FLOAT_EQ(P().y, 0.0f);
}

// With a range of 0 the minimum and maximum coincide, so a fraction would divide by zero; such an
// axis reports exactly 0 instead, for the drag target and for an arbitrary world point.
TEST_F(Drag2DTest, WithoutRangesItCannotMoveAndItsNormalisedPositionIsZero) {
  MakeHandle({.horizontal_range = 0.0f, .vertical_range = 0.0f});
  Down({0, 0, 5});
  Follow({1.0f, 0.5f, 5});
  EXPECT_EQ(P(), Vector3(0, 0, 5));
  Vector2 n = handle_->GetNormalisedPosition();
  EXPECT_EQ(n.x, 0.0f);
  EXPECT_EQ(n.y, 0.0f);
  EXPECT_EQ(handle_->WorldToNormalised({3, 3, 5}).x, 0.0f);
}

TEST_F(Drag2DTest, TheInitialPositionIsAClampedFractionOfTheRanges) {
  struct Case {
    Vector2 initial;
    Vector3 expected;
  };
  // With ranges 2 and 1, the fractions (0.5, 1.0) give x = 1.0 and y = 1.0. The second pair is
  // clamped to (0, 1) first, giving x = 0 and y = 1.
  const Case cases[] = {{{0.5f, 1.0f}, {1.0f, 1.0f, 5}}, {{-1.0f, 3.0f}, {0.0f, 1.0f, 5}}};
  for (const Case& c : cases) {
    MakeHandle({.initial = c.initial});
    EXPECT_EQ(P(), c.expected);
    // The handle is switched off so that it does not stay active beside the one made for the next
    // case.
    handle_->GetGameObject()->SetActive(false);
  }
}

TEST_F(Drag2DTest, TheIgnoredAxisIsTheOneNeitherChosenAxisUses) {
  struct Case {
    int horizontal, vertical, serialised, ignored;
  };
  // A configured value that clashes with a used axis is replaced: X and Y leave Z, X and Z leave
  // Y, and -Y and -Z leave X, since the sign does not matter. In the last case -X and X use up
  // only one axis, so the configured Y is still unused and is kept.
  const Case cases[] = {{0, 1, 0, 2}, {0, 2, 2, 1}, {4, 5, 2, 0}, {3, 0, 1, 1}};
  for (const Case& c : cases) {
    MakeHandle({.horizontal = c.horizontal, .vertical = c.vertical, .ignored = c.serialised});
    EXPECT_EQ(handle_->IgnoredAxis(), c.ignored) << c.horizontal << " " << c.vertical;
    handle_->GetGameObject()->SetActive(false);
  }
}

TEST_F(Drag2DTest, AGrabOffsetKeepsTheHandleWhereItWasGrabbed) {
  MakeHandle({});
  handle_->SetUseGrabOffset(true);
  // The finger lands (0.3, 0.2) off the handle's origin and then moves by (1.0, 0.5). The handle
  // moves by the same amount; without the offset it would end near (1.3, 0.7).
  Down({0.3f, 0.2f, 5});
  Follow({1.3f, 0.7f, 5});
  EXPECT_NEAR(P().x, 1.0f, 0.05f);
  EXPECT_NEAR(P().y, 0.5f, 0.05f);
}

TEST_F(Drag2DTest, TheLimitSoundNeedsAMovingFingerAndAStepOntoTheLimit) {
  MakeHandle({});
  AudioEventReference bump = MakeSound("Bump");
  handle_->SetPlayLimitSound(true);
  handle_->SetLimitSound(bump);
  Down({0, 0, 5});
  Follow({1.0f, 0.5f, 5});
  // Single moves are used from here, so that each check covers one step of the finger. The height
  // stays at 0.5, inside the vertical range, so only the right edge can trigger the sound.
  MoveTo({1.5f, 0.5f, 5});
  EXPECT_EQ(Plays(bump), 0);  // not at a limit
  MoveTo({3.0f, 0.5f, 5});
  EXPECT_EQ(Plays(bump), 1);  // onto the right edge
  MoveTo({3.5f, 0.5f, 5});
  EXPECT_EQ(Plays(bump), 1);  // already there before the step
}

TEST_F(Drag2DTest, TheMovingSoundFadesOutAfterReleaseAndAFrameWithoutTimeIsSilent) {
  MakeHandle({});
  AudioEventReference move = MakeSound("Move");
  auto* source =
      engine::GameObject::CreateIn(game_scene_, "MoveSound")->AddComponent<AudioEventSource>();
  source->SetReference(move);
  handle_->SetMovingSource(source);
  // Full volume is set at 60 units a second, so the 30 reached below lies halfway and is well
  // above silence.
  handle_->SetFullVolumeSpeed(60.0f);
  Down({0, 0, 5});
  MoveTo({0.5f, 0.0f, 5});  // half a unit in a frame: 30 units a second
  EXPECT_TRUE(source->IsPlaying());
  Up();
  // Release drops the target volume at once, while the audible volume follows with damping; that
  // is why the source is still playing here and has stopped 20 frames later.
  EXPECT_FLOAT_EQ(handle_->TargetVolume(), 0.0f);
  EXPECT_TRUE(source->IsPlaying());  // still fading
  Step(20);
  EXPECT_FALSE(source->IsPlaying());
  Down({0.5f, 0, 5});
  // The touch is moved directly so that the frame handling it can be given zero length. A speed
  // taken over zero time has no usable value, so the target volume must be 0.
  Touches().TouchMove(0, ScreenOf({1.5f, 0, 5}));
  Step(1, 0.0f);
  EXPECT_EQ(handle_->TargetVolume(), 0.0f);
}

TEST_F(Drag2DTest, TheSavedPositionComesBack) {
  MakeHandle({});
  Down({0, 0, 5});
  Follow({1.5f, 0.25f, 5});
  Up();
  Vector3 dragged = P();
  manager_->FlushPending();
  auto saved = RegistrationOf(game_scene_)->CaptureScene();
  // Moves the handle's target away from the saved place, so that the comparison below depends on
  // the loaded state.
  handle_->SetNormalisedPosition(0.0f, 0.0f);
  RegistrationOf(game_scene_)->ApplySceneState(*saved);
  // Compared exactly with the position read before saving; the looser check after it confirms that
  // the drag really moved the handle.
  EXPECT_EQ(P(), dragged);
  EXPECT_NEAR(dragged.x, 1.5f, 1e-3f);
}

TEST_F(Drag2DTest, NonFiniteLimitsAreRefused) {
  MakeHandle({});
  handle_->SetMaxHorizontal(std::numeric_limits<float>::infinity());
  // The refused value leaves the earlier limit in place, here the start at 0 plus the range of 2,
  // and the error names the setter.
  EXPECT_FLOAT_EQ(handle_->MaxHorizontal(), 2.0f);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SetMaxHorizontal"));
}

}  // namespace
}  // namespace cindral
