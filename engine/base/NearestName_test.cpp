/*
 * Checks suggestions against one fixed list, with swapped, missing and differently cased letters,
 * and with input too far from every name.
 */
#include "engine/base/NearestName.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(NearestNameTest, SuggestsOnlyANameCloseEnoughToBeMeant) {
  const std::vector<std::string> names = {"Camera", "Canvas", "wait", "target", "SaveManager"};
  struct Case {
    const char* typed;
    const char* nearest;
  };
  // Five letters allow a single edit, so "Zebra" finds nothing in this list.
  const Case cases[] = {
      {"Camrea", "Camera"}, {"camera", "Camera"}, {"wiat", "wait"},  {"taget", "target"},
      {"SaveManger", "SaveManager"}, {"Zebra", ""}, {"x", ""},       {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(NearestName(c.typed, names), c.nearest) << c.typed;
  EXPECT_EQ(DidYouMean("wiat", names), " (did you mean 'wait'?)");
  EXPECT_EQ(DidYouMean("Zebra", names), "");
}

}  // namespace
}  // namespace engine
