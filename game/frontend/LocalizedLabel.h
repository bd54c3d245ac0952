#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/ui/Text.h"

namespace cindral {

// A UI text that shows the text of its key, refreshed when it starts, when it is enabled again
// and when the language changes; each argument in turn replaces the first remaining marker.
class LocalizedLabel : public engine::Text {
 public:
  static constexpr const char* kArgumentMarker = "{}";

  const std::string& Key() const { return key_; }
  // Refreshes when the key differs.
  void SetKey(const std::string& key);
  bool UpperCase() const { return upper_case_; }
  // Refreshes when the value changes.
  void SetUpperCase(bool upper_case);
  const std::vector<std::string>& Arguments() const { return arguments_; }
  // Always refresh.
  void SetArguments(std::vector<std::string> arguments);
  void SetArgument(const std::string& argument);

  void Refresh();

  // text with the first (ordinal) occurrence of search replaced; an empty search is found at
  // the start.
  static std::string ReplaceFirst(const std::string& text, const std::string& search,
                                  const std::string& replacement);

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

  static void RegisterType(engine::TypeBuilder<LocalizedLabel>& t);

 private:
  void OnLanguageChanged(engine::Object*, const engine::EventArgs&) { Refresh(); }

  std::string key_;
  bool upper_case_ = false;
  std::vector<std::string> arguments_;
  bool started_ = false;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
