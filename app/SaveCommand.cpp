#include "app/SaveCommand.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <optional>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <vector>

#include "app/DemoDirector.h"
#include "app/GameScenes.h"
#include "app/LevelLinks.h"
#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/OneLine.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "engine/scene/World.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleStateRegistryState.h"
#include "game/save/SaveFile.h"
#include "game/save/SavedStateRegistry.h"
#include "game/save/VariantXml.h"

namespace cindral::app {

using engine::Str;

namespace {

// "label      value", the values in one column.
std::string Line(std::string_view label, const std::string& value) {
  std::string line = Str("  ", label);
  line.resize(std::max<size_t>(line.size() + 1, 22), ' ');
  return Str(line, value, "\n");
}

// A stored value as the dump shows it: nothing stored reads as unset, an empty text as "". A
// text is on one line, as every name the dump shows: the dump goes where the log does.
std::string ValueText(const engine::Variant& value) {
  if (value.GetKind() == engine::Variant::Kind::kNull) return "unset";
  if (value.GetKind() == engine::Variant::Kind::kString && value.AsString().empty()) return "\"\"";
  return engine::OneLine(value.ToString());
}

// A puzzle state as the registry stores it, with its name.
std::string PuzzleStateText(const engine::Variant& value) {
  std::string text = ValueText(value);
  if (value.GetKind() != engine::Variant::Kind::kInt) return text;
  switch (value.AsInt()) {
    case PuzzleItem::kDisabled:
      return text + " (disabled)";
    case PuzzleItem::kLocked:
      return text + " (locked)";
    case PuzzleItem::kActive:
      return text + " (active)";
    default:
      return text + " (no puzzle state: 0 disabled, 1 locked, 2 active)";
  }
}

// The slot's area by its index in the game scene's area list: the game's, and the demo's where
// it has one there. A save does not say which of the two wrote it.
std::string LevelIndexText(int index) {
  if (index == -1) return "-1 (none: the game continues at the hub)";
  std::vector<std::string> game;
  for (const GameScenePlan& plan : GameScenes::Scenes())
    if (plan.area) game.push_back(plan.scene);
  std::vector<std::string> names;
  if (index >= 0 && static_cast<size_t>(index) < game.size())
    names.push_back(Str(game[static_cast<size_t>(index)], " in the game"));
  if (index == DemoDirector::kAreaIndex) names.push_back(Str(DemoDirector::kArea, " in the demo"));
  if (names.empty())
    return Str(index, " (no area of the game or the demo: the game would start at the hub)");
  return Str(index, " (", engine::Join(names, ", "), ")");
}

std::string SlotRecordText(const SaveSlotInfo& info, const CheckpointNames& names) {
  std::string out = Str("slot record (progress score ", info.ProgressScore(), "):\n");
  out += Line("name", engine::OneLine(info.name));
  out += Line("level index", LevelIndexText(info.level_index));
  out += Line("new games", std::to_string(info.new_game_count));
  out += Line("resets", std::to_string(info.reset_count));
  out += Line("dev-save loads", std::to_string(info.dev_save_load_count));
  out += Line("hint help shown", info.hint_help_shown ? "true" : "false");
  out += Line("finished", info.finished ? "true" : "false");
  out += Line("checkpoints", std::to_string(info.checkpoints.size()));
  for (int hash : info.checkpoints) {
    auto name = names.find(hash);
    out += name != names.end() ? Str("    ", engine::OneLine(name->second), " (", hash, ")\n")
                               : Str("    ", hash, " (no graph of the game names it)\n");
  }
  out += Line("options", info.options ? Str("volume step ", info.options->volume_step, ", hints ",
                                            info.options->hints_enabled ? "on" : "off")
                                      : std::string("unset"));
  out += Line("play time", Str(VariantXml::FloatText(info.play_time), " s"));
  // The largest float is the record's word for no completion yet.
  out += Line("best time", info.best_time == std::numeric_limits<float>::max()
                               ? std::string("unset (no completion yet)")
                               : Str(VariantXml::FloatText(info.best_time), " s"));
  return out;
}

std::vector<pugi::xml_node> Elements(const pugi::xml_node& node) {
  std::vector<pugi::xml_node> elements;
  for (pugi::xml_node child : node.children())
    if (child.type() == pugi::node_element) elements.push_back(child);
  return elements;
}

// The value of an element that holds exactly one value element.
std::optional<engine::Variant> SoleValue(const pugi::xml_node& holder) {
  std::vector<pugi::xml_node> elements = Elements(holder);
  engine::Variant value;
  if (elements.size() != 1 || !VariantXml::Read(elements[0], value, nullptr)) return std::nullopt;
  return value;
}

// One field of a record's own type, as its save element holds it: a value on the line; a
// dictionary's items (a key and a value each) one a line beneath, the value as `value_text`
// shows it; anything else as its XML.
std::string RecordFieldText(const SavedStateField& field, const SavedState& record,
                            std::string (*value_text)(const engine::Variant&)) {
  pugi::xml_document doc;
  pugi::xml_node data = doc.append_child("Data");
  field.write(record, data);
  if (std::optional<engine::Variant> value = SoleValue(data))
    return Str("    ", field.name, " = ", ValueText(*value), "\n");
  std::vector<pugi::xml_node> elements = Elements(data);
  if (elements.empty()) return Str("    ", field.name, " = (empty)\n");
  std::string out = Str("    ", field.name, ":\n");
  for (const pugi::xml_node& element : elements) {
    std::vector<pugi::xml_node> pair = Elements(element);
    std::optional<engine::Variant> key, value;
    if (pair.size() == 2 && (key = SoleValue(pair[0])) && (value = SoleValue(pair[1]))) {
      out += Str("      ", ValueText(*key), " = ", value_text(*value), "\n");
      continue;
    }
    std::ostringstream xml;
    element.print(xml, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8,
                  3);
    out += xml.str();
  }
  return out;
}

std::string RecordText(const SavedState& record) {
  std::string out =
      Str("  ", engine::OneLine(record.object_name), "  ", engine::OneLine(record.type_name), "\n");
  for (const auto& [name, value] : record.fields)
    out += Str("    ", engine::OneLine(name), " = ", ValueText(value), "\n");
  // The fields the record's own type adds (a puzzle's solved and enabled flags); the puzzle
  // states of the registry by their names.
  const bool registry = dynamic_cast<const PuzzleStateRegistryState*>(&record) != nullptr;
  if (const SavedStateType* type = SavedStateRegistry::Global().Find(typeid(record)))
    for (const SavedStateField& field : type->fields)
      out += RecordFieldText(field, record, registry ? PuzzleStateText : ValueText);
  return out;
}

}  // namespace

CheckpointNames SaveCommand::KnownCheckpoints() {
  std::optional<engine::World> own;
  if (engine::World::Current() == nullptr) own.emplace();
  CheckpointNames names;
  std::set<std::string> declared = LevelLinks::DeclaredCheckpoints();
  declared.insert(DemoDirector::kCheckpoint);
  for (const std::string& name : declared) names.emplace(SaveSlotInfo::CheckpointHash(name), name);
  return names;
}

std::string SaveCommand::Describe(const std::string& bytes, bool* damaged,
                                  const CheckpointNames& names) {
  std::string out;
  bool bad = false;
  SaveProgressHeader header = SaveFile::ReadHeader(bytes);
  out += Str("header (", SaveProgressHeader::kSize, " bytes, of ", bytes.size(), "):",
             header.IsValid() ? " sound" : " NOT VALID", "\n");
  out += Str("  version             ", header.version, "\n");
  out += Str("  slot block length   ", header.slot_block_length, "\n");
  out += Str("  scene data length   ", header.scene_data_length, "\n");
  out += Str("  scene block offset  ", header.scene_block_offset, "\n");
  out += Str("  progress score      ", header.Score(), "\n");
  out += Str("  checksum            ", header.checksum, "\n");

  std::string why;
  std::optional<SaveFileContents> contents = SaveFile::ReadSlotInfoFromBytes(bytes, nullptr, &why);
  if (!contents) {
    out += Str("slot record: cannot be read (", why, ")\n");
    if (damaged != nullptr) *damaged = true;
    return out;
  }
  out += SlotRecordText(contents->info, names);

  if (header.scene_data_length == 0) {
    if (!SaveFile::CheckSceneBlock(bytes, &why)) {
      out += Str("scene records: damaged (", why, ")\n");
      bad = true;
    } else {
      out += "scene records: none (no scene has been saved)\n";
    }
    if (damaged != nullptr) *damaged = bad;
    return out;
  }
  std::optional<std::vector<SceneSaveEntry>> entries = SaveFile::ReadSceneEntries(bytes, &why);
  if (!entries) {
    out += Str("scene records: cannot be read (", why, ")\n");
    if (damaged != nullptr) *damaged = true;
    return out;
  }
  out += Str("scenes: ", entries->size(), "\n");
  for (const SceneSaveEntry& entry : *entries) {
    std::unique_ptr<SceneSaveState> state = SaveFile::DeserializeScene(entry, &why);
    if (state == nullptr) {
      out += Str("scene ", engine::OneLine(entry.scene_name), ": its saved state cannot be read (",
                 engine::OneLine(why), ")\n");
      engine::Log::Error(Str("The saved state of scene ", entry.scene_name, " cannot be read (",
                             why, ")"));
      bad = true;
      continue;
    }
    out += Str("scene ", engine::OneLine(entry.scene_name), " (version ", state->version, ", ",
               state->states.size(), " records):\n");
    for (const auto& record : state->states) out += RecordText(*record);
  }
  if (damaged != nullptr) *damaged = bad;
  return out;
}

int SaveCommand::Run(const SaveOptions& options) {
  // The saved records name registered types.
  Player::RegisterTypes();
  // The game's reader, for its verdict and its log lines.
  SlotFileStatus status = SaveFile::LoadSlotInfoFromFile(options.file, nullptr);
  if (status == SlotFileStatus::kMissing) {
    engine::Log::Error(Str("No save file at '", options.file, "'"));
    return kUnreadable;
  }
  if (status == SlotFileStatus::kReadFailure) return kUnreadable;
  std::optional<std::string> bytes = SaveFile::ReadAllBytes(options.file);
  if (!bytes) return kUnreadable;
  bool damaged = false;
  std::string text = Describe(*bytes, &damaged, KnownCheckpoints());
  if (std::string why; !engine::FileUtil::WriteToStream(stdout, text, &why)) {
    // The log shares standard output: this line goes where it can be read.
    engine::Log::SetEchoToStdout(false);
    engine::Log::Error(
        Str("Cannot write the dump of '", options.file, "' to standard output (", why, ")"));
    return kUnreadable;
  }
  if (status != SlotFileStatus::kOk || damaged) {
    engine::Log::Error(Str("The save file '", options.file,
                           "' is damaged: the game would not continue it"));
    return kDamaged;
  }
  return kSound;
}

}  // namespace cindral::app
