#include "game/save/SaveFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/FileUtil.h"
#include "game/save/Base64.h"
#include "game/save/Lzf.h"
#include "game/save/VariantXml.h"

namespace cindral {

namespace {

void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// A byte-order mark before the XML is accepted.
std::string_view SkipBom(std::string_view text) {
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.remove_prefix(3);
  return text;
}

}  // namespace

std::string SaveFile::EntriesToXml(const std::vector<SceneSaveEntry>& entries) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version").set_value("1.0");
  decl.append_attribute("encoding").set_value("utf-8");
  pugi::xml_node root = doc.append_child("SceneSaveEntries");
  for (const SceneSaveEntry& entry : entries) {
    pugi::xml_node node = root.append_child("Entry");
    node.append_attribute("scene").set_value(entry.scene_name.c_str());
    node.append_child("Data").text().set(Base64::Encode(entry.data).c_str());
  }
  std::ostringstream out;
  doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
  return out.str();
}

std::optional<std::vector<SceneSaveEntry>> SaveFile::EntriesFromXml(std::string_view xml,
                                                                    std::string* error) {
  xml = SkipBom(xml);
  pugi::xml_document doc;
  pugi::xml_parse_result parsed =
      doc.load_buffer(xml.data(), xml.size(), VariantXml::kParseOptions);
  if (!parsed) {
    SetError(error, engine::Str("XML error: ", parsed.description()));
    return std::nullopt;
  }
  pugi::xml_node root = doc.child("SceneSaveEntries");
  if (!root) {
    SetError(error, "the scene block holds no scene list");
    return std::nullopt;
  }
  std::vector<SceneSaveEntry> entries;
  for (pugi::xml_node node : root.children("Entry")) {
    SceneSaveEntry entry;
    entry.scene_name = node.attribute("scene").value();
    if (!Base64::Decode(node.child("Data").text().get(), entry.data)) {
      SetError(error, engine::Str("the data of scene ", entry.scene_name, " is not Base64"));
      return std::nullopt;
    }
    entries.push_back(std::move(entry));
  }
  return entries;
}

std::string SaveFile::Build(const SaveSlotInfo& record,
                            const std::vector<SceneSaveEntry>* entries) {
  std::string scene_xml;
  if (entries != nullptr && !entries->empty()) scene_xml = EntriesToXml(*entries);
  std::string slot_block = Lzf::Compress(record.ToXml());
  std::string scene_block = scene_xml.empty() ? std::string() : Lzf::Compress(scene_xml);

  SaveProgressHeader header;
  header.version = SaveProgressHeader::kVersion;
  header.slot_block_length = static_cast<int32_t>(slot_block.size());
  header.scene_data_length = static_cast<int32_t>(scene_xml.size());
  header.scene_block_offset = static_cast<int32_t>(SaveProgressHeader::kSize + slot_block.size());
  header.progress_score = static_cast<int32_t>(record.ProgressScore());
  header.Seal();

  std::string bytes = header.Encode();
  bytes.reserve(bytes.size() + slot_block.size() + scene_block.size());
  bytes += slot_block;
  bytes += scene_block;
  return bytes;
}

bool SaveFile::WriteSaveFile(const std::string& path, const SaveSlotInfo& record,
                             const std::vector<SceneSaveEntry>* entries, std::string* error) {
  std::string bytes = Build(record, entries);
  if (!engine::FileUtil::WriteFileAtomic(path, bytes)) {
    SetError(error, engine::Str("writing the save file ", path, " failed"));
    return false;
  }
  return true;
}

SaveProgressHeader SaveFile::ReadHeader(std::string_view bytes) {
  return SaveProgressHeader::Decode(bytes);
}

std::optional<SaveFileContents> SaveFile::ReadSlotInfoFromBytes(std::string_view bytes,
                                                                size_t* offset,
                                                                std::string* error) {
  if (offset != nullptr) *offset = SaveProgressHeader::kSize;
  SaveFileContents contents;
  contents.header = ReadHeader(bytes);
  if (!contents.header.IsValid()) {
    SetError(error, "the save file header is not valid");
    return std::nullopt;
  }
  const int64_t slot_length = contents.header.slot_block_length;
  const int64_t room = static_cast<int64_t>(bytes.size()) - SaveProgressHeader::kSize;
  if (slot_length <= 0 || slot_length > room) {
    SetError(error, engine::Str("the slot block length ", slot_length, " does not fit the file of ",
                                bytes.size(), " bytes"));
    return std::nullopt;
  }
  std::string xml;
  if (!Lzf::Decompress(bytes.substr(SaveProgressHeader::kSize, slot_length), xml)) {
    SetError(error, "the slot block does not decompress");
    return std::nullopt;
  }
  std::string why;
  std::optional<SaveSlotInfo> info = SaveSlotInfo::FromXml(SkipBom(xml), &why);
  if (!info) {
    SetError(error, engine::Str("the slot record does not parse: ", why));
    return std::nullopt;
  }
  contents.info = std::move(*info);
  contents.info.status_flags = 0;
  if (offset != nullptr) *offset = SaveProgressHeader::kSize + static_cast<size_t>(slot_length);
  return contents;
}

std::optional<std::vector<SceneSaveEntry>> SaveFile::ReadSceneEntries(std::string_view bytes,
                                                                      std::string* error) {
  size_t offset = 0;
  std::optional<SaveFileContents> contents = ReadSlotInfoFromBytes(bytes, &offset, error);
  if (!contents) return std::nullopt;
  const int32_t length = contents->header.scene_data_length;
  if (length == 0) {
    SetError(error, "the file has no scene block");
    return std::nullopt;
  }
  if (length < 0) {
    SetError(error, engine::Str("the scene data length ", length, " is not a length"));
    return std::nullopt;
  }
  std::string xml;
  // A block that decompresses to more than its stated length has junk after it.
  if (!Lzf::Decompress(bytes.substr(offset), xml,
                       std::min<size_t>(static_cast<size_t>(length), Lzf::kMaxDecompressedSize))) {
    SetError(error, "the scene block does not decompress to its stated length");
    return std::nullopt;
  }
  if (xml.size() != static_cast<size_t>(length)) {
    SetError(error, engine::Str("the scene block holds ", xml.size(), " bytes, its header says ",
                                length));
    return std::nullopt;
  }
  return EntriesFromXml(xml, error);
}

bool SaveFile::CheckSceneBlock(std::string_view bytes, std::string* error) {
  size_t offset = 0;
  std::optional<SaveFileContents> contents = ReadSlotInfoFromBytes(bytes, &offset, error);
  if (!contents) return false;
  if (contents->header.scene_data_length == 0) {
    if (bytes.size() == offset) return true;
    SetError(error, engine::Str(bytes.size() - offset,
                                " bytes follow the slot block of a file without scene data"));
    return false;
  }
  return ReadSceneEntries(bytes, error).has_value();
}

std::optional<std::string> SaveFile::ReadAllBytes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    engine::Log::Error(engine::Str("Save file not found: ", path));
    return std::nullopt;
  }
  if (static_cast<uint64_t>(st.st_size) > kMaxFileSize) {
    engine::Log::Error(engine::Str("Cannot read the save file ", path));
    engine::Log::Error(engine::Str("The file has ", st.st_size, " bytes, more than any save has"));
    return std::nullopt;
  }
  std::string bytes;
  if (!engine::FileUtil::ReadFile(path, bytes)) {
    engine::Log::Error(engine::Str("Cannot read the save file ", path));
    engine::Log::Error("Opening or reading the file failed");
    return std::nullopt;
  }
  return bytes;
}

SlotFileStatus SaveFile::LoadSlotInfoFromFile(const std::string& path, SaveSlotInfo* out) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return SlotFileStatus::kMissing;
  if (static_cast<uint64_t>(st.st_size) > kMaxFileSize) {
    engine::Log::Error(
        engine::Str("The save file is larger than any save (", st.st_size, " bytes)"));
    engine::Log::Error(engine::Str("Damaged save file: ", path));
    return SlotFileStatus::kDamaged;
  }
  std::string bytes;
  if (!engine::FileUtil::ReadFile(path, bytes)) {
    engine::Log::Error(engine::Str("Cannot read the save file ", path));
    engine::Log::Error("Opening or reading the file failed");
    return SlotFileStatus::kReadFailure;
  }
  std::string why;
  std::optional<SaveFileContents> contents = ReadSlotInfoFromBytes(bytes, nullptr, &why);
  if (contents && !CheckSceneBlock(bytes, &why)) contents.reset();
  if (!contents) {
    engine::Log::Error(engine::Str("Save file rejected: ", why));
    engine::Log::Error(engine::Str("Damaged save file: ", path));
    return SlotFileStatus::kDamaged;
  }
  if (out != nullptr) *out = std::move(contents->info);
  return SlotFileStatus::kOk;
}

std::unique_ptr<SceneSaveState> SaveFile::DeserializeScene(const SceneSaveEntry& entry,
                                                           std::string* error) {
  return SceneSaveState::FromXml(SkipBom(entry.data), error);
}

}  // namespace cindral
