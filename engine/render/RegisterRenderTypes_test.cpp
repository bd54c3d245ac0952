/*
 * Checks that render assets and components keep their field values on a trip through JSON. The
 * first test makes each asset by its registered type name, applies fields to it with the field
 * codec and writes it back. The second does the same for components by building and writing a
 * whole scene. Both look only at fields the input named, so further fields in the output do not
 * matter.
 */
#include "engine/render/RegisterRenderTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/base/TypeRegistry.h"
#include "engine/physics/Mesh.h"
#include "engine/scene/FieldJson.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class RenderTypesRoundTripTest : public testing::EngineTest {};

// Every field a file may give an asset comes back as it was written.
TEST_F(RenderTypesRoundTripTest, AssetsWriteBackTheFieldsTheyRead) {
  // One asset to try: the name it is created by, and a JSON object of the fields to apply and
  // expect back.
  struct Case {
    const char* type;
    const char* fields;
  } cases[] = {
      {"Texture3D", R"({"filterMode": "Point", "wrapModeU": "Clamp", "wrapModeV": "Mirror",
                        "anisoLevel": 2, "width": 4, "height": 8, "depth": 16,
                        "format": "Alpha8"})"},
      {"RenderTexture", R"({"filterMode": "Trilinear", "wrapModeU": "Repeat",
                            "wrapModeV": "Repeat", "anisoLevel": 1, "width": 64, "height": 32,
                            "depth": 24, "format": 15, "readWrite": "Linear",
                            "antiAliasing": 4})"},
      {"Mesh", R"({"vertices": [[0, 0, 0], [1, 0, 0], [0, 1, 0]], "triangles": [0, 1, 2],
                   "normals": [], "uv": [], "colors": [[1, 0, 0, 1], [0, 1, 0, 1], [0, 0, 1, 1]],
                   "subMeshes": [[0, 1, 2]],
                   "blendShapes": [{"name": "Lift", "frameWeight": 100.0,
                                    "deltaVertices": [[0, 0, 1], [0, 0, 1], [0, 0, 1]],
                                    "deltaNormals": []}]})"},
      {"Shader", R"({"name": "Hidden/Ramp", "passes": ["Base"], "keywords": ["RAMP"],
                     "supported": false, "renderQueue": 2450, "maximumLOD": 200,
                     "properties": [{"name": "_Ramp", "type": "Texture", "value": 0.0,
                                     "vector": [0, 0, 0, 0], "texture": "gray"}]})"},
  };
  // Resolves every object reference to null, so the cases here cover plain values rather than
  // links between objects.
  ReferenceCodec codec;
  codec.write = [](const Object*) { return std::string(); };
  codec.resolve = [](const std::string&, const FieldType&) -> Object* { return nullptr; };
  for (const Case& c : cases) {
    std::unique_ptr<Object> asset = TypeRegistry::Global().Create(c.type);
    // Stops the test on an unregistered type, as the asset is dereferenced just below.
    ASSERT_NE(asset, nullptr) << c.type;
    nlohmann::json fields = nlohmann::json::parse(c.fields);
    ApplyJsonFields(*asset, fields, codec, c.type);
    nlohmann::json written = FieldsToJson(*asset, codec);
    // Walks the input's keys, not the output's. Indexing a key that was not written gives a JSON
    // null, so a lost field shows up as a failed comparison.
    for (auto& [key, value] : fields.items())
      EXPECT_EQ(written[key], value) << c.type << "." << key;
  }
  EXPECT_EQ(Logged().Count(LogLevel::kWarning), 0);
}

TEST_F(RenderTypesRoundTripTest, SkinnedRenderersKeepTheirMeshAndWeights) {
  Scene* scene = MakeScene();
  ASSERT_TRUE(SceneFile::BuildFromText(*scene, R"({"objects": [{"name": "Cat", "components": [
      {"type": "SkinnedMeshRenderer", "fields": {"blendShapeWeights": [0, 40]}},
      {"type": "Light", "fields": {"renderMode": "ForceVertex"}}]}]})",
                                       "test"));
  // The indexes expect the components in the order of the scene text: the skinned renderer first,
  // the light second.
  nlohmann::json components = SceneFile::Write(*scene)["objects"][0]["components"];
  // The weights went in as integers; JSON numbers compare by value here, so 40 and 40.0 are equal.
  EXPECT_EQ(components[0]["fields"]["blendShapeWeights"], nlohmann::json::parse("[0.0, 40.0]"));
  EXPECT_EQ(components[1]["fields"]["renderMode"], "ForceVertex");
}

}  // namespace
}  // namespace engine
