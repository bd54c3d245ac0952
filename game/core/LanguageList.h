#pragma once

#include <memory>
#include <vector>

#include "engine/io/SystemLanguage.h"
#include "game/core/LanguageRecord.h"

namespace cindral {

// The languages the options screen offers, in its order: built once per run by the scene
// loader from a fixed list of device languages looked up in the language table.
class LanguageList {
 public:
  // The languages offered, in order; one the table lacks is skipped.
  static const std::vector<engine::SystemLanguage>& OfferedLanguages();

  // Builds the list unless it exists.
  static void Create();
  // Null before Create.
  static LanguageList* Instance();

  virtual ~LanguageList() = default;
  virtual const std::vector<LanguageRecord>& Languages() const { return languages_; }

  // Builds from the given ids (Create uses the offered ones).
  explicit LanguageList(const std::vector<engine::SystemLanguage>& ids);

 private:
  std::vector<LanguageRecord> languages_;
};

}  // namespace cindral
