/*
 * Tests MD5 digests, the reading of XML keys and the checking of signatures. The signature tests
 * combine the parts: data is hashed with MD5, the hexadecimal text is signed by a test key pair,
 * and RsaPublicKey checks the result using only the public XML. Tables of cases each vary one
 * thing, so a failure points at its cause.
 */
#include "engine/io/RsaPublicKey.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/Md5.h"
#include "engine/testing/TestKeyPair.h"

namespace engine {
namespace {

using testing::TestKeyPair;

const TestKeyPair& Publisher() { return TestKeyPair::Publisher(); }
const TestKeyPair& Stranger() { return TestKeyPair::Stranger(); }

TEST(Md5, KnownDigests) {
  EXPECT_EQ(Md5::HexHash(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(Md5::HexHash("abc"), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(Md5::HexHash("abc", false), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5::HexHash(std::string("\0\xff", 2)), Md5::HexHash(std::string("\0\xff", 2)));
  // Hash gives bytes where HexHash gives text: 0x90 is the "90" that opens the digest of "abc"
  // above.
  EXPECT_EQ(Md5::Hash("abc")[0], 0x90);
}

TEST(RsaPublicKey, ReadsTheXmlKeyForm) {
  RsaPublicKey key;
  std::string error;
  ASSERT_TRUE(key.FromXmlString(Publisher().PublicKeyXml(), &error)) << error;
  EXPECT_EQ(key.Bits(), 2048);

  // AQAB is well-formed Base64, so in the field cases only the missing or malformed element can
  // cause the error. Modulus is read before Exponent, which decides the message expected.
  const std::pair<std::string, std::string> bad[] = {
      {"", "the key is not XML"},
      {"<RSAKeyValue><Modulus>AQAB</Modulus>", "the key is not XML"},
      {"<KeyValue/>", "the key document has no RSAKeyValue element"},
      {"<RSAKeyValue><Exponent>AQAB</Exponent></RSAKeyValue>", "the key's Modulus is not Base64"},
      {"<RSAKeyValue><Modulus>**</Modulus><Exponent>AQAB</Exponent></RSAKeyValue>",
       "the key's Modulus is not Base64"},
      {"<RSAKeyValue><Modulus>AQAB</Modulus></RSAKeyValue>", "the key's Exponent is not Base64"},
  };
  for (const auto& [xml, why] : bad) {
    EXPECT_FALSE(key.FromXmlString(xml, &error)) << xml;
    EXPECT_EQ(error, why) << xml;
    EXPECT_FALSE(key.IsValid()) << "a failed read leaves no key";
    // The signature is made with the pair whose key was loaded before the loop, so a true here
    // would mean the old key had survived the failed read.
    EXPECT_FALSE(key.VerifySha1("data", Publisher().Sign("data")));
  }
}

// The published scheme: the signature covers the uppercase hexadecimal MD5 of the data.
TEST(RsaPublicKey, ChecksSha1Signatures) {
  const std::string data = "<Table><Row>1</Row></Table>";
  const std::string message = Md5::HexHash(data);
  // The same MD5 value as 16 raw bytes instead of 32 hexadecimal characters; signing it must not
  // pass for signing the text.
  auto raw = Md5::Hash(data);
  const std::string raw_digest(raw.begin(), raw.end());
  const std::string signature = Publisher().Sign(message);

  struct Case {
    const char* what;
    std::string key_xml;
    std::string message;
    std::string signature;
    bool valid;
  };
  std::string flipped = signature;
  flipped[10] = static_cast<char>(flipped[10] ^ 0x01);
  std::string changed_data = data;
  // Turns "<Table>" into "<Sable>", which gives a different digest and so a different message.
  changed_data[1] = 'S';
  // A 2048-bit key makes 256-byte signatures, so keeping 255 bytes cuts off just the last one.
  const Case cases[] = {
      {"as signed", Publisher().PublicKeyXml(), message, signature, true},
      {"data changed by one byte", Publisher().PublicKeyXml(), Md5::HexHash(changed_data),
       signature, false},
      {"signed over the lowercase digest", Publisher().PublicKeyXml(), message,
       Publisher().Sign(Md5::HexHash(data, false)), false},
      {"signed over the raw digest", Publisher().PublicKeyXml(), message,
       Publisher().Sign(raw_digest), false},
      {"signed with SHA-256", Publisher().PublicKeyXml(), message,
       Publisher().Sign(message, TestKeyPair::Digest::kSha256), false},
      {"one bit of the signature flipped", Publisher().PublicKeyXml(), message, flipped, false},
      {"the signature cut short", Publisher().PublicKeyXml(), message, signature.substr(0, 255),
       false},
      {"no signature", Publisher().PublicKeyXml(), message, "", false},
      {"another key", Stranger().PublicKeyXml(), message, signature, false},
      {"signed by the other key", Publisher().PublicKeyXml(), message, Stranger().Sign(message),
       false},
  };
  // Each case starts with a fresh key. An unreadable key ends the test, while a wrong answer is
  // reported and the remaining cases still run.
  for (const Case& c : cases) {
    RsaPublicKey key;
    ASSERT_TRUE(key.FromXmlString(c.key_xml)) << c.what;
    EXPECT_EQ(key.VerifySha1(c.message, c.signature), c.valid) << c.what;
  }
}

}  // namespace
}  // namespace engine
