/*
 * Finds sockets, inputs, outputs, values, events and event arguments by name for one class's
 * adapter, and drives a node through those names. The name lookups end in IndexOf, which tries the
 * exact spelling, then the aliases, then a loose form that must single out one entry. Call, Flag
 * and ValueOf turn a name into an index and run the function stored there. AmbiguousNames applies
 * the same loose rule to the declared names themselves.
 */
#include "engine/vscript/NodeAdapter.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace engine {
namespace {

using Aliases = std::vector<std::pair<std::string, std::string>>;

// Letters and digits only, lower case: "On Message Dismissed" and "OnMessageDismissed" meet.
std::string Loose(const std::string& name) {
  std::string out;
  for (char c : name) {
    // The casts are needed because a negative char is undefined behaviour for isalnum and tolower.
    if (std::isalnum(static_cast<unsigned char>(c)))
      out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return out;
}

// Whether a declared name answers to a loose spelling. The editor's names often put "On"
// before the member's name ("On Segment Change" for SegmentChange), so a declared name also
// answers without that word.
bool Meets(const std::string& declared, const std::string& loose) {
  // The word is dropped from the declared name only: "On Solved" answers to "solved", but "Solved"
  // does not answer to "onsolved". The third character must be a space or a capital, so "Once" is
  // not taken for "On" and "ce".
  if (Loose(declared) == loose) return true;
  bool on_word = declared.size() > 2 && (declared[0] == 'O' || declared[0] == 'o') &&
                 declared[1] == 'n' &&
                 (declared[2] == ' ' || std::isupper(static_cast<unsigned char>(declared[2])));
  return on_word && Loose(declared.substr(2)) == loose;
}

int IndexOf(const std::vector<std::string>& names, const Aliases& aliases,
            const std::string& name) {
  auto exact = [&](const std::string& wanted) {
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == wanted) return static_cast<int>(i);
    return -1;
  };
  if (int index = exact(name); index >= 0) return index;
  // An alias spelled exactly is final. If its declared name is not in this list, for example a
  // socket's alias asked for among the outputs, the result is -1 and no loose match is tried.
  for (const auto& [alias, declared] : aliases)
    if (alias == name) return exact(declared);
  // The loose form counts only when it picks out one name.
  std::string loose = Loose(name);
  // A name without letters or digits would otherwise meet any declared name that has none either.
  if (loose.empty()) return -1;
  int found = -1;
  // Returns false only for a second, different index. The same index may come twice, through a
  // name and its alias, and -1 is an alias that belongs to another list. With "On Solved" and
  // "Solved!" declared, "solved" sets found to 0, then meets index 1, and the lookup gives -1.
  auto consider = [&](int index) {
    if (index < 0 || index == found) return true;
    if (found >= 0) return false;
    found = index;
    return true;
  };
  for (size_t i = 0; i < names.size(); ++i)
    if (Meets(names[i], loose) && !consider(static_cast<int>(i))) return -1;
  for (const auto& [alias, declared] : aliases)
    if (Meets(alias, loose) && !consider(exact(declared))) return -1;
  return found;
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<T>& items) {
  // Keeps the order of the items, so an index into the names is also an index into the items.
  std::vector<std::string> names;
  names.reserve(items.size());
  for (const T& item : items) names.push_back(item.name);
  return names;
}

template <class T>
int IndexOf(const std::vector<T>& items, const Aliases& aliases, const std::string& name) {
  return IndexOf(NamesOf(items), aliases, name);
}

// Names that differ as written but meet in their loose form.
void AddAmbiguous(const std::vector<std::string>& names, std::vector<std::string>& out) {
  // Each pair is tried both ways because Meets drops "On" from its first argument only. Identical
  // spellings are not reported.
  for (size_t i = 0; i < names.size(); ++i)
    for (size_t j = i + 1; j < names.size(); ++j)
      if (names[i] != names[j] &&
          (Meets(names[i], Loose(names[j])) || Meets(names[j], Loose(names[i]))))
        out.push_back(names[i] + " / " + names[j]);
}

}  // namespace

std::string ShortClassName(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  // The text is copied before the buffer is freed. __cxa_demangle returns malloc memory, hence
  // free, and free accepts the null left by a failure.
  std::string name = status == 0 && demangled != nullptr ? demangled : type.name();
  std::free(demangled);
  // Drop namespaces, but not those inside template arguments.
  size_t open = name.find('<');
  // Searching backwards from the first '<' keeps the arguments whole:
  // "engine::Holder<engine::Host>" has its bracket at 14 and its last earlier "::" at 6, which
  // leaves "Holder<engine::Host>".
  size_t cut = name.rfind("::", open == std::string::npos ? std::string::npos : open);
  return cut == std::string::npos ? name : name.substr(cut + 2);
}

std::vector<NodeAdapterBase::Requirement> NodeAdapterBase::Requirements() const {
  // A node's adapter has no object to need; an event component adds itself when missing.
  if (create_ || event_component_ || find_component_ == nullptr) return requirements_;
  // The component itself comes first and carries its finder function, so it need not be looked up
  // by type name.
  std::vector<Requirement> own = {{class_name_, std::string(), find_component_, std::string()}};
  own.insert(own.end(), requirements_.begin(), requirements_.end());
  return own;
}

// Types are tried in written order, so for "A|B" an A on the object wins over a B. Empty parts are
// passed over.
Component* NodeAdapterBase::FindNeeded(const GameObject& object, std::string_view needs) {
  size_t start = 0;
  while (start <= needs.size()) {
    size_t bar = needs.find('|', start);
    std::string_view type = needs.substr(start, bar == std::string_view::npos ? bar : bar - start);
    if (!type.empty())
      if (Component* found = object.GetComponent(type)) return found;
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return nullptr;
}

int NodeAdapterBase::FindSocket(const std::string& name) const {
  return IndexOf(sockets_, aliases_, name);
}
int NodeAdapterBase::FindInput(const std::string& name) const {
  return IndexOf(inputs_, aliases_, name);
}
int NodeAdapterBase::FindOutput(const std::string& name) const {
  return IndexOf(outputs_, aliases_, name);
}
int NodeAdapterBase::FindValue(const std::string& name) const {
  return IndexOf(values_, aliases_, name);
}
int NodeAdapterBase::FindEvent(const std::string& name) const {
  return IndexOf(events_, aliases_, name);
}

std::vector<std::string> NodeAdapterBase::AmbiguousNames() const {
  std::vector<std::string> out;
  AddAmbiguous(NamesOf(sockets_), out);
  AddAmbiguous(NamesOf(inputs_), out);
  // Outputs, events and values are pooled, so a flag and an event whose names meet are reported
  // too, although FindOutput and FindEvent search apart.
  std::vector<std::string> sources = NamesOf(outputs_);
  for (const EventInfo& event : events_) sources.push_back(event.name);
  for (const Value& value : values_) sources.push_back(value.name);
  AddAmbiguous(sources, out);
  std::vector<std::string> args;
  for (const EventInfo& event : events_)
    args.insert(args.end(), event.args.begin(), event.args.end());
  AddAmbiguous(args, out);
  return out;
}

SocketValues NodeAdapterBase::SocketsWith(
    std::initializer_list<std::pair<std::string, Variant>> values) const {
  std::vector<Variant> initial;
  // Filled in declaration order, which makes FindSocket's index valid for At below.
  for (const Socket& socket : sockets_) initial.push_back(socket.initial);
  SocketValues sockets(std::move(initial));
  for (const auto& [name, value] : values) {
    int index = FindSocket(name);
    // An unknown name drops only its own value; the remaining ones are still set.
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
  // False can mean an unknown input or a node that ended its chain; only the first is logged here.
  return inputs_[static_cast<size_t>(index)].call(node, sockets);
}

bool NodeAdapterBase::Call(GraphLogic& node, const std::string& input,
                           std::initializer_list<std::pair<std::string, Variant>> values) const {
  // The socket values live for this call only. Use the other overload to see what the input left
  // in them.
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

// Each event is searched on its own, so a name gives at most one place per event, and a loose
// match has to be unique only within that event.
std::vector<std::pair<int, int>> NodeAdapterBase::FindEventArgs(const std::string& name) const {
  std::vector<std::pair<int, int>> places;
  for (size_t e = 0; e < events_.size(); ++e) {
    int index = IndexOf(events_[e].args, aliases_, name);
    if (index >= 0) places.emplace_back(static_cast<int>(e), index);
  }
  return places;
}

// Flattens the arguments of all events into one list, with places[i] telling where names[i] came
// from. An exact spelling shared by two events gives the earlier event, while a loose match must
// be unique across the whole list. On failure event and arg stay unchanged.
bool NodeAdapterBase::FindEventArg(const std::string& name, int& event, int& arg) const {
  std::vector<std::string> names;
  std::vector<std::pair<int, int>> places;
  for (size_t e = 0; e < events_.size(); ++e) {
    for (size_t a = 0; a < events_[e].args.size(); ++a) {
      names.push_back(events_[e].args[a]);
      places.emplace_back(static_cast<int>(e), static_cast<int>(a));
    }
  }
  int index = IndexOf(names, aliases_, name);
  if (index < 0) return false;
  event = places[static_cast<size_t>(index)].first;
  arg = places[static_cast<size_t>(index)].second;
  return true;
}

}  // namespace engine
