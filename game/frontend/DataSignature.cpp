#include "game/frontend/DataSignature.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Md5.h"
#include "engine/io/RsaPublicKey.h"

namespace cindral {

bool DataSignature::Verify(std::string_view data, std::string_view signature,
                           std::string_view key_xml) {
  engine::RsaPublicKey key;
  std::string why;
  if (!key.FromXmlString(key_xml, &why)) {
    engine::Log::Error(engine::Str("DataSignature: the public key does not read: ", why));
    return false;
  }
  if (key.Bits() < kMinimumKeyBits) {
    engine::Log::Error(engine::Str("DataSignature: the public key has ", key.Bits(),
                                   " bits, fewer than ", kMinimumKeyBits, "; nothing is accepted"));
    return false;
  }
  if (signature.size() != static_cast<size_t>((key.Bits() + 7) / 8)) return false;
  return key.VerifySha1(Md5Hex(data), signature);
}

std::string DataSignature::Md5Hex(std::string_view bytes) {
  return engine::Md5::HexHash(bytes, true);
}

}  // namespace cindral
