// The art room's and the attic's graph components are known by name, carry their menu texts,
// and come to life from a scene file with their graphs.
#include "game/levels/artroom/RegisterArtRoomTypes.h"

#include <gtest/gtest.h>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/artroom/ART_FinalItem.h"
#include "game/levels/artroom/ArtRoom.h"
#include "game/levels/artroom/AtticFinal.h"

namespace cindral::levels {
namespace {

class RegisterArtRoomTypesTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterArtRoomTypes(engine::TypeRegistry::Global());
  }
};

TEST_F(RegisterArtRoomTypesTest, EachComponentIsKnownWithItsMenuTextAndRegisteringTwiceIsHarmless) {
  RegisterArtRoomTypes(engine::TypeRegistry::Global());
  struct Case {
    const char* type;
    const char* menu;
  };
  const Case cases[] = {
      {"ART_FinalItemComponent", "uScript/Graphs/ART_FinalItem"},
      {"ArtRoomComponent", "uScript/Graphs/ArtRoom"},
      {"AtticFinalComponent", "uScript/Graphs/AtticFinal"},
  };
  for (const Case& c : cases) {
    const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(c.type);
    ASSERT_NE(type, nullptr) << c.type;
    EXPECT_EQ(type->Description(), c.menu);
  }
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

TEST_F(RegisterArtRoomTypesTest, ASceneFileBringsTheGraphsWithItsComponents) {
  engine::Scene* scene = LoadSceneText("ArtRoom", R"({"objects": [
    {"name": "Graphs", "components": [{"type": "ArtRoomComponent"},
                                      {"type": "ART_FinalItemComponent"},
                                      {"type": "AtticFinalComponent"}]}]})");
  ASSERT_NE(scene, nullptr);
  Step();
  engine::GameObject* graphs = scene->GetRootGameObjects().at(0);
  ASSERT_NE(graphs->GetComponent<ArtRoomComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<ArtRoomComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<ART_FinalItemComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<ART_FinalItemComponent>()->Graph(), nullptr);
  ASSERT_NE(graphs->GetComponent<AtticFinalComponent>(), nullptr);
  EXPECT_NE(graphs->GetComponent<AtticFinalComponent>()->Graph(), nullptr);
  // Nothing of either area is in this scene: the graphs bind nothing (each says so
  // as it starts) and report no other fault.
  EXPECT_EQ(ErrorsButUnfoundAtStart(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
