// The colour setter: off after its start, white with alpha 0 by default, and written every
// frame while switched on; no material is an error, once.
#include "game/scenefx/materials/MaterialColorSetter.h"

#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Color;

// Fixture with a setter that has been added but not yet stepped, so a test can give it a target,
// or leave it without one, before its Start runs.
class MaterialColorSetterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    setter_ = engine::GameObject::Create("Setter")->AddComponent<MaterialColorSetter>();
  }
  Color Written() const { return material_.GetColor(MaterialColorSetter::kColorProperty); }

  engine::Material material_;
  MaterialColorSetter* setter_ = nullptr;
};

TEST_F(MaterialColorSetterTest, ItSwitchesItselfOffAndWhileOnWritesTheColourWithItsOwnAlpha) {
  setter_->SetTargetMaterial(&material_);
  // A grey that differs from the setter's defaults, so an unwanted write would show.
  material_.SetColor(MaterialColorSetter::kColorProperty, Color(0.5f, 0.5f, 0.5f, 0.5f));
  Step();
  EXPECT_FALSE(setter_->Enabled());
  EXPECT_EQ(Written(), Color(0.5f, 0.5f, 0.5f, 0.5f));  // nothing written while off
  // Start ran in the step above and doesn't run again, so this time the component stays on.
  setter_->SetEnabled(true);
  Step();
  EXPECT_EQ(Written(), Color(1, 1, 1, 0));  // the defaults
  // The colour carries alpha 1, yet 0.4 is expected below: the setter ignores the colour's own
  // alpha.
  setter_->SetColor(Color(0.25f, 0.5f, 0.75f, 1.0f));
  setter_->SetAlpha(0.4f);
  Step();
  EXPECT_EQ(Written(), Color(0.25f, 0.5f, 0.75f, 0.4f));
  // Sent by its registered name, as a scene would do it. The new alpha of 0.9 must then not reach
  // the material, which keeps 0.4.
  setter_->GetGameObject()->SendMessage("Disable");
  setter_->SetAlpha(0.9f);
  Step();
  EXPECT_FLOAT_EQ(Written().a, 0.4f);
}

TEST_F(MaterialColorSetterTest, WithoutAMaterialItLogsOnceAndWritesNothing) {
  // Lets Start switch the setter off first; the three updates after it is enabled again must share
  // a single error.
  Step();
  setter_->SetEnabled(true);
  Step(3);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no material to write"));
}

}  // namespace
}  // namespace cindral
