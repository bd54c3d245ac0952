#pragma once

#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace cindral {

class CameraController;
class Face;

// The 3D object of a collected item, living in the inventory scene. Its own camera renders the
// item's two icons; its camera rig and face are where the game controller switches while the
// player examines the item. Shown and hidden by layer, so the icon camera sees only it.
class InventoryItemInstance : public engine::Behaviour {
 public:
  // The shown-item layer; the same literal names the inventory scene and the Resources folder.
  static constexpr const char* kShownLayerName = "Inventory";
  static constexpr const char* kHiddenLayerName = "InventoryHidden";
  // An item's object is named after its item followed by this.
  static constexpr const char* kInstanceSuffix = "_Instance";

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Registers with the inventory, switches the icon camera off and keeps both textures.
  void Initialise(engine::RenderTexture* small_icon, engine::RenderTexture* large_icon);
  void RenderIcons();
  // Renders only this object into the target: every other shown item is hidden meanwhile.
  void RenderToTexture(engine::RenderTexture* target);
  void Show();
  void Hide();
  bool IsShown() const;
  void SetLayer(const std::string& layer_name);

  CameraController* CameraRig() const { return camera_rig_.Get(); }
  Face* ExamineView() const { return examine_face_.Get(); }
  engine::Camera* ViewPoint() const { return view_point_.Get(); }
  engine::RenderTexture* LargeIcon() const { return large_icon_.Get(); }
  engine::RenderTexture* SmallIcon() const { return small_icon_.Get(); }
  engine::Camera* IconCamera() const { return icon_camera_.Get(); }

  // The icon sizes follow the screen height, once per run: a quarter of it, and a 9.375th.
  static int LargeIconSize();
  static int SmallIconSize();
  // Forgets the sizes (a new run: the next icon computes them again).
  static void ResetIconSizes();
  static std::unique_ptr<engine::RenderTexture> RenderIcon(engine::Texture* source, bool small);
  static std::unique_ptr<engine::RenderTexture> CreateIconTexture(engine::Texture* source,
                                                                  int size);

  static void RegisterType(engine::TypeBuilder<InventoryItemInstance>& t);

 private:
  static void ComputeIconSizes();

  engine::Ref<engine::Camera> icon_camera_;
  engine::Ref<engine::RenderTexture> small_icon_;
  engine::Ref<engine::RenderTexture> large_icon_;
  engine::Ref<CameraController> camera_rig_;
  engine::Ref<Face> examine_face_;
  engine::Ref<engine::Camera> view_point_;
};

}  // namespace cindral
