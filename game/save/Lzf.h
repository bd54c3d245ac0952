#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cindral {

// Raw LZF blocks as liblzf writes and reads them: no header, no stored size.
class Lzf {
 public:
  Lzf() = delete;

  // Compressed save blocks never expand beyond this much; larger output means damage.
  static constexpr size_t kMaxDecompressedSize = 64u << 20;

  static std::string Compress(std::string_view input);
  // False for an empty block, a damaged one (a back-reference before the start, a run past the
  // end) and one that would exceed max_output. The input comes from files: it is never trusted.
  static bool Decompress(std::string_view input, std::string& output,
                         size_t max_output = kMaxDecompressedSize);
};

}  // namespace cindral
