// The fader: up to its maximum and down to 0 at its rate, the rest material back at 0, turning
// round mid-fade, the saved value, and a fader without a slot.
#include "game/scenefx/materials/MaterialFloatFader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/scenefx/materials/MaterialInstanceSlot.h"

namespace cindral {
namespace {

using engine::LogLevel;

// Each test starts with a fader that has run one frame and stands idle at 0.
class MaterialFloatFaderTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    MakeGameScene();
    Build();
    Step();
  }

  // Kept apart from SetUp so the save test can build the same object again after a restart.
  void Build() {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, "Glow");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterial(&lit_);
    // The slot looks for its renderer on its own object, so both must be added to the same one.
    slot_ = object->AddComponent<MaterialInstanceSlot>();
    fader_ = object->AddComponent<MaterialFloatFader>();
    fader_->SetMaterialSlot(slot_);
    fader_->SetRestMaterial(&rest_);
    fader_->SetRate(1.0f);  // 0.5 in half a second
  }

  // What the renderer draws: the slot's copy during a fade, the rest material after a fade-out.
  float Written() const {
    return renderer_->SharedMaterial()->GetFloat(MaterialFloatFader::kPropertyName);
  }

  engine::Shader shader_{"Glow"};
  engine::Material lit_{&shader_};
  engine::Material rest_{&shader_};
  engine::MeshRenderer* renderer_ = nullptr;
  MaterialInstanceSlot* slot_ = nullptr;
  MaterialFloatFader* fader_ = nullptr;
};

TEST_F(MaterialFloatFaderTest, FadesUpToTheMaximumAndDownToZeroThenShowsTheRestMaterial) {
  EXPECT_FALSE(fader_->Enabled());  // idle after waking
  fader_->FadeIn();
  Step();
  EXPECT_EQ(fader_->FadeState(), MaterialFloatFader::kFadingIn);
  EXPECT_NE(renderer_->SharedMaterial(), &lit_);  // the editable copy is drawn
  // One frame at rate 1 adds 1/60, about 0.0167.
  EXPECT_NEAR(Written(), 1.0f / 60.0f, 1e-5f);
  // The way to 0.5 takes about 30 frames at this rate, so 60 leaves room.
  EXPECT_TRUE(StepUntil([&] { return !fader_->Enabled(); }, 60));
  EXPECT_EQ(fader_->FadeState(), MaterialFloatFader::kFadedIn);
  EXPECT_FLOAT_EQ(Written(), 0.5f);
  // The 0.5 went to the copy; the material the slot started with still holds 0.
  EXPECT_FLOAT_EQ(lit_.GetFloat(MaterialFloatFader::kPropertyName), 0.0f);

  fader_->FadeOut();
  EXPECT_TRUE(StepUntil([&] { return !fader_->Enabled(); }, 60));
  EXPECT_EQ(fader_->FadeState(), MaterialFloatFader::kFadedOut);
  EXPECT_EQ(renderer_->SharedMaterial(), &rest_);
  // Putting the rest material in made the slot let go of its copy.
  EXPECT_FALSE(slot_->HasInstance());
}

TEST_F(MaterialFloatFaderTest, AFadeTurnsRoundFromWhereItStands) {
  fader_->FadeIn();
  Step(15);  // a quarter
  fader_->FadeOut();
  Step();
  // 15 frames up give 15/60, and the first frame down takes 1/60 off, so the value neither jumps
  // nor restarts.
  EXPECT_NEAR(fader_->Value(), 14.0f / 60.0f, 1e-4f);
  // 14 frames are left to 0; the other two allow for rounding.
  EXPECT_TRUE(StepUntil([&] { return !fader_->Enabled(); }, 16));
}

TEST_F(MaterialFloatFaderTest, FadingOutFromZeroStopsInItsFirstFrameWithTheRestMaterialBack) {
  fader_->FadeOut();
  // The value is clamped at 0 and the fade ends at once. The write in this frame still makes a
  // copy, which the rest material then replaces.
  Step();
  EXPECT_FALSE(fader_->Enabled());
  EXPECT_EQ(fader_->FadeState(), MaterialFloatFader::kFadedOut);
  EXPECT_EQ(renderer_->SharedMaterial(), &rest_);
}

TEST_F(MaterialFloatFaderTest, WithoutARestMaterialTheSlotGetsItsOwnMaterialBack) {
  fader_->SetRestMaterial(nullptr);
  fader_->FadeIn();
  StepUntil([&] { return !fader_->Enabled(); }, 60);
  fader_->FadeOut();
  StepUntil([&] { return !fader_->Enabled(); }, 60);
  // The slot remembered lit_ when it copied it, and goes back to it.
  EXPECT_EQ(renderer_->SharedMaterial(), &lit_);
}

TEST_F(MaterialFloatFaderTest, ARateOfZeroNeverCompletes) {
  fader_->SetRate(0.0f);
  fader_->FadeIn();
  // Four times as long as rate 1 would need, yet nothing is added, so the end is not reached and
  // the component stays on.
  Step(120);
  EXPECT_TRUE(fader_->Enabled());
  EXPECT_EQ(fader_->FadeState(), MaterialFloatFader::kFadingIn);
  EXPECT_FLOAT_EQ(fader_->Value(), 0.0f);
}

TEST_F(MaterialFloatFaderTest, TheValueComesBackWithTheSaveAndAnEqualValueMakesNoCopy) {
  fader_->FadeIn();
  StepUntil([&] { return !fader_->Enabled(); }, 60);
  std::string lit_xml = SavedGameScene();
  fader_->FadeOut();
  StepUntil([&] { return !fader_->Enabled(); }, 60);
  std::string dark_xml = SavedGameScene();

  struct Case {
    const std::string* xml;
    float value;
    bool copy_made;
  };
  // Loading 0.5 over a new fader's 0 writes and so makes a copy; loading 0 over 0 is within the
  // tolerance and writes nothing.
  const Case cases[] = {{&lit_xml, 0.5f, true}, {&dark_xml, 0.0f, false}};
  for (const Case& c : cases) {
    // Each case needs a new fader at 0 and a slot without a copy, or the copy check would see what
    // the previous case left.
    Restart();
    MakeGameScene();
    Build();
    LoadGameScene(*c.xml);
    Step();
    EXPECT_FLOAT_EQ(fader_->Value(), c.value);
    EXPECT_EQ(slot_->HasInstance(), c.copy_made);
    if (c.copy_made) {
      EXPECT_FLOAT_EQ(Written(), c.value);
    }
  }
}

TEST_F(MaterialFloatFaderTest, WithoutASlotItFadesItsValueAndLogsOnce) {
  fader_->SetMaterialSlot(nullptr);
  fader_->FadeIn();
  // The value runs on without a slot. Write fails in each frame of the fade, but its flag lets one
  // error through.
  EXPECT_TRUE(StepUntil([&] { return !fader_->Enabled(); }, 60));
  EXPECT_FLOAT_EQ(fader_->Value(), 0.5f);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1) << Logged().Dump();
  EXPECT_EQ(renderer_->SharedMaterial(), &lit_);
}

}  // namespace
}  // namespace cindral
