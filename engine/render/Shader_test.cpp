/*
 * Tests shaders both as objects built in code and as an asset loaded from JSON, along with the
 * ids, keywords, LOD cap and values they share. The fixture supplies a World, which must exist
 * before a shader is constructed for Find to see it. Property ids outlast that World but the
 * values stored under them do not, and the last test replaces the World to show it.
 */
#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ShaderTest : public testing::EngineTest {};

TEST_F(ShaderTest, PropertyIdsAreStableAndDistinctPerName) {
  int glow = Shader::PropertyToID("_Glow");
  EXPECT_EQ(Shader::PropertyToID("_Glow"), glow);
  EXPECT_NE(Shader::PropertyToID("_glow"), glow);  // names are case-sensitive
  EXPECT_EQ(Shader::IDToProperty(glow), "_Glow");
  // An id below 1 is out of range and gives an empty name, with no error.
  EXPECT_EQ(Shader::IDToProperty(-5), "");
}

TEST_F(ShaderTest, FindNamesLiveShadersOnlyAndWarnsOtherwise) {
  auto overlay = std::make_unique<Shader>("Hidden/Overlay");
  EXPECT_EQ(Shader::Find("Hidden/Overlay"), overlay.get());
  // Destroying the shader empties the Ref in the World's list, so the next Find skips it and logs
  // the warning checked below.
  overlay.reset();
  EXPECT_EQ(Shader::Find("Hidden/Overlay"), nullptr);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "no shader named 'Hidden/Overlay'"));
}

TEST_F(ShaderTest, LoadsAsADataAssetWithItsDeclarations) {
  // Load is later given "Shaders/fade", the same path without the resources folder and the
  // extension.
  std::string path = GetWorld().Settings().resources_path + "/Shaders/fade.json";
  ASSERT_TRUE(FileUtil::CreateDirectories(GetWorld().Settings().resources_path + "/Shaders"));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(path, R"({"type": "Shader", "fields": {
      "name": "Hidden/Fade", "renderQueue": 3000, "maximumLOD": 300,
      "passes": ["Downsample", "Combine"], "keywords": ["BLOOM_ON"],
      "properties": [{"name": "_Amount", "type": "Range", "value": 0.5},
                     {"name": "_Tint", "type": "Color", "vector": [1, 0, 0, 1]},
                     {"name": "_MainTex", "type": "Texture", "texture": "white"}]}})"));
  Shader* shader = Resources::Load<Shader>("Shaders/fade");
  ASSERT_NE(shader, nullptr);
  // The name comes from the JSON fields, so this also shows that a loaded shader is listed under
  // its declared name and not its file path.
  EXPECT_EQ(Shader::Find("Hidden/Fade"), shader);
  EXPECT_EQ(shader->PassCount(), 2);
  // Lower case on purpose: the pass was declared as "Combine", at index 1.
  EXPECT_EQ(shader->FindPass("combine"), 1);
  EXPECT_EQ(shader->RenderQueue(), 3000);
  ASSERT_NE(shader->FindProperty("_Amount"), nullptr);
  EXPECT_EQ(shader->FindProperty("_Amount")->type, ShaderPropertyType::kRange);
  // Finding the property by id proves that loading filled the id list as well as the properties.
  EXPECT_EQ(shader->FindPropertyById(Shader::PropertyToID("_Tint"))->vector, Vector4(1, 0, 0, 1));
  EXPECT_EQ(shader->Keywords(), std::vector<std::string>{"BLOOM_ON"});
  EXPECT_EQ(shader->MaximumLOD(), 300);
}

TEST_F(ShaderTest, NoPassesKeepsOne) {
  Shader shader("Plain");
  shader.SetPasses({});
  EXPECT_EQ(shader.PassCount(), 1);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "at least one pass"));
}

TEST_F(ShaderTest, TheSmallerOfShaderAndGlobalLodHolds) {
  Shader shader("Lit");
  EXPECT_EQ(Shader::GlobalMaximumLOD(), Shader::kUnlimitedLod);
  EXPECT_EQ(shader.EffectiveMaximumLOD(), Shader::kUnlimitedLod);
  Shader::SetGlobalMaximumLOD(600);
  EXPECT_EQ(shader.EffectiveMaximumLOD(), 600);
  shader.SetMaximumLOD(200);
  EXPECT_EQ(shader.EffectiveMaximumLOD(), 200);
  // Now the shader's own cap is the larger one, so the global 600 holds again.
  shader.SetMaximumLOD(900);
  EXPECT_EQ(shader.EffectiveMaximumLOD(), 600);
}

TEST_F(ShaderTest, GlobalKeywordsAreASortedSet) {
  Shader::EnableKeyword("VIGNETTE");
  Shader::EnableKeyword("BLOOM");
  // The second call must leave the list as it is, or BLOOM would appear twice below.
  Shader::EnableKeyword("BLOOM");
  EXPECT_EQ(Shader::GlobalKeywords(), (std::vector<std::string>{"BLOOM", "VIGNETTE"}));
  Shader::DisableKeyword("BLOOM");
  EXPECT_FALSE(Shader::IsKeywordEnabled("BLOOM"));
  EXPECT_TRUE(Shader::IsKeywordEnabled("VIGNETTE"));
}

TEST_F(ShaderTest, GlobalsBelongToTheWorld) {
  Shader::SetGlobalFloat("_Level", 0.25f);
  Shader::SetGlobalColor("_Fog", Color::Red());
  // Set by name and read by id, so both overloads must reach the same entry.
  EXPECT_FLOAT_EQ(Shader::GetGlobalFloat(Shader::PropertyToID("_Level")), 0.25f);
  EXPECT_EQ(Shader::GetGlobalColor("_Fog"), Color::Red());
  EXPECT_EQ(Shader::GetGlobalFloat("_Unset"), 0.0f);
  // The fixture's World has to go before the next one is made, so that the reads below cannot
  // reach its values. The id of "_Level" stays the same, but no value is stored under it any more.
  world_.reset();
  World next;
  EXPECT_EQ(Shader::GetGlobalFloat("_Level"), 0.0f);
  EXPECT_FALSE(Shader::IsKeywordEnabled("VIGNETTE"));
}

}  // namespace
}  // namespace engine
