/*
 * Exercises the in-memory texture through its public methods: channel storage, blocks, wrapping,
 * mips, PNG coding, reads from the render target and loading as an asset. Many tests feed bad
 * input, then check both that the pixels are unchanged and how many errors were logged, so an
 * extra or missing log entry fails them too.
 */
#include "engine/render/Texture2D.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/RenderTexture.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class Texture2DTest : public testing::EngineTest {};

TEST_F(Texture2DTest, FormatsKeepTheirChannelsAt8Bits) {
  // In bytes 0.2, 0.4 and 0.6 are 51, 102 and 153; 0.5 is 127.5, which pins the rounding up to
  // 128.
  const Color in(0.2f, 0.4f, 0.6f, 0.5f);
  struct Case {
    TextureFormat format;
    Color32 stored;
  } cases[] = {{TextureFormat::kRGBA32, {51, 102, 153, 128}},
               {TextureFormat::kRGB24, {51, 102, 153, 255}},
               {TextureFormat::kAlpha8, {255, 255, 255, 128}}};
  for (const Case& c : cases) {
    Texture2D texture(2, 2, c.format, false);
    texture.SetPixel(1, 0, in);
    // Index 1 is texel (1, 0), as the list starts with the bottom row.
    EXPECT_EQ(texture.GetPixels32()[1], c.stored) << static_cast<int>(c.format);
  }
}

TEST_F(Texture2DTest, BlocksInsideAreReadAndWrittenRowByRowFromTheBottom) {
  Texture2D texture(4, 4, TextureFormat::kRGBA32, false);
  // Red lands on (1, 2), green on (2, 2), blue on (1, 3) and white on (2, 3).
  texture.SetPixels(1, 2, 2, 2, {Color::Red(), Color::Green(), Color::Blue(), Color::White()});
  EXPECT_EQ(texture.GetPixel(2, 2), Color::Green());
  EXPECT_EQ(texture.GetPixel(1, 3), Color::Blue());
  EXPECT_EQ(texture.GetPixels(1, 3, 2, 1), (std::vector<Color>{Color::Blue(), Color::White()}));
}

TEST_F(Texture2DTest, BadBlocksAreRefusedWithoutChanges) {
  Texture2D texture(4, 4, TextureFormat::kRGBA32, false);
  struct Case {
    int x, y, w, h;
    // In turn: past the right edge, a negative y, no width, three colours for four texels, a right
    // edge beyond the int range, and past the top. Except for the fourth, the colour count matches
    // the block, so the block test itself must refuse.
    size_t colours;
  } cases[] = {{3, 0, 2, 1, 2}, {0, -1, 1, 1, 1},         {0, 0, 0, 3, 0},
               {0, 0, 2, 2, 3}, {2147483647, 0, 2, 1, 2}, {0, 0, 4, 5, 20}};
  for (const Case& c : cases) {
    texture.SetPixels(c.x, c.y, c.w, c.h, std::vector<Color>(c.colours, Color::Red()));
  }
  EXPECT_TRUE(texture.GetPixels(3, 3, 2, 2).empty());
  // Six refused writes and the one refused read.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 7);
  for (const Color& c : texture.GetPixels()) EXPECT_EQ(c, Color(0, 0, 0, 0));
}

TEST_F(Texture2DTest, WrapModesFoldOutsideTexels) {
  // One row of four different colours, so the colour read tells which texel the coordinate was
  // folded to.
  Texture2D texture(4, 1, TextureFormat::kRGBA32, false);
  texture.SetPixels({Color::Red(), Color::Green(), Color::Blue(), Color::White()});
  struct Case {
    TextureWrapMode mode;
    int x;
    Color expected;
  } cases[] = {
      {TextureWrapMode::kRepeat, 5, Color::Green()}, {TextureWrapMode::kRepeat, -1, Color::White()},
      {TextureWrapMode::kClamp, 9, Color::White()},  {TextureWrapMode::kClamp, -3, Color::Red()},
      {TextureWrapMode::kMirror, 4, Color::White()}, {TextureWrapMode::kMirror, -1, Color::Red()}};
  for (const Case& c : cases) {
    texture.SetWrapMode(c.mode);
    EXPECT_EQ(texture.GetPixel(c.x, 0), c.expected) << static_cast<int>(c.mode) << " " << c.x;
  }
}

TEST_F(Texture2DTest, ApplyRebuildsMipsAndCanDropTheMemoryCopy) {
  // The sides go 4x2, 2x1, 1x1, hence three levels.
  Texture2D texture(4, 2);
  EXPECT_EQ(texture.MipmapCount(), 3);
  texture.SetPixels(std::vector<Color>(8, Color::White()));
  texture.SetPixel(0, 0, Color::Black());
  texture.Apply();
  // One black and three white texels average to 0.75. The next level has a single row above it,
  // counted twice, so it is the mean of 0.75 and 1, or 0.875. The tolerance allows for rounding to
  // bytes at each level.
  EXPECT_NEAR(texture.GetPixel(0, 0, 1).r, 0.75f, 0.01f);
  EXPECT_NEAR(texture.GetPixel(0, 0, 2).r, 0.875f, 0.01f);
  // Skipping the mip update still counts as an Apply, so the count reaches 2.
  texture.Apply(false, true);
  EXPECT_EQ(texture.ApplyCount(), 2);
  EXPECT_FALSE(texture.IsReadable());
  EXPECT_EQ(texture.GetPixel(0, 0), Color());
  EXPECT_TRUE(texture.EncodeToPNG().empty());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "needs a readable texture"));
}

TEST_F(Texture2DTest, PngRoundTripsPixelsAndSize) {
  // Unequal sides and a different colour in each texel make a swapped axis or an unflipped row
  // show up.
  Texture2D source(3, 2, TextureFormat::kRGBA32, false);
  source.SetPixels({Color::Red(), Color::Green(), Color::Blue(), Color(1, 1, 1, 0.5f),
                    Color::Black(), Color::Clear()});
  std::vector<uint8_t> png = source.EncodeToPNG();
  ASSERT_GT(png.size(), 8u);
  EXPECT_EQ(png[1], 'P');
  Texture2D loaded(1, 1);
  ASSERT_TRUE(loaded.LoadImage(png));
  EXPECT_EQ(loaded.Width(), 3);
  EXPECT_EQ(loaded.Height(), 2);
  // Compared as stored bytes, so the match is exact, including the half alpha held as 128.
  EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
  EXPECT_EQ(loaded.Format(), TextureFormat::kRGBA32);

  // RGB24 is encoded without an alpha channel, which is what lets the loader keep that format.
  Texture2D rgb(2, 2, TextureFormat::kRGB24);
  std::vector<uint8_t> opaque = rgb.EncodeToPNG();
  Texture2D again(1, 1, TextureFormat::kRGB24);
  ASSERT_TRUE(again.LoadImage(opaque));
  EXPECT_EQ(again.Format(), TextureFormat::kRGB24);
}

TEST_F(Texture2DTest, UndecodableBytesKeepTheTexture) {
  Texture2D texture(2, 2);
  texture.SetPixel(0, 0, Color::Red());
  std::vector<uint8_t> png = texture.EncodeToPNG();
  // Starts as a valid PNG but ends halfway, unlike the other two inputs, which are empty or of
  // another file type.
  std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() / 2);
  for (const std::vector<uint8_t>& bytes :
       {std::vector<uint8_t>{}, std::vector<uint8_t>{'G', 'I', 'F', '8'}, truncated}) {
    EXPECT_FALSE(texture.LoadImage(bytes));
    EXPECT_EQ(texture.Width(), 2);
    EXPECT_EQ(texture.GetPixel(0, 0), Color::Red());
  }
  // One error for each input.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(Texture2DTest, ReadPixelsCopiesTheActiveTargetAndClipsWithAnError) {
  RenderTexture target(4, 4);
  target.Fill(Color::Blue());
  RenderTexture::SetActive(&target);
  Texture2D texture(2, 2, TextureFormat::kRGBA32, false);
  texture.ReadPixels(Rect(0, 0, 2, 2), 0, 0);
  EXPECT_EQ(texture.GetPixel(1, 1), Color::Blue());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
  texture.SetPixel(1, 1, Color::Red());
  // Only target texel (3, 3) lies inside the 4x4 target, and it lands on (0, 0). The other three
  // are skipped, so the red texel at (1, 1) must survive.
  texture.ReadPixels(Rect(3, 3, 2, 2), 0, 0);
  EXPECT_EQ(texture.GetPixel(0, 0), Color::Blue());
  EXPECT_EQ(texture.GetPixel(1, 1), Color::Red());
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "reaches outside"));
  RenderTexture::SetActive(nullptr);
  texture.ReadPixels(Rect(0, 0, 1, 1), 0, 0);  // the screen: black until drawn
  EXPECT_EQ(texture.GetPixel(0, 0), Color::Black());
}

TEST_F(Texture2DTest, ZeroSizesBecomeOne) {
  Texture2D texture(0, -3);
  EXPECT_EQ(texture.Width(), 1);
  EXPECT_EQ(texture.Height(), 1);
  EXPECT_EQ(texture.TexelSize(), Vector2(1, 1));
  EXPECT_FALSE(texture.Resize(0, 4));
  // Width, height and the refused Resize log one error each.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(Texture2DTest, PngFilesLoadAsTextureAssets) {
  Texture2D source(2, 1);
  // No Apply is needed before encoding, as EncodeToPNG reads level 0 directly.
  source.SetPixel(1, 0, Color::Green());
  std::vector<uint8_t> png = source.EncodeToPNG();
  const std::string root = GetWorld().Settings().resources_path;
  ASSERT_TRUE(FileUtil::CreateDirectories(root + "/Images"));
  ASSERT_TRUE(
      FileUtil::WriteFileAtomic(root + "/Images/leaf.png", std::string(png.begin(), png.end())));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(root + "/Images/broken.png", "not a png"));
  // The path is relative to the resources folder and has no extension, and the asset's name is its
  // last part.
  Texture2D* leaf = Resources::Load<Texture2D>("Images/leaf");
  ASSERT_NE(leaf, nullptr);
  EXPECT_EQ(leaf->Name(), "leaf");
  EXPECT_EQ(leaf->GetPixel(1, 0), Color::Green());
  // Asking by the base type must give the same object, not a second copy.
  EXPECT_EQ(Resources::Load<Texture>("Images/leaf"), leaf);
  EXPECT_EQ(Resources::Load<Texture2D>("Images/broken"), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "could not decode"));
}

}  // namespace
}  // namespace engine
