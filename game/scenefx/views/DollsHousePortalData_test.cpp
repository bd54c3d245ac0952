// The doll's house portal asset: its defaults, and the window effect reading it as its settings.
#include "game/scenefx/views/DollsHousePortalData.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/base/TypeRegistry.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// The texture property's default comes from a constant on MaterialRenderEffectSettings, the type
// the next test finds as this one's base.
TEST(DollsHousePortalDataTest, ANewAssetHoldsItsDefaultsAndNoReferences) {
  DollsHousePortalData data;
  EXPECT_FLOAT_EQ(data.HighRateScale(), 0.5f);
  EXPECT_FLOAT_EQ(data.LowRateScale(), 0.4f);
  EXPECT_EQ(data.TexturePropertyName(), MaterialRenderEffectSettings::kDefaultTextureProperty);
  EXPECT_EQ(data.First(), nullptr);
  EXPECT_EQ(data.Second(), nullptr);
}

// Goes the way a loader by name would: find the type, create a plain Object, then cast it down to
// read the fields.
TEST(DollsHousePortalDataTest, ItIsMadeByNameAndKeepsItsFieldsThroughTheRegistry) {
  // Has to come before Find, which looks the name up among the registered types.
  RegisterGameTypes(engine::TypeRegistry::Global());
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find("DollsHousePortalData");
  ASSERT_NE(type, nullptr);
  EXPECT_TRUE(type->IsA("MaterialRenderEffectSettings"));
  std::unique_ptr<engine::Object> made = type->Create();
  // The cast only borrows the object; made still owns it.
  auto* data = dynamic_cast<DollsHousePortalData*>(made.get());
  ASSERT_NE(data, nullptr);
  EXPECT_FLOAT_EQ(data->HighRateScale(), 0.5f);
  // Streaming the name into the check tells which field was missing.
  for (const char* field :
       {"HighRateScale", "LowRateScale", "TexturePropertyName", "First", "Second"})
    EXPECT_NE(type->FindField(field), nullptr) << field;
}

}  // namespace
}  // namespace cindral
