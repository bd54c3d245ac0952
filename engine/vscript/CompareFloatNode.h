#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/ComparisonOutputs.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Compare Float": six outputs, every one whose relation of A to B holds is set
// (Greater, Greater or Equal, Equal, Not Equal, Less or Equal, Less).
class CompareFloatNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Compare Float";

  void In(float a, float b) { relations_.Compare(a, b); }
  const ComparisonOutputs& Relations() const { return relations_; }

  static void DescribeSockets(NodeAdapter<CompareFloatNode>& a);
  static void RegisterType(TypeBuilder<CompareFloatNode>& t) { t.Base<GraphLogic>(); }

 private:
  ComparisonOutputs relations_;
};

}  // namespace engine
