#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/frontend/GameOptions.h"

namespace cindral {

// Run-time status of a listed slot; a slot with any flag set cannot be played.
enum SlotStatusFlags : uint32_t {
  kSlotOk = 0,
  kCloudOutOfStep = 1,  // the cloud copy is ahead, or the last write did not reach the cloud
  kSlotDamaged = 2,     // the file is damaged
  kSlotUnreadable = 4,  // the file is missing or could not be read
};

// The record of one save slot: the slot block of its file and its entry in the slot list.
struct SaveSlotInfo {
  static constexpr const char* kDefaultName = "Untitled";
  static constexpr int kMaxNewGameCount = 99;
  static constexpr int kMaxResetCount = 42;
  // Scores saturate one below the top: an all-ones word means "no cloud copy".
  static constexpr uint32_t kMaxProgressScore = 0xFFFFFFFEu;

  // Defaults, no options.
  SaveSlotInfo() = default;
  // Defaults with the name and new options.
  explicit SaveSlotInfo(std::string slot_name);
  // Every field except the status flags, which start at 0.
  SaveSlotInfo(const SaveSlotInfo& other);
  SaveSlotInfo& operator=(const SaveSlotInfo& other);
  // Moves keep everything, flags included.
  SaveSlotInfo(SaveSlotInfo&&) noexcept = default;
  SaveSlotInfo& operator=(SaveSlotInfo&&) noexcept = default;

  std::string name = kDefaultName;
  int level_index = -1;
  int new_game_count = 0;
  int reset_count = 0;
  int dev_save_load_count = 0;
  bool hint_help_shown = false;
  bool finished = false;
  // Hash codes of the checkpoint names reached, each once.
  std::vector<int> checkpoints;
  std::optional<GameOptions> options;
  float play_time = 0.0f;
  float best_time = 3.40282347e+38f;  // the largest float: no completion yet
  uint32_t status_flags = 0;

  // resets x 100,000,000 + new games x 1,000,000 + developer-save loads x 2,000 + checkpoints,
  // saturated at kMaxProgressScore (the 32-bit sum would wrap and make a more advanced copy
  // lose). Compared unsigned.
  uint32_t ProgressScore() const;

  bool HasFlags(uint32_t flags) const { return (status_flags & flags) == flags; }

  // The slot block's XML document (UTF-8, declaration, no indentation).
  std::string ToXml() const;
  // Null (with the reason) when the document is not a slot record. Status flags read as 0.
  static std::optional<SaveSlotInfo> FromXml(std::string_view xml, std::string* error);

  // The stable 32-bit hash stored for a checkpoint name (FNV-1a of its UTF-8 bytes).
  static int CheckpointHash(std::string_view checkpoint_name);
};

}  // namespace cindral
