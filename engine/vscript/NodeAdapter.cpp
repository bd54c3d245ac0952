#include "engine/vscript/NodeAdapter.h"

#include <cxxabi.h>

#include <cstdlib>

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
