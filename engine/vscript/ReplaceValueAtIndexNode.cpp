/*
 * Keeps a copy of a list with at most one entry exchanged, and offers that copy as an output
 * value. In fills the copy and the Modified List socket reads it afterwards, so the caller's own
 * list is never changed.
 */
#include "engine/vscript/ReplaceValueAtIndexNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {

void ReplaceValueAtIndexNode::In(const VariantList& list, int index, const Variant& value) {
  // The copy is made before the index is checked, so Modified List gives the new list even when
  // nothing is replaced.
  list_ = list;
  if (index < 0) {
    Log::Warning(Str("Replace Value At Index In List: index ", index,
                     " is negative; nothing "
                     "is replaced"));
    return;
  }
  // With two entries, index 1 replaces the last one and index 2 changes nothing, without a
  // warning.
  if (index < static_cast<int>(list_.size())) list_[static_cast<size_t>(index)] = value;
}

void ReplaceValueAtIndexNode::DescribeSockets(NodeAdapter<ReplaceValueAtIndexNode>& a) {
  int list = a.Socket("Target List", VariantList{});
  int index = a.Socket("Index", 0);
  int value = a.Socket("New Value");
  a.Input("In",
          [=](ReplaceValueAtIndexNode& n, const SocketValues& s) {
            // A socket value that is not a list gives null here and counts as an empty list.
            const VariantList* given = s.At(list).AsList();
            n.In(given != nullptr ? *given : VariantList{}, s.Int(index), s.At(value));
          })
      .Output("Out", &ReplaceValueAtIndexNode::Out)
      .Value("Modified List", [](const ReplaceValueAtIndexNode& n) { return n.ModifiedList(); });
}

}  // namespace engine
