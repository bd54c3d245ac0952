/*
 * Writes one information line per target, with the target's text between prefix and postfix, or a
 * single line when the list is empty. DescribeSockets keeps the three socket indices by value in
 * the input's function, which reads the sockets through them at each call.
 */
#include "engine/vscript/LogNode.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::string TextOf(const Variant& value) {
  // An empty variant takes the same path as an object, so a null or destroyed target gives
  // "(none)".
  if (value.GetKind() == Variant::Kind::kObject || value.IsNull()) {
    Object* object = value.AsObject();
    return object != nullptr ? object->Name() : LogNode::kNone;
  }
  return value.ToString();
}

}  // namespace

void LogNode::In(const std::string& prefix, const VariantList& targets,
                 const std::string& postfix) {
  if (targets.empty()) {
    Log::Info(Str(prefix, postfix));
    return;
  }
  for (const Variant& target : targets) Log::Info(Str(prefix, TextOf(target), postfix));
}

void LogNode::DescribeSockets(NodeAdapter<LogNode>& a) {
  int prefix = a.Socket("Prefix", std::string());
  int target = a.Socket("Target", VariantList{});
  int postfix = a.Socket("Postfix", std::string());
  a.Input("In", [=](LogNode& n, const SocketValues& s) {
     const VariantList* list = s.At(target).AsList();
     // A socket that holds no list counts as an empty one, so a line is still written.
     n.In(s.Text(prefix), list != nullptr ? *list : VariantList{}, s.Text(postfix));
   }).Output("Out", &LogNode::Out);
}

}  // namespace engine
