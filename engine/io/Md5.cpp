/*
 * Computes the digest with one libcrypto call and spells it as text, two digits for each of the 16
 * bytes.
 */
#include "engine/io/Md5.h"

#include <openssl/evp.h>

namespace engine {

std::array<uint8_t, 16> Md5::Hash(std::string_view bytes) {
  std::array<uint8_t, 16> digest{};
  unsigned int size = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest.data(), &size, EVP_md5(), nullptr);
  return digest;
}

std::string Md5::HexHash(std::string_view bytes, bool uppercase) {
  const char* digits = uppercase ? "0123456789ABCDEF" : "0123456789abcdef";
  std::string out;
  out.reserve(32);
  for (uint8_t b : Hash(bytes)) {
    // High half first: 0x3A gives '3', then 'A'.
    out.push_back(digits[b >> 4]);
    out.push_back(digits[b & 0x0F]);
  }
  return out;
}

}  // namespace engine
