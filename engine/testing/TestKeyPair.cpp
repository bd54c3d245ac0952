/*
 * Makes an RSA key with OpenSSL, writes its public half as XML and signs messages with the private
 * half. The constructor does both key generation and XML, so a finished object only reads its
 * state.
 */
#include "engine/testing/TestKeyPair.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/io/Base64.h"
#include "engine/io/Md5.h"

namespace engine::testing {
namespace {

std::string Field(EVP_PKEY* key, const char* name) {
  // Null makes OpenSSL allocate the number, which is freed here. The bytes are big-endian without
  // leading zeros: 65537 becomes 01 00 01.
  BIGNUM* number = nullptr;
  EVP_PKEY_get_bn_param(key, name, &number);
  std::string bytes(static_cast<size_t>(BN_num_bytes(number)), '\0');
  BN_bn2bin(number, reinterpret_cast<unsigned char*>(bytes.data()));
  BN_free(number);
  return Base64::Encode(bytes);
}

}  // namespace

TestKeyPair::TestKeyPair(unsigned bits) : key_(EVP_RSA_gen(bits)) {
  auto* key = static_cast<EVP_PKEY*>(key_);
  std::string modulus = Field(key, OSSL_PKEY_PARAM_RSA_N);
  modulus.insert(modulus.size() / 2, "\n    ");
  xml_ = "<RSAKeyValue><Modulus>" + modulus + "</Modulus><Exponent>" +
         Field(key, OSSL_PKEY_PARAM_RSA_E) + "</Exponent></RSAKeyValue>";
}

TestKeyPair::~TestKeyPair() { EVP_PKEY_free(static_cast<EVP_PKEY*>(key_)); }

std::string TestKeyPair::Sign(std::string_view message, Digest digest) const {
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  size_t size = 0;
  const auto* bytes = reinterpret_cast<const unsigned char*>(message.data());
  EVP_DigestSignInit(context, nullptr, digest == Digest::kSha1 ? EVP_sha1() : EVP_sha256(), nullptr,
                     static_cast<EVP_PKEY*>(key_));
  // With a null buffer this only reports the largest size; the second call signs and sets the
  // actual size, to which the string is trimmed.
  EVP_DigestSign(context, nullptr, &size, bytes, message.size());
  std::string signature(size, '\0');
  EVP_DigestSign(context, reinterpret_cast<unsigned char*>(signature.data()), &size, bytes,
                 message.size());
  EVP_MD_CTX_free(context);
  signature.resize(size);
  return signature;
}

std::string TestKeyPair::SignDocument(std::string_view data) const {
  // Signs the hash's text, not the data itself.
  return Sign(Md5::HexHash(data));
}

const TestKeyPair& TestKeyPair::Publisher() {
  // Never deleted, so the reference stays valid even during static destruction.
  static const TestKeyPair* pair = new TestKeyPair(2048);
  return *pair;
}

const TestKeyPair& TestKeyPair::Stranger() {
  static const TestKeyPair* pair = new TestKeyPair(1024);
  return *pair;
}

}  // namespace engine::testing
