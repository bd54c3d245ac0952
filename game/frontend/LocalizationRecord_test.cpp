/*
 * Pins down how a record treats repeated names, absent lists and storage. The first two tests work
 * on records directly; the last sends them through the engine's field traits, once by way of JSON
 * and once as a bare Variant.
 */
#include "game/frontend/LocalizationRecord.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/scene/FieldJson.h"

namespace cindral {
namespace {

TEST(LocalizationRecordTest, ValuesByNameUseTheFirstPairOfThatName) {
  LocalizationRecord record;
  EXPECT_FALSE(record.pairs.has_value());
  EXPECT_FALSE(record.GetValue("en").has_value());
  record.SetValue("en", "one");  // makes the list
  // Added past SetValue, which would have replaced the first text instead of making a duplicate.
  record.pairs->emplace_back("en", "second en");
  record.SetValue("fr", "un");
  record.SetValue("en", "changed");
  ASSERT_EQ(record.pairs->size(), 3u);
  EXPECT_EQ((*record.pairs)[0].text, "changed");
  EXPECT_EQ((*record.pairs)[1].text, "second en");
  EXPECT_EQ(record.GetValue("en"), "changed");
  EXPECT_EQ(record.GetValue("fr"), "un");
  EXPECT_FALSE(record.GetValue("EN").has_value());
}

TEST(LocalizationRecordTest, CopiesAreDeepAndKeepAbsentLists) {
  LocalizationRecord original;
  original.first_text = "first";
  original.second_text = "second";
  original.SetValue("en", "text");
  original.texts->push_back("a");
  LocalizationRecord copy(original);
  // The changes come after the copy, so shared storage would show up in the checks below.
  original.SetValue("en", "changed");
  original.texts->push_back("b");
  EXPECT_EQ(copy.first_text, "first");
  EXPECT_EQ(copy.second_text, "second");
  EXPECT_EQ(copy.GetValue("en"), "text");
  EXPECT_EQ(copy.texts, std::vector<std::string>{"a"});

  LocalizationRecord bare;
  bare.texts.reset();
  LocalizationRecord bare_copy(bare);
  EXPECT_FALSE(bare_copy.texts.has_value());
  EXPECT_FALSE(bare_copy.pairs.has_value());
  // A default record has a text list, unlike the copy constructor's target, so CopyFrom a record
  // without one leaves "kept" in place.
  LocalizationRecord keeps;
  keeps.texts->push_back("kept");
  keeps.CopyFrom(bare);
  EXPECT_EQ(keeps.texts, std::vector<std::string>{"kept"});
}

// Authoring files keep records in the engine's field form: present lists, absent ones and an
// absent second text all come back as they were written.
TEST(LocalizationRecordTest, RecordsGoThroughTheEnginesFieldSerialisation) {
  using Traits = engine::FieldTraits<LocalizationRecord>;
  const engine::FieldType type = Traits::Describe();
  ASSERT_EQ(type.kind, engine::FieldKind::kStruct);
  const nlohmann::json written = nlohmann::json::parse(R"({
      "firstText": "Door", "secondText": null,
      "pairs": [{"name": "en", "text": "Door"}, {"name": "fr", "text": "Porte"}],
      "texts": ["a", "b"]})");
  engine::Variant value;
  std::string error;
  ASSERT_TRUE(engine::JsonToVariant(written, type, {}, value, error)) << error;
  LocalizationRecord record;
  ASSERT_TRUE(Traits::FromVariant(value, record));
  EXPECT_EQ(record.first_text, "Door");
  EXPECT_FALSE(record.second_text.has_value());
  EXPECT_EQ(record.GetValue("fr"), "Porte");
  EXPECT_EQ(record.texts, (std::vector<std::string>{"a", "b"}));
  // Comparing whole documents also shows that the absent second text goes out as null again.
  EXPECT_EQ(engine::VariantToJson(Traits::ToVariant(record), type, {}), written);

  LocalizationRecord bare;
  bare.second_text = "Note";
  bare.texts.reset();
  engine::Variant bare_value = Traits::ToVariant(bare);
  // Starts with an empty text list from its constructor, so the last check holds only if reading
  // an absent list clears it.
  LocalizationRecord read;
  ASSERT_TRUE(Traits::FromVariant(bare_value, read));
  EXPECT_EQ(read.second_text, "Note");
  EXPECT_FALSE(read.pairs.has_value());
  EXPECT_FALSE(read.texts.has_value());
}

}  // namespace
}  // namespace cindral
