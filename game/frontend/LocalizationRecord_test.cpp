#include "game/frontend/LocalizationRecord.h"

#include <gtest/gtest.h>

namespace cindral {
namespace {

TEST(LocalizationRecordTest, ValuesByNameUseTheFirstPairOfThatName) {
  LocalizationRecord record;
  EXPECT_FALSE(record.pairs.has_value());
  EXPECT_FALSE(record.GetValue("en").has_value());
  record.SetValue("en", "one");  // makes the list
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
  LocalizationRecord keeps;
  keeps.texts->push_back("kept");
  keeps.CopyFrom(bare);
  EXPECT_EQ(keeps.texts, std::vector<std::string>{"kept"});
}

}  // namespace
}  // namespace cindral
