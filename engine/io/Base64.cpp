/*
 * Turns bytes into padded Base64 and back through OpenSSL's block functions, which work on whole
 * groups of four characters. Decode does its own strict checks first and removes the padding bytes
 * afterwards.
 */
#include "engine/io/Base64.h"

#include <openssl/evp.h>

#include <limits>

namespace engine {

std::string Base64::Encode(std::string_view bytes) {
  if (bytes.empty()) return std::string();
  // Five bytes make two groups, so 8 characters, plus one for the zero byte EVP_EncodeBlock writes
  // at the end; its result leaves that byte out, and the resize cuts it off.
  std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(bytes.data()),
                          static_cast<int>(bytes.size()));
  out.resize(n < 0 ? 0 : static_cast<size_t>(n));
  return out;
}

bool Base64::Decode(std::string_view text, std::string& bytes) {
  bytes.clear();
  if (text.empty()) return true;
  // The block decoder skips surrounding white space but wants whole quanta; check it ourselves
  // so that its answer is exact.
  if (text.size() % 4 != 0 || text.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
    return false;
  for (char c : text) {
    bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
              c == '+' || c == '/' || c == '=';
    if (!ok) return false;
  }
  size_t padding = 0;
  if (text.back() == '=') ++padding;
  if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
  // '=' may stand only at the very end: "TQ=A" counts one padding character, finds '=' in the
  // first three and is refused.
  if (text.substr(0, text.size() - padding).find('=') != std::string_view::npos) return false;
  std::string out(text.size() / 4 * 3, '\0');
  int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                          reinterpret_cast<const unsigned char*>(text.data()),
                          static_cast<int>(text.size()));
  if (n < 0 || static_cast<size_t>(n) < padding) return false;
  // The decoder counts padding as zero bytes: "TWE=" yields 3, and taking away 1 leaves "Ma".
  out.resize(static_cast<size_t>(n) - padding);
  bytes = std::move(out);
  return true;
}

}  // namespace engine
