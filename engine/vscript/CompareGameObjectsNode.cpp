/*
 * Compares two objects by identity, or by tag and name when either is asked for, and publishes the
 * result as Same and its opposite.
 */
#include "engine/vscript/CompareGameObjectsNode.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CompareGameObjectsNode::In(GameObject* a, GameObject* b, bool by_tag, bool by_name,
                                bool report_null) {
  // The warnings do not affect the result: two null inputs log twice and, compared by identity,
  // are still Same.
  if (report_null) {
    if (a == nullptr) Log::Warning("Compare GameObjects: A is none");
    if (b == nullptr) Log::Warning("Compare GameObjects: B is none");
  }
  if (!by_tag && !by_name) {
    same_ = a == b;
    return;
  }
  // The null checks come first because Tag() and Name() are called through the pointers. Two nulls
  // therefore count as different here, though identity calls them the same.
  same_ = a != nullptr && b != nullptr && (!by_tag || a->Tag() == b->Tag()) &&
          (!by_name || a->Name() == b->Name());
}

void CompareGameObjectsNode::DescribeSockets(NodeAdapter<CompareGameObjectsNode>& a) {
  int lhs = a.Socket("A");
  int rhs = a.Socket("B");
  int by_tag = a.Socket("Compare By Tag", false);
  int by_name = a.Socket("Compare By Name", false);
  int report = a.Socket("Report Null", false);
  a.Input("In",
          [=](CompareGameObjectsNode& n, const SocketValues& s) {
            n.In(s.Object(lhs), s.Object(rhs), s.Bool(by_tag), s.Bool(by_name), s.Bool(report));
          })
      .Output("Same", &CompareGameObjectsNode::Same)
      .Output("Different", &CompareGameObjectsNode::Different);
}

}  // namespace engine
