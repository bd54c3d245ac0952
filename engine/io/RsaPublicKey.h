#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

// An RSA public key for checking signatures, read from the XML key form
// <RSAKeyValue><Modulus>Base64</Modulus><Exponent>Base64</Exponent></RSAKeyValue>
// (big-endian numbers; other elements, such as private parts, are ignored).
class RsaPublicKey {
 public:
  RsaPublicKey();
  ~RsaPublicKey();
  RsaPublicKey(RsaPublicKey&&) noexcept;
  RsaPublicKey& operator=(RsaPublicKey&&) noexcept;

  // False, with the reason in error, for a document that is not such a key.
  bool FromXmlString(std::string_view xml, std::string* error = nullptr);
  bool IsValid() const { return key_ != nullptr; }
  // The modulus size in bits; 0 without a key.
  int Bits() const;

  // Whether signature is an RSASSA-PKCS1-v1_5 signature with SHA-1 of data under this key.
  // False without a key.
  bool VerifySha1(std::string_view data, std::string_view signature) const;

 private:
  struct KeyFree {
    void operator()(void* key) const;
  };
  std::unique_ptr<void, KeyFree> key_;  // an EVP_PKEY
};

}  // namespace engine
