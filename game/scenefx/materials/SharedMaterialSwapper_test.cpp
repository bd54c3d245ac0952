/*
 * Checks two ways of putting a picked material into a renderer slot, a SharedMaterialSwapper and a
 * SaveableMaterialIndex, on a lamp and a shade set up alike. The fixture points both components at
 * slot 1 of the lamp's renderer, so the later write is the one that shows there. Tests pick
 * indices and then compare the material pointers in the slots, not the contents of the materials.
 * Further cases send the scene through a save and reload, step into child objects, and read the
 * log for missing roots, slots and renderers.
 */
#include "game/scenefx/materials/SharedMaterialSwapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/save/SaveTestSupport.h"
#include "game/scenefx/materials/SaveableMaterialIndex.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Material;

// A lamp whose second slot (the shade) is swapped between three materials; a second renderer
// shares the choices through a material index.
class MaterialSwapperTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    scene_ = MakeSaveScene("Area");
    for (int i = 0; i < 3; ++i) choices_.push_back(std::make_unique<Material>());
    body_ = std::make_unique<Material>();
    authored_ = std::make_unique<Material>();

    lamp_ = GameObject::CreateIn(scene_, "Lamp");
    lamp_renderer_ = MakeRenderer(lamp_);
    swapper_ = lamp_->AddComponent<SharedMaterialSwapper>();
    swapper_->SetMaterials(Choices());
    // Slot 1 holds authored_ and slot 0 holds body_, so a write to the wrong slot shows as a
    // changed body.
    swapper_->SetMaterialSlot(1);

    GameObject* shade = GameObject::CreateIn(scene_, "Shade");
    shade_renderer_ = MakeRenderer(shade);
    index_ = shade->AddComponent<SaveableMaterialIndex>();
    index_->SetMaterials(Choices());
    // The lamp's renderer is listed here although swapper_ writes to it too; the reload test uses
    // this overlap to see which of the two is applied last.
    index_->SetRenderers({lamp_renderer_, shade_renderer_});
    index_->SetMaterialSlot(1);
    Step();
  }

  engine::Renderer* MakeRenderer(GameObject* object) {
    auto* renderer = object->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials({body_.get(), authored_.get()});
    return renderer;
  }
  std::vector<engine::Ref<Material>> Choices() const {
    std::vector<engine::Ref<Material>> out;
    for (const auto& m : choices_) out.emplace_back(m.get());
    return out;
  }
  static Material* Slot(const engine::Renderer* renderer, size_t slot) {
    return renderer->SharedMaterials().at(slot);
  }

  engine::Scene* scene_ = nullptr;
  // The fixture owns the materials and hands out raw pointers, so a slot can be identified by
  // comparing it with choices_[i].get().
  std::vector<std::unique_ptr<Material>> choices_;
  std::unique_ptr<Material> body_;
  std::unique_ptr<Material> authored_;
  GameObject* lamp_ = nullptr;
  engine::Renderer* lamp_renderer_ = nullptr;
  engine::Renderer* shade_renderer_ = nullptr;
  SharedMaterialSwapper* swapper_ = nullptr;
  SaveableMaterialIndex* index_ = nullptr;
};

TEST_F(MaterialSwapperTest, SwapperReplacesOnlyItsSlotAndIgnoresIndicesOutOfRange) {
  EXPECT_EQ(swapper_->CurrentIndex(), -1);
  swapper_->SetIndex(2);
  EXPECT_EQ(Slot(lamp_renderer_, 0), body_.get());
  EXPECT_EQ(Slot(lamp_renderer_, 1), choices_[2].get());
  EXPECT_FALSE(lamp_renderer_->OwnsMaterial(Slot(lamp_renderer_, 1)));  // no copy was made
  // With three choices the valid indices are 0 to 2, so -1 and 3 lie just outside either end. Both
  // must leave the earlier pick of 2 in the slot and in the recorded index.
  for (int bad : {-1, 3}) {
    swapper_->SetIndex(bad);
    EXPECT_EQ(Slot(lamp_renderer_, 1), choices_[2].get()) << bad;
    EXPECT_EQ(swapper_->CurrentIndex(), 2) << bad;
  }
}

TEST_F(MaterialSwapperTest, IndexRecordsEveryRequestButAppliesOnlyThoseInRange) {
  index_->ApplyIndex(1);
  EXPECT_EQ(Slot(lamp_renderer_, 1), choices_[1].get());
  EXPECT_EQ(Slot(shade_renderer_, 1), choices_[1].get());
  // 3 is one past the last choice. Unlike the swapper, the index component records it, while the
  // slots keep choice 1 from the call before.
  index_->ApplyIndex(3);
  EXPECT_EQ(index_->CurrentIndex(), 3);
  EXPECT_EQ(Slot(shade_renderer_, 1), choices_[1].get());

  // Without renderers only the index is recorded.
  index_->SetRenderers({});
  // 0 is a valid index, so the empty renderer list alone is what keeps choice 1 in the slot.
  index_->ApplyIndex(0);
  EXPECT_EQ(index_->CurrentIndex(), 0);
  EXPECT_EQ(Slot(shade_renderer_, 1), choices_[1].get());
}

TEST_F(MaterialSwapperTest, AReloadShowsTheLastPickAgain) {
  swapper_->SetIndex(2);
  index_->ApplyIndex(1);
  // The lambda spoils the live state with authored slots and a swapper on 0, so the picks found
  // afterwards must have come from the saved records.
  RoundTripScene(scene_, [&] {
    lamp_renderer_->SetSharedMaterials({body_.get(), authored_.get()});
    shade_renderer_->SetSharedMaterials({body_.get(), authored_.get()});
    swapper_->SetIndex(0);
  });
  EXPECT_EQ(swapper_->CurrentIndex(), 2);
  EXPECT_EQ(Slot(lamp_renderer_, 1), choices_[1].get());  // the index applied after the swapper
  EXPECT_EQ(Slot(shade_renderer_, 1), choices_[1].get());
  EXPECT_EQ(index_->CurrentIndex(), 1);
}

TEST_F(MaterialSwapperTest, AStateWithoutAPickChangesNothingOnScreen) {
  // Nothing is spoiled here: both records hold -1, and loading them must leave the authored
  // material in place instead of clearing the slot.
  RoundTripScene(scene_, [&] {});
  EXPECT_EQ(swapper_->CurrentIndex(), -1);
  EXPECT_EQ(index_->CurrentIndex(), -1);
  EXPECT_EQ(Slot(lamp_renderer_, 1), authored_.get());
  EXPECT_EQ(Slot(shade_renderer_, 1), authored_.get());
}

TEST_F(MaterialSwapperTest, InChildrenReachesActiveSwappersOnly) {
  GameObject* child = GameObject::CreateIn(scene_, "Bulb");
  child->GetTransform()->SetParent(lamp_->GetTransform());
  engine::Renderer* bulb = MakeRenderer(child);
  // No slot is set on this swapper, so it keeps the default 0 and replaces the bulb's body, while
  // the lamp's own swapper writes slot 1.
  auto* inner = child->AddComponent<SharedMaterialSwapper>();
  inner->SetMaterials(Choices());
  GameObject* hidden = GameObject::CreateIn(scene_, "Spare");
  hidden->GetTransform()->SetParent(lamp_->GetTransform());
  engine::Renderer* spare = MakeRenderer(hidden);
  hidden->AddComponent<SharedMaterialSwapper>()->SetMaterials(Choices());
  hidden->SetActive(false);

  SharedMaterialSwapper::SetIndexInChildren(lamp_, 1);
  EXPECT_EQ(Slot(lamp_renderer_, 1), choices_[1].get());
  EXPECT_EQ(Slot(bulb, 0), choices_[1].get());  // its slot is the first
  EXPECT_EQ(Slot(spare, 0), body_.get());
  // A null root must end in a logged error, not in a crash.
  SharedMaterialSwapper::SetIndexInChildren(nullptr, 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no object"));
}

TEST_F(MaterialSwapperTest, ASlotBeyondTheRendererIsLoggedAndLeftAlone) {
  swapper_->SetMaterialSlot(5);
  // 0 is a valid choice, so the slot number 5 is what stops the write on a renderer with two
  // slots.
  swapper_->SetIndex(0);
  index_->SetMaterialSlot(5);
  index_->ApplyIndex(0);
  EXPECT_EQ(Slot(lamp_renderer_, 1), authored_.get());
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "outside the 2 slots"));
  GameObject* bare = GameObject::CreateIn(scene_, "Bare");
  auto* lone = bare->AddComponent<SharedMaterialSwapper>();
  lone->SetMaterials(Choices());
  lone->SetIndex(0);
  // The index is not recorded when there is no renderer to show it on, so CurrentIndex stays at
  // its initial -1.
  EXPECT_EQ(lone->CurrentIndex(), -1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "no renderer"));
}

}  // namespace
}  // namespace cindral
