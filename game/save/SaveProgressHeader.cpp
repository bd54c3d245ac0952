/*
 * Converts the head of a save file between its six words and 24 bytes. A writer fills the fields,
 * calls Seal last and then Encode; a reader calls Decode, which checks nothing but the length, and
 * must ask IsValid before it relies on a word. Changing one field after Seal leaves the checksum
 * stale, so IsValid then fails.
 */
#include "game/save/SaveProgressHeader.h"

namespace cindral {

namespace {

// Sums as 32-bit words do, wrapping, without signed overflow.
int32_t WrappingSum(std::initializer_list<int32_t> words) {
  uint32_t sum = 0;
  for (int32_t w : words) sum += static_cast<uint32_t>(w);
  return static_cast<int32_t>(sum);
}

void Put(std::string& out, int32_t word) {
  uint32_t u = static_cast<uint32_t>(word);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
}

// The caller must make sure that four bytes exist from `at` on. The cast to unsigned char stops
// sign extension: the bytes 80 00 00 00 read as 128, not as -128.
int32_t Get(std::string_view bytes, size_t at) {
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i)
    u |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

}  // namespace

void SaveProgressHeader::Seal() {
  checksum = WrappingSum(
      {version, slot_block_length, scene_data_length, scene_block_offset, progress_score});
}

bool SaveProgressHeader::IsValid() const {
  if (version != kVersion || checksum == 0) return false;
  return WrappingSum({slot_block_length, scene_data_length, scene_block_offset, progress_score,
                      kVersion}) == checksum;
}

std::string SaveProgressHeader::Encode() const {
  std::string out;
  out.reserve(kSize);
  for (int32_t word : {version, slot_block_length, scene_data_length, scene_block_offset,
                       progress_score, checksum})
    Put(out, word);
  return out;
}

SaveProgressHeader SaveProgressHeader::Decode(std::string_view bytes) {
  SaveProgressHeader h;
  if (bytes.size() < kSize) return h;
  h.version = Get(bytes, 0);
  h.slot_block_length = Get(bytes, 4);
  h.scene_data_length = Get(bytes, 8);
  h.scene_block_offset = Get(bytes, 12);
  h.progress_score = Get(bytes, 16);
  h.checksum = Get(bytes, 20);
  return h;
}

}  // namespace cindral
