// The immediate-mode screen overlay: placement and size from the hierarchy and the screen,
// the fade window, the spin and the solid box.
#include "game/scenefx/screen/ScreenOverlayGui.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/GuiSystem.h"
#include "game/core/MaterialFloatAnimator.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::GuiCommand;

// Gives each test a 256x128 texture on an overlay whose parent sits at the centre of a 1024x768
// screen. That width equals kReferenceWidth, so the scale is 1 and expected sizes are plain
// texture pixels unless a test changes the resolution or the hierarchy.
class ScreenOverlayGuiTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Main");
    engine::Screen::SetResolution(1024, 768);
    texture_ = std::make_unique<engine::Texture2D>(256, 128);
    texture_->SetName("Badge");
    anchor_ = engine::GameObject::Create("Anchor");
    anchor_->GetTransform()->SetPosition({0.5f, 0.5f, 0.0f});
    // The overlay has to be a child: its parent's position is the anchor, and without a parent
    // nothing is drawn.
    engine::GameObject* object = engine::GameObject::Create("Overlay", anchor_->GetTransform());
    overlay_ = object->AddComponent<ScreenOverlayGui>();
    overlay_->SetTexture(texture_.get());
  }

  // The overlay's drawing in the last repaint, or null.
  const GuiCommand* Drawn(GuiCommand::Kind kind) const {
    // The first match wins, and the pointer refers to an element of the GUI system's list, so
    // tests ask again after a Step instead of keeping an old one.
    for (const GuiCommand& c : engine::GuiSystem::Current()->Commands()) {
      if (c.kind == kind) return &c;
    }
    return nullptr;
  }

  // The fixture owns the texture and keeps it for the whole test; the overlay is only handed the
  // raw pointer.
  std::unique_ptr<engine::Texture2D> texture_;
  engine::GameObject* anchor_ = nullptr;
  ScreenOverlayGui* overlay_ = nullptr;
};

TEST_F(ScreenOverlayGuiTest, TheTextureScalesWithTheScreenWidthAroundItsAnchor) {
  struct Case {
    int width;
    int height;
    float drawn_width;
    float drawn_height;
  };
  // The scale is width / 1024: 2048 gives 2, so 256x128 draws as 512x256, and 512 gives 0.5, so it
  // draws as 128x64.
  const Case cases[] = {{2048, 1536, 512, 256}, {512, 384, 128, 64}, {1024, 768, 256, 128}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    engine::Screen::SetResolution(c.width, c.height);
    Step();
    const GuiCommand* drawn = Drawn(GuiCommand::Kind::kTexture);
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->rect.width, c.drawn_width);
    EXPECT_FLOAT_EQ(drawn->rect.height, c.drawn_height);
    // The rectangle is centred on the anchor. At 2048x1536 the left edge is 1024 - 256 = 768 and
    // the top is 768 - 128 = 640.
    EXPECT_FLOAT_EQ(drawn->rect.x, c.width * 0.5f - c.drawn_width / 2);
    EXPECT_FLOAT_EQ(drawn->rect.y, c.height * 0.5f - c.drawn_height / 2);
  }
}

TEST_F(ScreenOverlayGuiTest, TheAnchorCountsFromTheBottomAndTheOffsetInScreenWidths) {
  anchor_->GetTransform()->SetPosition({0.25f, 0.75f, 0.0f});
  anchor_->GetTransform()->SetLocalScale({2.0f, 2.0f, 1.0f});
  overlay_->GetTransform()->SetLocalPosition({0.1f, 0.05f, 0.0f});
  Step();
  const GuiCommand* drawn = Drawn(GuiCommand::Kind::kTexture);
  ASSERT_NE(drawn, nullptr);
  // The parent's scale reaches the size through the world scale, and the offset directly.
  EXPECT_FLOAT_EQ(drawn->rect.width, 512.0f);
  EXPECT_FLOAT_EQ(drawn->rect.height, 256.0f);
  EXPECT_FLOAT_EQ(drawn->rect.x, 1024 * 0.25f + 1024 * 0.1f * 2.0f - 256.0f);
  // GUI pixels count down from the top, so an anchor of 0.75 from the bottom is 0.25 from the top,
  // or 192. The vertical offset is also measured in screen widths: 1024 * 0.05 * 2 = 102.4
  // upwards. With half the height taken off, the top is 192 - 102.4 - 128 = -38.4, above the
  // screen's edge.
  EXPECT_FLOAT_EQ(drawn->rect.y, 768 * 0.25f - 1024 * 0.05f * 2.0f - 128.0f);
}

TEST_F(ScreenOverlayGuiTest, TheFadeWindowGivesTheAlphaAndAnEmptyWindowIsAStep) {
  struct Case {
    float start;
    float end;
    float t;
    float alpha;
  };
  // Inside a window the alpha is the share covered, so 3 in 2..4 gives (3 - 2) / (4 - 2) = 0.5.
  // Times outside are clamped to 0 or 1. The window 2..2 has no length and switches from 0 to 1 at
  // exactly 2.
  const Case cases[] = {
      {0.0f, 1.0f, -1.0f, 0.0f}, {0.0f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.5f, 0.5f},
      {0.0f, 1.0f, 1.0f, 1.0f},  {0.0f, 1.0f, 7.0f, 1.0f}, {2.0f, 4.0f, 3.0f, 0.5f},
      {2.0f, 2.0f, 1.9f, 0.0f},  {2.0f, 2.0f, 2.0f, 1.0f}, {2.0f, 2.0f, 9.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.start << ".." << c.end << " at " << c.t);
    overlay_->SetFadeWindow(c.start, c.end);
    overlay_->SetFadeTime(c.t);
    // At t = 2 in the window 2..2 a plain division would be 0 / 0, so NaN is ruled out explicitly.
    EXPECT_FALSE(std::isnan(overlay_->Alpha()));
    EXPECT_FLOAT_EQ(overlay_->Alpha(), c.alpha);
    Step();
    const GuiCommand* drawn = Drawn(GuiCommand::Kind::kTexture);
    // A fully faded overlay still issues its draw command, with alpha 0, so the command must exist
    // in every case.
    ASSERT_NE(drawn, nullptr);
    EXPECT_FLOAT_EQ(drawn->color.a, c.alpha);
  }
  overlay_->SetFadeTime(std::numeric_limits<float>::quiet_NaN());
  EXPECT_FLOAT_EQ(overlay_->Alpha(), 1.0f);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "is not a number"));
}

TEST_F(ScreenOverlayGuiTest, ItSpinsAboutItsPivotAndPausedKeepsItsAngleButFollowsItsTransform) {
  overlay_->SetSpin(60.0f, 90.0f);
  overlay_->SetPivot({0.0f, 0.0f});
  Step(30);  // a degree a frame, after each repaint
  // Thirty steps at 60 degrees a second add up to 30 degrees. The angle offset of 90 is not part
  // of the running angle.
  EXPECT_NEAR(overlay_->RunningAngle(), 30.0f, 1e-3f);
  const GuiCommand* drawn = Drawn(GuiCommand::Kind::kTexture);
  ASSERT_NE(drawn, nullptr);
  // The pivot (the rectangle's top left here) stays where it is; the far corner turns.
  engine::Vector3 pivot =
      drawn->matrix.MultiplyPoint(engine::Vector3(drawn->rect.x, drawn->rect.y, 0.0f));
  EXPECT_NEAR(pivot.x, drawn->rect.x, 1e-3f);
  EXPECT_NEAR(pivot.y, drawn->rect.y, 1e-3f);
  engine::Vector3 corner = drawn->matrix.MultiplyPoint(
      engine::Vector3(drawn->rect.x + drawn->rect.width, drawn->rect.y, 0.0f));
  EXPECT_GT(std::abs(corner.x - (drawn->rect.x + drawn->rect.width)), 1.0f);

  overlay_->SetPaused(true);
  float angle = overlay_->RunningAngle();
  float x = overlay_->DrawnRect().x;
  anchor_->GetTransform()->SetPosition({0.75f, 0.5f, 0.0f});
  Step(10);
  EXPECT_FLOAT_EQ(overlay_->RunningAngle(), angle);
  // Moving the anchor from 0.5 to 0.75 of a 1024-wide screen shifts the rectangle by 256 pixels,
  // which shows that placement is still worked out while paused.
  EXPECT_FLOAT_EQ(overlay_->DrawnRect().x, x + 256.0f);
}

TEST_F(ScreenOverlayGuiTest, DepthAndOffsetSetTheGuiDepth) {
  overlay_->SetDepth(5);
  overlay_->SetDepthOffset(-2);
  Step();
  const GuiCommand* drawn = Drawn(GuiCommand::Kind::kTexture);
  ASSERT_NE(drawn, nullptr);
  // The depth and its offset are added: 5 + (-2) = 3.
  EXPECT_EQ(drawn->depth, 3);
}

TEST_F(ScreenOverlayGuiTest, ASolidBoxUsesItsOwnStyleAndLeavesTheSkinAlone) {
  overlay_->SetSolidColour(true, engine::Color(1.0f, 0.0f, 0.0f, 0.5f));
  Step();
  // The texture is still set, but the solid colour takes its place, so there is a box command and
  // no texture command.
  EXPECT_EQ(Drawn(GuiCommand::Kind::kTexture), nullptr);
  const GuiCommand* box = Drawn(GuiCommand::Kind::kBox);
  ASSERT_NE(box, nullptr);
  auto* swatch = dynamic_cast<engine::Texture2D*>(box->texture.Get());
  ASSERT_NE(swatch, nullptr);
  engine::Color pixel = swatch->GetPixel(0, 0);
  // The tolerance is one step of an 8-bit channel, since an alpha of 0.5 falls between 127 and 128
  // of 255.
  EXPECT_NEAR(pixel.r, 1.0f, 1.0f / 255);
  EXPECT_NEAR(pixel.g, 0.0f, 1.0f / 255);
  EXPECT_NEAR(pixel.a, 0.5f, 1.0f / 255);
  EXPECT_FLOAT_EQ(box->rect.width, 256.0f);
  // The colour travels in the overlay's own style; the shared skin's box must still have no
  // background afterwards.
  EXPECT_EQ(engine::GuiSystem::Current()->Skin().Box().Background(), nullptr);
}

TEST_F(ScreenOverlayGuiTest, ARegionDrawerSizesTheRectangleAndDrawsWithItsMaterial) {
  engine::Shader shader("Overlay/Region");
  engine::Material material(&shader);
  auto* drawer = engine::GameObject::Create("Drawer")->AddComponent<MaterialFloatAnimator>();
  drawer->SetMaterial(&material);
  drawer->SetPropertyName("_Glow");
  drawer->SetValue(0.25f);
  // The region is in texture pixels. Against the 256-pixel width, 128 becomes a source x of 0.5
  // and 64 a source width of 0.25, while the drawn size is the region's own 64x128 at scale 1.
  drawer->SetRegion(128.0f, 0.0f, 64.0f, 128.0f);
  overlay_->SetRegionDrawer(drawer);
  overlay_->SetFadeTime(0.5f);
  Step();
  // With a region drawer the drawing goes to the graphics log instead of the GUI command list, so
  // it is looked up there.
  EXPECT_EQ(Drawn(GuiCommand::Kind::kTexture), nullptr);
  EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.25f);
  const engine::GraphicsCommand* draw = nullptr;
  for (const engine::GraphicsCommand& c : engine::GraphicsLog::Current()->Commands()) {
    if (c.kind == engine::GraphicsCommandKind::kDrawTexture) draw = &c;
  }
  ASSERT_NE(draw, nullptr);
  EXPECT_EQ(draw->source, "Badge");
  EXPECT_FLOAT_EQ(draw->screen_rect.width, 64.0f);
  EXPECT_FLOAT_EQ(draw->screen_rect.height, 128.0f);
  EXPECT_FLOAT_EQ(draw->source_rect.x, 0.5f);
  EXPECT_FLOAT_EQ(draw->source_rect.width, 0.25f);
  EXPECT_FLOAT_EQ(draw->color.a, 0.5f);
  ASSERT_TRUE(draw->has_material);
  EXPECT_FLOAT_EQ(draw->material.Float("_Glow"), 0.25f);
}

TEST_F(ScreenOverlayGuiTest, WithoutAParentOrATextureItDrawsNothing) {
  overlay_->SetTexture(nullptr);
  Step();
  EXPECT_EQ(Drawn(GuiCommand::Kind::kTexture), nullptr);
  overlay_->SetTexture(texture_.get());
  overlay_->GetTransform()->SetParent(nullptr);
  // Cleared so that the count below covers only the frames without a parent: three repaints, one
  // error.
  Logged().Clear();
  Step(3);
  EXPECT_EQ(Drawn(GuiCommand::Kind::kTexture), nullptr);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
}

}  // namespace
}  // namespace cindral
