/*
 * Wraps liblzf for whole blocks held in strings. Because a block stores no size, Decompress
 * guesses a buffer and doubles it until the data fits or a limit is reached.
 */
#include "game/save/Lzf.h"

#include <liblzf/lzf.h>

#include <algorithm>
#include <cerrno>
#include <limits>

namespace cindral {

namespace {
// A 3-byte back-reference yields at most 264 bytes, so no block expands further than this.
constexpr size_t kMaxRatio = 90;
}  // namespace

std::string Lzf::Compress(std::string_view input) {
  if (input.empty()) return std::string();
  // Half the range leaves room for the larger output buffer, whose size must also fit in unsigned.
  // The result is empty, as for empty input.
  if (input.size() > std::numeric_limits<unsigned>::max() / 2) return std::string();
  // Incompressible data grows by one byte in 32, plus a little.
  std::string out(input.size() + input.size() / 16 + 64, '\0');
  unsigned written = lzf_compress(input.data(), static_cast<unsigned>(input.size()), out.data(),
                                  static_cast<unsigned>(out.size()));
  out.resize(written);
  return out;
}

bool Lzf::Decompress(std::string_view input, std::string& output, size_t max_output) {
  output.clear();
  if (input.empty() || input.size() > std::numeric_limits<unsigned>::max()) return false;
  size_t limit = std::min(max_output, input.size() * kMaxRatio + 64);
  limit = std::min<size_t>(limit, std::numeric_limits<unsigned>::max());
  // For a block of 100 bytes the limit is 9064: the buffer starts at 200, then 400, 800 and so on,
  // with the last try at 9064.
  size_t capacity = std::min(limit, input.size() * 2);
  for (;;) {
    output.resize(capacity);
    errno = 0;
    unsigned n = lzf_decompress(input.data(), static_cast<unsigned>(input.size()), output.data(),
                                static_cast<unsigned>(output.size()));
    if (n != 0) {
      output.resize(n);
      return true;
    }
    // E2BIG means the buffer was too small; other failures would not be cured by a larger one.
    if (errno != E2BIG || capacity >= limit) break;
    capacity = std::min(limit, capacity * 2);
  }
  output.clear();
  return false;
}

}  // namespace cindral
