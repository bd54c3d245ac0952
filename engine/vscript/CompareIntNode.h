#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ComparisonOutputs.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Compare Int": six outputs, every one whose relation of A to B holds is set
// (Greater, Greater or Equal, Equal, Not Equal, Less or Equal, Less).
class CompareIntNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare Int";

  void In(int a, int b) { relations_.Compare(a, b); }
  const ComparisonOutputs& Relations() const { return relations_; }

  static void DescribeSockets(NodeAdapter<CompareIntNode>& a);
  static void RegisterType(TypeBuilder<CompareIntNode>& t) { t.Base<GraphLogic>(); }

 private:
  ComparisonOutputs relations_;
};

}  // namespace engine
