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
  RenderTexture own(128, 128);
  RenderTexture::ReleaseTemporary(&own);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "did not come from GetTemporary"));
  EXPECT_FALSE(own.IsDestroyed());
}

TEST_F(RenderTextureTest, DestroyedTemporaryIsNotCounted) {
  RenderTexture* texture = RenderTexture::GetTemporary(32, 32);
  DestroyImmediate(texture);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  RenderTexture::ReleaseTemporary(texture);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(RenderTextureTest, BadSizesFallBackToOnePixel) {
  RenderTexture* texture = RenderTexture::GetTemporary(0, -4, -1);
  ASSERT_NE(texture, nullptr);
  EXPECT_EQ(texture->Width(), 1);
  EXPECT_EQ(texture->Height(), 1);
  EXPECT_EQ(texture->Depth(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(RenderTextureTest, SizeIsFixedWhileCreated) {
  RenderTexture texture(256, 256, 16);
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

}  // namespace
}  // namespace engine
