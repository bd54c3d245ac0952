/*
 * Checks that engine values survive the trip into JSON nodes and back, in the array and the object
 * layout, and what happens with nodes of an unsuitable shape. Tests build nodes with From() or
 * parse a short text, then compare the value read and often the node's text afterwards, because
 * reading can add components. The layouts are static settings of JsonNode, so the fixture puts the
 * array layout back after each test.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "game/platform/JsonArray.h"
#include "game/platform/JsonNode.h"
#include "game/platform/JsonObject.h"

namespace cindral {
namespace {

using engine::Matrix4x4;
using engine::Quaternion;
using engine::Rect;
using engine::RectOffset;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

// The layouts are process-wide; each test starts from the defaults and leaves them so.
class JsonNodeEngineValuesTest : public ::testing::Test {
 protected:
  // Runs even when an assertion ended the test early, so a test may leave the object layout set.
  void TearDown() override { SetLayouts(JsonContainerKind::kArray); }
  static void SetLayouts(JsonContainerKind kind) {
    JsonNode::SetVectorLayout(kind);
    JsonNode::SetQuaternionLayout(kind);
    JsonNode::SetRectLayout(kind);
  }
  static JsonNodePtr Doc(const char* text) { return JsonNode::Parse(text).node; }
};

TEST_F(JsonNodeEngineValuesTest, AVectorIsAnInlineArrayOrObjectByTheLayout) {
  JsonNodePtr as_array = JsonNode::From(Vector3(1, 2, 3));
  EXPECT_TRUE(as_array->IsArray());
  EXPECT_TRUE(as_array->Inline());
  EXPECT_EQ(as_array->ToString(), "[1,2,3]");

  JsonNode::SetVectorLayout(JsonContainerKind::kObject);
  auto holder = std::make_shared<JsonObject>();
  holder->SetItem("position", JsonNode::From(Vector3(1, 2, 3)));
  EXPECT_TRUE(holder->Item("position")->Inline());
  // The holder is spread over lines with two spaces of indent, while the inline vector stays on
  // one line; storing it as a member has not lost the flag.
  EXPECT_EQ(holder->ToIndentedString(2), "{\n  \"position\": {\"x\":1,\"y\":2,\"z\":3}\n}");
}

TEST_F(JsonNodeEngineValuesTest, EveryValueComesBackThroughTextInBothLayouts) {
  for (auto layout : {JsonContainerKind::kArray, JsonContainerKind::kObject}) {
    SetLayouts(layout);
    auto doc = std::make_shared<JsonObject>();
    // The fractions used here are sums of powers of two, so exact float comparison after the text
    // round trip is fair.
    doc->SetItem("v2", JsonNode::From(Vector2(1.5f, -2)));
    doc->SetItem("v3", JsonNode::From(Vector3(1, 2, 3.25f)));
    doc->SetItem("v4", JsonNode::From(Vector4(4, 3, 2, 1)));
    doc->SetItem("q", JsonNode::From(Quaternion(0, 0.5f, 0, 0.75f)));
    doc->SetItem("r", JsonNode::From(Rect(1, 2, 30, 40)));
    doc->SetItem("o", JsonNode::From(RectOffset(1, 2, 3, 4)));
    JsonReadResult back = JsonNode::Parse(doc->ToString());
    ASSERT_TRUE(back.Ok());
    const JsonNodePtr& read = back.node;
    EXPECT_EQ(JsonNode::ToVector2(read->Item("v2")), Vector2(1.5f, -2));
    EXPECT_EQ(JsonNode::ToVector3(read->Item("v3")), Vector3(1, 2, 3.25f));
    EXPECT_EQ(JsonNode::ToVector4(read->Item("v4")), Vector4(4, 3, 2, 1));
    Quaternion q = JsonNode::ToQuaternion(read->Item("q"));
    EXPECT_EQ(q.y, 0.5f);
    EXPECT_EQ(q.w, 0.75f);
    EXPECT_EQ(JsonNode::ToRect(read->Item("r")), Rect(1, 2, 30, 40));
    EXPECT_EQ(JsonNode::ToRectOffset(read->Item("o")), RectOffset(1, 2, 3, 4));
  }
}

TEST_F(JsonNodeEngineValuesTest, MissingComponentsReadAsZeroAndAreAdded) {
  auto only_x = Doc(R"({"x":5})");
  EXPECT_EQ(only_x->ReadVector2(), Vector2(5, 0));
  EXPECT_EQ(only_x->ToString(), R"({"x":5,"y":0})");

  auto empty = Doc("[]");
  EXPECT_EQ(empty->ReadVector2(), Vector2(0, 0));
  EXPECT_EQ(empty->ToString(), "[0,0]");

  // With keys passed in, an array is neither read nor filled up, in contrast to the empty array
  // above.
  auto array = Doc("[1,2]");
  EXPECT_EQ(array->ReadVector2("a", "b"), Vector2(0, 0));
  EXPECT_EQ(array->ToString(), "[1,2]");

  auto keyed = Doc(R"({"a":1,"b":2,"c":3})");
  EXPECT_EQ(keyed->ReadVector3("c", "b", "a"), Vector3(3, 2, 1));
  EXPECT_EQ(Doc("[1,2,3]")->ReadVector3("a", "b", "c"), Vector3(0, 0, 0));
}

TEST_F(JsonNodeEngineValuesTest, OtherKindsGiveTheDefaults) {
  JsonNodePtr text = JsonNode::From("text");
  EXPECT_EQ(text->ReadQuaternion(), Quaternion::Identity());
  EXPECT_EQ(text->ReadVector3(Vector3(7, 8, 9)), Vector3(7, 8, 9));
  EXPECT_EQ(text->ReadRectOffset(RectOffset(1, 1, 1, 1)), RectOffset(1, 1, 1, 1));
  // The key "0" does not stand in for position 0: an object is not read as a matrix.
  EXPECT_TRUE(Doc(R"({"0":5})")->ReadMatrix().IsIdentity());
  EXPECT_EQ(JsonNode::ToRectOffset(nullptr), RectOffset());

  engine::LogCapture log;
  EXPECT_EQ(JsonNode::ToVector3(nullptr), Vector3());
  EXPECT_EQ(JsonNode::ToQuaternion(nullptr), Quaternion::Identity());
  EXPECT_TRUE(log.Contains(engine::LogLevel::kError, "no node to read a Vector3"));
}

TEST_F(JsonNodeEngineValuesTest, MatricesAreArraysOfSixteenInColumnOrder) {
  auto object = std::make_shared<JsonObject>();
  // Matrices have no object form, so the write leaves the object empty and its inline flag unset.
  object->WriteMatrix(Matrix4x4::Identity());
  EXPECT_EQ(object->Count(), 0);
  EXPECT_FALSE(object->Inline());

  Matrix4x4 matrix = Matrix4x4::Identity();
  matrix(0, 3) = 7;  // the translation's x, element 12
  auto array = std::make_shared<JsonArray>();
  array->WriteMatrix(matrix);
  EXPECT_TRUE(array->Inline());
  ASSERT_EQ(array->Count(), 16);
  EXPECT_EQ(array->ItemAt(12)->AsFloat(), 7);
  EXPECT_EQ(array->ReadMatrix(), matrix);

  auto short_array = Doc("[2]");
  Matrix4x4 read = short_array->ReadMatrix();
  EXPECT_EQ(read[0], 2);
  EXPECT_EQ(read[5], 0);  // read through a placeholder: 0, not the identity's 1
  EXPECT_EQ(short_array->Count(), 16);
}

TEST_F(JsonNodeEngineValuesTest, WritingComponentsKeepsTheExistingNodes) {
  auto doc = Doc(R"({"x":"old","y":true,"z":1})");
  doc->WriteVector3(Vector3(0.1f, 2, 3));
  // The float 0.1 widened to double is about 0.10000000149011612, written here with 15 significant
  // digits. The string node keeps its kind and takes that text, the bool cannot take 2 and stays
  // true, and the number becomes 3.
  EXPECT_EQ(doc->ToString(), R"({"x":"0.100000001490116","y":true,"z":3})");

  auto offset = Doc("[9]");
  offset->WriteRectOffset(RectOffset(1, 2, 3, 4));
  EXPECT_EQ(offset->ToString(), "[1,2,3,4]");
  EXPECT_EQ(offset->ReadRectOffset(), RectOffset(1, 2, 3, 4));
  auto offset_object = Doc(R"({"left":1.9,"right":-1.9})");
  // Offsets are whole numbers: 1.9 and -1.9 are cut toward zero, and the absent top and bottom
  // read as 0.
  EXPECT_EQ(offset_object->ReadRectOffset(), RectOffset(1, -1, 0, 0));
}

}  // namespace
}  // namespace cindral
