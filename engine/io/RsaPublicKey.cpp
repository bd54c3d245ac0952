/*
 * Builds an OpenSSL public key from an XML document and checks SHA-1 signatures against it.
 * FromXmlString passes each Base64 field through DecodeField and Number, hands the two big numbers
 * to OpenSSL, and stores the result in key_ only when every step has worked. Bits and VerifySha1
 * read that same key_, so a successful FromXmlString has to come first; until then they answer 0
 * and false.
 */
#include "engine/io/RsaPublicKey.h"

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include <pugixml.hpp>

#include "engine/io/Base64.h"

namespace engine {
namespace {

bool Fail(std::string* error, const char* why) {
  if (error != nullptr) *error = why;
  return false;
}

// Base64 of a key field; line breaks and indentation inside the element are allowed.
bool DecodeField(const pugi::xml_node& key, const char* name, std::string& bytes) {
  pugi::xml_node field = key.child(name);
  if (!field) return false;
  std::string text;
  // Whitespace is dropped before decoding, so "AQ\n AB" reaches the decoder as "AQAB". An element
  // without text gives an empty string, which the final check rejects.
  for (char c : std::string_view(field.child_value())) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text.push_back(c);
  }
  return !text.empty() && Base64::Decode(text, bytes) && !bytes.empty();
}

// The bytes 01 00 01 become 65537. The caller owns the result and must free it; it is null if
// allocation fails.
BIGNUM* Number(const std::string& big_endian) {
  return BN_bin2bn(reinterpret_cast<const unsigned char*>(big_endian.data()),
                   static_cast<int>(big_endian.size()), nullptr);
}

}  // namespace

void RsaPublicKey::KeyFree::operator()(void* key) const {
  EVP_PKEY_free(static_cast<EVP_PKEY*>(key));
}

RsaPublicKey::RsaPublicKey() = default;
RsaPublicKey::~RsaPublicKey() = default;
RsaPublicKey::RsaPublicKey(RsaPublicKey&&) noexcept = default;
RsaPublicKey& RsaPublicKey::operator=(RsaPublicKey&&) noexcept = default;

bool RsaPublicKey::FromXmlString(std::string_view xml, std::string* error) {
  // Dropping the old key first means every failing return below leaves the object without one.
  key_.reset();
  pugi::xml_document document;
  if (!document.load_buffer(xml.data(), xml.size())) return Fail(error, "the key is not XML");
  pugi::xml_node key = document.child("RSAKeyValue");
  if (!key) return Fail(error, "the key document has no RSAKeyValue element");
  std::string modulus, exponent;
  if (!DecodeField(key, "Modulus", modulus)) return Fail(error, "the key's Modulus is not Base64");
  if (!DecodeField(key, "Exponent", exponent))
    return Fail(error, "the key's Exponent is not Base64");

  BIGNUM* n = Number(modulus);
  BIGNUM* e = Number(exponent);
  OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
  OSSL_PARAM* params = nullptr;
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* made = nullptr;
  // The chain stops at the first failure, so no later call sees a null from an earlier one. The
  // builder keeps references to n and e until OSSL_PARAM_BLD_to_param runs, so neither may be
  // freed before that.
  bool ok = n != nullptr && e != nullptr && build != nullptr && context != nullptr &&
            OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, n) == 1 &&
            OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, e) == 1 &&
            (params = OSSL_PARAM_BLD_to_param(build)) != nullptr &&
            EVP_PKEY_fromdata_init(context) == 1 &&
            EVP_PKEY_fromdata(context, &made, EVP_PKEY_PUBLIC_KEY, params) == 1;
  // These free functions accept null, so success and failure share one cleanup. The finished key
  // does not depend on anything released here.
  EVP_PKEY_CTX_free(context);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(build);
  BN_free(n);
  BN_free(e);
  if (!ok || made == nullptr) {
    ERR_clear_error();
    EVP_PKEY_free(made);
    return Fail(error, "the key's numbers do not make an RSA key");
  }
  key_.reset(made);
  return true;
}

int RsaPublicKey::Bits() const {
  return key_ ? EVP_PKEY_get_bits(static_cast<EVP_PKEY*>(key_.get())) : 0;
}

bool RsaPublicKey::VerifySha1(std::string_view data, std::string_view signature) const {
  if (!key_ || signature.empty()) return false;
  EVP_MD_CTX* context = EVP_MD_CTX_new();
  if (context == nullptr) return false;
  EVP_PKEY_CTX* key_context = nullptr;
  // EVP_DigestVerify hashes data itself, so callers pass the message and not its digest. Comparing
  // with 1 matters because errors can be negative, which would otherwise count as true.
  // key_context belongs to context and is not freed separately.
  bool ok = EVP_DigestVerifyInit(context, &key_context, EVP_sha1(), nullptr,
                                 static_cast<EVP_PKEY*>(key_.get())) == 1 &&
            EVP_PKEY_CTX_set_rsa_padding(key_context, RSA_PKCS1_PADDING) == 1 &&
            EVP_DigestVerify(context, reinterpret_cast<const unsigned char*>(signature.data()),
                             signature.size(), reinterpret_cast<const unsigned char*>(data.data()),
                             data.size()) == 1;
  EVP_MD_CTX_free(context);
  if (!ok) ERR_clear_error();  // a bad signature is an answer, not a fault to keep
  return ok;
}

}  // namespace engine
