/*
 * Pins down how JSON nodes behave as a document tree: reads and writes through missing places,
 * equality, conversions between kinds, and limits on depth. A placeholder stands for a key or
 * position that does not exist yet, and several tests turn on which calls make it add a real node
 * to its parent. Many checks compare the compact text of the whole tree, which shows order, kinds
 * and stray additions at once. Where a shared or identical node matters, the tests compare
 * pointers instead.
 */
#include "game/platform/JsonNode.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>

#include "engine/base/Log.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonBool.h"
#include "game/platform/JsonNull.h"
#include "game/platform/JsonNumber.h"
#include "game/platform/JsonObject.h"
#include "game/platform/JsonPlaceholder.h"
#include "game/platform/JsonString.h"

namespace cindral {
namespace {

std::shared_ptr<JsonArray> NewArray() { return std::make_shared<JsonArray>(); }
std::shared_ptr<JsonObject> NewObject() { return std::make_shared<JsonObject>(); }
JsonNodePtr NewPlaceholder() { return NewArray()->ItemAt(0); }

// 8-4-4-4-12 lower-case hex digits.
bool IsGeneratedKey(const std::string& key) {
  if (key.size() != 36) return false;
  for (size_t i = 0; i < key.size(); ++i) {
    bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    char c = key[i];
    if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

TEST(JsonNodeTest, WritesPastTheEndOfAnArrayAppend) {
  auto set_at_five = NewArray();
  set_at_five->SetItemAt(5, JsonNode::From(1));
  auto through_position = NewArray();
  // The gap before position 5 is not padded with nulls: the write becomes element 0. The key in
  // the next case and the index -1 further down are likewise treated as past the end.
  through_position->ItemAt(5)->SetAsInt(7);
  auto through_key = NewArray();
  through_key->Item("dropped")->SetAsInt(3);
  auto negative = NewArray();
  negative->Add(JsonNode::From(1));
  negative->SetItemAt(-1, JsonNode::From(2));

  EXPECT_EQ(set_at_five->ToString(), "[1]");
  EXPECT_EQ(through_position->ToString(), "[7]");
  EXPECT_TRUE(through_position->ItemAt(0)->IsNumber());
  EXPECT_EQ(through_key->ToString(), "[3]");
  EXPECT_EQ(negative->ToString(), "[1,2]");
}

TEST(JsonNodeTest, ReadingAMissingMemberAddsOnlyThroughTheValueConversions) {
  auto object = NewObject();
  // Value() answers for a placeholder without adding it, even at the end of a chain of
  // placeholders; AsInt() and AsBool() below add the 0 or false they return.
  EXPECT_EQ(object->Item("text")->Value(), "");
  EXPECT_EQ(object->Item("deep")->Item("deeper")->ItemAt(3)->Value(), "");
  EXPECT_EQ(object->Count(), 0);

  EXPECT_EQ(object->Item("count")->AsInt(), 0);
  EXPECT_FALSE(object->Item("flag")->AsBool());
  ASSERT_EQ(object->Count(), 2);
  EXPECT_TRUE(object->Item("count")->IsNumber());
  EXPECT_TRUE(object->Item("flag")->IsBool());
  EXPECT_EQ(object->ToString(), R"({"count":0,"flag":false})");

  auto list = object->Item("list")->AsArray();
  ASSERT_NE(list, nullptr);
  list->Add(JsonNode::From("x"));
  EXPECT_EQ(object->Item("list")->ToString(), R"(["x"])");
}

TEST(JsonNodeTest, AWriteThroughNestedPlaceholdersBuildsThePath) {
  auto object = NewObject();
  object->Item("a")->Item("b")->SetAsInt(1);
  // Each step's kind comes from how the placeholder is used: a key makes an object, a position
  // makes an array. Position 3 of the new array still lands at element 0.
  object->Item("list")->ItemAt(3)->SetAsBool(true);
  object->Item("arr")->SetItemAt(9, JsonNode::From(2));
  EXPECT_EQ(object->ToString(), R"({"a":{"b":1},"list":[true],"arr":[2]})");
}

TEST(JsonNodeTest, ASecondWriteThroughAUsedPlaceholderGoesToTheNodeItMade) {
  auto object = NewObject();
  JsonNodePtr list = object->Item("list");
  // The caller still holds the placeholder after this first write. Later writes must pass through
  // to the array it made, or each would replace the one before.
  list->SetItemAt(0, JsonNode::From(1));
  list->SetItemAt(1, JsonNode::From(2));
  list->Add(JsonNode::From(3));
  JsonNodePtr count = object->Item("count");
  count->SetAsInt(1);
  count->SetAsInt(5);
  JsonNodePtr map = object->Item("map");
  map->SetItem("a", JsonNode::From(true));
  map->SetItem("b", JsonNode::From(false));

  EXPECT_EQ(object->ToString(), R"({"list":[1,2,3],"count":5,"map":{"a":true,"b":false}})");
  EXPECT_EQ(static_cast<JsonPlaceholder&>(*count).Made(), object->Item("count"));
}

TEST(JsonNodeTest, AddingUnderTheEmptyKeyMakesAFreshKeyButSettingItKeepsIt) {
  auto object = NewObject();
  object->Add(JsonNode::From(1));
  // Add() treats an empty key as no key and generates one; SetItem() takes it literally, so ""
  // becomes a member that can be looked up.
  object->Add("", JsonNode::From(2));
  object->SetItem("", JsonNode::From(3));
  ASSERT_EQ(object->Count(), 3);
  auto keys = object->Keys();
  EXPECT_TRUE(IsGeneratedKey(keys[0])) << keys[0];
  EXPECT_TRUE(IsGeneratedKey(keys[1])) << keys[1];
  EXPECT_NE(keys[0], keys[1]);
  EXPECT_EQ(keys[2], "");
  EXPECT_EQ(object->Item("")->AsInt(), 3);
}

TEST(JsonNodeTest, ObjectsKeepInsertionOrderAndReplaceInPlace) {
  auto object = NewObject();
  // Past the size at which the object starts its key index.
  for (int i = 0; i < 20; ++i) object->SetItem("k" + std::to_string(i), JsonNode::From(i));
  object->SetItem("k3", JsonNode::From("three"));
  EXPECT_EQ(object->ItemAt(3)->Value(), "three");
  // Removing k0 and then position 0, now k1, leaves k2 in front and 18 members. The look-up of k19
  // checks that keys still lead to the right member after the positions have shifted.
  EXPECT_EQ(object->Remove("k0")->AsInt(), 0);
  EXPECT_EQ(object->RemoveAt(0)->AsInt(), 1);
  EXPECT_EQ(object->Item("k19")->AsInt(), 19);
  EXPECT_EQ(object->Keys().front(), "k2");
  EXPECT_EQ(object->Count(), 18);
  // These drop k2 to k16 and leave three members, so position 3 is past the end. An object gives
  // null for that, where an array would hand out a placeholder.
  for (int i = 0; i < 15; ++i) object->RemoveAt(0);
  EXPECT_EQ(object->Keys(), (std::vector<std::string>{"k17", "k18", "k19"}));
  EXPECT_EQ(object->Item("k18")->AsInt(), 18);
  EXPECT_EQ(object->ItemAt(3), nullptr);
  EXPECT_EQ(object->RemoveAt(3), nullptr);
  EXPECT_EQ(object->Remove("missing"), nullptr);
}

TEST(JsonNodeTest, NullLikeWritesStoreTheSharedNullNode) {
  const JsonNodePtr null_likes[] = {nullptr, JsonNull::Get(), NewPlaceholder()};
  for (const auto& value : null_likes) {
    auto array = NewArray();
    array->Add(value);
    array->SetItemAt(0, value);
    array->SetItem("k", value);
    auto object = NewObject();
    object->SetItem("a", value);
    object->Add("b", value);
    object->SetItemAt(0, value);
    // Compares pointers: whichever null-like value came in, the one node from JsonNull::Get() must
    // be stored.
    for (const auto& stored : array->Children()) EXPECT_EQ(stored, JsonNull::Get());
    for (const auto& stored : object->Children()) EXPECT_EQ(stored, JsonNull::Get());
    EXPECT_EQ(array->ToString(), "[null,null]");
  }
}

TEST(JsonNodeTest, TheDocumentEqualityTable) {
  auto two = JsonNode::From(2);
  auto text = JsonNode::From("ab");
  auto flag = JsonNode::From(true);
  JsonNodePtr none;
  struct Case {
    const char* what;
    bool equal;
    bool expected;
  };
  // No node, a null node and a placeholder count as one value. The bool rows show that
  // flag->Equals(flag) is false while Equal(flag, flag) is true, so Equal() has to accept the same
  // pointer without relying on Equals(). Numbers compare by value whatever C++ number type is
  // passed, and a number does not equal its text.
  const Case cases[] = {
      {"null node == placeholder", JsonNode::Equal(JsonNull::Get(), NewPlaceholder()), true},
      {"no node == null node", JsonNode::Equal(none, JsonNull::Get()), true},
      {"placeholder == no node", JsonNode::Equal(NewPlaceholder(), none), true},
      {"unshared null == null", JsonNode::Equal(std::make_shared<JsonNull>(), JsonNull::Get()),
       true},
      {"null == number", JsonNode::Equal(JsonNull::Get(), two), false},
      {"number == no node", JsonNode::Equal(two, none), false},
      {"number 2 == int 2", JsonNode::Equal(two, 2), true},
      {"number 2 == float 2", JsonNode::Equal(two, 2.0f), true},
      {"number 2 == unsigned char 2", JsonNode::Equal(two, static_cast<unsigned char>(2)), true},
      {"number 2 == long long 2", JsonNode::Equal(two, 2LL), true},
      {"number 2 == 2.5", JsonNode::Equal(two, 2.5), false},
      {"number 2 == another 2", JsonNode::Equal(two, JsonNode::From(2.0)), true},
      {"number 2 == text 2", JsonNode::Equal(two, "2"), false},
      {"text == same characters", JsonNode::Equal(text, "ab"), true},
      {"text == other string node", JsonNode::Equal(text, JsonNode::From("ab")), true},
      {"text == other characters", JsonNode::Equal(text, "aB"), false},
      {"bool == plain true", JsonNode::Equal(flag, true), true},
      {"bool == plain false", JsonNode::Equal(flag, false), false},
      {"bool == itself", JsonNode::Equal(flag, flag), true},
      {"bool's own equality with itself", flag->Equals(flag), false},
      {"bool == another true", JsonNode::Equal(flag, JsonNode::From(true)), false},
      {"array == itself", JsonNode::Equal(NewArray(), NewArray()), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.equal, c.expected) << c.what;
}

TEST(JsonNodeTest, RemovingANodeFromAnArrayUsesTheElementsOwnEquality) {
  auto array = NewArray();
  auto flag = JsonNode::From(true);
  array->Add(flag);
  array->Add(JsonNode::From(2));
  array->Add(JsonNode::From("x"));
  array->Add(JsonNode::From(2));

  // A bool does not equal even itself through Equals(), so nothing is removed and the argument
  // comes back, as it does for an unknown node. That is why true is still in the final text; of
  // the two 2s only the first goes.
  EXPECT_EQ(array->Remove(flag), flag);
  EXPECT_EQ(array->Remove(JsonNode::From(2))->AsInt(), 2);
  EXPECT_EQ(array->Remove(JsonNode::From("x"))->Value(), "x");
  auto missing = JsonNode::From("y");
  EXPECT_EQ(array->Remove(missing), missing);
  EXPECT_EQ(array->ToString(), "[true,2]");
}

TEST(JsonNodeTest, RemovingANodeFromAnObjectUsesTheDocumentEquality) {
  auto object = NewObject();
  auto flag = JsonNode::From(true);
  object->SetItem("flag", flag);
  object->SetItem("gap", nullptr);
  object->SetItem("two", JsonNode::From(2));
  EXPECT_EQ(object->Remove(flag), flag);
  // No match gives null here, whereas an array returns the node it was asked to remove.
  EXPECT_EQ(object->Remove(JsonNode::From(3)), nullptr);
  object->Remove(NewPlaceholder());  // a placeholder matches the null member
  EXPECT_EQ(object->ToString(), R"({"two":2})");
}

TEST(JsonNodeTest, ConversionsBetweenKinds) {
  struct Case {
    const char* what;
    JsonNodePtr node;
    double as_double;
    int as_int;
    bool as_bool;
  };
  // As numbers, texts may group digits with commas, and a bool counts as 0 even when true. As
  // bools, the number 0 is true, and the false texts are the empty one and the word false,
  // whatever its case and outer spaces.
  const Case cases[] = {
      {"number 0", JsonNode::From(0), 0.0, 0, true},
      {"number -2.9", JsonNode::From(-2.9), -2.9, -2, true},
      {"bool true", JsonNode::From(true), 0.0, 0, true},
      {"bool false", JsonNode::From(false), 0.0, 0, false},
      {"text 2.9", JsonNode::From("2.9"), 2.9, 2, true},
      {"text -2.9", JsonNode::From("-2.9"), -2.9, -2, true},
      {"text 1,500.5", JsonNode::From("1,500.5"), 1500.5, 1500, true},
      {"text abc", JsonNode::From("abc"), 0.0, 0, true},
      {"text empty", JsonNode::From(""), 0.0, 0, false},
      {"text ' FALSE '", JsonNode::From(" FALSE "), 0.0, 0, false},
      {"text True", JsonNode::From("True"), 0.0, 0, true},
      {"null", JsonNull::Get(), 0.0, 0, false},
      {"array", NewArray(), 0.0, 0, false},
      {"object", NewObject(), 0.0, 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(c.node->AsDouble(), c.as_double) << c.what;
    EXPECT_EQ(c.node->AsInt(), c.as_int) << c.what;
    EXPECT_FLOAT_EQ(c.node->AsFloat(), static_cast<float>(c.as_double)) << c.what;
    EXPECT_EQ(c.node->AsBool(), c.as_bool) << c.what;
  }
}

TEST(JsonNodeTest, ValueWritesChangeOnlyKindsThatTakeTheText) {
  auto text = JsonNode::From("old");
  text->SetAsDouble(1.5);
  auto flag = JsonNode::From(true);
  // 1.5 does not spell a bool, so the node keeps true; " false " does once trimmed, and is taken.
  flag->SetAsDouble(1.5);
  flag->SetValue(" false ");
  auto number = JsonNode::From(1);
  number->SetValue("not a number");
  number->SetAsBool(true);
  auto renumbered = JsonNode::From(1);
  // Parentheses mean a negative number, so (2.5) is stored as -2.5.
  renumbered->SetValue(" (2.5) ");
  auto text_bool = JsonNode::From("x");
  text_bool->SetAsBool(true);

  EXPECT_EQ(text->Value(), "1.5");
  EXPECT_TRUE(text->IsString());
  EXPECT_EQ(flag->Value(), "False");
  EXPECT_EQ(number->AsDouble(), 1.0);
  EXPECT_EQ(renumbered->AsDouble(), -2.5);
  EXPECT_EQ(text_bool->Value(), "true");
  EXPECT_EQ(JsonNull::Get()->Value(), "null");
  EXPECT_EQ(JsonNumber("12.25").AsDouble(), 12.25);
  EXPECT_TRUE(JsonBool("  tRuE").AsBool());
}

TEST(JsonNodeTest, ToIntTruncatesAndSaturatesAndNotANumberIsZero) {
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  const double kInf = std::numeric_limits<double>::infinity();
  const int kMax = std::numeric_limits<int>::max();
  const int kMin = std::numeric_limits<int>::min();
  // Values out of range must stop at the nearest int, because a plain C++ cast of them is
  // undefined. 2147483647.9 is merely cut to the maximum, and -2147483648.0 is the minimum itself.
  const std::pair<double, int> cases[] = {
      {2.9, 2},      {-2.9, -2}, {1e10, kMax},         {-1e10, kMin},         {kInf, kMax},
      {-kInf, kMin}, {kNaN, 0},  {2147483647.9, kMax}, {-2147483648.0, kMin},
  };
  for (auto [value, expected] : cases) {
    EXPECT_EQ(JsonNode::From(value)->AsInt(), expected) << value;
    // The same value goes through its text and a string node, so infinity and not-a-number need a
    // text that gives the same int.
    EXPECT_EQ(JsonNode::From(JsonNode::From(value)->Value())->AsInt(), expected) << value;
  }
  EXPECT_EQ(JsonNode::From(1e300)->AsFloat(), std::numeric_limits<float>::infinity());
  EXPECT_EQ(JsonNode::From(-1e300)->AsFloat(), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(JsonNode::From(kNaN)->AsFloat()));
}

// A regional setting with a decimal comma, as a device may have.
struct CommaDecimals : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

TEST(JsonNodeTest, NumberTextsIgnoreTheRegionalSettings) {
  // Keeps the old global locale for the restore below. The new locale owns the facet and deletes
  // it, so the plain new needs no delete.
  std::locale previous =
      std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
  auto number = JsonNode::From(1234.5);
  std::string written = number->Value();
  double read = JsonNode::From("1234.5")->AsDouble();
  double grouped = JsonNode::From("1,234.5")->AsDouble();
  auto set = JsonNode::From("");
  set->SetAsDouble(0.25);
  // Restored before the checks, so a failing one cannot leave the comma locale to later tests.
  std::locale::global(previous);

  EXPECT_EQ(written, "1234.5");
  EXPECT_EQ(read, 1234.5);
  EXPECT_EQ(grouped, 1234.5);
  EXPECT_EQ(set->Value(), "0.25");
}

TEST(JsonNodeTest, LeavesHaveNoChildren) {
  const JsonNodePtr leaves[] = {JsonNode::From("x"), JsonNode::From(1), JsonNode::From(true),
                                JsonNull::Get(), NewPlaceholder()};
  for (const auto& leaf : leaves) {
    EXPECT_EQ(leaf->Count(), 0);
    EXPECT_TRUE(leaf->Children().empty());
    EXPECT_TRUE(leaf->Descendants().empty());
    EXPECT_FALSE(leaf->GetEnumerator().IsValid());
    // Both sides are bools: ItemAt(0) is null for each leaf except the placeholder.
    EXPECT_EQ(leaf->ItemAt(0) == nullptr, leaf->Kind() != JsonNodeKind::kNone);
  }
}

TEST(JsonNodeTest, DescendantsAreEveryNodeBelowDepthFirst) {
  auto root = NewObject();
  auto list = NewArray();
  auto inner = NewObject();
  list->Add(JsonNode::From(1));
  list->Add(inner);
  inner->SetItem("b", JsonNode::From(true));
  root->SetItem("a", list);
  root->SetItem("c", JsonNode::From("x"));

  std::vector<std::string> seen;
  // A node comes before its own children, and root itself is left out: list, 1, inner, true, then
  // the text under c.
  for (const auto& node : root->Descendants()) seen.push_back(node->ToString());
  EXPECT_THAT(seen,
              ::testing::ElementsAre(R"([1,{"b":true}])", "1", R"({"b":true})", "true", R"("x")"));
}

TEST(JsonNodeTest, EnumeratorsGiveKeysAndNodesAndSurviveChanges) {
  auto object = NewObject();
  object->SetItem("a", JsonNode::From(1));
  object->SetItem("b", JsonNode::From(2));
  auto pairs = object->Pairs();
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[1].first, "b");
  EXPECT_EQ(pairs[1].second->AsInt(), 2);

  auto array = NewArray();
  for (int i = 0; i < 4; ++i) array->Add(JsonNode::From(i));
  int visited = 0;
  // Each round removes the front: from [0,1,2,3] the first visit sees 0 and leaves [1,2,3], the
  // second sees 2 at position 1 and leaves [2,3], and position 2 is then past the end.
  for (auto it = array->GetEnumerator(); it.MoveNext();) {
    EXPECT_EQ(it.Current().first, "");
    ASSERT_NE(it.Current().second, nullptr);
    array->RemoveAt(0);
    ++visited;
  }
  EXPECT_EQ(visited, 2);
  EXPECT_EQ(array->Keys(), (std::vector<std::string>{"", ""}));
}

TEST(JsonNodeTest, PlainValueConversionsTreatNullLikeNodesAsEmpty) {
  JsonNodePtr none;
  for (const auto& node : {none, JsonNode::Parse("[null]").node->ItemAt(0), NewPlaceholder()}) {
    // A null node's own Value() is the text null, but ToText() reports no text at all.
    EXPECT_EQ(JsonNode::ToText(node), std::nullopt);
    EXPECT_EQ(JsonNode::ToDouble(node), 0.0);
    EXPECT_EQ(JsonNode::ToInt(node), 0);
    EXPECT_FALSE(JsonNode::ToBool(node));
  }
  EXPECT_EQ(JsonNode::ToText(JsonNode::From("t")), "t");
  EXPECT_EQ(JsonNode::ToFloat(JsonNode::From(0.5f)), 0.5f);
  EXPECT_TRUE(JsonNode::From(true)->IsBool());
  // C++ prefers turning a char pointer into bool over building a string class, so a literal needs
  // an overload that takes it directly to become a string node.
  EXPECT_TRUE(JsonNode::From("literal")->IsString());
}

TEST(JsonNodeTest, DeepDocumentsAreTornDownAndRefusedWithoutRunningTheStackOut) {
  engine::LogCapture log;
  auto root = NewArray();
  JsonNodePtr tip = root;
  for (int i = 0; i < 200000; ++i) {
    auto next = NewArray();
    tip->Add(next);
    tip = next;
  }
  EXPECT_EQ(root->ToString(), "");
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "deeper than 512"));
  EXPECT_EQ(root->Descendants().size(), static_cast<size_t>(JsonNode::kMaxDepth));
  // With tip gone, root is the sole owner of the chain, so the next line frees all the nested
  // arrays.
  tip.reset();
  root.reset();  // must not recurse once per level

  auto self = NewArray();
  self->Add(self);  // holds itself: never written, never walked for ever
  EXPECT_EQ(self->ToString(), "");
  EXPECT_EQ(self->Descendants().size(), static_cast<size_t>(JsonNode::kMaxDepth));
  // Breaks the cycle; otherwise the array's pointer to itself would keep it from being freed.
  self->RemoveAt(0);
}

}  // namespace
}  // namespace cindral
