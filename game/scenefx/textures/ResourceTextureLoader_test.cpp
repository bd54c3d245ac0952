/*
 * Runs the loader against real PNG files in the test's data folder, on a renderer with two
 * materials, Board and Frame. The tests cover its triggers (a call to Reload, the start, face
 * changes and a language change) and its two ways of letting go, Unload and destruction. Loads are
 * asynchronous, so each trigger is followed by steps before the result is checked.
 */
#include "game/scenefx/textures/ResourceTextureLoader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/frontend/Localization.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

class ResourceTextureLoaderTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    WriteTexture("Posters/Map");
    WriteTexture("Posters/Chart");
    shader_.AddProperty({"_MainTex", engine::ShaderPropertyType::kTexture, 0.0f, {}, ""});
    board_.SetName("Board");
    board_.SetShader(&shader_);
    frame_.SetName("Frame");
    frame_.SetShader(&shader_);
    scene_ = MakeSaveScene("Game", /*game_scene=*/true);
    engine::GameObject* object = engine::GameObject::CreateIn(scene_, "Poster");
    renderer_ = object->AddComponent<engine::MeshRenderer>();
    renderer_->SetSharedMaterials({&board_, &frame_});
    loader_ = object->AddComponent<ResourceTextureLoader>();
    // No slash at the end: Start adds it during the first Step, before anything is loaded.
    loader_->SetFolder("Posters");
    loader_->SetTextureName("Map");
  }

  // The loader asks for a path without extension, so Posters/Map is written as
  // resources/Posters/Map.png. The parent folders are made first because ofstream does not create
  // them.
  void WriteTexture(const std::string& path) {
    std::filesystem::path file = DataFolder() / "resources" / (path + ".png");
    std::filesystem::create_directories(file.parent_path());
    engine::Texture2D texture(2, 2, engine::TextureFormat::kRGBA32, false);
    std::vector<uint8_t> png = texture.EncodeToPNG();
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }

  Face* MakeFace(const std::string& name) {
    return engine::GameObject::CreateIn(scene_, name)->AddComponent<Face>();
  }

  // Raises the event straight on the controller, so no camera has to move; the two steps let the
  // load coroutine finish.
  void ChangeFace(Face* face) {
    CindralController* controller = CindralController::Instance();
    controller->FaceChanged.Invoke(controller, FaceEventArgs{face});
    Step(2);
  }

  engine::Texture* Shown(int slot) { return renderer_->Materials()[slot]->GetTexture("_MainTex"); }

  // Declared before the materials that hold its address, so it is destroyed after them.
  engine::Shader shader_;
  engine::Material board_;
  engine::Material frame_;
  engine::Scene* scene_ = nullptr;
  engine::MeshRenderer* renderer_ = nullptr;
  ResourceTextureLoader* loader_ = nullptr;
};

TEST_F(ResourceTextureLoaderTest, OnDemandNothingLoadsUntilAReload) {
  Step(3);
  EXPECT_EQ(loader_->LoadedTexture(), nullptr);
  EXPECT_EQ(loader_->Folder(), "Posters/");  // the same place as with the slash
  loader_->Reload("Chart");
  Step(2);
  ASSERT_NE(loader_->LoadedTexture(), nullptr);
  EXPECT_EQ(loader_->LoadedTexture()->Name(), "Chart");
  EXPECT_EQ(Shown(0), loader_->LoadedTexture());
  EXPECT_EQ(Shown(1), loader_->LoadedTexture());
  // A Ref reads null once its object is gone, which tells a real unload from the loader merely
  // clearing its own field.
  engine::Ref<engine::Texture> chart(loader_->LoadedTexture());
  loader_->Unload();
  EXPECT_EQ(chart.Get(), nullptr);  // unloaded, not only taken off
  EXPECT_EQ(Shown(0), nullptr);
}

TEST_F(ResourceTextureLoaderTest, AMaterialFilterAndAMissingResource) {
  loader_->SetMaterialName("Frame");
  loader_->SetOnDemandOnly(false);
  Step(2);
  EXPECT_EQ(Shown(0), nullptr);
  EXPECT_NE(Shown(1), nullptr);
  EXPECT_TRUE(Logged().Contains("skips material Board (Instance)"));
  loader_->Reload("Missing");
  Step(2);
  // Reload drops Map before asking for the new name, and the failed request then applies null, so
  // no old poster stays up.
  EXPECT_EQ(loader_->LoadedTexture(), nullptr);
  EXPECT_EQ(Shown(1), nullptr);
}

TEST_F(ResourceTextureLoaderTest, ListedFacesLoadAndOtherFacesUnload) {
  Face* wall = MakeFace("Wall");
  Face* desk = MakeFace("Desk");
  Face* door = MakeFace("Door");
  // On-demand is still at its default of true, but the list takes priority; Start only subscribes,
  // so nothing loads before the first face event.
  loader_->SetShowAtFaces({wall, desk});
  Step();
  EXPECT_EQ(loader_->LoadedTexture(), nullptr);
  ChangeFace(wall);
  engine::Ref<engine::Texture> map(loader_->LoadedTexture());
  ASSERT_NE(map.Get(), nullptr);
  ChangeFace(desk);  // loaded again, kept
  EXPECT_EQ(loader_->LoadedTexture(), map.Get());
  // Localised is off, so the same name is loaded again; Reload unloads it first, hence the check
  // for some texture and not for map.
  Localization::LanguageChanged().Invoke(nullptr);
  Step(2);
  EXPECT_NE(loader_->LoadedTexture(), nullptr);
  ChangeFace(door);
  EXPECT_EQ(loader_->LoadedTexture(), nullptr);
  EXPECT_EQ(Shown(0), nullptr);
}

TEST_F(ResourceTextureLoaderTest, DestroyingTheLoaderUnloadsAndUnsubscribes) {
  loader_->SetOnDemandOnly(false);
  Step(2);
  engine::Ref<engine::Texture> map(loader_->LoadedTexture());
  ASSERT_NE(map.Get(), nullptr);
  engine::DestroyImmediate(loader_);
  EXPECT_EQ(map.Get(), nullptr);
  // This would call into the destroyed loader if its subscription had outlived it.
  Localization::LanguageChanged().Invoke(nullptr);
  Step();
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral
