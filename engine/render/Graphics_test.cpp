/*
 * Checks drawing calls by what they leave behind: commands in the log, pixels in render targets
 * and errors in the captured messages. The fixture gives each test a three-pass shader with one
 * float property and a material made from it, and a helper filters the current World's log by
 * kind. Commands are gathered after the calls under test, because further recording can move or
 * recycle them.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "engine/physics/Mesh.h"
#include "engine/render/GL.h"
#include "engine/render/Gizmos.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Handheld.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class GraphicsTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shader_.SetPasses({"Threshold", "Blur", "Combine"});
    shader_.AddProperty({"_Amount", ShaderPropertyType::kFloat, 1.0f, {}, ""});
    material_ = std::make_unique<Material>(&shader_);
    material_->SetName("Bloom");
  }
  std::vector<const GraphicsCommand*> Of(GraphicsCommandKind kind) {
    // Current is dereferenced unchecked, so a World must exist by the time a test calls this.
    return GraphicsLog::Current()->OfKind(kind);
  }
  // Declared before the material that refers to it, so it is destroyed after it.
  Shader shader_{"Hidden/Bloom"};
  std::unique_ptr<Material> material_;
};

TEST_F(GraphicsTest, BlitRunsOnePassOrEveryPassWithTheSourceAsMainTexture) {
  RenderTexture source(4, 4), destination(4, 4);
  source.SetName("Source");
  destination.SetName("Destination");
  struct Case {
    int pass;
    // With three passes, 1 runs alone and -1 runs 0, 1 and 2 in order. 3 is one past the end and
    // -2 is no pass at all, so neither logs a blit.
    std::vector<int> logged;
  } cases[] = {{1, {1}}, {-1, {0, 1, 2}}, {3, {}}, {-2, {}}};
  for (const Case& c : cases) {
    // All cases run in one frame, so without this each would also see the blits of the cases
    // before it.
    GraphicsLog::Current()->Clear();
    Graphics::Blit(&source, &destination, material_.get(), c.pass);
    std::vector<int> logged;
    for (const GraphicsCommand* b : Of(GraphicsCommandKind::kBlit)) {
      logged.push_back(b->pass);
      EXPECT_EQ(b->source, "Source");
      EXPECT_EQ(b->destination, "Destination");
      // The test never sets _MainTex on the material, so finding it here shows that Blit supplied
      // the source.
      EXPECT_EQ(b->material.Texture("_MainTex")->texture, "Source");
    }
    EXPECT_EQ(logged, c.logged) << c.pass;
  }
  // One error for pass 3 and one for pass -2.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
  Graphics::Blit(&source, nullptr, nullptr, 0);
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "no material"));
}

TEST_F(GraphicsTest, SnapshotsAreTakenAtTheCall) {
  RenderTexture source(2, 2);
  material_->SetFloat("_Amount", 0.25f);
  material_->EnableKeyword("HDR");
  Graphics::Blit(&source, nullptr, material_.get(), 0);
  // Changing the material after the first blit must not reach the command already logged. Both
  // blits fall in one frame, so both can be compared below.
  material_->SetFloat("_Amount", 0.75f);
  material_->DisableKeyword("HDR");
  Graphics::Blit(&source, nullptr, material_.get(), 0);
  auto blits = Of(GraphicsCommandKind::kBlit);
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_FLOAT_EQ(blits[0]->material.Float("_Amount"), 0.25f);
  EXPECT_TRUE(blits[0]->material.HasKeyword("HDR"));
  EXPECT_FLOAT_EQ(blits[1]->material.Float("_Amount"), 0.75f);
  EXPECT_FALSE(blits[1]->material.HasKeyword("HDR"));
}

TEST_F(GraphicsTest, APlainCopyCopiesPixelsWhereTheSourceHasThem) {
  Texture2D image(2, 2, TextureFormat::kRGBA32, false);
  image.SetPixels({Color::Red(), Color::Green(), Color::Blue(), Color::White()});
  RenderTexture larger(4, 4);
  Graphics::Blit(&image, &larger);
  std::vector<Color> pixels;
  ASSERT_TRUE(larger.ReadPixelsOut(pixels));
  // Each source pixel covers a 2 by 2 block of the larger target. Index 0 is in the first block,
  // index 3 ends the first row and so is green, and index 15 is the last pixel, white.
  EXPECT_EQ(pixels[0], Color::Red());
  EXPECT_EQ(pixels[3], Color::Green());
  EXPECT_EQ(pixels[15], Color::White());

  RenderTexture empty(4, 4), untouched(4, 4);
  untouched.Fill(Color::Blue());
  Graphics::Blit(&empty, &untouched);  // nothing to copy
  ASSERT_TRUE(untouched.ReadPixelsOut(pixels));
  EXPECT_EQ(pixels[0], Color::Blue());
  // The blit that had nothing to copy is logged all the same.
  EXPECT_EQ(Of(GraphicsCommandKind::kBlit).size(), 2u);
}

TEST_F(GraphicsTest, APlainCopyBetweenRenderTexturesOfOneSizeIsItsOwnImage) {
  RenderTexture source(3, 2), destination(3, 2);
  source.Fill(Color::Red());
  destination.Fill(Color::Blue());
  Graphics::Blit(&source, &destination);
  // Repainting the source would show in the destination if the two shared their pixels.
  source.Fill(Color::Green());
  std::vector<Color> pixels;
  ASSERT_TRUE(destination.ReadPixelsOut(pixels));
  EXPECT_EQ(pixels, std::vector<Color>(6, Color::Red())) << "a copy, not a share";
  // Blitting a texture onto itself must leave its six pixels as they were.
  Graphics::Blit(&destination, &destination);
  ASSERT_TRUE(destination.ReadPixelsOut(pixels));
  EXPECT_EQ(pixels, std::vector<Color>(6, Color::Red()));
}

TEST_F(GraphicsTest, ACaptureOfTheScreenReadsBackAsPng) {
  Texture2D image(1, 1, TextureFormat::kRGBA32, false);
  image.SetPixel(0, 0, Color::Magenta());
  // With a null destination the single pixel is stretched over the whole screen, so any point of
  // the capture should be magenta.
  Graphics::Blit(&image, nullptr);
  std::unique_ptr<Texture2D> capture = Graphics::CaptureScreen();
  EXPECT_EQ(capture->Width(), 1024);
  EXPECT_EQ(capture->Format(), TextureFormat::kRGB24);
  Texture2D read(1, 1);
  // Loading replaces the 1 by 1 size with that of the encoded image, which is why the height is
  // 768 afterwards.
  ASSERT_TRUE(read.LoadImage(capture->EncodeToPNG()));
  EXPECT_EQ(read.Height(), 768);
  EXPECT_EQ(read.GetPixel(700, 500), Color::Magenta());
  EXPECT_EQ(Of(GraphicsCommandKind::kScreenCapture).size(), 1u);
}

TEST_F(GraphicsTest, DrawTextureAndDrawMeshNowLogWhatTheyDrawWith) {
  Texture2D sheet(8, 8);
  sheet.SetName("Sheet");
  Graphics::DrawTexture(Rect(10, 20, 30, 40), &sheet, Rect(0.5f, 0, 0.5f, 1), 0, 0, 0, 0,
                        Color(1, 1, 1, 0.5f), material_.get());
  Mesh quad("Quad");
  Graphics::DrawMeshNow(&quad, Matrix4x4::Identity());  // no pass made current yet
  // Makes pass 2 current, the last of the three, and the next mesh is logged with it. The mesh
  // drawn before this has no material.
  ASSERT_TRUE(material_->SetPass(2));
  Graphics::DrawMeshNow(&quad, Vector3(1, 2, 3), Quaternion::Identity());
  // A null mesh logs an error in place of a command, hence two meshes and one error below.
  Graphics::DrawMeshNow(nullptr, Matrix4x4::Identity());
  auto textures = Of(GraphicsCommandKind::kDrawTexture);
  ASSERT_EQ(textures.size(), 1u);
  EXPECT_EQ(textures[0]->source, "Sheet");
  EXPECT_EQ(textures[0]->screen_rect, Rect(10, 20, 30, 40));
  EXPECT_EQ(textures[0]->material.material, "Bloom");
  auto meshes = Of(GraphicsCommandKind::kDrawMeshNow);
  ASSERT_EQ(meshes.size(), 2u);
  EXPECT_FALSE(meshes[0]->has_material);
  EXPECT_EQ(meshes[1]->pass, 2);
  // The overload taking a position and a rotation ends up as a matrix with that position in it.
  EXPECT_EQ(meshes[1]->matrix.GetPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

TEST_F(GraphicsTest, ImmediateModeLogsVerticesWithTheMatrixInForce) {
  GL::PushMatrix();
  GL::LoadOrtho();
  GL::Begin(GL::kQuads);
  GL::Vertex3(0, 0, 0);
  GL::Vertex3(0, 1, 0);
  GL::Vertex3(1, 1, 0);
  GL::Vertex3(1, 0, 0);
  GL::End();
  GL::PopMatrix();
  // One pop too many, then an End and a vertex without a Begin. Each logs an error, which makes
  // the three counted below, and none adds an immediate command.
  GL::PopMatrix();
  GL::End();
  GL::Vertex3(0, 0, 0);
  auto drawn = Of(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0]->mode, GL::kQuads);
  EXPECT_EQ(drawn[0]->vertices.size(), 4u);
  EXPECT_EQ(drawn[0]->matrix, Matrix4x4::Ortho(0, 1, 0, 1, -1, 100));
  // The first pop undid LoadOrtho, and the surplus one changed nothing.
  EXPECT_EQ(GL::Projection(), Matrix4x4::Identity());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 3);
}

TEST_F(GraphicsTest, ClearFillsTheActiveTarget) {
  RenderTexture target(2, 2);
  RenderTexture::SetActive(&target);
  // Clear works on the active target, so the target is set before it and put back to null after
  // it, which makes the next clear act on the screen.
  GL::Clear(true, true, Color::Yellow());
  RenderTexture::SetActive(nullptr);
  std::vector<Color> pixels;
  ASSERT_TRUE(target.ReadPixelsOut(pixels));
  EXPECT_EQ(pixels[3], Color::Yellow());
  GL::Clear(true, false, Color::Red());  // depth only leaves the colours
  // The screen is still black, so the red given to the depth-only clear was not written.
  EXPECT_EQ(Graphics::CaptureScreen()->GetPixel(0, 0), Color::Black());
  EXPECT_EQ(Of(GraphicsCommandKind::kClear).size(), 2u);
}

TEST_F(GraphicsTest, TheLogHoldsOneFrame) {
  Handheld::ClearShaderCache();
  EXPECT_EQ(Of(GraphicsCommandKind::kShaderCacheClear).size(), 1u);
  Step();
  // The old frame's commands go when the first call of a new frame is recorded, so this pass
  // supplies that call.
  material_->SetPass(0);
  EXPECT_TRUE(Of(GraphicsCommandKind::kShaderCacheClear).empty());
  // The count is kept outside the log and outlasts the frame.
  EXPECT_EQ(Handheld::ShaderCacheClearCount(), 1);
}

TEST_F(GraphicsTest, AReusedCommandKeepsNothingOfTheFrameBefore) {
  RenderTexture source(2, 2), destination(2, 2);
  // A name this long makes the string allocate, so a recycled buffer is really involved.
  source.SetName("A source with a name past the short-string buffer");
  destination.SetName("Destination");
  Texture2D dust(2, 2);
  dust.SetName("Dust");
  material_->SetTexture("_DustTex", &dust);
  material_->EnableKeyword("HDR");
  Graphics::Blit(&source, &destination, material_.get(), -1);
  Graphics::DrawTexture(Rect(1, 2, 3, 4), &dust, material_.get(), 2);
  // The three blits and the quad above become spares at the next recorded call, and the three
  // calls that follow take over their records.
  Step();
  Graphics::Blit(&destination, nullptr);
  Shader plain("Plain");
  Material unset(&plain);
  unset.SetName("Unset");
  Graphics::Blit(&destination, nullptr, &unset, 0);
  Graphics::DrawTexture(Rect(5, 6, 7, 8), nullptr, nullptr);
  const std::vector<GraphicsCommand>& commands = GraphicsLog::Current()->Commands();
  ASSERT_EQ(commands.size(), 3u);
  // Spares are taken from the back, so this plain copy reuses the record of the textured quad,
  // which had a material, a texture and a keyword to leave behind.
  const GraphicsCommand& copy = commands[0];
  EXPECT_EQ(copy.kind, GraphicsCommandKind::kBlit);
  EXPECT_EQ(copy.source, "Destination");
  EXPECT_EQ(copy.destination, "");
  EXPECT_FALSE(copy.has_material);
  EXPECT_EQ(copy.pass, -1);
  EXPECT_TRUE(copy.material.material.empty());
  EXPECT_TRUE(copy.material.textures.empty());
  EXPECT_TRUE(copy.material.keywords.empty());
  EXPECT_TRUE(copy.vertices.empty());
  EXPECT_EQ(copy.frame, Time::FrameCount());
  const GraphicsCommand& drawn = commands[1];
  EXPECT_EQ(drawn.material.material, "Unset");
  EXPECT_EQ(drawn.material.shader, "Plain");
  EXPECT_EQ(drawn.material.Texture("_DustTex"), nullptr);
  EXPECT_FALSE(drawn.material.HasKeyword("HDR"));
  // The shader of this material declares no _Amount, so the fallback of -1 comes back. A leftover
  // from the earlier material would give 1.
  EXPECT_FLOAT_EQ(drawn.material.Float("_Amount", -1.0f), -1.0f);
  EXPECT_FALSE(commands[2].has_material);
  EXPECT_EQ(commands[2].screen_rect, Rect(5, 6, 7, 8));
  EXPECT_EQ(commands[2].source, "");
}

TEST_F(GraphicsTest, GizmosAreLoggedInTheShippedPlayerNever) {
  Gizmos::DrawLine(Vector3(), Vector3(1, 0, 0));
  EXPECT_TRUE(Of(GraphicsCommandKind::kGizmo).empty());
  // Gizmos are logged only once the platform is an editor one, so the line drawn before this left
  // nothing.
  GetWorld().MutableSettings().platform = "OSXEditor";
  Gizmos::SetColor(Color::Cyan());
  Gizmos::DrawWireSphere(Vector3(0, 1, 0), 2.0f);
  Gizmos::DrawDebugLine(Vector3(), Vector3(0, 0, 1), Color::Red());
  auto gizmos = Of(GraphicsCommandKind::kGizmo);
  ASSERT_EQ(gizmos.size(), 2u);
  EXPECT_EQ(gizmos[0]->mode, Gizmos::kWireSphere);
  EXPECT_EQ(gizmos[0]->radius, 2.0f);
  EXPECT_EQ(gizmos[0]->color, Color::Cyan());
  // The debug line uses the colour it was given, not the cyan set for gizmos.
  EXPECT_EQ(gizmos[1]->color, Color::Red());
}

}  // namespace
}  // namespace engine
