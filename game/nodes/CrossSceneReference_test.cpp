/*
 * Checks how keys and paths are formed and that an asset and a live component arrive at the same
 * ones. The plain cases build references in memory through Make; the matching case writes a JSON
 * asset to disk, loads it and compares it with an object built in a scene. Error counts confirm
 * which calls log.
 */
#include "game/nodes/CrossSceneReference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;

// Registers the game's types for each test, which the asset case needs because its file names the
// type as a string.
class CrossSceneReferenceTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
  }

  static std::unique_ptr<CrossSceneReference> Make(std::string scene, std::string path) {
    auto reference = std::make_unique<CrossSceneReference>();
    reference->SetSceneName(std::move(scene));
    reference->SetObjectPath(std::move(path));
    return reference;
  }
};

TEST_F(CrossSceneReferenceTest, KeyIsSceneSeparatorAndLastPathElement) {
  struct Case {
    const char* path;
    const char* object_name;
  };
  // The cases cover a nested path, a bare name, a root object, an empty path and a trailing
  // separator. The last two give an empty object name, so their key is "Study::".
  for (const Case& c : {Case{"/Hall/Drawer/Knob", "Knob"}, Case{"Knob", "Knob"},
                        Case{"/Knob", "Knob"}, Case{"", ""}, Case{"/Hall/", ""}}) {
    auto reference = Make("Study", c.path);
    EXPECT_EQ(reference->GetObjectName(), c.object_name) << c.path;
    EXPECT_EQ(reference->Key(), CrossSceneReference::MakeKey("Study", c.object_name)) << c.path;
  }
  EXPECT_EQ(CrossSceneReference::MakeKey("Study", "Knob"), "Study::Knob");
}

TEST_F(CrossSceneReferenceTest, KeyIsComputedOnceAndKept) {
  auto reference = Make("Study", "/Desk/Lid");
  // This first call fixes the key; without it the setters below would still change the result.
  EXPECT_EQ(reference->Key(), "Study::Lid");
  reference->SetSceneName("Garden");
  reference->SetObjectPath("/Fountain");
  EXPECT_EQ(reference->Key(), "Study::Lid");
}

TEST_F(CrossSceneReferenceTest, AssetAndLiveComponentMeetOnTheSameKey) {
  engine::Scene* scene = MakeScene("Study");
  // The hierarchy mirrors the ObjectPath in the file below: Lid under Desk, with Desk at the root.
  GameObject* desk = GameObject::CreateIn(scene, "Desk");
  GameObject* lid = GameObject::Create("Lid", desk->GetTransform());
  auto* component = lid->AddComponent<engine::Behaviour>();

  // The file goes under the world's resources folder, and Load names it relative to that folder
  // without the extension.
  std::filesystem::path file =
      std::filesystem::path(GetWorld().Settings().resources_path) / "Puzzles/lid.json";
  ASSERT_TRUE(engine::FileUtil::CreateDirectories(file.parent_path().string()));
  ASSERT_TRUE(engine::FileUtil::WriteFileAtomic(file.string(),
                                                R"({"type": "CrossSceneReference",
          "fields": {"SceneName": "Study", "ObjectPath": "/Desk/Lid"}})"));
  auto* asset = engine::Resources::Load<CrossSceneReference>("Puzzles/lid");
  // An assertion that stops the test, because the asset is dereferenced below.
  ASSERT_NE(asset, nullptr);

  EXPECT_EQ(CrossSceneReference::KeyOf(component), asset->Key());
  EXPECT_EQ(CrossSceneReference::BuildPath(component), "/Desk/Lid");
  EXPECT_EQ(CrossSceneReference::BuildPath(component), asset->ObjectPath());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CrossSceneReferenceTest, MissingComponentGivesPlaceholderPathAndEmptyKey) {
  EXPECT_EQ(CrossSceneReference::BuildPath(nullptr), CrossSceneReference::kMissingPath);
  EXPECT_EQ(CrossSceneReference::KeyOf(nullptr), "");
  // One error for two calls: KeyOf logs the missing component, while BuildPath returns its
  // placeholder silently.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 1);
}

}  // namespace
}  // namespace cindral
