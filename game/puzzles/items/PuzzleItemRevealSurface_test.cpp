// The rub-reveal surface, rubbed by real touches on its collider.
#include "game/puzzles/items/PuzzleItemRevealSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/physics/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "game/audio/AudioEventSource.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraTransition.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// The side is also the row stride: the vertex at (x, y) has index y * kSide + x, so (5, 5) is
// number 55 of 100.
constexpr int kSide = 10;
constexpr float kRevealSpacing = 0.1f;

// A 10 x 10 grid of vertices 0.1 apart on the front face of the unit box at (0, 0, 5): world
// x and y from -0.45 to 0.45 at z = 4.5.
class PuzzleItemRevealSurfaceTest : public testing::PuzzleTest {
 protected:
  // The mesh, brush and sound are set before the Step, so the surface's first frame finds them.
  // Without a mesh no MeshFilter is added at all.
  PuzzleItemRevealSurface* MakeSurface(bool with_mesh = true) {
    Define("Surface", PuzzleItem::kActive);
    MakeGameScene();
    surface_ = MakeItem<PuzzleItemRevealSurface>("Surface", {0, 0, 5});
    if (with_mesh) {
      mesh_ = std::make_unique<engine::Mesh>("Grid");
      std::vector<Vector3> vertices;
      for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) vertices.push_back(Local(x, y));
      mesh_->SetVertices(vertices);
      surface_->GetGameObject()->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh_.get());
    }
    // A neighbour is 0.1 away and so outside the brush, which lets the tests count painted
    // vertices one by one.
    surface_->SetBrushRadius(0.06f);  // one vertex per touch point
    rub_ = MakeSound("Rub");
    surface_->SetRubSound(rub_);
    Step();
    return surface_;
  }
  static Vector3 Local(int x, int y) {
    return {-0.45f + kRevealSpacing * x, -0.45f + kRevealSpacing * y, -0.5f};
  }
  Vector3 World(int x, int y) const {
    return surface_->GetTransform()->TransformPoint(Local(x, y));
  }
  // Counts targets, not colours, so a vertex counts as soon as it is rubbed, while its colour may
  // still be fading.
  int Rubbed() const {
    return static_cast<int>(std::count(surface_->Targets().begin(), surface_->Targets().end(),
                                       surface_->PaintedByte()));
  }
  // A finger down on the first vertex, dragged over vertices 1..n-1 of the rows in order, and
  // lifted.
  void RubVertices(int n) {
    Touches().TouchDown(0, ScreenOf(World(0, 0)));
    Step();
    // Runs along x first: i = 23 is the vertex (3, 2). The first move, to vertex 0, stays where
    // the finger went down.
    for (int i = 0; i < n; ++i) {
      Touches().TouchMove(0, ScreenOf(World(i % kSide, i / kSide)));
      Step();
    }
    Touches().TouchUp(0);
    Step();
  }
  // Compares whole bytes, so a colour one step short of its target is not settled.
  bool Settled() const {
    for (size_t i = 0; i < surface_->Colours().size(); ++i)
      if (surface_->Colours()[i].a != surface_->Targets()[i]) return false;
    return true;
  }

  PuzzleItemRevealSurface* surface_ = nullptr;
  // The fixture owns the grid and the filter gets a plain pointer. MakeSurface frees the previous
  // grid, so tests that build twice restart the game first.
  std::unique_ptr<engine::Mesh> mesh_;
  AudioEventReference rub_;
};

TEST_F(PuzzleItemRevealSurfaceTest, LiftingTheFingerSolvesOrFadesBackByTheRubbedFraction) {
  struct Case {
    int rubbed;
    bool solved;
  };
  // With the default fraction of 0.5, 50 of the 100 vertices are just enough and 49 are not.
  for (const Case& c : {Case{49, false}, Case{50, true}}) {
    SCOPED_TRACE(c.rubbed);
    Restart();
    MakeSurface();
    // Rubbed by hand rather than through RubVertices, because the counts, the intensity and the
    // loop are looked at before the finger lifts.
    Touches().TouchDown(0, ScreenOf(World(0, 0)));
    Step();
    for (int i = 0; i < c.rubbed; ++i) {
      Touches().TouchMove(0, ScreenOf(World(i % kSide, i / kSide)));
      Step();
    }
    EXPECT_EQ(Rubbed(), c.rubbed);
    // The last move ended exactly on a vertex, where the intensity is full.
    EXPECT_FLOAT_EQ(surface_->Intensity(), 1.0f);
    EXPECT_TRUE(surface_->RubLoop().IsPlaying());
    Touches().TouchUp(0);
    Step();
    EXPECT_EQ(surface_->IsSolved(), c.solved);
    // Solving sends all 100 targets to the painted byte, the untouched ones too; failing takes
    // back the rubbed ones as well.
    EXPECT_EQ(Rubbed(), c.solved ? kSide * kSide : 0);
    // The surface disables itself when its work is done, which the tests use as the sign that the
    // fade is over.
    ASSERT_TRUE(StepUntil([this] { return !surface_->Enabled(); }, 600));
    EXPECT_TRUE(Settled());
    const uint8_t end = c.solved ? 255 : 0;
    for (const engine::Color32& colour : surface_->Colours()) ASSERT_EQ(colour.a, end);
    EXPECT_FALSE(surface_->RubLoop().IsPlaying());
  }
}

TEST_F(PuzzleItemRevealSurfaceTest, EveryFadeArrivesExactlyAtItsTarget) {
  // Rounding each step to the nearest byte would stall a few steps short of these.
  struct Case {
    float rise;
    float fall;
    float painted;
    float initial;
  };
  const Case cases[] = {
      {0.5f, 0.3f, 1.0f, 0.0f}, {0.05f, 0.02f, 0.9f, 0.1f}, {0.01f, 0.01f, 0.7f, 0.3f}};
  // Low dampings make the steps near a target smaller than a byte, and the middling alphas put the
  // targets away from 0 and 255, where clamping could hide a miss.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rise);
    Restart();
    MakeSurface();
    surface_->SetRiseDamping(c.rise);
    surface_->SetFallDamping(c.fall);
    surface_->SetPaintedAlpha(c.painted);
    surface_->SetInitialAlpha(c.initial);
    // The setters only store their values; this call carries the new initial alpha into the
    // targets.
    surface_->ResetSurface();
    ASSERT_TRUE(StepUntil([this] { return !surface_->Enabled(); }, 5000));
    EXPECT_TRUE(Settled());
    // Rub is called without a touch, so no lift follows to solve the surface or fade it back. It
    // must also wake the disabled surface, or the colours would differ from the targets below.
    EXPECT_TRUE(surface_->Rub(World(5, 5)));
    ASSERT_TRUE(StepUntil([this] { return !surface_->Enabled(); }, 5000));
    EXPECT_TRUE(Settled());
    EXPECT_EQ(surface_->Colours()[5 * kSide + 5].a, surface_->PaintedByte());
    surface_->ResetSurface();
    ASSERT_TRUE(StepUntil([this] { return !surface_->Enabled(); }, 5000));
    EXPECT_TRUE(Settled());
    EXPECT_EQ(surface_->Colours()[5 * kSide + 5].a, surface_->InitialByte());
  }
}

TEST_F(PuzzleItemRevealSurfaceTest, AFingerOffTheVerticesPaintsNothingAndTheLoopFades) {
  MakeSurface();
  Touches().TouchDown(0, ScreenOf(World(5, 5)));
  Step();
  Touches().TouchMove(0, ScreenOf(World(5, 6)));
  Step(3);
  ASSERT_TRUE(surface_->RubLoop().IsPlaying());
  // Between the vertices, more than the brush from each: no paint.
  Touches().TouchMove(0, ScreenOf((World(2, 2) + World(3, 3)) * 0.5f));
  Step();
  // The point is half a grid diagonal, about 0.071, from its four nearest vertices, and the brush
  // reaches 0.06.
  EXPECT_FLOAT_EQ(surface_->Intensity(), 0.0f);
  // One vertex from the touch down at (5, 5) and one from the move to (5, 6).
  EXPECT_EQ(Rubbed(), 2);
  // The finger is still down here, so the loop has to stop for want of rubbing and not because of
  // a lift.
  EXPECT_TRUE(StepUntil([this] { return !surface_->RubLoop().IsPlaying(); }, 300));
  Touches().TouchUp(0);
  Step();
}

TEST_F(PuzzleItemRevealSurfaceTest, ATouchOnTheColliderAwayFromTheVerticesTurnsTheView) {
  MakeSurface();
  CindralController* controller =
      RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
  engine::GameObject* rig = camera_->GetGameObject();
  // Gives the view a receiver of its own, on which the handed-over touch can be counted.
  TouchInterface* camera_receiver = rig->AddComponent<TouchInterface>();
  rig->AddComponent<CameraTransition>();
  controller->SetCameraRig(rig->GetTransform());
  controller->SetActiveCamera(rig->AddComponent<CameraController>(), nullptr);
  Step();
  Touches().TouchDown(0, ScreenOf({0, 0, 4.5f}));  // between the four middle vertices
  Step(3);
  EXPECT_FALSE(surface_->IsTouched());
  EXPECT_EQ(camera_receiver->TouchCount(), 1);
  // Vertex (4, 4) would be painted by a touch the surface held; this one was given away when it
  // went down and does not come back.
  Touches().TouchMove(0, ScreenOf(World(4, 4)));
  Step();
  EXPECT_EQ(Rubbed(), 0) << "the camera has the touch";
  Touches().TouchUp(0);
  Step();
}

TEST_F(PuzzleItemRevealSurfaceTest, RubbingASolvedSurfaceChangesNothing) {
  MakeSurface();
  // With a required fraction of 0 a single rubbed vertex solves the surface.
  surface_->SetRequiredFraction(0.0f);
  RubVertices(1);
  ASSERT_TRUE(surface_->IsSolved());
  StepUntil([this] { return !surface_->Enabled(); }, 600);
  // A second rub and lift on the solved surface must neither repaint nor fade any of the 100
  // targets.
  RubVertices(5);
  EXPECT_TRUE(surface_->IsSolved());
  EXPECT_EQ(Rubbed(), kSide * kSide);
}

TEST_F(PuzzleItemRevealSurfaceTest, WithoutAMeshItIsLoggedAndInert) {
  MakeSurface(/*with_mesh=*/false);
  EXPECT_TRUE(surface_->IsMisconfigured());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "MeshFilter"));
  // Sends the usual touches through an item that has no vertices: nothing may be solved by an
  // empty surface.
  RubVertices(3);
  EXPECT_FALSE(surface_->IsSolved());
}

}  // namespace
}  // namespace cindral
