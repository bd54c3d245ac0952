// The two-axis finder: its intro, drags by real touches, the capture radius and glow, the
// choice of the guided target, the blink timing with its clicks, and limits of 0.
#include "game/puzzles/items/PuzzleItemRotatingMirror.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/scenefx/materials/SaveableMaterialState.h"
#include "game/scenefx/observatory/MarkerConfirmation.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

// A panel whose confirmed markers the test chooses.
class TestPanel : public MarkerConfirmation {
 public:
  // The lookup goes by the marker's address, so two markers with equal settings still count as
  // different ones.
  bool IsMarkerConfirmed(const SaveableMaterialState& marker) const override {
    return confirmed.count(&marker) > 0;
  }
  std::set<const SaveableMaterialState*> confirmed;
};

// The item is placed here, and the drags in these tests begin at the same world point.
const Vector3 kMirrorAt(0, 0, 5);

class FinderTest : public testing::FamilyTest {
 protected:
  // The base class is set up first because the objects below are created in its scene. Every
  // reference is set before the first Step, so the finder already has them all when it starts.
  void SetUp() override {
    FamilyTest::SetUp();
    engine::TypeRegistry::Global().Register<TestPanel>("FinderTestPanel");
    panel_ = GameObject::CreateIn(game_scene_, "Panel")->AddComponent<TestPanel>();
    click_ = GameObject::CreateIn(game_scene_, "Click")->AddComponent<engine::AudioSource>();
    click_->SetClip(&tick_);
    for (int i = 0; i < 4; ++i) arrows_[i] = MakeRenderer("Arrow");
    glow_ = MakeRenderer("Glow");
    finder_ = MakeItem<PuzzleItemRotatingMirror>("Item", kMirrorAt);
    finder_->SetPanel(panel_);
    finder_->SetClickSource(click_);
    finder_->SetArrows(arrows_[0], arrows_[1], arrows_[2], arrows_[3]);
    finder_->SetGlowRenderer(glow_);
    finder_->SetMoveClip(&hum_);
  }

  // Each renderer gets a material of its own, so a signal written for one arrow or star can't show
  // up on another. The unique_ptrs keep the material addresses valid while the vector grows.
  engine::MeshRenderer* MakeRenderer(const char* name) {
    auto* renderer = GameObject::CreateIn(game_scene_, name)->AddComponent<engine::MeshRenderer>();
    materials_.push_back(std::make_unique<engine::Material>());
    renderer->SetSharedMaterial(materials_.back().get());
    return renderer;
  }

  // A target at (yaw, pitch) with its marker.
  FinderTarget Target(float yaw, float pitch) {
    FinderTarget target;
    target.yaw = yaw;
    target.pitch = pitch;
    target.marker = GameObject::CreateIn(game_scene_, "Marker")->AddComponent<SaveableMaterialState>();
    target.renderer = MakeRenderer("Star");
    return target;
  }

  // Starts, runs both ready calls and the intro: the device points at yaw 0, pitch 0.
  void ReadyAndThroughIntro() {
    // One frame runs before the messages, so the item has started by then. Sending them by name
    // also checks that both calls are registered as messages, which scene data relies on.
    Step();
    finder_->GetGameObject()->SendMessage("ReadyA");
    finder_->GetGameObject()->SendMessage("ReadyB");
    // The default intro of 2 s takes about 120 frames at 60 per second, so 200 leaves room to
    // spare.
    ASSERT_TRUE(StepUntil([&] { return finder_->Mode() == PuzzleItemRotatingMirror::kInteractive; },
                          200));
  }

  static float Signal(engine::Renderer* renderer) {
    return renderer->Material()->GetFloat(PuzzleItemRotatingMirror::kSignalProperty);
  }
  float Glow() const { return glow_->Material()->GetFloat(PuzzleItemRotatingMirror::kGlowProperty); }
  SaveableMaterialState* MarkerOf(int i) const { return Targets()[i].marker.Get(); }
  const std::vector<FinderTarget>& Targets() const { return targets_; }
  // The test keeps a copy before the list is moved into the finder. Both lists refer to the same
  // markers and renderers, so MarkerOf and Targets show what the finder did to them.
  void UseTargets(std::vector<FinderTarget> targets) {
    targets_ = targets;
    finder_->SetTargets(std::move(targets));
  }

  engine::AudioClip hum_{"Hum", 10.0f};
  engine::AudioClip tick_{"Tick", 0.05f};
  TestPanel* panel_ = nullptr;
  engine::AudioSource* click_ = nullptr;
  engine::MeshRenderer* arrows_[4] = {};
  engine::MeshRenderer* glow_ = nullptr;
  PuzzleItemRotatingMirror* finder_ = nullptr;
  std::vector<std::unique_ptr<engine::Material>> materials_;
  std::vector<FinderTarget> targets_;
};

TEST_F(FinderTest, OneReadyCallIsNotEnoughBothRunTheIntroFromBelow) {
  Step();
  finder_->ReadyA();
  // 200 frames are longer than the whole intro, so a start on one call alone would have shown by
  // now. The pitch waits at the intro's start value meanwhile.
  Step(200);
  EXPECT_EQ(finder_->Mode(), PuzzleItemRotatingMirror::kIdle);
  EXPECT_FLOAT_EQ(finder_->Pitch(), -90.0f);
  finder_->GetGameObject()->SendMessage("ReadyB");
  Step(60);  // half of the 2 second intro
  EXPECT_EQ(finder_->Mode(), PuzzleItemRotatingMirror::kIntro);
  // One second of two takes the pitch halfway from -90 to 0. A frame is worth 90 / 120 = 0.75
  // degrees, so the tolerance allows about two frames of offset.
  EXPECT_NEAR(finder_->Pitch(), -45.0f, 1.6f);
  // Pitched about the negated right axis: the forward looks down at -90.
  EXPECT_TRUE(StepUntil([&] { return finder_->Mode() == PuzzleItemRotatingMirror::kInteractive; },
                        70));
  // The comparison is exact: the intro has to end on 0 itself, not on the last fraction it
  // reached.
  EXPECT_EQ(finder_->Pitch(), 0.0f);
  EXPECT_NEAR((finder_->GetTransform()->Forward() - Vector3::Forward()).Magnitude(), 0.0f, 1e-5f);
}

TEST_F(FinderTest, DragsTurnItOnlyOnceInteractiveAndPitchStopsAtTheLimit) {
  Step();
  DragLine(kMirrorAt, kMirrorAt + Vector3(0.5f, 0, 0), 5);  // before the intro: ignored
  Up();
  EXPECT_EQ(finder_->Yaw(), 0.0f);
  finder_->ReadyA();
  finder_->ReadyB();
  StepUntil([&] { return finder_->Mode() == PuzzleItemRotatingMirror::kInteractive; }, 200);
  DragLine(kMirrorAt, kMirrorAt + Vector3(0.5f, 0, 0), 5);
  EXPECT_GT(finder_->Yaw(), 0.0f);
  // The yaw is noted while the finger is still down, so any gain after Up comes from coasting
  // alone.
  float yaw = finder_->Yaw();
  Up();
  Step(30);
  EXPECT_GT(finder_->Yaw(), yaw);  // coasting, damped
  EXPECT_TRUE(finder_->MoveSource()->IsPlaying());
  // The limit drops to 10 and the sensitivity rises from 100 to 5000, so this drag would carry the
  // pitch far beyond the limit if it weren't clamped.
  finder_->SetPitchLimit(10.0f);
  finder_->SetDragSensitivity(5000.0f);
  DragLine(kMirrorAt, kMirrorAt + Vector3(0, 2.0f, 0), 10);
  EXPECT_FLOAT_EQ(finder_->Pitch(), 10.0f);
  Up();
}

TEST_F(FinderTest, ATargetInsideTheRadiusIsLitAndTheGlowIsTheLastOneInView) {
  // Exactly on the radius of 2 is out; 1.9 and 1.5 are in.
  UseTargets({Target(2.0f, 0.0f), Target(0.0f, 1.9f), Target(-1.5f, 0.0f), Target(20.0f, 0.0f)});
  ReadyAndThroughIntro();
  Step();
  const bool lit[] = {false, true, true, false};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(MarkerOf(i)->IsLit(), lit[i]);
    EXPECT_FLOAT_EQ(Signal(Targets()[i].renderer.Get()), lit[i] ? 1.0f : 0.2f);
  }
  // The target at index 2 is 1.5 degrees away, which gives (1 - 0.75) * 2 = 0.5. The one at index
  // 1, 1.9 degrees away, would give 0.1, so the value tells which of the two set the glow.
  EXPECT_NEAR(Glow(), (1.0f - 1.5f / 2.0f) * 2.0f, 1e-5f);
  EXPECT_FALSE(finder_->IsSolved());  // the finder never solves itself
}

TEST_F(FinderTest, TheNearestUnconfirmedTargetIsGuidedTheFirstOfEquals) {
  // The first two are both 30 degrees away and the third is 40, so index 0 wins only by coming
  // first.
  UseTargets({Target(30.0f, 0.0f), Target(-30.0f, 0.0f), Target(0.0f, 40.0f)});
  ReadyAndThroughIntro();
  Step();
  EXPECT_EQ(finder_->CurrentTargetIndex(), 0);
  ASSERT_NE(finder_->CurrentTarget(), nullptr);
  EXPECT_EQ(finder_->CurrentTarget()->yaw, 30.0f);
  panel_->confirmed.insert(MarkerOf(0));
  Step();
  EXPECT_EQ(finder_->CurrentTargetIndex(), 1);
  // With every marker confirmed there is nothing left to guide to, and one frame is enough to drop
  // the target and turn the phase dark.
  panel_->confirmed.insert(MarkerOf(1));
  panel_->confirmed.insert(MarkerOf(2));
  Step();
  EXPECT_EQ(finder_->CurrentTarget(), nullptr);
  EXPECT_EQ(finder_->BlinkPhase(), PuzzleItemRotatingMirror::kDark);
  // 400 frames are about 6.7 s, longer than the largest blink interval of 5 s, and the arrows
  // still rest at the dim value.
  Step(400);
  for (engine::Renderer* arrow : arrows_) EXPECT_FLOAT_EQ(Signal(arrow), 0.2f);
}

TEST_F(FinderTest, ArrowsBlinkLitForTheMinimumAndDarkByDistanceWithAClickEachTime) {
  // The dark time runs between the two intervals with distance: 0.5 + (5 - 0.5) * 45 / 90 = 2.75
  // s.
  UseTargets({Target(45.0f, 0.0f)});  // half the signal range: dark for 2.75 s
  ReadyAndThroughIntro();
  // From the first change to dark, frames of each change.
  StepUntil([&] { return finder_->BlinkPhase() == PuzzleItemRotatingMirror::kDark; }, 100);
  // Clicks made before this point are left out by taking the difference at the end.
  int clicks = click_->PlayCount();
  std::vector<int> lit_at;
  std::vector<int> dark_at;
  int phase = finder_->BlinkPhase();
  // The window of about 6.7 s holds dark 2.75, lit 0.5 and dark 2.75, 6 s in all, so it sees two
  // changes to lit. The second change to dark falls close to its end, which is why only one is
  // required.
  for (int frame = 0; frame < 400; ++frame) {
    Step();
    if (finder_->BlinkPhase() == phase) continue;
    phase = finder_->BlinkPhase();
    (phase == PuzzleItemRotatingMirror::kLit ? lit_at : dark_at).push_back(frame);
    if (phase == PuzzleItemRotatingMirror::kLit) {
      // The arrows are read one frame after the phase change. That frame is counted too, so the
      // recorded frame numbers stay true to elapsed time.
      Step();
      ++frame;
      // Only the yaw arrow toward the target.
      EXPECT_FLOAT_EQ(Signal(arrows_[0]), 0.8f);
      for (int i = 1; i < 4; ++i) EXPECT_FLOAT_EQ(Signal(arrows_[i]), 0.2f);
    }
  }
  ASSERT_EQ(lit_at.size(), 2u);
  ASSERT_GE(dark_at.size(), 1u);
  // 2.75 s is 165 frames and 0.5 s is 30. The tolerance covers changes that can only fall on whole
  // frames.
  EXPECT_NEAR(lit_at[0], 2.75f * 60.0f, 1.5f);
  EXPECT_NEAR(dark_at[0] - lit_at[0], 0.5f * 60.0f, 1.5f);
  EXPECT_NEAR(lit_at[1] - dark_at[0], 2.75f * 60.0f, 1.5f);
  EXPECT_EQ(click_->PlayCount() - clicks, 2);
}

TEST_F(FinderTest, BeyondTheSignalRangeThereIsNoGuidance) {
  // The marker is unconfirmed, so only the distance of 100 against the range of 90 rules this
  // target out.
  UseTargets({Target(100.0f, 0.0f)});
  ReadyAndThroughIntro();
  Step(10);
  EXPECT_EQ(finder_->CurrentTarget(), nullptr);
  EXPECT_EQ(finder_->BlinkPhase(), PuzzleItemRotatingMirror::kDark);
}

TEST_F(FinderTest, LimitsOfZeroMeanNoGuidanceNoCaptureAndNoIntro) {
  // At distance 0 the target still isn't captured, since a target has to be nearer than the radius
  // and 0 is not below 0.
  UseTargets({Target(0.0f, 0.0f)});  // straight ahead
  finder_->SetSignalRange(0.0f);
  finder_->SetCaptureRadius(0.0f);
  finder_->SetIntro(-90.0f, 0.0f);
  Step();
  finder_->ReadyA();
  finder_->ReadyB();
  Step();
  EXPECT_EQ(finder_->Mode(), PuzzleItemRotatingMirror::kInteractive);
  EXPECT_EQ(finder_->Pitch(), 0.0f);
  Step(5);
  EXPECT_EQ(finder_->CurrentTarget(), nullptr);
  EXPECT_FALSE(MarkerOf(0)->IsLit());
  EXPECT_EQ(Glow(), 0.0f);
  // A rotation built from a division by a zero duration would not be finite, and one component is
  // enough to show it.
  EXPECT_TRUE(std::isfinite(finder_->GetTransform()->Rotation().w));
  for (engine::Renderer* arrow : arrows_) EXPECT_FLOAT_EQ(Signal(arrow), 0.2f);
}

TEST_F(FinderTest, WithoutAPanelItIsLoggedOnceAndStaysInert) {
  // This removes the panel that SetUp assigned, and does so before the first Step, so the item
  // starts without one.
  finder_->SetPanel(nullptr);
  UseTargets({Target(0.0f, 0.0f)});
  Step(3);
  finder_->ReadyA();
  finder_->ReadyB();
  // The wait outlasts a normal intro, and the single error also shows that the message isn't
  // repeated each frame.
  Step(200);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Panel"));
  EXPECT_NE(finder_->Mode(), PuzzleItemRotatingMirror::kInteractive);
}

}  // namespace
}  // namespace cindral
