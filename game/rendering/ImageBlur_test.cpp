// The camera-side image effects from the blit log: the noise trail and the two blurs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/CameraTextureEffect.h"
#include "game/rendering/NoiseImageEffect.h"
#include "game/rendering/ProgressiveBlurCapture.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::GraphicsCommandKind;
using engine::RenderTexture;

// "source>destination:pass" for each blit of this frame; pass -1 for a plain copy.
std::vector<std::string> Blits() {
  std::vector<std::string> out;
  // The log can hold commands from earlier frames, so the frame check leaves just those of the
  // current one.
  for (const engine::GraphicsCommand* c :
       engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kBlit))
    if (c->frame == engine::Time::FrameCount())
      out.push_back(c->source + ">" + c->destination + ":" +
                    std::to_string(c->has_material ? c->pass : -1));
  return out;
}

class ImageBlurTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    // Made once the World exists, so that Shader::Find sees it.
    shader_ = std::make_unique<engine::Shader>(CameraTextureEffect::kShaderName);
    // Four passes, because the camera texture blur uses 0 and 1 and the progressive blur uses 2
    // and 3.
    shader_->SetPasses({"a", "b", "c", "d"});
    source_.SetName("Src");
    destination_.SetName("Dst");
    history_.SetName("History");
    engine::GraphicsLog::Current()->Clear();
  }

  std::unique_ptr<engine::Shader> shader_;
  RenderTexture source_{64, 32};
  RenderTexture destination_{64, 32};
  RenderTexture history_{64, 32};
};

// Checks both sides of level 600. Below it the frame is copied and the material gets no history
// texture; at 600 the frame goes through pass 0 and the result is then copied to the history.
TEST_F(ImageBlurTest, NoiseIsUntouchedBelowTheFullShaderLevel) {
  engine::Shader trail("Trail");  // one pass
  engine::Material material(&trail);
  material.SetName("Noise");
  auto* noise = GameObject::Create("Cam")->AddComponent<NoiseImageEffect>();
  noise->SetNoiseMaterial(&material);
  noise->SetHistoryTexture(&history_);
  noise->SetAmplitude(0.02f);
  struct Case {
    int lod;
    std::vector<std::string> blits;
  };
  const Case cases[] = {{599, {"Src>Dst:-1"}}, {600, {"Src>Dst:0", "Dst>History:-1"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lod);
    engine::Shader::SetGlobalMaximumLOD(c.lod);
    // Both cases run in the same frame, so the frame check in Blits could not tell them apart
    // without this.
    engine::GraphicsLog::Current()->Clear();
    noise->OnRenderImage(&source_, &destination_);
    EXPECT_EQ(Blits(), c.blits);
    if (c.lod < 600) {
      EXPECT_FALSE(material.HasProperty(NoiseImageEffect::kHistoryProperty));
      EXPECT_EQ(material.Snapshot().Texture(NoiseImageEffect::kHistoryProperty), nullptr);
      continue;
    }
    // The command carries the material's values with it, so the history texture is checked on the
    // blit that used it.
    const engine::GraphicsCommand* through =
        engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kBlit)[0];
    EXPECT_TRUE(through->has_material);
    EXPECT_EQ(through->material.Texture(NoiseImageEffect::kHistoryProperty)->texture, "History");
  }
}

TEST_F(ImageBlurTest, NoiseOffsetsStayWithinTheAmplitudeAndStandStillWhilePaused) {
  engine::Shader::SetGlobalMaximumLOD(600);
  engine::Material material(shader_.get());
  auto* noise = GameObject::Create("Cam")->AddComponent<NoiseImageEffect>();
  noise->SetNoiseMaterial(&material);
  noise->SetAmplitude(0.02f);
  noise->SetSpeed(3.0f);
  // The bounds are checked on every frame, since a single sample could fall within the amplitude
  // by chance.
  for (int i = 0; i < 120; ++i) {
    Step();
    noise->OnRenderImage(&source_, &destination_);
    EXPECT_LE(std::fabs(material.GetFloat(NoiseImageEffect::kOffsetXProperty)), 0.02f);
    EXPECT_LE(std::fabs(material.GetFloat(NoiseImageEffect::kOffsetYProperty)), 0.02f);
  }
  engine::Time::SetTimeScale(0.0f);
  Step();
  // Takes one sample with time already stopped; ten more steps at scale 0 have to give the same
  // offset.
  noise->OnRenderImage(&source_, &destination_);
  float x = noise->NoiseX();
  Step(10);
  noise->OnRenderImage(&source_, &destination_);
  EXPECT_EQ(noise->NoiseX(), x);
}

TEST_F(ImageBlurTest, TheCameraTextureBlurDoesLevelPassPairs) {
  GameObject* object = GameObject::Create("Reflection");
  auto* camera = object->AddComponent<engine::Camera>();
  auto* blur = object->AddComponent<CameraTextureEffect>();
  struct Case {
    int level;
    int blits;
  };
  // Each level adds one blit with pass 0 and one with pass 1, so level 3 gives 6.
  const Case cases[] = {{1, 2}, {3, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    camera->SetTargetTexture(&source_);
    blur->SetLevel(c.level);
    engine::GraphicsLog::Current()->Clear();
    blur->BlurTargetTexture();
    std::vector<std::string> blits = Blits();
    ASSERT_EQ(static_cast<int>(blits.size()), c.blits);
    for (int i = 0; i < c.blits; ++i)
      EXPECT_EQ(blits[i].back(), i % 2 == 0 ? '0' : '1') << blits[i];
    EXPECT_EQ(blits.back().substr(blits.back().find('>')), ">Src:1") << "in place";
    // Counts the temporaries still held: whatever the blur takes has to be given back before it
    // returns.
    EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  }
  // The log still holds the level 3 run, as it is cleared at the start of a case and not at the
  // end. The steps are one texel of the 64x32 source: 1/64 across and 1/32 down.
  const auto* first = engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kBlit)[0];
  EXPECT_FLOAT_EQ(first->material.Float(CameraTextureEffect::kStepXProperty), 1.0f / 64.0f);
  EXPECT_FLOAT_EQ(first->material.Float(CameraTextureEffect::kStepYProperty), 1.0f / 32.0f);
  blur->SetLevel(0);
  EXPECT_FALSE(blur->Enabled());
  engine::GraphicsLog::Current()->Clear();
  // Besides disabling the component, level 0 has to make a direct call do nothing.
  blur->BlurTargetTexture();
  EXPECT_TRUE(Blits().empty());
}

// Capture takes effect at once, while the blur is spread over the following frames with one pair
// of passes in each.
TEST_F(ImageBlurTest, TheProgressiveBlurAddsAPassPairEachFrame) {
  GameObject* object = GameObject::Create("Capture");
  auto* camera = object->AddComponent<engine::Camera>();
  camera->SetEnabled(false);
  auto* capture = object->AddComponent<ProgressiveBlurCapture>();
  capture->SetCamera(camera);
  capture->SetShader(shader_.get());
  RenderTexture work(64, 32);
  work.SetName("Work");
  capture->SetTextures(&source_, &work, &destination_);
  struct Case {
    int iterations;
    int frames_with_work;
  };
  // Both cases use the same component, so the second also shows that a new Capture starts over
  // from the source texture.
  const Case cases[] = {{1, 1}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.iterations);
    capture->SetIterations(c.iterations);
    capture->Capture();
    EXPECT_EQ(camera->TargetTexture(), &source_);
    EXPECT_TRUE(capture->Captured());
    std::vector<std::vector<std::string>> frames;
    // Runs two frames more than there are iterations, to show that the work stops by itself.
    for (int i = 0; i < c.iterations + 2; ++i) {
      Step();
      frames.push_back(Blits());
    }
    // Only the first pair reads the capture. Later pairs read the previous result from Dst, so
    // each one blurs further.
    EXPECT_EQ(frames[0], (std::vector<std::string>{"Src>Work:2", "Work>Dst:3"}));
    for (int i = 1; i < c.frames_with_work; ++i)
      EXPECT_EQ(frames[i], (std::vector<std::string>{"Dst>Work:2", "Work>Dst:3"}));
    for (size_t i = c.frames_with_work; i < frames.size(); ++i) EXPECT_TRUE(frames[i].empty());
  }
}

}  // namespace
}  // namespace cindral
