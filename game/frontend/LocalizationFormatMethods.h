#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Object.h"
#include "game/frontend/FormatArguments.h"
#include "game/frontend/LocalizationFormatSource.h"

namespace cindral {

// The named format methods of each format-source type, called by the placeholders of table
// texts. A type registers its methods next to its type registration, inherited ones included
// (lookup is by the target's exact type). A method may take nothing, the argument bag
// (const FormatArguments*), the placeholder's index (int), or the index and the bag; its result
// counts only when it is text.
class LocalizationFormatMethods {
 public:
  enum class Parameters { kNone, kArguments, kIndex, kIndexAndArguments, kOther };

  struct Method {
    Parameters parameters = Parameters::kOther;
    // Null for kOther. The text result, or nothing when the method returns no text.
    std::function<std::optional<std::string>(engine::Object& target, int index,
                                             const FormatArguments* arguments)>
        call;
  };

  static LocalizationFormatMethods& Global();

  // Registers method under name for the type T (a second method of that name is an error and
  // is ignored).
  template <class T, class C, class R, class... P>
  void Add(std::string name, R (C::*method)(P...)) {
    AddMethod<T>(std::move(name), method);
  }
  template <class T, class C, class R, class... P>
  void Add(std::string name, R (C::*method)(P...) const) {
    AddMethod<T>(std::move(name), method);
  }

  // The method registered under member for the target's exact type, or null.
  const Method* Find(const engine::Object& target, std::string_view member) const;

  // Calls the member for a placeholder without an index: with no parameter, or with the bag.
  // No method gives nothing; another parameter list gives the empty text.
  std::optional<std::string> Invoke(engine::Object& target, std::string_view member,
                                    const FormatArguments* arguments) const;
  // Calls the member for a placeholder with an index: with the index, or the index and the bag.
  // No method gives nothing; another parameter list gives the empty text.
  std::optional<std::string> InvokeIndexed(engine::Object& target, std::string_view member,
                                           int index, const FormatArguments* arguments) const;

 private:
  template <class T, class M>
  void AddMethod(std::string name, M method);
  template <class R, class Call>
  static std::optional<std::string> Result(Call&& call) {
    if constexpr (std::is_convertible_v<R, std::string>) {
      return std::string(call());
    } else {
      call();
      return std::nullopt;
    }
  }
  void Insert(const std::type_info& type, std::string name, Method method);

  std::unordered_map<std::type_index, std::map<std::string, Method, std::less<>>> methods_;
};

template <class T, class M>
void LocalizationFormatMethods::AddMethod(std::string name, M method) {
  static_assert(std::is_base_of_v<engine::Object, T>, "format targets are engine objects");
  static_assert(std::is_base_of_v<LocalizationFormatSource, T>,
                "format methods belong to LocalizationFormatSource types");
  Method m;
  auto self = [](engine::Object& target) -> T& { return static_cast<T&>(target); };
  if constexpr (std::is_invocable_v<M, T&>) {
    using R = std::invoke_result_t<M, T&>;
    m.parameters = Parameters::kNone;
    m.call = [method, self](engine::Object& t, int, const FormatArguments*) {
      return Result<R>([&] { return std::invoke(method, self(t)); });
    };
  } else if constexpr (std::is_invocable_v<M, T&, const FormatArguments*> &&
                       !std::is_invocable_v<M, T&, int>) {
    using R = std::invoke_result_t<M, T&, const FormatArguments*>;
    m.parameters = Parameters::kArguments;
    m.call = [method, self](engine::Object& t, int, const FormatArguments* arguments) {
      return Result<R>([&] { return std::invoke(method, self(t), arguments); });
    };
  } else if constexpr (std::is_invocable_v<M, T&, int>) {
    using R = std::invoke_result_t<M, T&, int>;
    m.parameters = Parameters::kIndex;
    m.call = [method, self](engine::Object& t, int index, const FormatArguments*) {
      return Result<R>([&] { return std::invoke(method, self(t), index); });
    };
  } else if constexpr (std::is_invocable_v<M, T&, int, const FormatArguments*>) {
    using R = std::invoke_result_t<M, T&, int, const FormatArguments*>;
    m.parameters = Parameters::kIndexAndArguments;
    m.call = [method, self](engine::Object& t, int index, const FormatArguments* arguments) {
      return Result<R>([&] { return std::invoke(method, self(t), index, arguments); });
    };
  } else {
    m.parameters = Parameters::kOther;
  }
  Insert(typeid(T), std::move(name), std::move(m));
}

}  // namespace cindral
