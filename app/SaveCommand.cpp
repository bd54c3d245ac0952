#include "app/SaveCommand.h"

#include <cstdio>
#include <pugixml.hpp>
#include <sstream>

#include "app/Player.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "game/save/SaveFile.h"

namespace cindral::app {

using engine::Str;

namespace {

// The slot record's XML, one element a line.
std::string Indented(const std::string& xml) {
  pugi::xml_document doc;
  if (!doc.load_buffer(xml.data(), xml.size())) return xml + "\n";
  std::ostringstream out;
  doc.save(out, "  ", pugi::format_indent | pugi::format_no_declaration);
  return out.str();
}

}  // namespace

std::string SaveCommand::Describe(const std::string& bytes, bool* damaged) {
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
  out += Str("slot record (progress score ", contents->info.ProgressScore(), "):\n");
  out += Indented(contents->info.ToXml());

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
      out += Str("scene ", entry.scene_name, ": its saved state cannot be read (", why, ")\n");
      engine::Log::Error(Str("The saved state of scene ", entry.scene_name, " cannot be read (",
                             why, ")"));
      bad = true;
      continue;
    }
    out += Str("scene ", entry.scene_name, " (version ", state->version, ", ",
               state->states.size(), " records):\n");
    for (const auto& record : state->states) {
      out += Str("  ", record->object_name, "  ", record->type_name, "\n");
      for (const auto& [name, value] : record->fields)
        out += Str("    ", name, " = ", value.ToString(), "\n");
    }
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
  std::string text = Describe(*bytes, &damaged);
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
  if (status != SlotFileStatus::kOk || damaged) {
    engine::Log::Error(Str("The save file '", options.file,
                           "' is damaged: the game would not continue it"));
    return kDamaged;
  }
  return kSound;
}

}  // namespace cindral::app
