/*
 * Checks the category defaults, the lookup by id and the loading of a whole set from JSON. The
 * first two tests work on plain objects; the third uses the engine fixture for its data folder and
 * log.
 */
#include "game/frontend/LocalizationCategorySet.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/TypeRegistry.h"
#include "engine/io/Resources.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

TEST(LocalizationCategoryTest, ColoursFollowTheMillisecondAndIdsAreUnique) {
  const auto& palette = LocalizationCategorySet::Palette();
  // 7 % 6 gives slot 1 and 6 % 6 wraps to slot 0; further down, 999 % 6 gives slot 3.
  LocalizationCategory a(7), b(7), c(6);
  EXPECT_EQ(a.color, b.color);
  EXPECT_EQ(a.color, palette[1]);
  EXPECT_EQ(c.color, engine::Color::Blue());
  EXPECT_NE(a.id, b.id);
  ASSERT_EQ(a.id.size(), 36u);
  for (size_t dash : {8u, 13u, 18u, 23u}) EXPECT_EQ(a.id[dash], '-') << a.id;
  EXPECT_EQ(LocalizationCategory(999).color, palette[3]);
  EXPECT_EQ(palette[5], engine::Color(1.0f, 0.92156863f, 0.015686275f, 1.0f));
}

TEST(LocalizationCategoryTest, FindCategoryTakesTheFirstOfAnId) {
  LocalizationCategorySet set;
  EXPECT_EQ(set.label, LocalizationCategorySet::kDefaultLabel);
  EXPECT_EQ(set.FindCategory("x"), nullptr);
  // Each new element gets a random id from its constructor, so the ids are overwritten here.
  set.categories.resize(3);
  set.categories[0].id = "x";
  set.categories[1].id = "y";
  set.categories[2].id = "y";
  // Comparing addresses shows that the result is the stored element itself, not a copy, and the
  // earlier of the two.
  EXPECT_EQ(set.FindCategory("y"), &set.categories[1]);
  EXPECT_EQ(set.FindCategory("Y"), nullptr);
}

class LocalizationCategorySetAssetTest : public engine::testing::EngineTest {};

TEST_F(LocalizationCategorySetAssetTest, LoadsFromADataAsset) {
  // The JSON names its type as text, so the type must be registered before the load.
  RegisterGameTypes(engine::TypeRegistry::Global());
  std::filesystem::create_directories(DataFolder() / "resources");
  std::ofstream(DataFolder() / "resources" / "Categories.json")
      << R"({"type": "LocalizationCategorySet", "fields": {"label": "Texts", "categories": [
           {"name": "Menus", "id": "m-1", "color": [0, 1, 0, 1]}]}})";
  auto* set = engine::Resources::Load<LocalizationCategorySet>("Categories");
  ASSERT_NE(set, nullptr) << Logged().Dump();
  EXPECT_EQ(set->label, "Texts");
  const LocalizationCategory* menus = set->FindCategory("m-1");
  ASSERT_NE(menus, nullptr);
  EXPECT_EQ(menus->name, "Menus");
  EXPECT_EQ(menus->color, engine::Color::Green());
}

}  // namespace
}  // namespace cindral
