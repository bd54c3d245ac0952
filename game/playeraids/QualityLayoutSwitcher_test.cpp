// The two layouts of an interface element.
#include "game/playeraids/QualityLayoutSwitcher.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/RectTransform.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/rendering/GraphicsQualitySettings.h"

namespace cindral {
namespace {

// The graphics settings are shared state that the tests change, so they are reset before and after
// each test to keep a phone flag from leaking into the next one.
class QualityLayoutSwitcherTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    GraphicsQualitySettings::ResetOverrides();
    MakeScene("Game");
  }
  void TearDown() override {
    GraphicsQualitySettings::ResetOverrides();
    EngineTest::TearDown();
  }

  QualityLayoutSwitcher* MakeSwitcher() {
    engine::GameObject* object = engine::GameObject::Create("Badge");
    object->AddComponent<engine::RectTransform>();
    auto* switcher = object->AddComponent<QualityLayoutSwitcher>();
    // The two layouts differ in both position and scale, so either value reveals which one was
    // applied.
    switcher->Layouts()[0] = {{10, 20}, {1, 1, 1}};
    switcher->Layouts()[1] = {{-5, 40}, {0.5f, 0.5f, 1}};
    return switcher;
  }
  static engine::RectTransform* Rect(QualityLayoutSwitcher* switcher) {
    return dynamic_cast<engine::RectTransform*>(switcher->GetTransform());
  }
};

TEST_F(QualityLayoutSwitcherTest, StartAppliesTheLayoutOfTheScreen) {
  struct Case {
    bool phone;
    engine::Vector2 position;
    float scale;
  };
  const Case cases[] = {{false, {10, 20}, 1.0f}, {true, {-5, 40}, 0.5f}};
  for (const Case& c : cases) {
    // Set before the step, since the switcher reads the settings when it starts. False gives index
    // 0, hence (10, 20) at scale 1; true gives index 1, hence (-5, 40) at scale 0.5.
    GraphicsQualitySettings::Current().is_phone = c.phone;
    QualityLayoutSwitcher* switcher = MakeSwitcher();
    Step();
    EXPECT_EQ(Rect(switcher)->AnchoredPosition(), c.position) << "phone " << c.phone;
    EXPECT_FLOAT_EQ(switcher->GetTransform()->LocalScale().x, c.scale) << "phone " << c.phone;
  }
}

TEST_F(QualityLayoutSwitcherTest, AMissingLayoutLeavesTheObjectUnchanged) {
  QualityLayoutSwitcher* switcher = MakeSwitcher();
  Step();
  engine::Vector2 position = Rect(switcher)->AnchoredPosition();
  engine::Vector3 scale = switcher->GetTransform()->LocalScale();
  // One past the end of two layouts, and one below the start.
  for (int index : {2, -1}) switcher->Apply(index);
  // Index 1 was valid until now; shrinking the list shows that the lookup uses the actual size and
  // not a fixed two. The warning checked below names index 1, so it can only come from this last
  // call.
  switcher->Layouts().resize(1);  // a scene file with one entry only
  switcher->Apply(1);
  EXPECT_EQ(Rect(switcher)->AnchoredPosition(), position);
  EXPECT_EQ(switcher->GetTransform()->LocalScale(), scale);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "has no layout 1"));
}

}  // namespace
}  // namespace cindral
