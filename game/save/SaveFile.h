#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/save/SaveProgressHeader.h"
#include "game/save/SaveSlotInfo.h"
#include "game/save/SceneSaveEntry.h"
#include "game/save/SceneSaveState.h"

namespace cindral {

// What reading a slot file gives.
enum class SlotFileStatus {
  kOk = 0,
  kDamaged = 1,      // the header test failed, or a block does not decompress or parse
  kReadFailure = 2,  // the file could not be opened or read
  kMissing = 3,
};

// What the readers return: the header, the parsed slot record and the checksums it carries.
struct SaveFileContents {
  SaveProgressHeader header;
  SaveSlotInfo info;
  // Files written before the checksums carry none and are read without them.
  bool checksummed = false;
  // The CRC-32 of the compressed scene block; none when the file has no scene block.
  std::optional<uint32_t> scene_block_crc;
};

// The save file: the header, the LZF-compressed XML of the slot record and, when any scene has
// been captured, the LZF-compressed XML of the scene entries (each scene's own document carried
// as Base64). Every header word and block comes from outside and is checked before it is used.
// The header's sum covers only its words, so the slot record's root element carries CRC-32s:
// `crc` of the record's own document (as it reads without these attributes) and `sceneCrc` of
// the compressed scene block. A flipped bit that still decompresses and parses is damage, not
// a different game.
class SaveFile {
 public:
  SaveFile() = delete;

  // Larger files are damaged, whatever their header says.
  static constexpr size_t kMaxFileSize = 64u << 20;

  // The whole file's bytes.
  static std::string Build(const SaveSlotInfo& record, const std::vector<SceneSaveEntry>* entries);
  // Writes the file whole through a synced temporary renamed over the old one; on failure the
  // previous file is untouched and the reason is in error.
  static bool WriteSaveFile(const std::string& path, const SaveSlotInfo& record,
                            const std::vector<SceneSaveEntry>* entries, std::string* error);

  static SaveProgressHeader ReadHeader(std::string_view bytes);
  // The header and slot record, or none when the header test fails, the slot block is out of
  // bounds, does not decompress and parse, or does not match its checksum. offset: where the
  // slot block ends (24 on failure).
  static std::optional<SaveFileContents> ReadSlotInfoFromBytes(std::string_view bytes,
                                                               size_t* offset = nullptr,
                                                               std::string* error = nullptr);
  // The scene entries, or none (no scene block, or one that cannot be used: it must match the
  // record's checksum, decompress to the length its header gives and parse).
  static std::optional<std::vector<SceneSaveEntry>> ReadSceneEntries(std::string_view bytes,
                                                                     std::string* error = nullptr);
  // True when what follows the slot block is sound: nothing when the header gives no scene
  // data, else a scene block that ReadSceneEntries takes and whose every scene state reads. A
  // file that fails this would lose scenes when it is continued or saved over, so it counts as
  // damaged.
  static bool CheckSceneBlock(std::string_view bytes, std::string* error = nullptr);
  // True when every entry's scene state reads; else the first that does not is in error.
  static bool CheckSceneStates(const std::vector<SceneSaveEntry>& entries,
                               std::string* error = nullptr);
  // A whole file's bytes: true (with the record in `out`) when both ReadSlotInfoFromBytes and
  // CheckSceneBlock take them.
  static bool CheckFile(std::string_view bytes, SaveSlotInfo* out = nullptr,
                        std::string* error = nullptr);

  // The file's bytes; none (with error lines) when it is missing, too large or unreadable.
  static std::optional<std::string> ReadAllBytes(const std::string& path);
  // Reads the slot record of a file, logging what went wrong; `out` is set on kOk. A file whose
  // scene block fails CheckSceneBlock is kDamaged like one whose header fails.
  static SlotFileStatus LoadSlotInfoFromFile(const std::string& path, SaveSlotInfo* out);

  // The scene state of an entry; null (with error) when its data does not parse.
  static std::unique_ptr<SceneSaveState> DeserializeScene(const SceneSaveEntry& entry,
                                                          std::string* error = nullptr);

  // The entry list's XML document and back.
  static std::string EntriesToXml(const std::vector<SceneSaveEntry>& entries);
  static std::optional<std::vector<SceneSaveEntry>> EntriesFromXml(std::string_view xml,
                                                                   std::string* error);
};

}  // namespace cindral
