/*
 * Exercises Material against a small hand-made shader: which source a read value comes from,
 * refusal of bad input, copying, keywords, the render queue, pass logging and loading from JSON.
 * The fixture builds that shader anew for each test and owns it, so it outlives the materials,
 * which are locals of the test bodies. Most tests set values, read them back through another
 * accessor, then count or search the captured log, since Material reports bad use by logging. The
 * last test writes real asset files and loads them through Resources.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include "engine/io/FileUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/FieldJson.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class MaterialTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    shader_ = std::make_unique<Shader>("Test/Glow");
    // The defaults are chosen to be recognisable later: 0.5 for _Glow, 3 for _Steps and white for
    // _Color are the values the tests expect when the material has none of its own.
    shader_->SetProperties({
        {"_Glow", ShaderPropertyType::kRange, 0.5f, {}, ""},
        {"_Steps", ShaderPropertyType::kInt, 3.0f, {}, ""},
        {"_Color", ShaderPropertyType::kColor, 0.0f, {1, 1, 1, 1}, ""},
        {"_MainTex", ShaderPropertyType::kTexture, 0.0f, {}, "white"},
    });
    // Two passes make 1 the last valid index and 2 the first invalid one, which the SetPass test
    // depends on.
    shader_->SetPasses({"Base", "Add"});
  }
  std::unique_ptr<Shader> shader_;
};

// Where a read value comes from: what was set, else the shader's default, else the global.
TEST_F(MaterialTest, ValuesComeFromTheMaterialThenTheShaderThenTheGlobals) {
  Material material(shader_.get());
  // _Glow has both a declared default and a global, so reading 0.5 and not 9 proves the order.
  // _Wind is not declared, which leaves its global 2 as the only source.
  Shader::SetGlobalFloat("_Glow", 9.0f);
  Shader::SetGlobalFloat("_Wind", 2.0f);
  struct Case {
    const char* name;
    float expected;
  } cases[] = {{"_Glow", 0.5f}, {"_Steps", 3.0f}, {"_Wind", 2.0f}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(material.GetFloat(c.name), c.expected) << c.name;
  // A value set on the material now has to beat the declared default of _Glow and the global of
  // _Wind, though the shader does not declare _Wind.
  material.SetFloat("_Glow", 0.75f);
  material.SetFloat("_Wind", 4.0f);
  EXPECT_FLOAT_EQ(material.GetFloat(Shader::PropertyToID("_Glow")), 0.75f);
  EXPECT_FLOAT_EQ(material.GetFloat("_Wind"), 4.0f);
  EXPECT_EQ(material.Color(), Color::White());
  // Reading an undeclared name is not a missing property as long as a global supplies it, so
  // nothing may have been logged.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);
}

TEST_F(MaterialTest, EveryKindRoundTripsByNameAndId) {
  Material material(shader_.get());
  RenderTexture texture(8, 8);
  Matrix4x4 m = Matrix4x4::Translate(Vector3(1, 2, 3));
  // Ints live in the float store: 7 is kept as 7.0f and cast back on reading. An int too large for
  // a float to hold exactly would not come back the same.
  material.SetInt("_Steps", 7);
  // _Wave here and _Frame below are not declared by the shader; setting and reading them works all
  // the same.
  material.SetVector(Shader::PropertyToID("_Wave"), Vector4(1, 2, 3, 4));
  material.SetColor("_Color", Color(0.1f, 0.2f, 0.3f, 0.4f));
  material.SetMatrix("_Frame", m);
  material.SetTexture("_MainTex", &texture);
  // Texture, offset and scale share one slot per property id, so these two calls must leave the
  // texture set just before in place.
  material.SetTextureOffset("_MainTex", Vector2(0.25f, 0.5f));
  material.SetTextureScale(Shader::PropertyToID("_MainTex"), Vector2(2, 3));
  EXPECT_EQ(material.GetInt(Shader::PropertyToID("_Steps")), 7);
  EXPECT_EQ(material.GetVector("_Wave"), Vector4(1, 2, 3, 4));
  EXPECT_EQ(material.GetColor(Shader::PropertyToID("_Color")), Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(material.GetVector("_Color"), Vector4(0.1f, 0.2f, 0.3f, 0.4f));  // one store
  EXPECT_EQ(material.GetMatrix("_Frame"), m);
  EXPECT_EQ(material.MainTexture(), &texture);
  EXPECT_EQ(material.MainTextureOffset(), Vector2(0.25f, 0.5f));
  EXPECT_EQ(material.GetTextureScale("_MainTex"), Vector2(2, 3));
}

TEST_F(MaterialTest, HasPropertyMeansDeclaredByTheShader) {
  Material material(shader_.get());
  // Storing a value does not declare the property, so HasProperty still gives false for _Extra
  // below.
  material.SetFloat("_Extra", 1.0f);
  EXPECT_TRUE(material.HasProperty("_Glow"));
  EXPECT_TRUE(material.HasProperty(Shader::PropertyToID("_MainTex")));
  EXPECT_FALSE(material.HasProperty("_Extra"));
  Material bare;
  EXPECT_FALSE(bare.HasProperty("_Glow"));
}

TEST_F(MaterialTest, UnknownPropertiesWarnAndGiveDefaults) {
  Material material(shader_.get());
  material.SetName("Lamp");
  EXPECT_EQ(material.GetFloat("_Nothing"), 0.0f);
  EXPECT_EQ(material.GetTexture("_NoTex"), nullptr);
  // The fallback scale is (1, 1) and not zero, matching the default of a texture slot.
  EXPECT_EQ(material.GetTextureScale("_NoTex"), Vector2(1, 1));
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning,
                                "Material 'Lamp' doesn't have a float property '_Nothing'"));
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "texture property '_NoTex'"));
}

TEST_F(MaterialTest, NonFiniteValuesAreRefused) {
  Material material(shader_.get());
  // A refused value must leave the store as it was. _Glow therefore still reads the shader's 0.5,
  // and the offset stays (0, 0), although only its x was infinite. Each refused call logs one
  // error, which gives the count of 2.
  material.SetFloat("_Glow", std::nanf(""));
  material.SetTextureOffset("_MainTex", Vector2(INFINITY, 0));
  EXPECT_FLOAT_EQ(material.GetFloat("_Glow"), 0.5f);
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), Vector2());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 2);
}

TEST_F(MaterialTest, ACopyTakesEverythingAndIsIndependent) {
  Material original(shader_.get());
  original.SetName("Glass");
  original.SetFloat("_Glow", 0.9f);
  original.EnableKeyword("LIT");
  original.SetRenderQueue(3100);
  original.SetHideFlags(kDontSave);
  std::unique_ptr<Material> copy = Material::Copy(original);
  EXPECT_EQ(copy->Name(), "Glass");
  EXPECT_EQ(copy->GetShader(), shader_.get());
  EXPECT_FLOAT_EQ(copy->GetFloat("_Glow"), 0.9f);
  EXPECT_TRUE(copy->IsKeywordEnabled("LIT"));
  EXPECT_EQ(copy->RenderQueue(), 3100);
  // Compared with the number and not with kDontSave, so a change to the constant's value fails
  // here as well.
  EXPECT_EQ(copy->GetHideFlags(), 52);
  // The copy has its own value store, so writing 0.1 to it must leave the original at 0.9.
  copy->SetFloat("_Glow", 0.1f);
  EXPECT_FLOAT_EQ(original.GetFloat("_Glow"), 0.9f);
}

TEST_F(MaterialTest, RenderQueueFollowsTheShaderUntilSet) {
  Material material(shader_.get());
  EXPECT_EQ(material.RenderQueue(), 2000);
  // The shader's queue changes after the material was made, and the material must follow: it looks
  // the queue up on each read and keeps no copy.
  shader_->SetRenderQueue(3000);
  EXPECT_EQ(material.RenderQueue(), 3000);
  material.SetRenderQueue(3500);
  EXPECT_EQ(material.RenderQueue(), 3500);
  material.SetRenderQueue(Material::kQueueFromShader);
  EXPECT_EQ(material.RenderQueue(), 3000);
}

TEST_F(MaterialTest, KeywordsAreASortedSet) {
  Material material(shader_.get());
  // The duplicate B and the empty string are dropped, leaving A, B. Enabling C gives A, B, C, and
  // disabling A leaves B, C.
  material.SetShaderKeywords({"B", "A", "B", ""});
  material.EnableKeyword("C");
  material.DisableKeyword("A");
  EXPECT_EQ(material.ShaderKeywords(), (std::vector<std::string>{"B", "C"}));
}

TEST_F(MaterialTest, SetPassRecordsASnapshotTakenAtTheCall) {
  Material material(shader_.get());
  material.SetName("Quad");
  material.SetFloat("_Glow", 0.2f);
  EXPECT_TRUE(material.SetPass(1));
  // Changed after the pass was logged, so the entry must still hold 0.2; a log that referred to
  // the live material would show 0.8.
  material.SetFloat("_Glow", 0.8f);
  EXPECT_FALSE(material.SetPass(2));
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "SetPass(2) of a shader with 2 passes"));
  auto passes = GraphicsLog::Current()->OfKind(GraphicsCommandKind::kSetPass);
  // Exactly one entry shows that the failed SetPass(2) recorded nothing. It is an ASSERT because
  // the lines below index passes[0].
  ASSERT_EQ(passes.size(), 1u);
  EXPECT_EQ(passes[0]->pass, 1);
  EXPECT_EQ(passes[0]->material.material, "Quad");
  EXPECT_FLOAT_EQ(passes[0]->material.Float("_Glow"), 0.2f);
  EXPECT_FLOAT_EQ(passes[0]->material.Float("_Steps"), 3.0f);  // declared default
}

TEST_F(MaterialTest, RoundTripsAsADataAsset) {
  const std::string root = GetWorld().Settings().resources_path;
  ASSERT_TRUE(FileUtil::CreateDirectories(root + "/Materials"));
  ASSERT_TRUE(FileUtil::WriteFileAtomic(root + "/Materials/glow_shader.json",
                                        R"({"type": "Shader", "fields": {"name": "Glow",
      "properties": [{"name": "_Glow", "type": "Float", "value": 0.5}]}})"));
  // The shader is referenced by its path under the resources root, without the extension. The
  // texture entry names no texture, only an offset and a scale.
  ASSERT_TRUE(FileUtil::WriteFileAtomic(root + "/Materials/lamp.json", R"({"type": "Material",
      "fields": {"shader": "Materials/glow_shader", "renderQueue": 3000,
                 "shaderKeywords": ["LIT"], "floats": [{"name": "_Glow", "value": 0.25}],
                 "vectors": [{"name": "_Color", "value": [1, 0, 0, 1]}],
                 "textures": [{"name": "_MainTex", "offset": [0.5, 0], "scale": [2, 2]}]}})"));
  Material* lamp = Resources::Load<Material>("Materials/lamp");
  ASSERT_NE(lamp, nullptr);
  // The name comes from the asset's "name" field, not from the file name glow_shader.
  EXPECT_EQ(lamp->GetShader()->Name(), "Glow");
  EXPECT_FLOAT_EQ(lamp->GetFloat("_Glow"), 0.25f);
  EXPECT_EQ(lamp->Color(), Color::Red());
  EXPECT_EQ(lamp->MainTextureOffset(), Vector2(0.5f, 0));
  EXPECT_TRUE(lamp->IsKeywordEnabled("LIT"));
  EXPECT_EQ(lamp->RenderQueue(), 3000);

  ReferenceCodec codec;
  codec.write = [](const Object* o) { return o != nullptr ? o->Name() : std::string(); };
  // Resolving ignores the text and gives back lamp's shader whatever is asked for, which is enough
  // to restore the one object this asset refers to.
  codec.resolve = [&](const std::string&, const FieldType&) -> Object* {
    return lamp->GetShader();
  };
  nlohmann::json fields = FieldsToJson(*lamp, codec);
  Material again;
  ApplyJsonFields(again, fields, codec, "test");
  // Writing the second material out again and comparing the JSON covers every registered field at
  // once, not just those read back one by one.
  EXPECT_EQ(FieldsToJson(again, codec), fields);
  EXPECT_FLOAT_EQ(again.GetFloat("_Glow"), 0.25f);
}

}  // namespace
}  // namespace engine
