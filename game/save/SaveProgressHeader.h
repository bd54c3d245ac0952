#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace cindral {

// The 24-byte head of a save file: six little-endian 32-bit words. The cloud compares copies of
// a slot by its progress score without opening the blocks.
struct SaveProgressHeader {
  static constexpr int kVersion = 2;
  static constexpr size_t kSize = 24;

  int32_t version = 0;
  int32_t slot_block_length = 0;
  int32_t scene_data_length = 0;   // uncompressed XML length; 0: no scene block
  int32_t scene_block_offset = 0;  // written, never read: the block starts after the slot block
  int32_t progress_score = 0;      // the slot's score, an unsigned value in a signed word
  int32_t checksum = 0;            // the sum of the five words before it, wrapping

  // Fills the checksum from the other words.
  void Seal();
  // Version 2, checksum not 0 and equal to the sum of the other words.
  bool IsValid() const;
  uint32_t Score() const { return static_cast<uint32_t>(progress_score); }

  std::string Encode() const;
  // Fewer than 24 bytes read as all zero words (which are not valid).
  static SaveProgressHeader Decode(std::string_view bytes);
};

}  // namespace cindral
