#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/SaveSlotInfo.h"
#include "game/save/SceneSaveEntry.h"

namespace cindral {

// A stable digest of what a save would write, for telling game states apart across runs and
// machines. Its canonical text holds the slot record without its play and best times (the
// cloud status is not part of the record's document), then every scene's records ordered by
// scene, object, component type and content, each as its XML with attributes by name and
// floats in one text form (the shortest that reads back, 0 for -0, "nan" for every NaN).
//
// A rotation and its negation are one rotation: a quaternion is digested with w not negative.
// A value that a load sets anew rather than restoring it (a countdown restarted, a pose rebuilt
// from its angle) is left out where its owner says so (LeaveOut): a loaded game digests as the
// one that never stopped.
class SaveStateDigest {
 public:
  // A value a load sets anew: the saved record's class, the record's object (empty: every
  // object) and the name of the value within the record (empty: the whole record).
  struct LoadReset {
    std::string record;
    std::string object;
    std::string value;
  };
  // Process-wide; the owners of the records declare theirs as their types are registered.
  static void LeaveOut(LoadReset reset);
  static const std::vector<LoadReset>& LeftOut();

  static std::string CanonicalText(const SaveSlotInfo* record,
                                   const std::vector<SceneSaveEntry>& entries);
  // 64-bit FNV-1a of the text.
  static uint64_t Digest(std::string_view text);
  // Sixteen lower-case hex digits.
  static std::string ToHex(uint64_t digest);

  // Of the current slot and what the save manager would write for it now: the stored scene
  // entries with every loaded scene's fresh capture merged in.
  static std::string CanonicalTextOfCurrentState();
  static uint64_t OfCurrentState() { return Digest(CanonicalTextOfCurrentState()); }

  // The one text form of an attribute value that reads as a float; other values unchanged.
  static std::string CanonicalValue(std::string_view text);
};

}  // namespace cindral
