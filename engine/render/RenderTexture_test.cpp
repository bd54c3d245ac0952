/*
 * Exercises the pool of temporary render textures and the rules for a texture's size, sample count
 * and contents. The pool cases take temporaries, release them and then read the static counters,
 * stepping frames where memory or idle allocations are due to go. Refused calls are recognised by
 * the captured log together with the unchanged state. The case that needs no World stands outside
 * the fixture.
 */
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/render/Camera.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class RenderTextureTest : public testing::EngineTest {};

TEST_F(RenderTextureTest, TemporariesAreCountedUntilReleased) {
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  RenderTexture* a = RenderTexture::GetTemporary(512, 256, 24);
  RenderTexture* b = RenderTexture::GetTemporary(64, 64);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->Width(), 512);
  EXPECT_EQ(a->Height(), 256);
  EXPECT_EQ(a->Depth(), 24);
  EXPECT_TRUE(a->IsCreated());
  EXPECT_TRUE(a->IsTemporary());
  EXPECT_EQ(RenderTexture::TemporaryCount(), 2);

  // The Ref is taken while the texture is still alive, so it shows that handles read null at the
  // release itself, before the frame ends and the memory goes.
  Ref<RenderTexture> ref(a);
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(ref.Get(), nullptr);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);

  // A second release is refused before the stale pointer is read.
  RenderTexture::ReleaseTemporary(a);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "already released"));
  Step();  // the released texture's memory goes here
  RenderTexture::ReleaseTemporary(b);
  RenderTexture::ReleaseTemporary(nullptr);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
}

TEST_F(RenderTextureTest, OnlyTemporariesAreReleasedAsTemporaries) {
  // This texture lives on the stack and never entered the pool, so the refusal has to leave it
  // undestroyed.
  RenderTexture own(128, 128);
  RenderTexture::ReleaseTemporary(&own);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "did not come from GetTemporary"));
  EXPECT_FALSE(own.IsDestroyed());
}

TEST_F(RenderTextureTest, DestroyedTemporaryIsNotCounted) {
  RenderTexture* texture = RenderTexture::GetTemporary(32, 32);
  // Destroying a temporary directly also takes it off the count. The release that follows is
  // silent, unlike a second ReleaseTemporary, which logs an error.
  DestroyImmediate(texture);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  RenderTexture::ReleaseTemporary(texture);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(RenderTextureTest, BadSizesFallBackToOnePixel) {
  // Each bad argument is corrected and logged by itself: width 0 and height -4 become 1, depth -1
  // becomes 0, which makes three errors.
  RenderTexture* texture = RenderTexture::GetTemporary(0, -4, -1);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 1);
  EXPECT_EQ(texture->Height(), 1);
  EXPECT_EQ(texture->Depth(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(RenderTextureTest, SizeIsFixedWhileCreated) {
  RenderTexture texture(256, 256, 16);
  // Construction does not allocate, so the width can still change until Create.
  EXPECT_FALSE(texture.IsCreated());
  texture.SetWidth(512);
  EXPECT_EQ(texture.Width(), 512);
  ASSERT_TRUE(texture.Create());
  texture.SetHeight(64);
  EXPECT_EQ(texture.Height(), 256);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "created render texture"));
  texture.Release();
  EXPECT_FALSE(texture.IsCreated());
  texture.SetHeight(64);
  EXPECT_EQ(texture.Height(), 64);
  // The setter refuses zero and keeps 512, whereas GetTemporary turns such a size into 1.
  texture.SetWidth(0);
  EXPECT_EQ(texture.Width(), 512);
}

TEST(RenderTextureWithoutWorldTest, GetTemporaryIsNull) {
  ASSERT_EQ(World::Current(), nullptr);
  LogCapture log;
  EXPECT_EQ(RenderTexture::GetTemporary(16, 16), nullptr);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  EXPECT_EQ(Camera::Main(), nullptr);
  EXPECT_TRUE(Camera::AllCameras().empty());
  EXPECT_TRUE(log.Contains(LogLevel::kError, "no World"));
}

TEST_F(RenderTextureTest, ReleasedAllocationsAreReusedByDescriptor) {
  RenderTexture* a = RenderTexture::GetTemporary(64, 64, 16);
  a->Fill(Color::Red());
  RenderTexture::ReleaseTemporary(a);
  EXPECT_EQ(RenderTexture::PooledCount(), 1);
  // Depth 24 does not match the pooled depth 16, so this makes a second allocation; the next
  // request matches and empties the pool.
  RenderTexture* other = RenderTexture::GetTemporary(64, 64, 24);  // another depth
  RenderTexture* again = RenderTexture::GetTemporary(64, 64, 16);
  EXPECT_EQ(RenderTexture::TemporaryAllocationCount(), 2);
  EXPECT_EQ(RenderTexture::PooledCount(), 0);
  std::vector<Color> pixels;
  ASSERT_TRUE(again->ReadPixelsOut(pixels));  // the allocation kept its contents
  EXPECT_EQ(pixels[0], Color::Red());
  RenderTexture::ReleaseTemporary(other);
  RenderTexture::ReleaseTemporary(again);
  // After 15 idle frames both allocations are still pooled; one more step frees them.
  Step(RenderTexture::kPoolIdleFrames);
  EXPECT_EQ(RenderTexture::PooledCount(), 2);
  Step();
  EXPECT_EQ(RenderTexture::PooledCount(), 0);
}

TEST_F(RenderTextureTest, AntiAliasingAndContentsControls) {
  RenderTexture texture(8, 8);
  texture.SetAntiAliasing(3);
  texture.SetAntiAliasing(4);
  EXPECT_EQ(texture.AntiAliasing(), 4);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
  texture.Fill(Color::White());
  texture.MarkRestoreExpected();
  texture.DiscardContents();
  EXPECT_FALSE(texture.HasPixels());
  EXPECT_EQ(texture.DiscardCount(), 1);
  EXPECT_EQ(texture.RestoreExpectedCount(), 1);
  // An 8 x 8 texture takes 64 colours, so 3 are refused and it stays empty.
  texture.WritePixels(std::vector<Color>(3));
  EXPECT_FALSE(texture.HasPixels());
  // Five samples is not an accepted count, and GetTemporary falls back to 1.
  EXPECT_EQ(
      RenderTexture::GetTemporary(8, 8, 0, kRenderTextureRHalf, RenderTextureReadWrite::kLinear, 5)
          ->AntiAliasing(),
      1);
}

}  // namespace
}  // namespace engine
