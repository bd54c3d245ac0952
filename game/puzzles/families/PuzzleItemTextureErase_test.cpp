// The texture-erase item: the crossed mask mapping, the soft brush between the radii, strokes by
// real touches over a 64x64 mask, the length that solves, the steps that erase nothing, the
// sound and particles, and the erased length through the save system.
#include "game/puzzles/families/PuzzleItemTextureErase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Time.h"
#include "game/core/TouchRecord.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector2;
using engine::Vector3;

constexpr int kMaskSize = 64;
constexpr float kFaceZ = 4.95f;  // the box's face towards the camera

class TextureEraseTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Build();
  }

  // The item's box, 4 x 4 at z 5 facing the camera, over a surface whose mask is opaque white.
  void Build(bool with_mask = true) {
    Restart();
    Define("Erase", PuzzleItem::kActive);
    MakeGameScene();
    item_ = MakeItem<PuzzleItemTextureErase>("Erase", {0, 0, 5});
    item_->GetComponent<engine::BoxCollider>()->SetSize({4, 4, 0.1f});
    engine::GameObject* surface = engine::GameObject::CreateIn(game_scene_, "Surface");
    renderer_ = surface->AddComponent<engine::MeshRenderer>();
    auto* renderer = renderer_;
    material_ = std::make_unique<engine::Material>();
    asset_ = std::make_unique<engine::Texture2D>(kMaskSize, kMaskSize,
                                                 engine::TextureFormat::kRGBA32, false);
    asset_->SetPixels32(
        std::vector<engine::Color32>(kMaskSize * kMaskSize, engine::Color32(255, 255, 255, 255)));
    if (with_mask) material_->SetTexture(PuzzleItemTextureErase::kMaskProperty, asset_.get());
    renderer->SetSharedMaterial(material_.get());
    item_->SetSurface(surface, 0);
    particles_ = engine::GameObject::CreateIn(game_scene_, "Sand");
    sand_ = particles_->AddComponent<engine::ParticleSystem>();
    sand_->SetPlayOnAwake(false);
    item_->SetParticleObject(particles_, 0.5f);
    scrape_ = MakeSound("Scrape");
    item_->SetEraseAudio(scrape_);
    Step();
  }

  // The world point on the box's face over a mask position (first coordinate from the box's y,
  // second from its x).
  static Vector3 WorldOf(const Vector2& mask) {
    float ty = mask.x / kMaskSize;
    float tx = mask.y / kMaskSize;
    return {2.0f - 4.0f * tx, 2.0f - 4.0f * ty, kFaceZ};
  }
  // One stroke step from one mask position to another, as a touch record.
  void StrokeStep(const Vector2& from, const Vector2& to, bool previous_hits = true) {
    TouchRecord touch;
    touch.SetCamera(camera_);
    touch.SetPreviousPosition({0.0f, 0.0f});
    touch.SetPosition({0.1f, 0.0f});
    touch.SetPreviousPixelPosition(previous_hits ? ScreenOf(WorldOf(from)) : Vector2(1, 1));
    touch.SetPixelPosition(ScreenOf(WorldOf(to)));
    item_->EraseStroke(touch);
  }
  float Alpha(int x, int y) const { return item_->Mask()->GetPixel(x, y).a; }
  float Lowest() const {
    float lowest = 1.0f;
    for (const engine::Color& c : item_->Mask()->GetPixels()) lowest = std::min(lowest, c.a);
    return lowest;
  }
  bool Scraping() const {
    return item_->EraseAudioSource() != nullptr && item_->EraseAudioSource()->IsPlaying();
  }

  PuzzleItemTextureErase* item_ = nullptr;
  engine::Renderer* renderer_ = nullptr;
  std::unique_ptr<engine::Material> material_;
  std::unique_ptr<engine::Texture2D> asset_;
  engine::GameObject* particles_ = nullptr;
  engine::ParticleSystem* sand_ = nullptr;
  AudioEventReference scrape_;
};

TEST_F(TextureEraseTest, MapToMaskCrossesTheAxesAndRemapsOnlyTheSecondCoordinate) {
  struct Case {
    Vector2 uv_min, uv_max;
    float x, y;
    Vector2 mask;
  };
  const Case cases[] = {
      {{0, 0}, {1, 1}, 2, 2, {0, 0}},                  // the +x, +y corner
      {{0, 0}, {1, 1}, -2, -2, {1, 1}},                // the -x, -y corner
      {{0, 0}, {1, 1}, 2, -2, {1, 0}},                 // y gives the first coordinate
      {{0, 0}, {1, 1}, 1, 0, {0.5f, 0.25f}},           // x gives the second
      {{0, 0}, {1, 1}, 2, -3, {1.25f, 0}},             // the first is not clamped
      {{0.5f, 0.2f}, {1, 0.4f}, 0, 0, {0.5f, 0.35f}},  // x through both ranges: 0.75, then 0.35
      {{0.5f, 0.2f}, {1, 0.4f}, 2, 2, {0, 0.3f}},
  };
  for (const Case& c : cases) {
    item_->SetUVRange(c.uv_min, c.uv_max);
    Vector2 m = item_->MapToMask(c.x, c.y);
    EXPECT_NEAR(m.x, c.mask.x, 1e-5f) << c.x << ", " << c.y;
    EXPECT_NEAR(m.y, c.mask.y, 1e-5f) << c.x << ", " << c.y;
  }
}

TEST_F(TextureEraseTest, AlphaIsZeroInsideTheInnerRadiusAndRisesToOneAtTheOuter) {
  item_->SetEraseRate(1e6f);  // the whole way to the target in one step
  // Pixel centres sit at whole coordinates + 0.5 in the block: texel row 32 + d lies d from the
  // stroke along row 32.5.
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  struct Case {
    int d;
    float alpha;
  };
  const Case cases[] = {{0, 0.0f},  {14, 0.0f}, {15, 0.0f}, {16, 0.2f},
                        {17, 0.4f}, {19, 0.8f}, {20, 1.0f}, {22, 1.0f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Alpha(30, 32 + c.d), c.alpha, 0.01f) << "d " << c.d;
    EXPECT_NEAR(Alpha(30, 32 - c.d), c.alpha, 0.01f) << "d -" << c.d;
  }
  // Beyond the stroke's end the distance is to the end point.
  EXPECT_NEAR(Alpha(40 + 17, 32), 0.4f, 0.01f);
  EXPECT_EQ(asset_->GetPixel(30, 32).a, 1.0f);  // the asset is never changed
}

TEST_F(TextureEraseTest, AlphaNeverRisesAndTheRateErasesAShareOfTheWayEachStep) {
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  // 3 per second over a sixtieth: a twentieth of the way to 0 in the inner band.
  EXPECT_NEAR(Alpha(30, 32), 0.95f, 0.005f);
  item_->SetEraseRate(1e6f);
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  float at_17 = Alpha(30, 49);
  ASSERT_NEAR(at_17, 0.4f, 0.01f);
  // A second stroke farther off whose target at this pixel is higher leaves it alone.
  StrokeStep({20.5f, 34.5f}, {40.5f, 34.5f});
  EXPECT_LE(Alpha(30, 49), at_17 + 1e-6f);
}

TEST_F(TextureEraseTest, AnOuterRadiusNotAboveTheInnerOneIsAHardBrush) {
  item_->SetEraseRate(1e6f);
  item_->SetRadii(10.0f, 15.0f);
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  EXPECT_EQ(Alpha(30, 32 + 9), 0.0f);
  EXPECT_EQ(Alpha(30, 32 + 10), 1.0f);
  Build();
  item_->SetEraseRate(1e6f);
  item_->SetRadii(12.0f, 12.0f);
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  EXPECT_EQ(Alpha(30, 32 + 11), 0.0f);
  EXPECT_EQ(Alpha(30, 32 + 12), 1.0f);
}

TEST_F(TextureEraseTest, TheLastRowAndColumnOfTheMaskAreNeverErased) {
  item_->SetEraseRate(1e6f);
  // Whole coordinates: the block reaches up to the last index but not over it.
  StrokeStep({60.0f, 60.0f}, {63.0f, 63.0f});
  EXPECT_EQ(Alpha(62, 62), 0.0f);
  EXPECT_EQ(Alpha(62, 50), 0.0f);
  for (int i = 30; i < kMaskSize; ++i) {
    EXPECT_EQ(Alpha(63, i), 1.0f) << i;
    EXPECT_EQ(Alpha(i, 63), 1.0f) << i;
  }
}

TEST_F(TextureEraseTest, AFingerDraggedAlongTheBoxsYErasesAlongTheMasksFirstAxisAndSolves) {
  item_->SetSolveLength(30.0f);
  // Down the box's y at x = 0 (the middle of the second coordinate), from near its top.
  Touches().TouchDown(0, ScreenOf({0.0f, 1.5f, kFaceZ}));
  Step();
  EXPECT_EQ(item_->ErasedLength(), 0.0f);  // a touch that begins has not moved
  for (int k = 1; k <= 10; ++k) {
    Touches().TouchMove(0, ScreenOf({0.0f, 1.5f - 0.25f * k, kFaceZ}));
    Step();
  }
  // y 1.5 .. -1 is mask x 8 .. 48 at mask y 32.
  EXPECT_NEAR(item_->ErasedLength(), 40.0f, 0.5f);
  EXPECT_TRUE(item_->IsSolved());
  EXPECT_LT(Alpha(28, 32), 1.0f);
  EXPECT_LT(Alpha(28, 20), 1.0f);  // within the outer radius
  EXPECT_EQ(Alpha(32, 5), 1.0f);   // beyond it across the stroke
  EXPECT_LT(Alpha(5, 32), 1.0f);   // within it beyond the stroke's start
  EXPECT_TRUE(Scraping());
  Touches().TouchUp(0);
  Step();
  EXPECT_FALSE(Scraping());
  EXPECT_FALSE(sand_->IsEmitting());
}

TEST_F(TextureEraseTest, TheFirstStrokeLongerThanAPixelSolvesAtTheDefaultLength) {
  StrokeStep({30.5f, 30.5f}, {30.5f, 31.0f});
  EXPECT_FALSE(item_->IsSolved());
  StrokeStep({30.5f, 30.5f}, {30.5f, 32.0f});
  EXPECT_TRUE(item_->IsSolved());
}

TEST_F(TextureEraseTest, StepsThatEraseNothing) {
  // Too slow a finger: nothing at all.
  {
    TouchRecord touch;
    touch.SetCamera(camera_);
    touch.SetPreviousPixelPosition(ScreenOf(WorldOf({20, 32})));
    touch.SetPixelPosition(ScreenOf(WorldOf({40, 32})));
    touch.SetPreviousPosition({0.5f, 0.5f});
    touch.SetPosition({0.502f, 0.5f});  // 0.12 a second
    item_->EraseStroke(touch);
    EXPECT_EQ(item_->ErasedLength(), 0.0f);
    EXPECT_FALSE(Scraping());
  }
  // No time passed: no stroke that frame.
  engine::Time::SetTimeScale(0.0f);
  Step();
  StrokeStep({20, 32}, {40, 32});
  EXPECT_EQ(item_->ErasedLength(), 0.0f);
  EXPECT_EQ(Lowest(), 1.0f);
  engine::Time::SetTimeScale(1.0f);
  Step();
  // The previous position misses: one mask position, no length, no pixel; the scrape still
  // starts and the particles stop.
  sand_->Play();
  StrokeStep({20, 32}, {40, 32}, /*previous_hits=*/false);
  EXPECT_EQ(item_->ErasedLength(), 0.0f);
  EXPECT_EQ(Lowest(), 1.0f);
  EXPECT_TRUE(Scraping());
  EXPECT_FALSE(sand_->IsEmitting());
  EXPECT_FALSE(item_->IsSolved());
  // A stroke off the surface stops the particles.
  sand_->Play();
  TouchRecord off;
  off.SetCamera(camera_);
  off.SetPosition({0.5f, 0.5f});
  off.SetPixelPosition({1, 1});
  item_->EraseStroke(off);
  EXPECT_FALSE(sand_->IsEmitting());
}

TEST_F(TextureEraseTest, SandFollowsTheStrokeAndPlaysWhenEnoughIsErasedInAStep) {
  item_->SetEraseRate(1e6f);
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  EXPECT_TRUE(sand_->IsEmitting());
  Vector3 from = WorldOf({20.5f, 32.5f}) + Vector3(0, 0.5f, 0);
  Vector3 to = WorldOf({40.5f, 32.5f}) + Vector3(0, 0.5f, 0);
  EXPECT_LT((particles_->GetTransform()->Position() - from).Magnitude(), 1e-3f);
  Vector3 facing = particles_->GetTransform()->Forward();
  EXPECT_GT(Vector3::Dot(facing, (to - from).Normalized()), 0.999f);
  // The same stroke again erases nothing more: the sand stops.
  StrokeStep({20.5f, 32.5f}, {40.5f, 32.5f});
  EXPECT_FALSE(sand_->IsEmitting());
}

TEST_F(TextureEraseTest, TheErasedLengthRoundTripsAndASolvedItemLoadsWithItsMaskCleared) {
  item_->SetSolveLength(100.0f);
  StrokeStep({20, 32}, {40, 32});
  ASSERT_FALSE(item_->IsSolved());
  std::string unsolved = SavedGameScene();
  StrokeStep({1, 1}, {63, 63});
  ASSERT_TRUE(item_->IsSolved());
  std::string solved = SavedGameScene();

  Build();
  LoadGameScene(unsolved);
  EXPECT_NEAR(item_->ErasedLength(), 20.0f, 0.1f);
  EXPECT_EQ(Lowest(), 1.0f);  // an unsolved item starts from the unerased mask
  Build();
  LoadGameScene(solved);
  EXPECT_TRUE(item_->IsSolved());
  for (const engine::Color& c : item_->Mask()->GetPixels()) ASSERT_EQ(c.a, 0.0f);
  EXPECT_EQ(asset_->GetPixel(10, 10).a, 1.0f);  // the asset is never changed
}

TEST_F(TextureEraseTest, ASurfaceWithoutAMaskIsReportedAndNothingIsErased) {
  Build(/*with_mask=*/false);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no readable mask texture"));
  EXPECT_EQ(item_->Mask(), nullptr);
  StrokeStep({20, 32}, {40, 32});
  EXPECT_EQ(item_->ErasedLength(), 0.0f);
  item_->ApplyRenderQueue();
}

TEST_F(TextureEraseTest, TheRenderQueueIsSetOnTheSurfacesMaterialOnlyAfterStart) {
  item_->ApplyRenderQueue();
  EXPECT_EQ(renderer_->Materials()[0]->RenderQueue(), PuzzleItemTextureErase::kRenderQueue);
  // Before its start the item has nothing to set.
  Build();
  auto* early =
      engine::GameObject::CreateIn(game_scene_, "Early")->AddComponent<PuzzleItemTextureErase>();
  early->ApplyRenderQueue();
}

}  // namespace
}  // namespace cindral
