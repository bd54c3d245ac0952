#pragma once

#include <string>
#include <string_view>

namespace cindral {

// The publisher's detached signatures: RSASSA-PKCS1-v1_5 with SHA-1 over the ASCII of the
// data's MD5 written as 32 uppercase hexadecimal digits. The scheme is the publisher's and
// stays as it is; the key is an XML key document (Modulus and Exponent in Base64).
class DataSignature {
 public:
  DataSignature() = delete;

  // Keys below this size are refused.
  static constexpr int kMinimumKeyBits = 1024;

  // Whether the signature verifies for the data exactly as received. A signature that is not
  // exactly as long as the key's modulus is refused. A key document that does not read, or a
  // key under kMinimumKeyBits, is an error (logged once a run for each such document) and
  // nothing verifies.
  static bool Verify(std::string_view data, std::string_view signature, std::string_view key_xml);

  // The MD5 of the bytes as 32 uppercase hexadecimal digits, no separators.
  static std::string Md5Hex(std::string_view bytes);
};

}  // namespace cindral
