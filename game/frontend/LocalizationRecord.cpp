/*
 * Copies, reads and updates a record's named texts, where names may repeat and the first match
 * counts, and gives its stored field names.
 */
#include "game/frontend/LocalizationRecord.h"

namespace cindral {

void LocalizationRecord::CopyFrom(const LocalizationRecord& other) {
  first_text = other.first_text;
  second_text = other.second_text;
  pairs = other.pairs;
  // The target of the copy constructor starts without a list, so an absent one stays absent there;
  // an assigned record keeps its old list.
  if (other.texts) texts = other.texts;
}

std::optional<std::string> LocalizationRecord::GetValue(const std::string& name) const {
  if (!pairs) return std::nullopt;
  for (const LocalizationRecordPair& pair : *pairs) {
    if (pair.name == name) return pair.text;
  }
  return std::nullopt;
}

void LocalizationRecord::SetValue(const std::string& name, const std::string& text) {
  // Turns absent pairs into an empty list, so the loop and the append below have one to work on.
  if (!pairs) pairs.emplace();
  for (LocalizationRecordPair& pair : *pairs) {
    if (pair.name == name) {
      pair.text = text;
      return;
    }
  }
  pairs->emplace_back(name, text);
}

void LocalizationRecord::RegisterStruct(engine::StructBuilder<LocalizationRecord>& s) {
  s.Field("firstText", &LocalizationRecord::first_text)
      .Field("secondText", &LocalizationRecord::second_text)
      .Field("pairs", &LocalizationRecord::pairs)
      .Field("texts", &LocalizationRecord::texts);
}

}  // namespace cindral
