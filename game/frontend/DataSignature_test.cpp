#include "game/frontend/DataSignature.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/EngineTest.h"
#include "engine/testing/TestKeyPair.h"

namespace cindral {
namespace {

using engine::LogLevel;
using KeyPair = engine::testing::TestKeyPair;

class DataSignatureTest : public engine::testing::EngineTest {};

// Every download of a run checks against the one key resource: a key that cannot be used is
// one error for the run, not one per download, and a good key still verifies afterwards.
TEST_F(DataSignatureTest, AKeyThatCannotBeUsedIsLoggedOnceAndVerifiesNothing) {
  const std::string data = "<TextOverridesDocument/>";
  const KeyPair weak(512);
  const std::string malformed = "<RSAKeyValue><Modulus>AQAB";
  const std::string signature = KeyPair::Publisher().SignDocument(data);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(DataSignature::Verify(data, signature, malformed));
    EXPECT_FALSE(DataSignature::Verify(data, weak.SignDocument(data), weak.PublicKeyXml()));
  }
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2) << Logged().Dump();
  EXPECT_TRUE(Logged().Contains("does not read"));
  EXPECT_TRUE(Logged().Contains("fewer than 1024"));
  EXPECT_TRUE(DataSignature::Verify(data, signature, KeyPair::Publisher().PublicKeyXml()));
}

}  // namespace
}  // namespace cindral
