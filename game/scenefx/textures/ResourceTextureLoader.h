#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

class Face;

// Keeps a large texture out of memory until it is needed: loads it from the resources (in the
// current language's version when localised) onto its renderer's materials at start, while
// the camera is at one of its faces, or when asked, and unloads it again.
class ResourceTextureLoader : public engine::Behaviour {
 public:
  static constexpr const char* kDefaultTextureProperty = "_MainTex";
  static constexpr const char* kDefaultFolder = "Textures/";
  static constexpr const char* kInstanceSuffix = " (Instance)";

  void Start() override;
  void OnDestroy() override;

  void Reload(std::string texture_name);
  void Unload();
  void ApplyTexture(engine::Texture* texture);

  engine::Texture* LoadedTexture() const { return loaded_texture_.Get(); }
  const std::string& Folder() const { return folder_; }
  void SetTargetRenderer(engine::Renderer* renderer) { target_renderer_ = renderer; }
  void SetMaterialName(std::string name) { material_name_ = std::move(name); }
  void SetTextureProperty(std::string name) { texture_property_ = std::move(name); }
  void SetTextureName(std::string name) { texture_name_ = std::move(name); }
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  void SetLocalised(bool localised) { localised_ = localised; }
  void SetShowAtFaces(std::vector<engine::Ref<Face>> faces) { show_at_faces_ = std::move(faces); }
  void SetOnDemandOnly(bool on_demand) { on_demand_only_ = on_demand; }

  static void RegisterType(engine::TypeBuilder<ResourceTextureLoader>& t);

 private:
  void OnFaceChanged(engine::Object* sender, const FaceEventArgs& e);
  void OnLanguageChanged(engine::Object* sender, const engine::EventArgs& e);
  void StartLoad();
  engine::Coroutine Load();

  engine::Ref<engine::Renderer> target_renderer_;
  std::string material_name_;
  std::string texture_property_ = kDefaultTextureProperty;
  std::string texture_name_;
  std::string folder_ = kDefaultFolder;
  bool localised_ = false;
  std::vector<engine::Ref<Face>> show_at_faces_;
  bool on_demand_only_ = true;
  engine::Ref<engine::Texture> loaded_texture_;

  engine::ScopedSubscription face_changed_;
  engine::ScopedSubscription language_changed_;
};

}  // namespace cindral
