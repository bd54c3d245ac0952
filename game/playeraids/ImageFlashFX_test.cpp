// The full-screen image flash.
#include "game/playeraids/ImageFlashFX.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

class ImageFlashFXTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    flash_ = engine::GameObject::Create("Camera")->AddComponent<ImageFlashFX>();
    Step();
  }

  ImageFlashFX* flash_ = nullptr;
};

TEST_F(ImageFlashFXTest, AFlashShowsItsImageForItsDurationAndASecondIsIgnored) {
  std::vector<std::unique_ptr<engine::Texture2D>> images;
  for (const char* name : {"Bolt", "Crack"}) {
    images.push_back(engine::MakeObject<engine::Texture2D>());
    images.back()->SetName(name);
    // The list takes bare pointers, so the images vector has to keep the textures alive during the
    // flash.
    flash_->FlashTextures().push_back(images.back().get());
  }
  EXPECT_FALSE(flash_->Enabled());
  flash_->FlashIndex(1, 0.5f);
  EXPECT_TRUE(flash_->Enabled());
  flash_->FlashIndex(0, 0.5f);  // during the flash: ignored
  // Had the second request been taken, this would be images[0].
  EXPECT_EQ(flash_->CurrentTexture(), images[1].get());
  // At 60 steps a second this is 0.6 s, past the 0.5 s asked for.
  Step(36);
  EXPECT_FALSE(flash_->Enabled());
}

TEST_F(ImageFlashFXTest, WithoutImagesOrOutsideThemNothingFlashes) {
  flash_->Flash();
  // With an empty list even index 0 is outside it.
  flash_->FlashIndex(0, 0.2f);
  EXPECT_FALSE(flash_->Enabled());
  auto image = engine::MakeObject<engine::Texture2D>();
  flash_->FlashTextures().push_back(image.get());
  // With one image only index 0 is valid: -1 lies below it, 1 is the first past the end and 7 is
  // well beyond.
  for (int index : {-1, 1, 7}) {
    flash_->FlashIndex(index, 0.2f);
    EXPECT_FALSE(flash_->Enabled());
    // The index is checked before the texture is stored, so a refused request leaves nothing
    // picked.
    EXPECT_EQ(flash_->CurrentTexture(), nullptr);
  }
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kWarning, "No flash image has the index 7"));
}

}  // namespace
}  // namespace cindral
