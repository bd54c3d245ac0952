#pragma once

#include <string>
#include <utility>

#include "engine/base/FieldInfo.h"

namespace cindral {

// Authoring data: one text under a name (a language, a speaker, a note).
struct LocalizationRecordPair {
  std::string name;
  std::string text;

  LocalizationRecordPair() = default;
  LocalizationRecordPair(std::string name_value, std::string text_value)
      : name(std::move(name_value)), text(std::move(text_value)) {}

  static void RegisterStruct(engine::StructBuilder<LocalizationRecordPair>& s) {
    s.Field("name", &LocalizationRecordPair::name).Field("text", &LocalizationRecordPair::text);
  }
};

}  // namespace cindral
