/*
 * Loads one texture asynchronously and puts it on a renderer's materials. Start picks the trigger:
 * a face event, an immediate load, or nothing until Reload is called. Each path leads through
 * StartLoad to the coroutine Load, which stores the result in loaded_texture_ and hands it to
 * ApplyTexture. That field also tells the event handlers whether there is anything to unload or to
 * fetch again in another language.
 */
#include "game/scenefx/textures/ResourceTextureLoader.h"

#include <algorithm>
#include <memory>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Resources.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/frontend/Localization.h"
#include "game/frontend/LocalizeTexture.h"

namespace cindral {

void ResourceTextureLoader::Start() {
  // Load joins folder and name as plain text, so "Posters" has to become "Posters/". An empty
  // folder stays empty, which leaves the bare name.
  std::replace(folder_.begin(), folder_.end(), '\\', '/');
  if (!folder_.empty() && folder_.back() != '/') folder_ += '/';
  // A list of faces takes priority: on_demand_only_ is not looked at when there is one.
  if (!show_at_faces_.empty()) {
    if (CindralController* controller = CindralController::Instance()) {
      face_changed_ = controller->FaceChanged.Add(this, &ResourceTextureLoader::OnFaceChanged);
    } else {
      engine::Log::Error(engine::Str("ResourceTextureLoader '", GetGameObject()->Name(),
                                     "' shows at faces but there is no controller to follow"),
                         this);
    }
  } else if (!on_demand_only_) {
    StartLoad();
  }
  language_changed_ =
      Localization::LanguageChanged().Add(this, &ResourceTextureLoader::OnLanguageChanged);
}

void ResourceTextureLoader::OnDestroy() {
  if (engine::Texture* texture = loaded_texture_.Get()) engine::Resources::UnloadAsset(texture);
  loaded_texture_.Reset();
  language_changed_ = {};
  face_changed_ = {};
}

void ResourceTextureLoader::OnFaceChanged(engine::Object*, const FaceEventArgs& e) {
  if (e.face == nullptr) return;
  bool listed = std::any_of(show_at_faces_.begin(), show_at_faces_.end(),
                            [&](const engine::Ref<Face>& f) { return f.Get() == e.face; });
  // A listed face loads even when a texture is already held; Load copes with getting the same one
  // back.
  if (listed) {
    StartLoad();
  } else if (loaded_texture_.Get() != nullptr) {
    Unload();
  }
}

void ResourceTextureLoader::OnLanguageChanged(engine::Object*, const engine::EventArgs&) {
  if (loaded_texture_.Get() != nullptr) Reload(texture_name_);
}

// The name comes by value, so OnLanguageChanged can pass texture_name_ itself. It is stored before
// StartLoad because Load reads the member.
void ResourceTextureLoader::Reload(std::string texture_name) {
  texture_name_ = std::move(texture_name);
  Unload();
  StartLoad();
}

void ResourceTextureLoader::Unload() {
  // Taken off the materials first, so that they do not go on using a texture that is being
  // unloaded.
  ApplyTexture(nullptr);
  if (engine::Texture* texture = loaded_texture_.Get()) {
    engine::Resources::UnloadAsset(texture);
    loaded_texture_.Reset();
  }
}

void ResourceTextureLoader::ApplyTexture(engine::Texture* texture) {
  engine::Renderer* renderer = target_renderer_.Get();
  if (renderer == nullptr) renderer = GetComponent<engine::Renderer>();
  if (renderer == nullptr) return;
  // The renderer's own materials carry the suffix, so the filter "Frame" matches "Frame
  // (Instance)". An empty filter takes each material that has the property.
  const std::string wanted = material_name_ + kInstanceSuffix;
  for (engine::Material* material : renderer->Materials()) {
    if (material == nullptr) continue;
    if (!material_name_.empty() && material->Name() != wanted) {
      engine::Log::Info(engine::Str("ResourceTextureLoader skips material ", material->Name()),
                        this);
      continue;
    }
    if (material->HasProperty(texture_property_)) material->SetTexture(texture_property_, texture);
  }
}

void ResourceTextureLoader::StartLoad() { StartCoroutine(Load()); }

engine::Coroutine ResourceTextureLoader::Load() {
  if (texture_name_.empty()) {
    engine::Log::Info(
        engine::Str("ResourceTextureLoader '", GetGameObject()->Name(), "' has no texture name"),
        this);
    co_return;
  }
  std::string name = localised_ ? LocalizeTexture::GetLocalizedName(texture_name_) : texture_name_;
  std::shared_ptr<engine::ResourceRequest> request =
      engine::Resources::LoadAsync<engine::Texture>(folder_ + name);
  co_await request;
  // A load that finishes after another has begun replaces it: only one texture is kept.
  engine::Texture* texture = request->AssetAs<engine::Texture>();
  engine::Texture* previous = loaded_texture_.Get();
  // Going from one listed face to another can bring back the same asset; unloading it here would
  // destroy the texture about to be shown.
  if (previous != nullptr && previous != texture) engine::Resources::UnloadAsset(previous);
  // A resource that is not found gives null, which empties the field and clears the materials too.
  loaded_texture_ = texture;
  ApplyTexture(texture);
}

void ResourceTextureLoader::RegisterType(engine::TypeBuilder<ResourceTextureLoader>& t) {
  using C = ResourceTextureLoader;
  t.Base<engine::Behaviour>()
      .Field("TargetRenderer", &C::target_renderer_)
      .Field("MaterialName", &C::material_name_)
      .Field("TextureProperty", &C::texture_property_)
      .Field("TextureName", &C::texture_name_)
      .Field("Folder", &C::folder_)
      .Field("Localised", &C::localised_)
      .Field("ShowAtFaces", &C::show_at_faces_)
      .Field("OnDemandOnly", &C::on_demand_only_)
      .Message("Reload", &C::Reload)
      .Message("Unload", &C::Unload);
}

}  // namespace cindral
