#include "game/frontend/DataSignature.h"

#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Md5.h"
#include "engine/io/RsaPublicKey.h"
#include "engine/scene/World.h"

namespace cindral {
namespace {

// The key documents of this run already reported as unusable: every download checks against
// the same key resource, so one error says all there is to say.
struct ReportedKeys : engine::WorldModule {
  std::set<std::string> digests;
};

void ReportKeyOnce(std::string_view key_xml, const std::string& message) {
  engine::World* world = engine::World::Current();
  if (world != nullptr &&
      !world->Module<ReportedKeys>().digests.insert(DataSignature::Md5Hex(key_xml)).second)
    return;
  engine::Log::Error(message);
}

}  // namespace

bool DataSignature::Verify(std::string_view data, std::string_view signature,
                           std::string_view key_xml) {
  engine::RsaPublicKey key;
  std::string why;
  if (!key.FromXmlString(key_xml, &why)) {
    ReportKeyOnce(key_xml, engine::Str("DataSignature: the public key does not read: ", why));
    return false;
  }
  if (key.Bits() < kMinimumKeyBits) {
    ReportKeyOnce(
        key_xml, engine::Str("DataSignature: the public key has ", key.Bits(), " bits, fewer than ",
                             kMinimumKeyBits, "; nothing is accepted"));
    return false;
  }
  if (signature.size() != static_cast<size_t>((key.Bits() + 7) / 8)) return false;
  return key.VerifySha1(Md5Hex(data), signature);
}

std::string DataSignature::Md5Hex(std::string_view bytes) {
  return engine::Md5::HexHash(bytes, true);
}

}  // namespace cindral
