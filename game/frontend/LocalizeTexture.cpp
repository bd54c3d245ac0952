/*
 * Swaps a language-dependent texture into a renderer's materials. Apply unloads the previous
 * texture, derives the resource name for the current language, loads it and assigns it to each
 * material that passes the filter and has the property. Start applies once and then subscribes, so
 * later language changes run Apply again. The component keeps the one texture it loaded and
 * unloads it on the next Apply or on destruction.
 */
#include "game/frontend/LocalizeTexture.h"

#include <array>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/frontend/Localization.h"

namespace cindral {

void LocalizeTexture::Start() {
  // Reads the current language, so a change made before the subscription below is still taken into
  // account.
  Apply();
  language_changed_ =
      Localization::LanguageChanged().Add(this, &LocalizeTexture::OnLanguageChanged);
}

void LocalizeTexture::OnDestroy() {
  UnloadTexture();
  language_changed_.Reset();
}

void LocalizeTexture::UnloadTexture() {
  if (engine::Texture* texture = loaded_texture_.Get()) engine::Resources::UnloadAsset(texture);
  loaded_texture_.Reset();
}

std::string LocalizeTexture::GetLocalizedName(const std::string& name) {
  static const std::map<std::string, int, std::less<>> kIndex = {
      {"en", 0}, {"fr", 1}, {"it", 2}, {"de", 3}, {"pt", 4}, {"es", 5}, {"ru", 6}, {"tr", 7}};
  static const std::array<const char*, 8> kSuffixes = {"",    "_fr", "_it", "_de",
                                                       "_pt", "_es", "_ru", "_tr"};
  // With "fr" the index is 1 and "Poster" becomes "Poster_fr". The indices in kIndex must stay in
  // step with the order of kSuffixes.
  auto it = kIndex.find(Localization::CurrentLanguage());
  return it == kIndex.end() ? name : name + kSuffixes[static_cast<size_t>(it->second)];
}

void LocalizeTexture::Apply() {
  UnloadTexture();
  std::string name = GetLocalizedName(base_resource_name_);
  if (name.empty()) {
    engine::Log::Info("LocalizeTexture: no texture name; the materials stay", this);
    return;
  }
  // When nothing loads the reference is null, and the loop below then clears the property instead
  // of keeping the former texture.
  loaded_texture_ = engine::Resources::Load<engine::Texture>(kTextureFolder + name);
  // Without an assigned renderer, the one on the same object is used.
  engine::Renderer* renderer = renderer_ ? renderer_.Get() : GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  engine::Texture* texture = loaded_texture_.Get();
  for (engine::Material* material : renderer->Materials()) {
    if (material == nullptr) continue;
    // The renderer's own copies carry the suffix in their names, so the filter "Sign" matches
    // "Sign (Instance)".
    if (!material_name_filter_.empty() &&
        material->Name() != material_name_filter_ + kInstanceSuffix) {
      engine::Log::Info(engine::Str("LocalizeTexture: the material '", material->Name(),
                                    "' is not '", material_name_filter_, "'; skipped"),
                        this);
      continue;
    }
    // Materials whose shader lacks the property are passed over without a log entry.
    if (material->HasProperty(texture_property_name_))
      material->SetTexture(texture_property_name_, texture);
  }
}

void LocalizeTexture::RegisterType(engine::TypeBuilder<LocalizeTexture>& t) {
  t.Base<engine::Behaviour>()
      .Field("renderer", &LocalizeTexture::renderer_)
      .Field("materialNameFilter", &LocalizeTexture::material_name_filter_)
      .Field("texturePropertyName", &LocalizeTexture::texture_property_name_)
      .Field("baseResourceName", &LocalizeTexture::base_resource_name_)
      .Category("Common/Localization/Localize Texture");
}

}  // namespace cindral
