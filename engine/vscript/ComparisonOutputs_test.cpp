/*
 * Runs one test body over both number comparison nodes. CompareCases supplies each node type with
 * its value pairs and its label, and the body reaches the node only through its adapter and socket
 * names.
 */
#include "engine/vscript/ComparisonOutputs.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/vscript/CompareFloatNode.h"
#include "engine/vscript/CompareIntNode.h"

namespace engine {
namespace {

// The number comparisons share their outputs; each is driven through its own sockets with
// values of its own type.
template <class Node>
struct CompareCases;
// The primary template has no definition, so a node type added to CompareNodes without its own
// specialization does not compile.
template <>
struct CompareCases<CompareFloatNode> {
  static constexpr const char* kName = "Float";
  static std::vector<std::pair<float, float>> Cases() {
    return {{1.5f, 2.0f}, {2.0f, 2.0f}, {3.0f, 2.0f}, {-0.0f, 0.0f}};
  }
};
template <>
struct CompareCases<CompareIntNode> {
  static constexpr const char* kName = "Int";
  static std::vector<std::pair<int, int>> Cases() { return {{1, 2}, {2, 2}, {3, 2}, {-5, 5}}; }
};

// GoogleTest calls GetName for each type in the list, so the suites end in "/Float" and "/Int"
// instead of an index.
struct CompareNodeName {
  template <class Node>
  static std::string GetName(int) {
    return CompareCases<Node>::kName;
  }
};

template <class Node>
class CompareNumberNodeTest : public ::testing::Test {};
using CompareNodes = ::testing::Types<CompareFloatNode, CompareIntNode>;
TYPED_TEST_SUITE(CompareNumberNodeTest, CompareNodes, CompareNodeName);

TYPED_TEST(CompareNumberNodeTest, SetsEveryRelationThatHolds) {
  const NodeAdapterBase& a = AdapterFor<TypeParam>();
  // The node is reused for all pairs, so a flag left set by an earlier pair would fail a later
  // one.
  TypeParam node;
  // Pairs are float or int to match the node, so the expected relations are computed in the type
  // the node compares.
  for (const auto& [lhs, rhs] : CompareCases<TypeParam>::Cases()) {
    SCOPED_TRACE(lhs);
    ASSERT_TRUE(a.Call(node, "In", {{"A", lhs}, {"B", rhs}}));
    EXPECT_EQ(a.Flag(node, "Greater"), lhs > rhs);
    EXPECT_EQ(a.Flag(node, "Greater or Equal"), lhs >= rhs);
    EXPECT_EQ(a.Flag(node, "Equal"), lhs == rhs);
    EXPECT_EQ(a.Flag(node, "Not Equal"), lhs != rhs);
    EXPECT_EQ(a.Flag(node, "Less or Equal"), lhs <= rhs);
    EXPECT_EQ(a.Flag(node, "Less"), lhs < rhs);
  }
  EXPECT_EQ(a.Outputs().size(), 6u);
}

}  // namespace
}  // namespace engine
