#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/save/SaveableBehaviour.h"

namespace cindral {

// Re-textures, across everything loaded, each material that shows a reference texture: set
// 0, 1, ... takes its texture from a list or by name from a loaded asset bundle; set -1 puts
// the materials found at first use back.
class MaterialTextureSwapper : public SaveableBehaviour {
 public:
  static constexpr const char* kDefaultBundleName = "environment";
  static constexpr const char* kDefaultTextureProperty = "_MainTex";

  // One material found showing the reference texture, and the slots that use it.
  struct Target {
    engine::Ref<engine::Material> source_material;
    std::vector<engine::Ref<engine::Renderer>> renderers;
    std::vector<int> material_slots;  // parallel to renderers
  };

  void Start() override;

  // A set the list (or the bundle's names) lacks, or a texture that cannot be had, changes
  // nothing; the index is kept either way.
  void SetTextureSet(int index);
  // 0, 1, ..., the number of listed textures - 1, then -1, then 0 again.
  void NextTextureSet();
  void Reapply();
  int CurrentSet() const { return current_set_; }
  // The selected set is saved; a load applies it again.
  void LoadState(const SavedState& state, int version) override;
  const std::vector<Target>& Targets() const { return targets_; }

  void SetFromBundle(bool from_bundle) { from_bundle_ = from_bundle; }
  void SetBundleName(std::string name) { bundle_name_ = std::move(name); }
  void SetReferenceTexture(engine::Texture* texture) { reference_texture_ = texture; }
  void SetTextureSets(std::vector<engine::Ref<engine::Texture>> sets) {
    texture_sets_ = std::move(sets);
  }
  void SetTextureAssetNames(std::vector<std::string> names) {
    texture_asset_names_ = std::move(names);
  }
  void SetTextureProperty(std::string name) { texture_property_ = std::move(name); }

  static void RegisterType(engine::TypeBuilder<MaterialTextureSwapper>& t);

 private:
  void EnsureInitialised();
  void CollectTargets();
  void ApplyTextureSet();
  engine::Texture* TextureOfSet() const;

  bool from_bundle_ = true;
  std::string bundle_name_ = kDefaultBundleName;
  engine::Ref<engine::Texture> reference_texture_;
  std::vector<engine::Ref<engine::Texture>> texture_sets_;
  std::vector<std::string> texture_asset_names_;
  std::string texture_property_ = kDefaultTextureProperty;
  int current_set_ = -1;
  std::vector<Target> targets_;
  std::string reference_name_;
  bool initialised_ = false;
  // The copies now in the slots, one a target; replaced by the next selection.
  std::vector<std::unique_ptr<engine::Material>> copies_;
};

}  // namespace cindral
