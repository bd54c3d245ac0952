/*
 * Holds the fixed data of one item, together with two icon textures that are filled in while the
 * game runs. When an item is added, the inventory manager makes both textures from the icon
 * picture and stores them here; the HUD and the item's 3D object then get plain pointers to them.
 * The definition must therefore outlive their use.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "game/audio/AudioEventReference.h"

namespace cindral {

// The definition of one collectable item, addressed everywhere by the asset's name. The two
// icon textures are made at run time when the item is added and are owned here.
class InventoryItemData : public engine::Object {
 public:
  const std::string& InitialState() const { return initial_state_; }
  const std::string& TextKey() const { return text_key_; }
  const std::vector<std::string>& ExtraTextKeys() const { return extra_text_keys_; }
  // The text key for an extra-description index: -1 (or an index outside the list) gives the
  // main key.
  const std::string& TextKeyFor(int extra_index) const;
  bool ShowText() const { return show_text_; }
  const std::string& BundleName() const { return bundle_name_; }
  const std::string& AssetName() const { return asset_name_; }
  engine::Texture* IconTexture() const { return icon_texture_.Get(); }
  const AudioEventReference& PlaceSound() const { return place_sound_; }
  const AudioEventReference& ExamineLoopSound() const { return examine_loop_sound_; }

  // Null until the item has been added, and the large one is null again once it is removed. The
  // texture stays owned here, so the pointer goes stale when a new icon is set.
  engine::RenderTexture* LargeIcon() const { return large_icon_.get(); }
  engine::RenderTexture* SmallIcon() const { return small_icon_.get(); }
  // Replacing or clearing an icon frees the previous texture at once, so users of the old pointer
  // must have let go first.
  void SetLargeIcon(std::unique_ptr<engine::RenderTexture> icon) { large_icon_ = std::move(icon); }
  void SetSmallIcon(std::unique_ptr<engine::RenderTexture> icon) { small_icon_ = std::move(icon); }

  void SetInitialState(std::string state) { initial_state_ = std::move(state); }
  void SetTextKey(std::string key) { text_key_ = std::move(key); }
  void SetExtraTextKeys(std::vector<std::string> keys) { extra_text_keys_ = std::move(keys); }
  void SetShowText(bool show) { show_text_ = show; }
  // Both names are set together, since a bundle load uses the pair.
  void SetBundle(std::string bundle, std::string asset) {
    bundle_name_ = std::move(bundle);
    asset_name_ = std::move(asset);
  }
  void SetIconTexture(engine::Texture* texture) { icon_texture_ = texture; }
  void SetPlaceSound(const AudioEventReference& sound) { place_sound_ = sound; }
  void SetExamineLoopSound(const AudioEventReference& sound) { examine_loop_sound_ = sound; }

  static void RegisterType(engine::TypeBuilder<InventoryItemData>& t);

 private:
  std::string initial_state_;
  std::string text_key_;
  std::vector<std::string> extra_text_keys_;
  bool show_text_ = false;
  std::string bundle_name_;
  std::string asset_name_;
  // A reference, whereas the two icons below are owned and die with the definition.
  engine::Ref<engine::Texture> icon_texture_;
  AudioEventReference place_sound_;
  AudioEventReference examine_loop_sound_;
  std::unique_ptr<engine::RenderTexture> large_icon_;
  std::unique_ptr<engine::RenderTexture> small_icon_;
};

}  // namespace cindral
