/*
 * Builds, reads and checks save files made of a header, a compressed slot record and an optional
 * compressed scene block. Build works from the back: the scene block is compressed first, since
 * the record carries its checksum. Reading goes from the front: ReadSlotInfoFromBytes validates
 * the header and record and finds where the scene block starts, and ReadSceneEntries goes on from
 * there. CheckFile joins both for LoadSlotInfoFromFile, which turns the outcome into a status.
 * Failures come back as an empty result or false, with the reason in an optional error string.
 */
#include "game/save/SaveFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Crc32.h"
#include "engine/io/FileUtil.h"
#include "game/save/Base64.h"
#include "game/save/Lzf.h"
#include "game/save/VariantXml.h"

namespace cindral {

namespace {

// Callers that do not want the reason pass null, so the text is dropped here and not at each call.
void SetError(std::string* error, std::string text) {
  if (error != nullptr) *error = std::move(text);
}

// A byte-order mark before the XML is accepted.
std::string_view SkipBom(std::string_view text) {
  // Plain char may be signed, in which case 0xEF would read as a negative number and not match
  // without the cast.
  if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
      static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF)
    text.remove_prefix(3);
  return text;
}

// The checksums sit in the record's root tag, which this writer writes with no other
// attribute: `<SaveSlotInfo crc="........" sceneCrc="........">`.
constexpr std::string_view kRecordTag = "<SaveSlotInfo";
// The leading space belongs to the constant: the stamp goes in straight after the tag name, and
// the space keeps the two apart.
constexpr std::string_view kRecordCrc = " crc=\"";
constexpr std::string_view kSceneCrc = " sceneCrc=\"";

// The record's document with its checksums: of the document as it is, and of the compressed
// scene block when there is one.
std::string StampChecksums(std::string xml, const std::string& scene_block) {
  size_t at = xml.find(kRecordTag);
  if (at == std::string::npos) return xml;
  // Summed before the stamp is inserted, because a document cannot contain its own checksum.
  // TakeChecksums has to cut out the same characters before it sums again.
  std::string stamp = engine::Str(kRecordCrc, engine::Crc32::Hex(engine::Crc32::Of(xml)), "\"");
  if (!scene_block.empty())
    stamp += engine::Str(kSceneCrc, engine::Crc32::Hex(engine::Crc32::Of(scene_block)), "\"");
  xml.insert(at + kRecordTag.size(), stamp);
  return xml;
}

// Reads "NAME="HHHHHHHH"" at `at`, moving past it.
bool ReadStamp(std::string_view xml, size_t& at, std::string_view name, uint32_t& out) {
  if (xml.compare(at, name.size(), name) != 0) return false;
  size_t digits = at + name.size();
  // Eight digits and a closing quote must fit. With the root tag at 0, the name starts at 13, the
  // digits at 19 and the quote sits at 27, so `at` ends up at 28.
  if (digits + 9 > xml.size() || xml[digits + 8] != '"') return false;
  if (!engine::Crc32::Parse(xml.substr(digits, 8), out)) return false;
  at = digits + 9;
  return true;
}

// Takes the checksums out of the record's document and checks the record against its own.
// `xml` is left as the writer summed it. A root tag without attributes is an older file's;
// one with attributes in any other form than the writer's is damage.
bool TakeChecksums(std::string& xml, SaveFileContents& contents, std::string* error) {
  size_t tag = xml.find(kRecordTag);
  if (tag == std::string::npos) return true;  // not a slot record: the parse says so
  size_t start = tag + kRecordTag.size();
  // A view into xml, so it must not be used once the erase below has changed the string.
  std::string_view rest = std::string_view(xml).substr(start);
  if (rest.starts_with(">") || rest.starts_with("/>")) return true;
  if (!rest.starts_with(kRecordCrc)) {
    SetError(error, "the slot record's root carries attributes this game does not write");
    return false;
  }
  size_t end = start;
  uint32_t record_crc = 0;
  uint32_t scene_crc = 0;
  bool form = ReadStamp(xml, end, kRecordCrc, record_crc);
  // ReadStamp leaves `end` at most at the size of xml, a position compare accepts without
  // throwing.
  const bool scene = form && xml.compare(end, kSceneCrc.size(), kSceneCrc) == 0;
  if (scene) form = ReadStamp(xml, end, kSceneCrc, scene_crc);
  // The tag must close right after the last stamp; a further attribute or even a space is refused.
  if (!form || end >= xml.size() || (xml[end] != '>' && xml.compare(end, 2, "/>") != 0)) {
    SetError(error, "the slot record's checksums are not in the form this game writes");
    return false;
  }
  // Removes exactly what StampChecksums inserted, both stamps together, which restores the text
  // the record's sum was taken of.
  xml.erase(start, end - start);
  if (engine::Crc32::Of(xml) != record_crc) {
    SetError(error, "the slot record does not match its checksum");
    return false;
  }
  // Set once the sum has matched; ReadSceneEntries then insists on a scene checksum as well.
  contents.checksummed = true;
  if (scene) contents.scene_block_crc = scene_crc;
  return true;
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
    // The data is a document of its own; as Base64 it needs no escaping and its bytes come back
    // unchanged.
    node.append_child("Data").text().set(Base64::Encode(entry.data).c_str());
  }
  std::ostringstream out;
  // Raw format adds no indentation or line breaks. The declaration was appended by hand above, so
  // pugixml does not write a second one.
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
  // A missing root is an error, but a root without entries gives an empty list.
  pugi::xml_node root = doc.child("SceneSaveEntries");
  if (!root) {
    SetError(error, "the scene block holds no scene list");
    return std::nullopt;
  }
  std::vector<SceneSaveEntry> entries;
  for (pugi::xml_node node : root.children("Entry")) {
    SceneSaveEntry entry;
    entry.scene_name = node.attribute("scene").value();
    // One undecodable entry rejects the whole list, so a caller does not get a slot with a scene
    // silently left out.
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
  // With null or an empty list there is no scene block: its length is 0 and the record gets no
  // scene checksum.
  if (entries != nullptr && !entries->empty()) scene_xml = EntriesToXml(*entries);
  std::string scene_block = scene_xml.empty() ? std::string() : Lzf::Compress(scene_xml);
  std::string slot_block = Lzf::Compress(StampChecksums(record.ToXml(), scene_block));

  SaveProgressHeader header;
  header.version = SaveProgressHeader::kVersion;
  header.slot_block_length = static_cast<int32_t>(slot_block.size());
  // The uncompressed size, unlike slot_block_length above. For a slot block of 500 bytes and 4000
  // bytes of scene XML packed into 900, the header says 500 and 4000, and 1400 bytes follow it.
  header.scene_data_length = static_cast<int32_t>(scene_xml.size());
  header.scene_block_offset = static_cast<int32_t>(SaveProgressHeader::kSize + slot_block.size());
  header.progress_score = static_cast<int32_t>(record.ProgressScore());
  // Comes after all the fields have their values, so a field added to the header must be set above
  // this line.
  header.Seal();

  std::string bytes = header.Encode();
  bytes.reserve(bytes.size() + slot_block.size() + scene_block.size());
  bytes += slot_block;
  bytes += scene_block;
  return bytes;
}

bool SaveFile::WriteSaveFile(const std::string& path, const SaveSlotInfo& record,
                             const std::vector<SceneSaveEntry>* entries, std::string* error) {
  // The whole file is assembled in memory before the path is touched.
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
  // On failure the caller is left with this position, just after the header; on success it is
  // moved past the slot block.
  if (offset != nullptr) *offset = SaveProgressHeader::kSize;
  SaveFileContents contents;
  contents.header = ReadHeader(bytes);
  if (!contents.header.IsValid()) {
    SetError(error, "the save file header is not valid");
    return std::nullopt;
  }
  const int64_t slot_length = contents.header.slot_block_length;
  const int64_t room = static_cast<int64_t>(bytes.size()) - SaveProgressHeader::kSize;
  // A zero or negative length is refused before it reaches substr, where a negative one would turn
  // into a huge count. With 500 bytes after the header, a length of 600 fails here too.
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
  // The difference in size is 3 with a byte-order mark and 0 without, so this drops just the mark,
  // before the checksum is taken.
  xml.erase(0, xml.size() - SkipBom(xml).size());
  // Checked before parsing, so a record that fails its sum does not reach FromXml.
  if (!TakeChecksums(xml, contents, error)) return std::nullopt;
  std::string why;
  std::optional<SaveSlotInfo> info = SaveSlotInfo::FromXml(xml, &why);
  if (!info) {
    SetError(error, engine::Str("the slot record does not parse: ", why));
    return std::nullopt;
  }
  contents.info = std::move(*info);
  // Flags stored in the file are discarded; a freshly read record starts with none.
  contents.info.status_flags = 0;
  if (offset != nullptr) *offset = SaveProgressHeader::kSize + static_cast<size_t>(slot_length);
  return contents;
}

std::optional<std::vector<SceneSaveEntry>> SaveFile::ReadSceneEntries(std::string_view bytes,
                                                                      std::string* error) {
  size_t offset = 0;
  // The record is read again here because it gives both the block's position and its checksum.
  std::optional<SaveFileContents> contents = ReadSlotInfoFromBytes(bytes, &offset, error);
  if (!contents) return std::nullopt;
  const int32_t length = contents->header.scene_data_length;
  if (length == 0) {
    SetError(error, "the file has no scene block");
    return std::nullopt;
  }
  // Must come before the casts to size_t below, which would make -1 an enormous length.
  if (length < 0) {
    SetError(error, engine::Str("the scene data length ", length, " is not a length"));
    return std::nullopt;
  }
  // The compressed size is not stored, so the block is taken to be the rest of the file. Bytes
  // appended to a file therefore change the sum below.
  const std::string_view block = bytes.substr(offset);
  if (contents->checksummed) {
    // Once the record has a checksum, a scene block without one is refused. Files whose record has
    // no stamps skip both tests.
    if (!contents->scene_block_crc) {
      SetError(error, "the slot record carries no checksum of the scene block");
      return std::nullopt;
    }
    if (engine::Crc32::Of(block) != *contents->scene_block_crc) {
      SetError(error, "the scene block does not match its checksum");
      return std::nullopt;
    }
  }
  std::string xml;
  // A block that decompresses to more than its stated length has junk after it.
  if (!Lzf::Decompress(block, xml,
                       std::min<size_t>(static_cast<size_t>(length), Lzf::kMaxDecompressedSize))) {
    SetError(error, "the scene block does not decompress to its stated length");
    return std::nullopt;
  }
  // Catches the short case. With a stated length of 4000, a block holding 4100 bytes already
  // failed in Decompress, whose limit is 4000, while one holding 3900 gets this far.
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
  // Handled before ReadSceneEntries, which treats an absent scene block as an error; here it is
  // allowed if nothing else in the file contradicts it.
  if (contents->header.scene_data_length == 0) {
    if (contents->scene_block_crc) {
      SetError(error, "the slot record has a checksum of a scene block the header says is absent");
      return false;
    }
    // Without scene data the slot block must end exactly at the end of the file.
    if (bytes.size() == offset) return true;
    SetError(error, engine::Str(bytes.size() - offset,
                                " bytes follow the slot block of a file without scene data"));
    return false;
  }
  std::optional<std::vector<SceneSaveEntry>> entries = ReadSceneEntries(bytes, error);
  return entries && CheckSceneStates(*entries, error);
}

bool SaveFile::CheckSceneStates(const std::vector<SceneSaveEntry>& entries, std::string* error) {
  // Continuing a slot whose scene cannot be read would go on without that scene's progress.
  for (const SceneSaveEntry& entry : entries) {
    std::string why;
    // Stops at the first scene that cannot be read and names it in the error.
    if (!SceneSaveState::IsReadable(SkipBom(entry.data), &why)) {
      SetError(error, engine::Str("the saved state of scene ", entry.scene_name,
                                  " cannot be read (", why, ")"));
      return false;
    }
  }
  return true;
}

bool SaveFile::CheckFile(std::string_view bytes, SaveSlotInfo* out, std::string* error) {
  std::optional<SaveFileContents> contents = ReadSlotInfoFromBytes(bytes, nullptr, error);
  if (!contents || !CheckSceneBlock(bytes, error)) return false;
  // Written after both checks have passed, so a rejected file leaves the caller's record
  // untouched.
  if (out != nullptr) *out = std::move(contents->info);
  return true;
}

std::optional<std::string> SaveFile::ReadAllBytes(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    engine::Log::Error(engine::Str("Save file not found: ", path));
    return std::nullopt;
  }
  // Tested before reading, so an oversized file is not loaded into memory.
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
  // Nothing has looked at the contents yet; the header and block checks are up to the caller.
  return bytes;
}

SlotFileStatus SaveFile::LoadSlotInfoFromFile(const std::string& path, SaveSlotInfo* out) {
  struct stat st {};
  // Returned without logging, unlike in ReadAllBytes: here a missing file is one of the ordinary
  // answers.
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
    // Kept apart from kDamaged, because the contents were not examined and nothing is known about
    // them.
    return SlotFileStatus::kReadFailure;
  }
  std::string why;
  SaveSlotInfo info;
  if (!CheckFile(bytes, &info, &why)) {
    engine::Log::Error(engine::Str("Save file rejected: ", why));
    engine::Log::Error(engine::Str("Damaged save file: ", path));
    return SlotFileStatus::kDamaged;
  }
  // The caller's record changes just for kOk; the other statuses leave it as it was.
  if (out != nullptr) *out = std::move(info);
  return SlotFileStatus::kOk;
}

std::unique_ptr<SceneSaveState> SaveFile::DeserializeScene(const SceneSaveEntry& entry,
                                                           std::string* error) {
  // The mark is skipped here as in CheckSceneStates, so a state that passed the check is parsed
  // from the same text.
  return SceneSaveState::FromXml(SkipBom(entry.data), error);
}

}  // namespace cindral
