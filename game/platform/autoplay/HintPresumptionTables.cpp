/*
 * Reads JSON tables that say, for a hint and its set, what is presumed at each stage, and tells
 * why a presumption does not hold in the running game. FromResources passes the files of one
 * folder to Read, which checks rows one at a time, keeps the good ones and reports the bad ones as
 * faults with their file. WhyNot goes by the kind of the presumption to the inventory, to the
 * current save slot, or to the live object with the puzzle-state registry behind it. An empty
 * answer means it holds.
 */
#include "game/platform/autoplay/HintPresumptionTables.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/io/TextAsset.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/JsonSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/save/SaveSlotManager.h"

namespace cindral {

using engine::Str;
using nlohmann::json;
using Kind = HintPresumption::Kind;

namespace {

// ReadAtom matches keys against this list, so a kind left out of it cannot be read from a table,
// even when KeyName has a word for it. The error for an unknown key lists them in this order.
constexpr Kind kKinds[] = {Kind::kHeld,      Kind::kNotHeld,   Kind::kUsed,     Kind::kNotCollected,
                           Kind::kCollected, Kind::kSolved,    Kind::kUnsolved, Kind::kActive,
                           Kind::kAsleep,    Kind::kAwake,     Kind::kLocked,   Kind::kUnlocked,
                           Kind::kReached,   Kind::kNotReached};

std::string Quoted(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "'" : ", '") + name + "'";
  return text;
}

// A text member, or empty with `why` set when it is there but no text.
bool TextOf(const json& object, const char* key, std::string* out, std::string* why) {
  // A missing key is no fault here and leaves `out` as it was; callers that need the text check it
  // for being empty.
  auto it = object.find(key);
  if (it == object.end()) return true;
  if (!it->is_string()) {
    *why = Str("its '", key, "' is no text");
    return false;
  }
  *out = it->get<std::string>();
  return true;
}

// Takes an object with exactly one kind key and an optional 'state', such as {"held": "Key",
// "state": "bent"}. On false, `out` may be half filled and is not to be used.
bool ReadAtom(const json& value, HintPresumption* out, std::string* why) {
  if (!value.is_object()) {
    *why = "a presumption is no JSON object";
    return false;
  }
  bool found = false;
  for (const auto& [key, member] : value.items()) {
    // The state is read after the loop, when the kind it belongs to is known whatever the order of
    // the keys.
    if (key == "state") continue;
    auto kind = std::find_if(std::begin(kKinds), std::end(kKinds),
                             [&](Kind k) { return key == HintPresumption::KeyName(k); });
    if (kind == std::end(kKinds)) {
      std::vector<std::string> names;
      for (Kind k : kKinds) names.emplace_back(HintPresumption::KeyName(k));
      *why = Str("a presumption has the unknown key '", key, "' (the keys are ", Quoted(names),
                 ", and 'state' beside 'held' or 'notHeld')");
      return false;
    }
    // Checked before out->kind is overwritten, so the message can name both keys.
    if (found) {
      *why = Str("a presumption names two things at once ('", HintPresumption::KeyName(out->kind),
                 "' and '", key, "'): give each its own");
      return false;
    }
    if (!member.is_string() || member.get<std::string>().empty()) {
      *why = Str("the presumption '", key, "' names no text");
      return false;
    }
    found = true;
    out->kind = *kind;
    out->subject = member.get<std::string>();
  }
  if (!found) {
    *why = "a presumption names nothing";
    return false;
  }
  if (!TextOf(value, "state", &out->state, why)) return false;
  // An empty 'state' passes beside any kind, as it reads the same as none.
  if (!out->state.empty() && out->kind != Kind::kHeld && out->kind != Kind::kNotHeld) {
    *why = Str("the presumption '", HintPresumption::KeyName(out->kind),
               "' takes no 'state' (only 'held' and 'notHeld' do)");
    return false;
  }
  // WhyNotOnObject cuts the subject at the separator without testing for it, so a subject without
  // one has to be stopped here.
  if (out->OnObject() &&
      out->subject.find(CrossSceneReference::kKeySeparator) == std::string::npos) {
    *why = Str("the presumption '", HintPresumption::KeyName(out->kind), "' names '", out->subject,
               "', which is no 'Scene", CrossSceneReference::kKeySeparator, "Object' key");
    return false;
  }
  return true;
}

// The list is optional: without the key `out` stays empty. Keys read before a bad one stay in
// `out`, but Read then discards the whole row.
bool ReadKeys(const json& row, const char* key, std::vector<std::string>* out, std::string* why) {
  auto it = row.find(key);
  if (it == row.end()) return true;
  if (!it->is_array()) {
    *why = Str("its '", key, "' is no list");
    return false;
  }
  for (const json& each : *it) {
    if (!each.is_string() ||
        each.get<std::string>().find(CrossSceneReference::kKeySeparator) == std::string::npos) {
      *why = Str("its '", key, "' holds ", each.dump(), ", which is no 'Scene",
                 CrossSceneReference::kKeySeparator, "Object' key");
      return false;
    }
    out->push_back(each.get<std::string>());
  }
  return true;
}

bool ReadRow(const json& row, HintSetRow* out, std::string* why) {
  if (!row.is_object()) {
    *why = "a row is no JSON object";
    return false;
  }
  // Unknown keys are refused before anything else, so that a misspelt 'followedBy', which is
  // optional, is reported and not passed over.
  for (const auto& [key, member] : row.items()) {
    if (key != "hint" && key != "set" && key != "stages" && key != "followedBy") {
      *why = Str("a row has the unknown key '", key,
                 "' (its keys are 'hint', 'set', 'stages' and 'followedBy')");
      return false;
    }
  }
  if (!TextOf(row, "hint", &out->hint, why) || !TextOf(row, "set", &out->set, why)) return false;
  if (out->hint.empty() || out->set.empty()) {
    *why = "a row needs its 'hint' and its 'set'";
    return false;
  }
  auto stages = row.find("stages");
  // The list of stages must not be empty, but a single stage may be: [[]] is one stage that
  // presumes nothing.
  if (stages == row.end() || !stages->is_array() || stages->empty()) {
    *why = Str("the row of '", out->hint, "' (set '", out->set,
               "') needs its 'stages': a list per stage text");
    return false;
  }
  for (const json& stage : *stages) {
    if (!stage.is_array()) {
      *why = Str("a stage of the row of '", out->hint, "' (set '", out->set,
                 "') is no list of presumptions");
      return false;
    }
    // Added before its atoms are read, so that stages.size() in the message below is the stage's
    // number counted from 1.
    std::vector<HintPresumption>& atoms = out->stages.emplace_back();
    for (const json& atom : stage) {
      std::string what;
      if (!ReadAtom(atom, &atoms.emplace_back(), &what)) {
        *why = Str("stage ", out->stages.size(), " of the row of '", out->hint, "' (set '",
                   out->set, "'): ", what);
        return false;
      }
    }
  }
  if (!ReadKeys(row, "followedBy", &out->followed_by, why)) {
    *why = Str("the row of '", out->hint, "' (set '", out->set, "'): ", *why);
    return false;
  }
  return true;
}

bool ReadListed(const json& row, const char* table, HintListedRow* out, std::string* why) {
  if (!row.is_object()) {
    *why = Str("a row of '", table, "' is no JSON object");
    return false;
  }
  for (const auto& [key, member] : row.items()) {
    if (key != "hint" && key != "why") {
      *why =
          Str("a row of '", table, "' has the unknown key '", key, "' (its keys: 'hint', 'why')");
      return false;
    }
  }
  if (!TextOf(row, "hint", &out->hint, why) || !TextOf(row, "why", &out->why, why)) return false;
  if (out->hint.empty() || out->why.empty()) {
    *why = Str("a row of '", table, "' needs its 'hint' and its 'why'");
    return false;
  }
  return true;
}

// The pointer goes into the vector itself and may be void once a further Read adds a row to it.
const HintListedRow* FindListed(const std::vector<HintListedRow>& rows, const std::string& hint) {
  auto it = std::find_if(rows.begin(), rows.end(),
                         [&](const HintListedRow& row) { return row.hint == hint; });
  return it != rows.end() ? &*it : nullptr;
}

std::string HeldText(const InventoryEntry* entry) {
  if (entry == nullptr || entry->held_state == InventoryEntry::kNotCollected)
    return "never picked up";
  if (entry->held_state == InventoryEntry::kUsed) return "used up";
  return entry->state_string.empty() ? std::string("held")
                                     : Str("held in the state '", entry->state_string, "'");
}

std::string WhyNotOnItem(const HintPresumption& p) {
  InventoryManager* inventory = InventoryManager::Instance();
  if (inventory == nullptr) return "there is no inventory to answer it";
  const InventoryEntry* entry = inventory->FindItem(p.subject);
  // An item the inventory does not know counts as not collected, so 'notCollected' and 'notHeld'
  // hold for it.
  const int held = entry != nullptr ? entry->held_state : InventoryEntry::kNotCollected;
  const bool in_state = p.state.empty() || (entry != nullptr && entry->state_string == p.state);
  bool holds = false;
  switch (p.kind) {
    case Kind::kHeld:
      holds = held == InventoryEntry::kHeld && in_state;
      break;
    case Kind::kNotHeld:
      // The negation covers the state too: an item held as 'bent' satisfies 'notHeld' with the
      // state 'whole', and so does an item used up.
      holds = !(held == InventoryEntry::kHeld && in_state);
      break;
    case Kind::kUsed:
      holds = held == InventoryEntry::kUsed;
      break;
    case Kind::kNotCollected:
      holds = held == InventoryEntry::kNotCollected;
      break;
    case Kind::kCollected:
      holds = held != InventoryEntry::kNotCollected;
      break;
    default:
      break;
  }
  return holds ? std::string() : Str("the item is ", HeldText(entry));
}

const char* StateText(int state) {
  switch (state) {
    case PuzzleItem::kDisabled:
      return "asleep (disabled)";
    case PuzzleItem::kLocked:
      return "locked";
    case PuzzleItem::kActive:
      return "active";
    default:
      return "in an unknown state";
  }
}

// Questions about a lock may go to a face, those about solving only to a live puzzle item, and the
// rest to the item or else the registry. A question that cannot be answered returns a reason as
// well, so the caller sees it as not holding.
std::string WhyNotOnObject(const HintPresumption& p) {
  const std::string separator = CrossSceneReference::kKeySeparator;
  // The first separator divides the key, so a further one would belong to the object's name.
  // ReadAtom lets no object presumption through without one.
  const size_t at = p.subject.find(separator);
  const std::string scene = p.subject.substr(0, at);
  const std::string name = p.subject.substr(at + separator.size());
  std::string why;
  engine::GameObject* object = HintPresumptionTables::LiveObject(p.subject, nullptr, &why);
  const auto* face = object != nullptr ? object->GetComponent<Face>() : nullptr;
  const auto* item = object != nullptr ? object->GetComponent<PuzzleItem>() : nullptr;
  // An object with both a puzzle item and a face is judged by the item. Without a live object
  // there is neither, so the lock is left unanswered here and the registry is not asked.
  if ((p.kind == Kind::kLocked || p.kind == Kind::kUnlocked) && item == nullptr) {
    if (face == nullptr)
      return object == nullptr ? Str("it cannot be answered now: ", why)
                               : "it cannot be answered: the object has no face and no puzzle item";
    const bool locked = face->LockedFlag();
    if (locked == (p.kind == Kind::kLocked)) return std::string();
    return locked ? "the face is locked" : "the face is unlocked";
  }
  if (p.kind == Kind::kSolved || p.kind == Kind::kUnsolved) {
    if (item == nullptr)
      return object == nullptr ? Str("it cannot be answered now: ", why)
                               : "it cannot be answered: the object has no puzzle item";
    if (item->IsSolved() == (p.kind == Kind::kSolved)) return std::string();
    return item->IsSolved() ? "the puzzle item is solved" : "the puzzle item is not solved";
  }
  // A state: the live item's, else the registry's, which keeps every scene's.
  int state = -1;
  // The live item is asked first. An object that is there but has no puzzle item ends the matter;
  // the registry answers only when LiveObject found nothing.
  if (item != nullptr) {
    state = item->GetState();
  } else if (object != nullptr) {
    return "it cannot be answered: the object has no puzzle item";
  } else if (PuzzleStateRegistry* registry = PuzzleStateRegistry::Instance()) {
    state = registry->GetStateByName(scene, name);
  } else {
    return Str("it cannot be answered now: ", why, ", and there is no puzzle-state registry");
  }
  bool holds = false;
  switch (p.kind) {
    case Kind::kActive:
      holds = state == PuzzleItem::kActive;
      break;
    case Kind::kAsleep:
      holds = state == PuzzleItem::kDisabled;
      break;
    // 'awake' and 'unlocked' are plain negations, so a locked item is awake and a sleeping one is
    // unlocked.
    case Kind::kAwake:
      holds = state != PuzzleItem::kDisabled;
      break;
    case Kind::kLocked:
      holds = state == PuzzleItem::kLocked;
      break;
    case Kind::kUnlocked:
      holds = state != PuzzleItem::kLocked;
      break;
    default:
      break;
  }
  return holds ? std::string() : Str("the puzzle item is ", StateText(state));
}

std::string WhyNotOnCheckpoint(const HintPresumption& p) {
  SaveSlotManager* slots = SaveSlotManager::Instance();
  const SaveSlotInfo* slot = slots != nullptr ? slots->CurrentSlot() : nullptr;
  if (slot == nullptr) return "it cannot be answered: there is no current slot";
  // The slot keeps hashes of its checkpoints, not their names, so the subject is hashed before the
  // search.
  const bool reached =
      std::find(slot->checkpoints.begin(), slot->checkpoints.end(),
                SaveSlotInfo::CheckpointHash(p.subject)) != slot->checkpoints.end();
  if (reached == (p.kind == Kind::kReached)) return std::string();
  return reached ? "the slot has reached it" : "the slot has not reached it";
}

// Searches depth first, the object itself before its children, so of several objects with one name
// the first in that order is taken.
engine::GameObject* FindNamed(engine::GameObject& object, const std::string& name) {
  if (object.Name() == name) return &object;
  for (const auto& child : object.Children())
    if (engine::GameObject* found = FindNamed(*child, name)) return found;
  return nullptr;
}

}  // namespace

// These words are the keys of the tables as well as the text of messages: ReadAtom compares
// against them, so changing one makes rows that use the old word fail.
const char* HintPresumption::KeyName(Kind kind) {
  switch (kind) {
    case Kind::kHeld:
      return "held";
    case Kind::kNotHeld:
      return "notHeld";
    case Kind::kUsed:
      return "used";
    case Kind::kNotCollected:
      return "notCollected";
    case Kind::kCollected:
      return "collected";
    case Kind::kSolved:
      return "solved";
    case Kind::kUnsolved:
      return "unsolved";
    case Kind::kActive:
      return "active";
    case Kind::kAsleep:
      return "asleep";
    case Kind::kAwake:
      return "awake";
    case Kind::kLocked:
      return "locked";
    case Kind::kUnlocked:
      return "unlocked";
    case Kind::kReached:
      return "reached";
    case Kind::kNotReached:
      return "notReached";
  }
  return "?";
}

bool HintPresumption::OnItem() const {
  return kind == Kind::kHeld || kind == Kind::kNotHeld || kind == Kind::kUsed ||
         kind == Kind::kNotCollected || kind == Kind::kCollected;
}

// Whatever is neither item nor checkpoint counts as an object, so a new kind not entered in either
// test would need a subject with the separator.
bool HintPresumption::OnObject() const { return !OnItem() && !OnCheckpoint(); }

std::string HintPresumption::ToString() const {
  std::string text = Str("{\"", KeyName(kind), "\": \"", subject, "\"");
  if (!state.empty()) text += Str(", \"state\": \"", state, "\"");
  return text + "}";
}

// False means only that the text could not be read as a JSON object. A bad row is skipped and
// reported while the rest is kept, and the result is still true, so a caller who wants a faultless
// table has to look at `faults`. Null `faults` drops the reports, not the checks.
bool HintPresumptionTables::Read(const std::string& text, const std::string& file,
                                 std::vector<std::string>* faults) {
  auto fault = [&](const std::string& what) {
    if (faults != nullptr) faults->push_back(engine::OneLine(Str(file, ": ", what)));
  };
  std::string error;
  std::optional<json> document = engine::ParseJsonObject(text, file, &error);
  if (!document) {
    if (faults != nullptr) faults->push_back(engine::OneLine(error));
    return false;
  }
  // A parsed object holds one member per key, so a repeat can only be seen in the text itself.
  for (const std::string& repeated : engine::RepeatedKeys(text, file))
    if (faults != nullptr) faults->push_back(engine::OneLine(repeated));
  for (const auto& [key, member] : document->items()) {
    if (key != "sets" && key != "optional" && key != "silent") {
      fault(Str("the table has the unknown key '", key,
                "' (its keys are 'sets', 'optional' and 'silent')"));
      continue;
    }
    if (!member.is_array()) {
      fault(Str("its '", key, "' is no list"));
      continue;
    }
    for (const json& row : member) {
      std::string why;
      if (key == "sets") {
        HintSetRow read;
        read.file = file;
        if (!ReadRow(row, &read, &why)) {
          fault(why);
          continue;
        }
        // rows_.size() is the place the row is about to take. On a repeat neither the index nor
        // rows_ changes, so the two stay in step and the first row wins, also across files.
        auto [it, added] = row_index_.emplace(std::make_pair(read.hint, read.set), rows_.size());
        if (!added) {
          fault(Str("the set '", read.set, "' of the hint '", read.hint, "' has a row already (in ",
                    rows_[it->second].file, ")"));
          continue;
        }
        rows_.push_back(std::move(read));
      } else {
        // Other keys were turned away above, so this is 'optional' or 'silent'. Repeats are looked
        // for within one list; a hint may stand in both.
        std::vector<HintListedRow>& rows = key == "optional" ? optional_ : silent_;
        HintListedRow read;
        read.file = file;
        if (!ReadListed(row, key.c_str(), &read, &why)) {
          fault(why);
          continue;
        }
        if (const HintListedRow* before = FindListed(rows, read.hint)) {
          fault(Str("the hint '", read.hint, "' is listed in '", key, "' already (in ",
                    before->file, ")"));
          continue;
        }
        rows.push_back(std::move(read));
      }
    }
  }
  return true;
}

// The files share one set of tables, so a repeat in a second file is found too. Read's result is
// not needed: a file it cannot parse is reported in `faults` and the others are still read.
HintPresumptionTables HintPresumptionTables::FromResources(std::vector<std::string>* faults) {
  HintPresumptionTables tables;
  for (engine::TextAsset* file : engine::Resources::LoadAll<engine::TextAsset>(kResourceFolder))
    tables.Read(file->Text(), Str(kResourceFolder, "/", file->Name()), faults);
  return tables;
}

const HintSetRow* HintPresumptionTables::Row(const std::string& hint,
                                             const std::string& set) const {
  // The index leads to a place in rows_, not to a row, so it stays right as rows are added; the
  // returned pointer should not be kept across another Read.
  auto it = row_index_.find(std::make_pair(hint, set));
  return it != row_index_.end() ? &rows_[it->second] : nullptr;
}

const HintListedRow* HintPresumptionTables::Optional(const std::string& hint) const {
  return FindListed(optional_, hint);
}

const HintListedRow* HintPresumptionTables::Silent(const std::string& hint) const {
  return FindListed(silent_, hint);
}

// Both out pointers may be null. scene_name is written only when an object is found, `why` only
// when none is.
engine::GameObject* HintPresumptionTables::LiveObject(const std::string& key,
                                                      std::string* scene_name, std::string* why) {
  const std::string separator = CrossSceneReference::kKeySeparator;
  size_t at = key.find(separator);
  if (at == std::string::npos) {
    if (why != nullptr) *why = Str("its key '", key, "' names no scene");
    return nullptr;
  }
  std::string scene_part = key.substr(0, at);
  std::string name = key.substr(at + separator.size());
  engine::Scene* scene = engine::SceneManager::GetSceneByName(scene_part);
  if (scene == nullptr || !scene->IsLoaded()) {
    if (why != nullptr) *why = Str("its scene '", scene_part, "' is not loaded");
    return nullptr;
  }
  for (engine::GameObject* root : scene->GetRootGameObjects()) {
    if (engine::GameObject* found = FindNamed(*root, name)) {
      if (scene_name != nullptr) *scene_name = scene_part;
      return found;
    }
  }
  if (why != nullptr) *why = Str("its scene '", scene_part, "' holds no object '", name, "'");
  return nullptr;
}

// The three groups leave no kind out, as OnObject is what the other two refuse.
std::string HintPresumptionTables::WhyNot(const HintPresumption& presumption) {
  if (presumption.OnItem()) return WhyNotOnItem(presumption);
  if (presumption.OnCheckpoint()) return WhyNotOnCheckpoint(presumption);
  return WhyNotOnObject(presumption);
}

}  // namespace cindral
