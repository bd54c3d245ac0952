#pragma once

// A World beside a local HTTP server that publishes signed documents under a key pair made in
// the test, for the tests of downloads and of what is built on them.
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/Resources.h"
#include "engine/io/WebRequests.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/HttpTestServer.h"
#include "engine/testing/TestKeyPair.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/frontend/RemoteTextLoader.h"
#include "game/frontend/SignedRemoteTextLoader.h"

namespace cindral::testing {

class DownloadTest : public engine::testing::EngineTest {
 protected:
  using Answer = engine::testing::HttpTestServer::Answer;
  using KeyPair = engine::testing::TestKeyPair;

  void ConfigureWorld(engine::WorldSettings& settings) override {
    settings.web_connect_timeout = 2.0f;
    // Generous: a loaded sanitizer machine can take half a second to answer; the silent answers
    // still end well inside StepUntilReal's five seconds.
    settings.web_request_timeout = 2.0f;
    settings.web_max_body_bytes = 64 * 1024;
  }
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    ASSERT_TRUE(server_.Start()) << server_.Error();
    MakeScene();
    WriteResource(RemoteTextLoader::kKeyResource, KeyPair::Publisher().PublicKeyXml());
  }
  void TearDown() override {
    EngineTest::TearDown();  // the World first: its transfers end before the server does
    server_.Stop();
  }

  // A text resource file ("key" is the public key the loaders check with).
  void WriteResource(const std::string& name, const std::string& text) {
    RemoveResource(name);
    std::filesystem::path file = DataFolder() / "resources" / (name + ".txt");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  void RemoveResource(const std::string& name) {
    // A loaded copy would otherwise still answer.
    if (engine::Object* loaded = engine::Resources::Load(name))
      engine::Resources::UnloadAsset(loaded);
    std::filesystem::remove(DataFolder() / "resources" / (name + ".txt"));
  }

  // The document at path and, at path + ".sig", its signature by the signer.
  void Publish(const std::string& path, const std::string& data,
               const KeyPair& signer = KeyPair::Publisher()) {
    server_.Set(path, Answer{200, data});
    server_.Set(path + ".sig", Answer{200, signer.SignDocument(data)});
  }

  static int LoadersAlive() {
    return static_cast<int>(
        engine::Resources::FindObjectsOfTypeAll<RemoteTextLoader>().size() +
        engine::Resources::FindObjectsOfTypeAll<SignedRemoteTextLoader>().size());
  }
  // Steps until no download runs any more: no loader left, no transfer.
  bool Settle() {
    return StepUntilReal([&] {
      return LoadersAlive() == 0 && GetWorld().Module<engine::WebRequests>().ActiveCount() == 0;
    });
  }

  engine::testing::HttpTestServer server_;
};

}  // namespace cindral::testing
