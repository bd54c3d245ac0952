#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

// The library node "Set Bool": Set True or Set False writes its Target; Out is always set, and
// of the flags Set True and Set False the one that matches the value.
class SetBoolNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Set Bool";

  void SetTrue() { Write(true); }
  void SetFalse() { Write(false); }

  bool Target() const { return target_; }
  bool Out() const { return true; }
  bool WasSetTrue() const { return set_true_; }
  bool WasSetFalse() const { return set_false_; }

  static void DescribeSockets(NodeAdapter<SetBoolNode>& a);
  static void RegisterType(TypeBuilder<SetBoolNode>& t) { t.Base<GraphLogic>(); }

 private:
  void Write(bool value) {
    target_ = value;
    set_true_ = value;
    set_false_ = !value;
  }

  bool target_ = false;
  bool set_true_ = false;
  bool set_false_ = false;
};

}  // namespace engine
