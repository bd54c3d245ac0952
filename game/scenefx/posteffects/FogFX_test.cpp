// The fog effect: preset blending, the drawn quad and the saved preset.
#include "game/scenefx/posteffects/FogFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/GL.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::Color;
using engine::GraphicsCommandKind;
using engine::Vector3;
using engine::Vector4;

// Short name for the property list, in the order the effect blends it.
constexpr const char* const* kF = FogFX::kFloatProperties;

// Sets up a camera with a 60 degree view and an aspect of 1.5, a default fog and two presets that
// share the name Dusk. The shared name lets the tests see which of the two is picked.
class FogFXTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Game", true);
    shader_ = std::make_unique<engine::Shader>("Fog");
    // The order matters: Render uses pass 0 normally and pass 1 when the flip flag is set.
    shader_->SetPasses({"upright", "flipped"});
    std::vector<engine::ShaderProperty> properties;
    for (int i = 0; i < 6; ++i) {
      properties.emplace_back();
      properties.back().name = kF[i];
      properties.back().type = engine::ShaderPropertyType::kFloat;
    }
    properties.emplace_back();
    properties.back().name = FogFX::kColorProperty;
    properties.back().type = engine::ShaderPropertyType::kColor;
    shader_->SetProperties(properties);
    default_ = MakeFog("Default", 1.0f, Color(0, 0, 0, 1));
    // The floats of the two Dusk presets start at 10 and 20, so the blended values also tell them
    // apart.
    dusk_early_ = MakeFog("Dusk", 10.0f, Color(1, 0, 0, 1));
    dusk_ = MakeFog("Dusk", 20.0f, Color(1, 1, 1, 1));
    eye_ = engine::GameObject::CreateIn(scene_, "Main Camera");
    eye_->SetTag("MainCamera");
    camera_ = eye_->AddComponent<engine::Camera>();
    camera_->SetFieldOfView(60.0f);
    camera_->SetAspect(1.5f);
  }

  // A preset whose floats are base, base + 1, ... base + 5.
  engine::Material* MakeFog(const std::string& name, float base, Color color) {
    // The fixture owns the materials through pointers, so the raw ones handed out stay valid when
    // the vector grows.
    materials_.push_back(std::make_unique<engine::Material>(shader_.get()));
    engine::Material* m = materials_.back().get();
    m->SetName(name);
    for (int i = 0; i < 6; ++i) m->SetFloat(kF[i], base + i);
    m->SetColor(FogFX::kColorProperty, color);
    return m;
  }

  FogFX* AddFog(bool with_default = true) {
    // The object is inactive while the component is set up, because Awake copies the default
    // material and would find none if it ran straight from AddComponent.
    eye_->SetActive(false);
    auto* fog = eye_->AddComponent<FogFX>();
    if (with_default) fog->SetDefaultFog(default_);
    fog->Presets() = {engine::Ref<engine::Material>(dusk_early_),
                      engine::Ref<engine::Material>(dusk_)};
    eye_->SetActive(true);
    // The permission is false by default, and without it WantsEnabled would be false in every
    // test.
    fog->SetQualityEnabled(true);
    return fog;
  }

  engine::Scene* scene_ = nullptr;
  std::unique_ptr<engine::Shader> shader_;
  std::vector<std::unique_ptr<engine::Material>> materials_;
  engine::Material* default_ = nullptr;
  engine::Material* dusk_early_ = nullptr;
  engine::Material* dusk_ = nullptr;
  engine::GameObject* eye_ = nullptr;
  engine::Camera* camera_ = nullptr;
};

TEST_F(FogFXTest, TheWorkingCopyBlendsTowardTheLastPresetOfItsName) {
  struct Case {
    const char* preset;
    float blend_rate;
    float dt;
    float t;          // the frame's blend factor after clamping
    bool fades_only;  // no preset matched: only the first float moves, toward 0
  };
  const Case cases[] = {
      {"Dusk", 0.5f, 0.1f, 0.05f, false},
      {"Dusk", 5.0f, 0.25f, 1.0f, false},  // a long frame jumps to the target
      {"Nowhere", 0.5f, 0.2f, 0.1f, true},
  };
  // The factors come from rate times frame time: 0.5 * 0.1 = 0.05, 5 * 0.25 = 1.25 clamped to 1,
  // and 0.5 * 0.2 = 0.1.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.preset + std::to_string(c.dt));
    FogFX* fog = AddFog();
    fog->SetBlendRate(c.blend_rate);
    Step();  // wakes and blends toward the default, which it already equals
    fog->SetPreset(c.preset);
    EXPECT_EQ(fog->Target(), c.fades_only ? nullptr : dusk_);
    Step(1, c.dt);
    engine::Material* w = fog->Working();
    if (c.fades_only) {
      // The density started at 1, so a factor of 0.1 toward zero leaves 0.9.
      EXPECT_FLOAT_EQ(w->GetFloat(kF[0]), 1.0f - c.t);
      for (int i = 1; i < 6; ++i) EXPECT_FLOAT_EQ(w->GetFloat(kF[i]), 1.0f + i);
      EXPECT_EQ(w->GetColor(FogFX::kColorProperty), Color(0, 0, 0, 1));
    } else {
      // Float i goes from 1 + i to 20 + i, a gap of 19 for each. At 0.05 the first one becomes 1 +
      // 0.95 = 1.95; had the earlier Dusk been chosen the gap would be 9.
      for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(w->GetFloat(kF[i]), (1.0f + i) + (19.0f * c.t));
      // Green runs from 0 in the default to 1 in the chosen Dusk, so it equals the factor. In the
      // earlier Dusk it is 0.
      EXPECT_FLOAT_EQ(w->GetColor(FogFX::kColorProperty).g, c.t);
    }
    EXPECT_FLOAT_EQ(default_->GetFloat(kF[0]), 1.0f) << "the asset is never written";
    // Removed at once, so the next case starts with a single fog on the camera and a fresh working
    // copy.
    engine::DestroyImmediate(fog);
  }
}

TEST_F(FogFXTest, TheViewOffsetWrapsOnceAFullViewWidthOfYaw) {
  struct Case {
    float pitch, yaw;
    float x, y;
  };
  // fov 60 x aspect 1.5: a view is 90 degrees wide.
  const Case cases[] = {{0, 45, 0.5f, 0}, {0, 135, 0.5f, 0}, {30, 0, 0, -0.5f}, {-15, 0, 0, -0.75f}};
  FogFX* fog = AddFog();
  for (const Case& c : cases) {
    eye_->GetTransform()->SetEulerAngles(Vector3(c.pitch, c.yaw, 0));
    // The offset is written in Update, so the new angles need a frame to show.
    Step();
    Vector4 offset = fog->Working()->GetVector(FogFX::kViewOffsetProperty);
    // A yaw of 135 is 1.5 view widths and wraps to the same 0.5 as a yaw of 45.
    EXPECT_NEAR(offset.x, c.x, 1e-4f) << c.yaw;
    // A pitch of 30 is half of the 60 degree view and gives -0.5. A pitch of -15 is -0.25 of it,
    // wraps to 0.75 and is then negated.
    EXPECT_NEAR(offset.y, c.y, 1e-4f) << c.pitch;
  }
}

TEST_F(FogFXTest, TheQuadIsDrawnOnceWithTheFlippedPassAndItsCornerRows) {
  FogFX* fog = AddFog();
  eye_->GetTransform()->SetPosition(Vector3(1, 2, 3));
  Step();
  engine::RenderTexture source(16, 16);
  engine::RenderTexture destination(16, 16);
  bool flip = true;
  fog->Render(&source, &destination, flip);
  EXPECT_FALSE(flip) << "consumed for the effects after it";
  // Uses the same flag, now cleared by the first draw, and so must take pass 0.
  fog->Render(&source, &destination, flip);
  auto passes = engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kSetPass);
  ASSERT_EQ(passes.size(), 2u);
  EXPECT_EQ(passes[0]->pass, 1);
  EXPECT_EQ(passes[1]->pass, 0);
  EXPECT_EQ(passes[0]->material.Vector(FogFX::kCameraProperty), Vector4(1, 2, 3, 0));
  ASSERT_NE(passes[0]->material.Texture(FogFX::kSourceProperty), nullptr);
  auto quads = engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kImmediate);
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0]->mode, engine::GL::kQuads);
  // Counter-clockwise from the bottom left. Negating z gives the rows 3, 2, 1 and 0.
  EXPECT_EQ(quads[0]->vertices, (std::vector<Vector3>{{0, 0, -3}, {1, 0, -2}, {1, 1, -1},
                                                      {0, 1, 0}}));
  // Row 3 is the ray through the bottom left, row 0 through the top left.
  engine::Matrix4x4 corners = fog->Working()->GetMatrix(FogFX::kCornersProperty);
  Vector3 bottom_left = camera_->ViewportPointToRay(Vector3(0, 0, 0)).Direction();
  Vector3 top_left = camera_->ViewportPointToRay(Vector3(0, 1, 0)).Direction();
  EXPECT_EQ(corners.GetRow(3), Vector4(bottom_left.x, bottom_left.y, bottom_left.z, 0));
  EXPECT_EQ(corners.GetRow(0), Vector4(top_left.x, top_left.y, top_left.z, 0));
}

TEST_F(FogFXTest, AResetKeepsTheFogOffUntilAppliedOrCancelled) {
  FogFX* fog = AddFog();
  Step();
  EXPECT_TRUE(fog->WantsEnabled());
  // Without the pending check this call would zero the density, which must still be 1.
  fog->ApplyReset();  // nothing pending: nothing happens
  EXPECT_FLOAT_EQ(fog->Working()->GetFloat(kF[0]), 1.0f);
  // Sent by name, which also covers the message registration in RegisterType.
  eye_->SendMessage("RequestReset");
  EXPECT_FALSE(fog->WantsEnabled());
  eye_->SendMessage("ApplyReset");
  EXPECT_TRUE(fog->WantsEnabled());
  EXPECT_FLOAT_EQ(fog->Working()->GetFloat(kF[0]), 0.0f);
  // The height falloff is not part of the reset and keeps the default's 1 + 1 = 2.
  EXPECT_FLOAT_EQ(fog->Working()->GetFloat(kF[1]), 2.0f);
  EXPECT_FLOAT_EQ(fog->Working()->GetFloat(kF[2]), 0.0f);
  fog->RequestReset();
  eye_->SendMessage("CancelReset");
  // Cancelling lifts the block without touching the material, unlike applying.
  EXPECT_TRUE(fog->WantsEnabled());
  fog->SetQualityEnabled(false);
  EXPECT_FALSE(fog->WantsEnabled());
}

TEST_F(FogFXTest, WithoutADefaultMaterialTheFogNeverRunsAndCopiesTheFrame) {
  FogFX* fog = AddFog(false);
  Step();
  // Awake found no default to copy, and nothing later makes the copy.
  EXPECT_EQ(fog->Working(), nullptr);
  EXPECT_FALSE(fog->WantsEnabled());
  engine::RenderTexture source(4, 4);
  engine::RenderTexture destination(4, 4);
  bool flip = true;
  fog->Render(&source, &destination, flip);
  auto blits = engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kBlit);
  ASSERT_EQ(blits.size(), 1u);
  // A blit without a material is the plain copy that stands in for the fog.
  EXPECT_FALSE(blits[0]->has_material);
}

TEST_F(FogFXTest, TheChosenPresetNameComesBackFromTheSave) {
  FogFX* fog = AddFog();
  Step();
  eye_->SendMessage("SetPreset", engine::Variant(std::string("Dusk")));
  // The callback moves the fog away from the saved choice, so the target checked next has to come
  // from the load.
  RoundTripScene(scene_, [&] { fog->SetPreset("Nowhere"); });
  // Only the name was saved, so the lookup again settles on the later of the two Dusk presets.
  EXPECT_EQ(fog->Target(), dusk_);

  fog->SetPreset("Nowhere");  // saved as an empty name, restored as no target
  RoundTripScene(scene_, [&] { fog->SetPreset("Dusk"); });
  EXPECT_EQ(fog->Target(), nullptr);
  // Read after the load, as the density should fall from wherever the blending had left it.
  float before = fog->Working()->GetFloat(kF[0]);
  Step();
  EXPECT_LT(fog->Working()->GetFloat(kF[0]), before) << "fades out";
}

}  // namespace
}  // namespace cindral
