// Setting one material slot's render queue at start.
#include "game/scenefx/materials/RenderQueueSetter.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

// Windows share two materials, so a queue set on a shared one shows up on a second window, while
// one set on a copy does not.
class RenderQueueSetterTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Area");
    glass_ = std::make_unique<engine::Material>();
    glass_->SetName("Glass");
    frame_ = std::make_unique<engine::Material>();
  }

  engine::MeshRenderer* MakeWindow(const char* name) {
    auto* renderer = engine::GameObject::Create(name)->AddComponent<engine::MeshRenderer>();
    // Slot 0 is the frame and slot 1 the glass; the tests rely on that order.
    renderer->SetSharedMaterials({frame_.get(), glass_.get()});
    return renderer;
  }

  std::unique_ptr<engine::Material> glass_;
  std::unique_ptr<engine::Material> frame_;
};

TEST_F(RenderQueueSetterTest, TheSlotsQueueIsSetOnTheInstanceOrTheSharedMaterial) {
  struct Case {
    int slot;
    bool shared;
    int shared_queue;    // of the shared glass afterwards
    int instance_queue;  // of this window's glass afterwards
  };
  // Slot 1 without sharing changes only this window's copy; with sharing both readings become
  // 3100; slot 2 is past the end of a two-material list, so both stay at 2000.
  const Case cases[] = {{1, false, 2000, 3100}, {1, true, 3100, 3100}, {2, true, 2000, 2000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.slot << c.shared);
    // The sharing case leaves 3100 on the glass; this puts it back so that the next case reads
    // 2000 again.
    glass_->SetRenderQueue(engine::Material::kQueueFromShader);
    engine::MeshRenderer* window = MakeWindow("Window");
    engine::MeshRenderer* other = MakeWindow("Other");
    auto* setter = window->GetGameObject()->AddComponent<RenderQueueSetter>();
    setter->SetRenderQueue(3100);
    setter->SetMaterialSlot(c.slot);
    setter->SetUseSharedMaterials(c.shared);
    Step();
    EXPECT_EQ(glass_->RenderQueue(), c.shared_queue);
    EXPECT_EQ(other->SharedMaterials()[1]->RenderQueue(), c.shared_queue);
    EXPECT_EQ(window->SharedMaterials()[1]->RenderQueue(), c.instance_queue);
    engine::DestroyImmediate(window->GetGameObject());
    engine::DestroyImmediate(other->GetGameObject());
  }
}

TEST_F(RenderQueueSetterTest, AHolderGivesTheMaterialNowInItsSlot) {
  engine::MeshRenderer* window = MakeWindow("Window");
  auto* holder = window->GetGameObject()->AddComponent<MaterialInstanceSlot>();
  holder->SetSlot(1);
  // The copy must be made before Step runs the setter's Start, which writes to whatever the holder
  // then has.
  engine::Material* copy = holder->Material();  // the slot now holds an editable copy
  auto* setter = window->GetGameObject()->AddComponent<RenderQueueSetter>();
  setter->SetHolder(holder);
  // Slot 0 is the frame; were it used, the copy of the glass would not get 2450.
  setter->SetMaterialSlot(0);  // ignored with a holder
  setter->SetRenderQueue(2450);
  Step();
  EXPECT_EQ(copy->RenderQueue(), 2450);
  EXPECT_EQ(glass_->RenderQueue(), 2000);
  EXPECT_EQ(frame_->RenderQueue(), 2000);
}

}  // namespace
}  // namespace cindral
