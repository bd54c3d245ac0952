// The level links' checks of the hints: their links and definitions, what each set's stages
// presume, and whether anything can give each hint its puzzle flag.
#include <algorithm>
#include <iterator>
#include <set>
#include <sstream>

#include "app/LevelLinks.h"
#include "app/LevelLinksSupport.h"
#include "engine/base/StringUtil.h"
#include "game/playeraids/HintFlagSources.h"
#include "game/playeraids/HintManager.h"

namespace cindral::app {

using engine::Str;

// Keeps just the keys of the table, since the checks need to know how many stage texts a set has
// and not what they say. The resulting counts are what CheckPresumptions holds against the stages
// of each row.
void LevelLinks::ReadStringTable(const std::string& text, Facts& facts) {
  // Set before any line is read, so an empty table still counts as read: each set then has 0
  // texts, and a row that tells stages for it is a fault.
  facts.stage_texts_read = true;
  std::set<std::string> keys;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The first '=' ends the key, so a text may itself hold '='. Nothing is trimmed: a space
    // before the '=' stays part of the key. A line with no '=' or with nothing before it gives no
    // key.
    size_t equals = line.find('=');
    if (equals != std::string::npos && equals > 0) keys.insert(line.substr(0, equals));
  }
  const std::string suffix = HintManager::kStageSuffix;
  for (const std::string& key : keys) {
    // A first stage's key names a set: count its stages in a row, as the hint manager does.
    const size_t at = key.rfind(suffix + "1");
    // The key must end right after the "1" and have something before the suffix. A key ending in
    // the suffix and "11" is turned away here: the match stops one character short of the key's
    // end, so the eleventh stage is not taken for a first one.
    if (at == std::string::npos || at + suffix.size() + 1 != key.size() || at == 0) continue;
    const std::string prefix = key.substr(0, at);
    // Counting stops at the first index without a text. With texts at indices 0, 1 and 3 the count
    // is 2, and the one after the gap is left out.
    int stages = 0;
    while (keys.count(HintManager::StageKey(prefix, stages)) != 0) ++stages;
    facts.stage_texts[prefix] = stages;
  }
}

// Faults met while reading are gathered in the facts and told later by CheckPresumptions. The flag
// matters as much as the rows: without it CheckPresumptions returns at once and CheckHintFlags
// takes no hint as listed silent.
void LevelLinks::ReadPresumptions(const std::string& text, const std::string& file, Facts& facts) {
  facts.presumptions_read = true;
  facts.presumptions.Read(text, file, &facts.presumption_faults);
}

// Every HintLink names the definition of its own key; every definition is reached by a link
// and made available at some point.
void CheckHints(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  std::set<std::string> linked;     // resource paths a HintLink on their object names
  std::set<std::string> with_link;  // keys whose object carries a HintLink
  for (const auto& [scene, objects] : facts.found) {
    for (const auto& [name, object] : objects) {
      for (const LevelLinks::ComponentFacts& component : object.components) {
        if (component.type != "HintLink") continue;
        const std::string key = MakeKey(scene, name);
        // Noted before the link's field is looked at, so a link that names nothing, or the wrong
        // definition, still counts as a HintLink on the object when the definitions are judged
        // below.
        with_link.insert(key);
        const std::string where = Str(object.file, ":", name, "#HintLink");
        auto hint = component.texts.find("Hint");
        std::string path;
        const LevelLinks::HintDefinitionFacts* own = HintUnderKey(facts, key, &path);
        // A field that is absent and one that is empty are the same fault. The definition found
        // under the object's own key serves just to word the message, telling which hint loses its
        // candidate.
        if (hint == component.texts.end() || hint->second.empty()) {
          faults.push_back(FactFault(
              LevelLinks::Kind::kHintLink, name, scene, where,
              own != nullptr ? Str("names no hint definition, so its puzzle never makes '", path,
                                   "' (its key's) a candidate")
                             : Str("names no hint definition, and none has its key '", key, "'")));
          continue;
        }
        auto named = facts.hint_definitions.find(hint->second);
        if (named == facts.hint_definitions.end()) {
          faults.push_back(
              FactFault(LevelLinks::Kind::kHintLink, name, scene, where,
                        Str("names '", hint->second, "', which is no hint definition")));
        } else if (named->second.key != key) {
          faults.push_back(FactFault(
              LevelLinks::Kind::kHintLink, name, scene, where,
              Str("names '", hint->second, "' of key '", named->second.key,
                  "', but the hint manager keys its availability by its own '", key, "'")));
        } else {
          // Reached only when the named definition exists and has this object's key. A link that
          // names another object's hint therefore does not make that hint count as linked, and the
          // hint can get a fault of its own below.
          linked.insert(hint->second);
        }
      }
    }
  }
  // The keys the steps reach, and those they make available.
  std::set<std::string> stepped;
  std::set<std::string> stepped_on_object;  // by a step bound to the object (its need is told)
  std::set<std::string> made_available;
  for (const LevelLinks::Use& use : facts.uses) {
    std::string key;
    if (use.kind == LevelLinks::Kind::kHintTarget) {
      // The object may be found in a scene other than the step's, so the key is made from the
      // scene it was located in. When it is not located the key stays empty and the use is passed
      // over.
      Located at = Locate(facts, use.scene, use.name);
      if (at.object != nullptr) key = MakeKey(at.scene, use.name);
    } else if (use.kind == LevelLinks::Kind::kHint || use.kind == LevelLinks::Kind::kState) {
      // These uses carry the scene they address, so the key is made without looking the object up.
      // It may match no definition, which does no harm: the sets are only asked about the keys of
      // definitions.
      key = MakeKey(use.addressed, use.name);
    }
    if (key.empty()) continue;
    stepped.insert(key);
    if (use.kind == LevelLinks::Kind::kHintTarget) stepped_on_object.insert(key);
    // A state step makes its hint count as stepped but never as available. For the two hint kinds,
    // index 1 is the one that counts as making available; a step with another index leaves the
    // hint merely stepped.
    if (use.kind != LevelLinks::Kind::kState && use.index == 1) made_available.insert(key);
  }
  for (const auto& [path, hint] : facts.hint_definitions) {
    const std::string where = Str("resources/", path, ".json");
    auto scene = facts.found.find(hint.scene);
    // Without its object a definition cannot be linked or switched in any useful sense, so this
    // one fault stands for it and the tests below are skipped.
    if (scene == facts.found.end() || scene->second.count(hint.object) == 0) {
      faults.push_back(
          FactFault(LevelLinks::Kind::kHintDefinition, path, hint.scene, where,
                    Str("names '", hint.object, "', which scene '", hint.scene, "' lacks")));
      continue;
    }
    // Links are matched by the definition's path and steps by its key. The chain below tells at
    // most one fault for a definition, the most basic first: not reached at all, then stepped
    // without a link, then never made available.
    const bool by_link = linked.count(path) != 0;
    const bool by_step = stepped.count(hint.key) != 0;
    if (!by_link && !by_step) {
      faults.push_back(FactFault(LevelLinks::Kind::kHintDefinition, path, hint.scene, where,
                                 "is reached by no HintLink and no step"));
    } else if (!by_link && with_link.count(hint.key) == 0 &&
               stepped_on_object.count(hint.key) == 0) {
      // (A HintLink on its object that names nothing is told above, and a step bound to an
      // object without one is told as that step's need.)
      faults.push_back(
          FactFault(LevelLinks::Kind::kHintDefinition, path, hint.scene, where,
                    Str("is switched by steps, but '", hint.object,
                        "' carries no HintLink, so its puzzle never makes it a candidate")));
    } else if (!hint.available && made_available.count(hint.key) == 0) {
      faults.push_back(FactFault(LevelLinks::Kind::kHintDefinition, path, hint.scene, where,
                                 "starts unavailable, and no step makes it available"));
    }
  }
}

namespace {

const char* const kPresumptionsFolder = "resources/HintPresumptions";

bool HasComponentOf(const LevelLinks::ObjectFacts& object, const char* type) {
  return std::any_of(object.components.begin(), object.components.end(),
                     [&](const LevelLinks::ComponentFacts& c) { return IsOfType(c.type, type); });
}

// Why an atom of a row names what the level data lacks; empty when it is sound.
std::string AtomFault(const LevelLinks::Facts& facts, const HintPresumption& atom) {
  // An atom's subject is an item, a checkpoint or an object in a scene, and each is looked up in
  // its own part of the facts. The first thing lacking is returned, worded to follow the atom's
  // own text in the fault.
  if (atom.OnItem()) {
    // With no item definitions in the facts there is nothing to compare with, so the atom passes
    // instead of every item being told as missing. Checkpoints are treated the same way below.
    if (!facts.item_definitions.empty() && facts.item_definitions.count(atom.subject) == 0)
      return Str("names the item '", atom.subject, "', which has no inventory definition");
    return {};
  }
  if (atom.OnCheckpoint()) {
    if (!facts.checkpoints.empty() && facts.checkpoints.count(atom.subject) == 0)
      return Str("names the checkpoint '", atom.subject, "', which no graph records");
    return {};
  }
  // What remains must have the form scene::object. "Hall::Door" splits into the scene "Hall" and
  // the name "Door", the 2 skipping the separator.
  const size_t at = atom.subject.find("::");
  const std::string scene = atom.subject.substr(0, at);
  const std::string name = atom.subject.substr(at + 2);
  auto objects = facts.found.find(scene);
  if (objects == facts.found.end())
    return Str("names '", atom.subject, "', but there is no scene '", scene, "'");
  auto object = objects->second.find(name);
  if (object == objects->second.end())
    return Str("names '", atom.subject, "', which scene '", scene, "' lacks");
  const bool item = HasComponentOf(object->second, "PuzzleItem");
  const bool face = HasComponentOf(object->second, "Face");
  const bool lock =
      atom.kind == HintPresumption::Kind::kLocked || atom.kind == HintPresumption::Kind::kUnlocked;
  // A face will do only for the locked and unlocked kinds; an atom of another kind needs a puzzle
  // item, even when its object carries a face.
  if (!item && !(lock && face))
    return Str("names '", atom.subject, "', which carries no puzzle item", lock ? " or face" : "",
               " (", ComponentList(object->second), ")");
  return {};
}

}  // namespace

// Every set of every hint definition has its row, true to the definition and its texts, naming
// what the level data holds; the tables' other rows name hints there are.
void CheckPresumptions(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  if (!facts.presumptions_read) return;
  const std::string where = kPresumptionsFolder;
  for (const std::string& fault : facts.presumption_faults)
    faults.push_back(FactFault(LevelLinks::Kind::kPresumption, "(tables)", "(all)", where,
                               Str("cannot be read: ", fault)));
  const HintPresumptionTables& tables = facts.presumptions;
  // The check runs both ways: here from the definitions to the rows, to find sets without one, and
  // next from the rows to the definitions, to find rows that belong to nothing.
  for (const auto& [path, hint] : facts.hint_definitions) {
    for (const std::string& set : hint.sets) {
      if (tables.Row(hint.key, set) != nullptr) continue;
      faults.push_back(FactFault(
          LevelLinks::Kind::kPresumption, hint.key, hint.scene, Str("resources/", path, ".json"),
          Str("has the set '", set, "' with no row of what its stages presume in ", where)));
    }
  }
  for (const HintSetRow& row : tables.Rows()) {
    const LevelLinks::HintDefinitionFacts* hint = HintUnderKey(facts, row.hint);
    const std::string label = Str(row.hint, " (set ", row.set, ")");
    // Holds this row's label, file and hint by reference, so it is good only within this pass of
    // the loop. The hint may be null, in which case the scene is given as "(all)".
    auto fault = [&](std::string why) {
      faults.push_back(FactFault(LevelLinks::Kind::kPresumption, label,
                                 hint != nullptr ? hint->scene : std::string("(all)"), row.file,
                                 std::move(why)));
    };
    if (hint == nullptr) {
      fault("is a row of no hint definition");
      continue;
    }
    // A row whose set is not listed is left at that: its stages and followers are not judged, so
    // one wrong name does not bring a string of further faults.
    if (std::find(hint->sets.begin(), hint->sets.end(), row.set) == hint->sets.end()) {
      fault("is a row of a set the hint's definition does not list");
      continue;
    }
    if (facts.stage_texts_read) {
      auto texts = facts.stage_texts.find(row.set);
      // A set without texts counts as 0, so a row of 3 stages for it is told as 3 against 0. The
      // stages are compared by number alone.
      const int count = texts != facts.stage_texts.end() ? texts->second : 0;
      if (count != static_cast<int>(row.stages.size()))
        fault(Str("tells ", row.stages.size(), " stage(s), but the string table holds ", count,
                  " text(s) of the set"));
    }
    for (size_t stage = 0; stage < row.stages.size(); ++stage)
      for (const HintPresumption& atom : row.stages[stage])
        if (std::string why = AtomFault(facts, atom); !why.empty())
          fault(Str("stage ", stage + 1, ": ", atom.ToString(), " ", why));
    for (const std::string& key : row.followed_by) {
      const size_t at = key.find("::");
      // Locate can answer with an object of the same name from another scene, so finding one is
      // not enough: its scene must also be the one the key gives.
      Located located = Locate(facts, key.substr(0, at), key.substr(at + 2));
      if (located.object == nullptr || located.scene != key.substr(0, at))
        fault(Str("is followed by '", key, "', which its scene lacks"));
    }
  }
  // One loop serves both lists, and the address of the list being walked picks the word "silent"
  // or "optional" for the message.
  for (const auto* listed : {&tables.OptionalRows(), &tables.SilentRows()})
    for (const HintListedRow& row : *listed)
      if (HintUnderKey(facts, row.hint) == nullptr)
        faults.push_back(
            FactFault(LevelLinks::Kind::kPresumption, row.hint, "(all)", row.file,
                      Str("is listed ", listed == &tables.SilentRows() ? "silent" : "optional",
                          ", but no hint definition has that key")));
}

namespace {

// The object a component field's reference ("/Path/To/Object#Type") names, by its last name.
std::string ReferencedObject(const std::string& reference) {
  // "/Hall/Desk/Drawer#PuzzleItem" loses its type to become "/Hall/Desk/Drawer", then gives
  // "Drawer". A reference without '#' or '/' is taken whole, and an empty one gives an empty name.
  std::string path = reference.substr(0, reference.find('#'));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What gives the hint of `name` (in `scene`) its puzzle flag; empty when nothing does.
std::string FlagSourceOf(const LevelLinks::Facts& facts, const std::string& scene,
                         const std::string& name, const LevelLinks::ObjectFacts& object) {
  // The sources are tried from the nearest outwards: the object's own components, then fields of
  // components in the same scene that name it, then steps. The first found is returned, and its
  // text goes into the fault about a silent row.
  for (const LevelLinks::ComponentFacts& component : object.components)
    if (HintFlagSources::FlagsOwnObject(component.type)) return component.type;
  auto objects = facts.found.find(scene);
  if (objects != facts.found.end())
    for (const auto& [other, facts_of] : objects->second)
      for (const LevelLinks::ComponentFacts& component : facts_of.components)
        for (const HintFlagSources::NamingField& naming : HintFlagSources::kNamingFields) {
          if (!IsOfType(component.type, naming.type)) continue;
          auto field = component.texts.find(naming.field);
          if (field != component.texts.end() && ReferencedObject(field->second) == name)
            return Str(component.type, " on '", other, "'");
        }
  // The step must address this very scene and name. Of the indices, 2 and the negative ones count
  // as able to set the flag, so a step with index 1 is no source.
  for (const LevelLinks::Use& use : facts.uses)
    if (use.kind == LevelLinks::Kind::kStateSet && use.addressed == scene && use.name == name &&
        (use.index == 2 || use.index < 0))
      return Str("a Set Puzzle State step of ", use.graph);
  return {};
}

}  // namespace

// A HintLink's hint must be able to get its puzzle flag, or nothing ever offers it: a hint
// listed silent is told only when something does flag it after all.
void CheckHintFlags(const LevelLinks::Facts& facts, std::vector<LevelLinks::Fault>& faults) {
  for (const auto& [scene, objects] : facts.found) {
    for (const auto& [name, object] : objects) {
      const bool linked =
          std::any_of(object.components.begin(), object.components.end(),
                      [](const LevelLinks::ComponentFacts& c) { return c.type == "HintLink"; });
      const std::string key = MakeKey(scene, name);
      // A link whose key has no definition is already a fault in CheckHints, whatever its field
      // holds, so it is not told a second time here.
      if (!linked || HintUnderKey(facts, key) == nullptr) continue;
      const std::string where = Str(object.file, ":", name, "#HintLink");
      const std::string source = FlagSourceOf(facts, scene, name, object);
      // A hint is sound when exactly one of the two holds: it has a source or it is listed silent.
      // Neither and both are the two faults below. With no tables read, no hint is silent, and
      // each one without a source is told.
      const HintListedRow* silent =
          facts.presumptions_read ? facts.presumptions.Silent(key) : nullptr;
      if (source.empty() && silent == nullptr) {
        faults.push_back(FactFault(
            LevelLinks::Kind::kNeverFlagged, name, scene, where,
            Str("links the hint '", key,
                "', which can never get its puzzle flag: the object "
                "carries ",
                ComponentList(object),
                ", no puzzle item, face or mover; no machine "
                "names it and no step sets its puzzle state across scenes. Bind the hint to the "
                "puzzle item or face its text leads to, or list it silent in ",
                kPresumptionsFolder)));
      } else if (!source.empty() && silent != nullptr) {
        // This fault points to the table's file and not to the object's, because the row is what
        // has to change.
        faults.push_back(FactFault(LevelLinks::Kind::kNeverFlagged, name, scene, silent->file,
                                   Str("is listed silent, but ", source,
                                       " gives its hint its puzzle flag: take the row out")));
      }
    }
  }
}

}  // namespace cindral::app
