#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace cindral {

// One thing a hint's stage text takes for granted when it is shown ("drag the hook onto the
// slot" takes the hook as held and the slot as not yet filled), in terms the game can answer at
// that moment: an inventory item, a puzzle item or face, a checkpoint of the slot.
struct HintPresumption {
  enum class Kind {
    kHeld,          // the item is held (with `state`: in that state)
    kNotHeld,       // the item is not held (with `state`: not in that state)
    kUsed,          // the item was collected and used up
    kNotCollected,  // the item was never picked up
    kCollected,     // the item is held or used
    kSolved,        // the puzzle item is solved
    kUnsolved,
    kActive,  // the puzzle item's state is active
    kAsleep,  // its state is disabled
    kAwake,   // its state is not disabled
    kLocked,  // a face's lock; a puzzle item's locked state
    kUnlocked,
    kReached,  // the slot has the checkpoint
    kNotReached,
  };

  Kind kind = Kind::kHeld;
  std::string subject;  // the item, the "Scene::Object" key or the checkpoint
  std::string state;    // kHeld, kNotHeld: the item's state text; empty: any

  // The key a table writes it under ("held").
  static const char* KeyName(Kind kind);
  bool OnItem() const;
  bool OnObject() const;
  bool OnCheckpoint() const { return kind == Kind::kReached || kind == Kind::kNotReached; }
  // As a table writes it: {"held": "KIT_Hook", "state": "Polished"}.
  std::string ToString() const;
};

// What each stage of one hint set presumes, and the objects besides the hint's own whose
// touches follow the hint.
struct HintSetRow {
  std::string hint;  // "Scene::Object"
  std::string set;   // the set's key prefix
  std::vector<std::vector<HintPresumption>> stages;
  std::vector<std::string> followed_by;  // "Scene::Object" keys
  std::string file;                      // where it was read
};

// A hint named with a reason: one a road may leave unfollowed, or one that never gets its
// puzzle flag on purpose.
struct HintListedRow {
  std::string hint;
  std::string why;
  std::string file;
};

// The level data's tables of what the hints' texts presume: a row for every hint set the game
// can show, the hints of puzzles a player may leave undone (`optional`), and the hints that can
// never get their puzzle flag on purpose (`silent`). One JSON file or more, each:
//
//   {"sets": [{"hint": "Kitchen::KIT_Pit", "set": "KIT_HINT_PIT",
//              "stages": [[{"held": "KIT_Hook"}], [{"unsolved": "Kitchen::KIT_Crate"}]],
//              "followedBy": ["Kitchen::KIT_Crate"]}],
//    "optional": [{"hint": "...", "why": "..."}],
//    "silent": [{"hint": "...", "why": "..."}]}
//
// The automated play's hint asks hold every stage of the set offered to its row, and the level
// check holds the rows to the hint definitions and their texts.
class HintPresumptionTables {
 public:
  static constexpr const char* kResourceFolder = "HintPresumptions";

  // Adds one file's tables; a fault (a value of the wrong kind, an unknown key, a row given
  // twice) is told in `faults` as "file: what" and its row left out. False when the text is no
  // such table at all.
  bool Read(const std::string& text, const std::string& file, std::vector<std::string>* faults);
  // Every file of the resources' folder (none: empty tables, no fault).
  static HintPresumptionTables FromResources(std::vector<std::string>* faults);

  const HintSetRow* Row(const std::string& hint, const std::string& set) const;
  const HintListedRow* Optional(const std::string& hint) const;
  const HintListedRow* Silent(const std::string& hint) const;
  const std::vector<HintSetRow>& Rows() const { return rows_; }
  const std::vector<HintListedRow>& OptionalRows() const { return optional_; }
  const std::vector<HintListedRow>& SilentRows() const { return silent_; }
  bool Empty() const { return rows_.empty() && optional_.empty() && silent_.empty(); }

  // Empty when the presumption holds in the game now; else what the game holds instead, or why
  // it cannot be answered (its scene not loaded, no such object): either fails it.
  static std::string WhyNot(const HintPresumption& presumption);
  // The object a hint key ("Scene::Object") names in a loaded scene, inactive ones included;
  // null, with why, when no loaded scene holds it.
  static engine::GameObject* LiveObject(const std::string& key, std::string* scene_name,
                                        std::string* why);

 private:
  std::vector<HintSetRow> rows_;
  std::map<std::pair<std::string, std::string>, size_t> row_index_;
  std::vector<HintListedRow> optional_;
  std::vector<HintListedRow> silent_;
};

}  // namespace cindral
