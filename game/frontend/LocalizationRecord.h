#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "game/frontend/LocalizationRecordPair.h"

namespace cindral {

// Authoring data: texts under names, kept in the shape the authoring tools store. Nothing at
// run time reads it; the string tables are the run-time form of the texts.
class LocalizationRecord {
 public:
  std::string first_text;
  std::optional<std::string> second_text;
  // Absent until filled (by the tools or by SetValue).
  std::optional<std::vector<LocalizationRecordPair>> pairs;
  std::optional<std::vector<std::string>> texts;

  // A record with an empty text list and no pairs.
  LocalizationRecord() : texts(std::vector<std::string>()) {}
  LocalizationRecord(const LocalizationRecord& other) { CopyFrom(other); }
  LocalizationRecord& operator=(const LocalizationRecord& other) {
    if (this != &other) CopyFrom(other);
    return *this;
  }

  // Takes copies of the other's texts and pairs; a text list it lacks leaves this one's as it
  // is, absent pairs stay absent.
  void CopyFrom(const LocalizationRecord& other);

  // The text of the first pair of that name, or none.
  std::optional<std::string> GetValue(const std::string& name) const;
  // Sets the first pair of that name, else appends one.
  void SetValue(const std::string& name, const std::string& text);

  static void RegisterStruct(engine::StructBuilder<LocalizationRecord>& s);
};

}  // namespace cindral
