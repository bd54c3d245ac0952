#include "engine/vscript/NodeAdapter.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

template <class T>
int IndexOf(const std::vector<T>& items, const std::string& name) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace

std::string ShortClassName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  // Drop namespaces, but not those inside template arguments.
  size_t open = name.find('<');
  size_t cut = name.rfind("::", open == std::string::npos ? std::string::npos : open);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

int NodeAdapterBase::FindSocket(const std::string& name) const { return IndexOf(sockets_, name); }
int NodeAdapterBase::FindInput(const std::string& name) const { return IndexOf(inputs_, name); }
int NodeAdapterBase::FindOutput(const std::string& name) const { return IndexOf(outputs_, name); }
int NodeAdapterBase::FindValue(const std::string& name) const { return IndexOf(values_, name); }
int NodeAdapterBase::FindEvent(const std::string& name) const { return IndexOf(events_, name); }

SocketValues NodeAdapterBase::SocketsWith(
    std::initializer_list<std::pair<std::string, Variant>> values) const {
  std::vector<Variant> initial;
  for (const Socket& socket : sockets_) initial.push_back(socket.initial);
  SocketValues sockets(std::move(initial));
  for (const auto& [name, value] : values) {
    int index = FindSocket(name);
    if (index < 0) {
      Log::Error(Str(class_name_, " has no socket '", name, "'"));
      continue;
    }
    sockets.At(index) = value;
  }
  return sockets;
}

bool NodeAdapterBase::Call(GraphLogic& node, const std::string& input,
                           SocketValues& sockets) const {
  int index = FindInput(input);
  if (index < 0) {
    Log::Error(Str(class_name_, " has no input '", input, "'"));
    return false;
  }
  return inputs_[static_cast<size_t>(index)].call(node, sockets);
}

bool NodeAdapterBase::Call(GraphLogic& node, const std::string& input,
                           std::initializer_list<std::pair<std::string, Variant>> values) const {
  SocketValues sockets = SocketsWith(values);
  return Call(node, input, sockets);
}

bool NodeAdapterBase::Flag(const GraphLogic& node, const std::string& output) const {
  int index = FindOutput(output);
  if (index < 0) {
    Log::Error(Str(class_name_, " has no output '", output, "'"));
    return false;
  }
  return outputs_[static_cast<size_t>(index)].get(node);
}

Variant NodeAdapterBase::ValueOf(const GraphLogic& node, const std::string& value) const {
  int index = FindValue(value);
  if (index < 0) {
    Log::Error(Str(class_name_, " has no value '", value, "'"));
    return Variant();
  }
  return values_[static_cast<size_t>(index)].get(node);
}

bool NodeAdapterBase::FindEventArg(const std::string& name, int& event, int& arg) const {
  for (size_t e = 0; e < events_.size(); ++e) {
    const std::vector<std::string>& args = events_[e].args;
    for (size_t a = 0; a < args.size(); ++a) {
      if (args[a] != name) continue;
      event = static_cast<int>(e);
      arg = static_cast<int>(a);
      return true;
    }
  }
  return false;
}

}  // namespace engine
