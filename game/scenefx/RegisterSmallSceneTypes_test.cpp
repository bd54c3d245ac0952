// The small scene components as scene files name them: their types and fields are known.
#include "game/scenefx/RegisterSmallSceneTypes.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/scene/TagTriggerCounter.h"

namespace cindral {
namespace {

class SmallSceneTypesTest : public engine::testing::EngineTest {};

TEST_F(SmallSceneTypesTest, ASceneFileSetsTheirFields) {
  // Scene text refers to components by type name, so the types have to be in the registry before
  // the text is loaded.
  RegisterGameTypes(engine::TypeRegistry::Global());
  // Child has no components, while Kept carries MarkerComponentA; that difference is what the
  // layer checks below turn on. Cache and Group mostly serve to name further types and fields.
  const std::string text = R"({"objects": [
    {"name": "Root", "components": [
       {"type": "LayerSetter", "fields": {"layer": {"Layer": 8}, "includeChildren": true}}],
     "children": [{"name": "Child"},
                  {"name": "Kept", "components": [{"type": "MarkerComponentA"}]}]},
    {"name": "Plate", "components": [{"type": "TagTriggerCounter", "fields": {"tag": "Weight"}}]},
    {"name": "Cache", "components": [{"type": "SubSceneStateCache"}]},
    {"name": "Group", "components": [{"type": "SubSceneStateRestorer"},
                                      {"type": "ChildEffectCleaner",
                                       "fields": {"includeChildren": false}},
                                      {"type": "ParticleSequencer", "fields": {"rate": 0.5}},
                                      {"type": "QualityGatedDestroyer",
                                       "fields": {"minimumShaderLevel": 0,
                                                  "destroyWithoutDepthOfField": false}},
                                      {"type": "PresetValues"}]}]})";
  LoadSceneText("Small", text);
  // One step gives the loaded components a frame to act before their results are read.
  Step();
  engine::GameObject* root = engine::GameObject::Find("/Root");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->Layer(), 8);
  EXPECT_EQ(engine::GameObject::Find("/Root/Child")->Layer(), 8);
  // LayerSetter sits on Root with includeChildren set, so layer 8 reaches Child, but the object
  // with MarkerComponentA is expected to keep layer 0.
  EXPECT_EQ(engine::GameObject::Find("/Root/Kept")->Layer(), 0);
  auto* counter = engine::GameObject::Find("/Plate")->GetComponent<TagTriggerCounter>();
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->Tag(), "Weight");
  // The components on Cache and Group are not read back one by one. For them the test relies on
  // the objects existing and on the load and the step logging no error.
  EXPECT_NE(engine::GameObject::Find("/Group"), nullptr);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
