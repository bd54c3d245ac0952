#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/base/Variant.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library nodes "Replace Value At Index In List (Transform)" and "(GameObject)", one node
// for both: when Index lies inside Target List, the entry at Index becomes New Value; Modified
// List is the list. An index outside the list changes nothing; a negative one warns.
class ReplaceValueAtIndexNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Replace Value At Index In List";
  void In(const VariantList& list, int index, const Variant& value);
  const VariantList& ModifiedList() const { return list_; }
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<ReplaceValueAtIndexNode>& a);
  static void RegisterType(TypeBuilder<ReplaceValueAtIndexNode>& t) { t.Base<GraphLogic>(); }

 private:
  VariantList list_;
};

}  // namespace engine
