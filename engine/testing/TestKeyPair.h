#pragma once

#include <string>
#include <string_view>

namespace engine::testing {

// An RSA key pair made in the test (no private key is ever kept in the repository), its public
// half in the XML key form, and signing with RSASSA-PKCS1-v1_5.
class TestKeyPair {
 public:
  enum class Digest { kSha1, kSha256 };

  explicit TestKeyPair(unsigned bits);
  ~TestKeyPair();
  TestKeyPair(const TestKeyPair&) = delete;
  TestKeyPair& operator=(const TestKeyPair&) = delete;

  // <RSAKeyValue><Modulus>..</Modulus><Exponent>..</Exponent></RSAKeyValue>, the modulus broken
  // over two lines as key documents often are.
  const std::string& PublicKeyXml() const { return xml_; }
  std::string Sign(std::string_view message, Digest digest = Digest::kSha1) const;
  // The publisher's detached signature of a document: SHA-1 over the ASCII of the data's
  // uppercase hexadecimal MD5.
  std::string SignDocument(std::string_view data) const;

  // Pairs made once for the whole program: key generation is slow under the sanitizers.
  static const TestKeyPair& Publisher();  // 2048 bits
  static const TestKeyPair& Stranger();   // 1024 bits

 private:
  void* key_ = nullptr;  // an EVP_PKEY
  std::string xml_;
};

}  // namespace engine::testing
