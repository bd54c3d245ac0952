/*
 * Stores the format methods by exact type and name and calls them for placeholders. Registration
 * ends in Insert; Invoke and InvokeIndexed both look the method up with Find and then decide by
 * its parameter shape whether it can be called. A result of nothing means no method, or a method
 * that returns no text, while a shape that does not fit gives an empty text.
 */
#include "game/frontend/LocalizationFormatMethods.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"

namespace cindral {

LocalizationFormatMethods& LocalizationFormatMethods::Global() {
  // Never deleted, so the registry stays usable while other statics are destroyed at exit.
  static auto* methods = new LocalizationFormatMethods();
  return *methods;
}

void LocalizationFormatMethods::Insert(const std::type_info& type, std::string name,
                                       Method method) {
  auto& set = methods_[std::type_index(type)];
  // The first registration wins; the check comes before name is moved from.
  if (set.count(name) != 0) {
    engine::Log::Error(engine::Str("Localization: the format method '", name,
                                   "' is registered twice for ", engine::DemangledName(type)));
    return;
  }
  set.emplace(std::move(name), std::move(method));
}

const LocalizationFormatMethods::Method* LocalizationFormatMethods::Find(
    const engine::Object& target, std::string_view member) const {
  // typeid of the reference gives the object's run-time type, so a derived type does not find what
  // is registered for its base.
  auto set = methods_.find(std::type_index(typeid(target)));
  if (set == methods_.end()) return nullptr;
  auto it = set->second.find(member);
  return it == set->second.end() ? nullptr : &it->second;
}

namespace {

void WarnMismatch(const engine::Object& target, std::string_view member) {
  engine::Log::Warning(engine::Str("Localization: the format method '", member, "' of ",
                                   target.TypeName(), " does not take what its placeholder gives"));
}

}  // namespace

std::optional<std::string> LocalizationFormatMethods::Invoke(
    engine::Object& target, std::string_view member, const FormatArguments* arguments) const {
  const Method* method = Find(target, member);
  if (method == nullptr) return std::nullopt;
  switch (method->parameters) {
    case Parameters::kNone:
    case Parameters::kArguments:
      // The 0 is a filler: neither shape passes the index on.
      return method->call(target, 0, arguments);
    case Parameters::kIndex:
      WarnMismatch(target, member);
      return std::string();
    // Covers kIndexAndArguments, which ends empty without a warning, and kOther, whose call is
    // null and must not be run.
    default:
      return std::string();
  }
}

std::optional<std::string> LocalizationFormatMethods::InvokeIndexed(
    engine::Object& target, std::string_view member, int index,
    const FormatArguments* arguments) const {
  const Method* method = Find(target, member);
  if (method == nullptr) return std::nullopt;
  switch (method->parameters) {
    case Parameters::kIndex:
    case Parameters::kIndexAndArguments:
      return method->call(target, index, arguments);
    case Parameters::kArguments:
      WarnMismatch(target, member);
      return std::string();
    // kNone and kOther end here, so an index on a method without parameters gives an empty text
    // silently.
    default:
      return std::string();
  }
}

}  // namespace cindral
