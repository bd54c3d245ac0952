/*
 * Picks the text key for an item's description and binds the definition's stored fields to their
 * names.
 */
#include "game/playeraids/InventoryItemData.h"

namespace cindral {

const std::string& InventoryItemData::TextKeyFor(int extra_index) const {
  // With two extra keys, 0 and 1 pick from the list, while -1 and 2 fall back to the main key.
  if (extra_index < 0 || extra_index >= static_cast<int>(extra_text_keys_.size())) return text_key_;
  return extra_text_keys_[static_cast<size_t>(extra_index)];
}

void InventoryItemData::RegisterType(engine::TypeBuilder<InventoryItemData>& t) {
  // The two run-time icons are left out, being made anew when an item is added.
  t.Field("InitialState", &InventoryItemData::initial_state_)
      .Field("TextKey", &InventoryItemData::text_key_)
      .Field("ExtraTextKeys", &InventoryItemData::extra_text_keys_)
      .Field("ShowText", &InventoryItemData::show_text_)
      .Field("BundleName", &InventoryItemData::bundle_name_)
      .Field("AssetName", &InventoryItemData::asset_name_)
      .Field("IconTexture", &InventoryItemData::icon_texture_)
      .Field("PlaceSound", &InventoryItemData::place_sound_)
      .Field("ExamineLoopSound", &InventoryItemData::examine_loop_sound_);
}

}  // namespace cindral
