/*
 * Finds the materials that show a reference texture and swaps them, slot by slot, for copies that
 * show another one. The scan runs once, on Start or on the first selection, and records the source
 * materials with the renderers and slots that use them. Every selection then goes through
 * ApplyTextureSet, which works from that record and not from what the slots hold at the time. The
 * sources are never modified, so set -1 only has to put them back.
 */
#include "game/scenefx/textures/MaterialTextureSwapper.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "game/platform/BundleManager.h"

namespace cindral {

namespace {

// Puts the material into one shared-material slot of the renderer.
void SetSlot(engine::Renderer* renderer, int slot, engine::Material* material) {
  // The list is read, changed in one place and written back whole, so the renderer's other slots
  // keep their materials. A slot that no longer exists is skipped, as the renderer may have fewer
  // slots than when it was scanned.
  std::vector<engine::Material*> shared = renderer->SharedMaterials();
  if (slot < 0 || static_cast<size_t>(slot) >= shared.size()) return;
  shared[static_cast<size_t>(slot)] = material;
  renderer->SetSharedMaterials(shared);
}

}  // namespace

void MaterialTextureSwapper::Start() { EnsureInitialised(); }

// Runs its body once. The flag is set even when nothing matched, so renderers that appear later
// are not picked up.
void MaterialTextureSwapper::EnsureInitialised() {
  if (initialised_) return;
  // Only the texture's name is needed for matching, so the reference is dropped once the name is
  // taken. Without a texture, the serialized ReferenceName is used as it stands.
  if (engine::Texture* reference = reference_texture_.Get()) {
    reference_name_ = reference->Name();
    reference_texture_.Reset();
  }
  if (!reference_name_.empty()) CollectTargets();
  initialised_ = true;
}

void MaterialTextureSwapper::CollectTargets() {
  int property = engine::Shader::PropertyToID(texture_property_);
  for (engine::Renderer* renderer : engine::Resources::FindObjectsOfTypeAll<engine::Renderer>()) {
    std::vector<engine::Material*> shared = renderer->SharedMaterials();
    for (size_t j = 0; j < shared.size(); ++j) {
      engine::Material* material = shared[j];
      if (material == nullptr || !material->HasProperty(property)) continue;
      engine::Texture* texture = material->GetTexture(property);
      // Textures are matched by name, so a different texture object with the same name counts as
      // the reference too.
      if (texture == nullptr || texture->Name() != reference_name_) continue;
      // One target per distinct material, so that its users later share one copy. The pointer is
      // looked up afresh for each slot because push_back may move the vector's elements.
      Target* target = nullptr;
      for (Target& t : targets_)
        if (t.source_material.Get() == material) target = &t;
      if (target == nullptr) {
        targets_.push_back(Target{material, {}, {}});
        target = &targets_.back();
      }
      // A renderer using the material in two slots is added twice, once per slot, which keeps the
      // two lists parallel.
      target->renderers.push_back(renderer);
      target->material_slots.push_back(static_cast<int>(j));
    }
  }
}

void MaterialTextureSwapper::SetTextureSet(int index) {
  EnsureInitialised();
  current_set_ = index;
  ApplyTextureSet();
}

// The cycle length comes from the texture list, in bundle mode as well. With two textures the
// index runs 0, 1, -1, 0; from a recorded 4 it goes to 5, which is past the end, and so to -1.
void MaterialTextureSwapper::NextTextureSet() {
  EnsureInitialised();
  current_set_ += 1;
  if (current_set_ >= static_cast<int>(texture_sets_.size())) current_set_ = -1;
  ApplyTextureSet();
}

// Relies on CurrentSet having been restored already, since the saved state passed in is not read
// here. A restored -1 still has to be applied if the swapper was initialised, as copies may be in
// the slots.
void MaterialTextureSwapper::LoadState(const SavedState&, int) {
  // The restored choice is put back on the materials; an untouched swapper stays untouched.
  if (current_set_ != -1 || initialised_) Reapply();
}

void MaterialTextureSwapper::Reapply() {
  EnsureInitialised();
  ApplyTextureSet();
}

engine::Texture* MaterialTextureSwapper::TextureOfSet() const {
  // ApplyTextureSet calls this only for sets of 0 and up, so the cast cannot wrap a negative
  // index.
  size_t index = static_cast<size_t>(current_set_);
  if (from_bundle_) {
    if (index >= texture_asset_names_.size()) {
      engine::Log::Warning(engine::Str("MaterialTextureSwapper has no texture name for set ",
                                       current_set_, "; nothing changes"),
                           this);
      return nullptr;
    }
    // A bundle that is not loaded yet gives null without a warning. The index is kept, so Reapply
    // can succeed once the bundle is there.
    LoadedBundle* loaded = BundleManager::GetLoadedBundle(bundle_name_);
    engine::AssetBundle* bundle = loaded != nullptr ? loaded->bundle.Get() : nullptr;
    if (bundle == nullptr) return nullptr;
    return bundle->LoadAsset<engine::Texture2D>(texture_asset_names_[index]);
  }
  if (index >= texture_sets_.size()) {
    engine::Log::Warning(engine::Str("MaterialTextureSwapper has no texture for set ", current_set_,
                                     "; nothing changes"),
                         this);
    return nullptr;
  }
  return texture_sets_[index].Get();
}

void MaterialTextureSwapper::ApplyTextureSet() {
  if (current_set_ == -1) {
    for (const Target& target : targets_) {
      engine::Material* source = target.source_material.Get();
      for (size_t i = 0; i < target.renderers.size(); ++i)
        if (engine::Renderer* renderer = target.renderers[i].Get())
          SetSlot(renderer, target.material_slots[i], source);
    }
    return;
  }
  // An index below -1 is ignored without a warning. Returning on null before any slot is touched
  // leaves the previous selection showing.
  engine::Texture* texture = current_set_ < -1 ? nullptr : TextureOfSet();
  if (texture == nullptr) return;
  // New copies gather here while copies_ still owns those in the slots; clearing copies_ first
  // would leave renderers pointing at destroyed materials.
  std::vector<std::unique_ptr<engine::Material>> copies;
  for (const Target& target : targets_) {
    engine::Material* source = target.source_material.Get();
    if (source == nullptr) continue;
    copies.push_back(engine::Material::Copy(*source));
    engine::Material* copy = copies.back().get();
    if (copy->HasProperty(texture_property_)) copy->SetTexture(texture_property_, texture);
    for (size_t i = 0; i < target.renderers.size(); ++i)
      if (engine::Renderer* renderer = target.renderers[i].Get())
        SetSlot(renderer, target.material_slots[i], copy);
  }
  copies_ = std::move(copies);  // the copies of the last selection are out of every slot now
  // Called after the old copies are destroyed, so they no longer refer to their texture. Set -1
  // returns earlier and does not get here.
  engine::Resources::UnloadUnusedAssets();
}

void MaterialTextureSwapper::RegisterType(engine::TypeBuilder<MaterialTextureSwapper>& t) {
  using C = MaterialTextureSwapper;
  // CurrentSet is the one field marked kSaved; the others are serialized as settings but are not
  // marked for the saved state.
  t.Base<SaveableBehaviour>()
      .Field("FromBundle", &C::from_bundle_)
      .Field("BundleName", &C::bundle_name_)
      .Field("ReferenceTexture", &C::reference_texture_)
      .Field("TextureSets", &C::texture_sets_)
      .Field("TextureAssetNames", &C::texture_asset_names_)
      .Field("TextureProperty", &C::texture_property_)
      .Field("CurrentSet", &C::current_set_, engine::kSerialized | engine::kSaved)
      .Field("ReferenceName", &C::reference_name_)
      .Message("SetTextureSet", &C::SetTextureSet)
      .Message("NextTextureSet", &C::NextTextureSet)
      .Message("Reapply", &C::Reapply);
}

}  // namespace cindral
