/*
 * Draws a collected item's 3D object into its two icon textures and shows or hides it by moving it
 * between two layers. The inventory manager spawns the object and calls Initialise, which
 * registers it and hands over the textures, then RenderIcons, which draws each one. To render, the
 * object hides the other shown instances known to the manager, shows itself, renders its own
 * camera once and puts the others back. The icon sizes are shared by all items and are worked out
 * once from the screen height.
 */
#include "game/playeraids/InventoryItemInstance.h"

#include <cmath>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/camera/CameraController.h"
#include "game/camera/Face.h"
#include "game/playeraids/InventoryManager.h"

namespace cindral {

namespace {

// Zero means not computed yet. ComputeIconSizes tests the large one only, so both are set and
// reset together.
int g_large_icon_size = 0;
int g_small_icon_size = 0;

// Halves to even, as the icon sizes are specified.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// Visits the object first and then its children. An inactive object ends the walk for its whole
// branch, so objects below it keep their layer and light as they were.
template <class Fn>
void ForActiveHierarchy(engine::GameObject* object, const Fn& fn) {
  if (object == nullptr || !object->ActiveSelf()) return;
  fn(object);
  engine::Transform* transform = object->GetTransform();
  for (int i = 0; i < transform->ChildCount(); ++i)
    ForActiveHierarchy(transform->GetChild(i)->GetGameObject(), fn);
}

}  // namespace

void InventoryItemInstance::Awake() {
  camera_rig_ = GetGameObject()->GetComponentInChildren<CameraController>(true);
  examine_face_ = GetGameObject()->GetComponentInChildren<Face>(true);
  // Without a face no view point is looked for, and ViewPoint() gives null.
  if (Face* face = examine_face_.Get())
    view_point_ = face->GetGameObject()->GetComponentInChildren<engine::Camera>(true);
}

void InventoryItemInstance::Start() { Hide(); }

void InventoryItemInstance::OnDestroy() {
  if (InventoryManager* inventory = InventoryManager::Instance())
    inventory->UnregisterInstance(this);
}

void InventoryItemInstance::Initialise(engine::RenderTexture* small_icon,
                                       engine::RenderTexture* large_icon) {
  // Registration does not check for duplicates, so this is called once for an object. The textures
  // stay owned by the item's definition.
  if (InventoryManager* inventory = InventoryManager::Instance()) inventory->RegisterInstance(this);
  if (engine::Camera* camera = icon_camera_.Get()) camera->SetEnabled(false);
  small_icon_ = small_icon;
  large_icon_ = large_icon;
}

void InventoryItemInstance::RenderIcons() {
  if (engine::RenderTexture* large = large_icon_.Get()) RenderToTexture(large);
  if (engine::RenderTexture* small = small_icon_.Get()) RenderToTexture(small);
}

void InventoryItemInstance::RenderToTexture(engine::RenderTexture* target) {
  engine::Camera* camera = icon_camera_.Get();
  if (camera == nullptr) {
    engine::Log::Error(engine::Str("The item object ", GetGameObject()->Name(),
                                   " has no icon camera; its icon is not rendered"),
                       this);
    return;
  }
  // The manager's list can include this object itself. If it was shown, it is noted here and shown
  // again at the end, although Hide() runs after the render.
  std::vector<engine::Ref<InventoryItemInstance>> shown;
  if (InventoryManager* inventory = InventoryManager::Instance()) {
    for (const auto& ref : inventory->Instances()) {
      InventoryItemInstance* other = ref.Get();
      if (other != nullptr && other->IsShown()) {
        shown.emplace_back(other);
        other->Hide();
      }
    }
  }
  Show();
  // The camera is on and bound to the target just for this one render; unbinding it afterwards
  // keeps it from drawing into the icon again.
  camera->SetEnabled(true);
  camera->SetTargetTexture(target);
  camera->Render();
  camera->SetTargetTexture(nullptr);
  camera->SetEnabled(false);
  Hide();
  for (const auto& ref : shown)
    if (InventoryItemInstance* other = ref.Get()) other->Show();
}

void InventoryItemInstance::SetLayer(const std::string& layer_name) {
  int layer = engine::LayerMask::NameToLayer(layer_name);
  // An unknown name must stop here, as a negative layer cannot be used in the shift below.
  if (layer < 0) {
    engine::Log::Error(
        engine::Str("The layer '", layer_name, "' is not defined; the item object keeps its layer"),
        this);
    return;
  }
  ForActiveHierarchy(GetGameObject(), [layer](engine::GameObject* object) {
    object->SetLayer(layer);
    // The light is limited to the object's new layer, so that it does not light items on the other
    // one: layer 5 gives 1 << 5 = 32.
    if (engine::Light* light = object->GetComponent<engine::Light>())
      light->SetCullingMask(1 << layer);
  });
}

void InventoryItemInstance::Show() {
  SetLayer(kShownLayerName);
  ForActiveHierarchy(GetGameObject(), [](engine::GameObject* object) {
    if (engine::Light* light = object->GetComponent<engine::Light>()) light->SetEnabled(true);
  });
}

void InventoryItemInstance::Hide() {
  SetLayer(kHiddenLayerName);
  ForActiveHierarchy(GetGameObject(), [](engine::GameObject* object) {
    if (engine::Light* light = object->GetComponent<engine::Light>()) light->SetEnabled(false);
  });
}

bool InventoryItemInstance::IsShown() const {
  return GetGameObject()->Layer() == engine::LayerMask::NameToLayer(kShownLayerName);
}

void InventoryItemInstance::ComputeIconSizes() {
  if (g_large_icon_size != 0) return;
  float height = static_cast<float>(engine::Screen::Height());
  // A height of 1050 gives 262.5, rounded to the even 262, and 1050 / 9.375 = 112. At 1080 the
  // sizes are 270 and 115 (from 115.2).
  g_large_icon_size = RoundHalfEven(height * 0.25f);
  g_small_icon_size = RoundHalfEven(height / 9.375f);
}

int InventoryItemInstance::LargeIconSize() {
  ComputeIconSizes();
  return g_large_icon_size;
}

int InventoryItemInstance::SmallIconSize() {
  ComputeIconSizes();
  return g_small_icon_size;
}

void InventoryItemInstance::ResetIconSizes() {
  g_large_icon_size = 0;
  g_small_icon_size = 0;
}

std::unique_ptr<engine::RenderTexture> InventoryItemInstance::RenderIcon(engine::Texture* source,
                                                                         bool small) {
  return CreateIconTexture(source, small ? SmallIconSize() : LargeIconSize());
}

std::unique_ptr<engine::RenderTexture> InventoryItemInstance::CreateIconTexture(
    engine::Texture* source, int size) {
  auto texture =
      std::make_unique<engine::RenderTexture>(size, size, 16, engine::kRenderTextureDefault);
  texture->SetAntiAliasing(4);
  texture->SetFilterMode(engine::FilterMode::kBilinear);
  // Until the item object has rendered itself the icon shows the definition's picture.
  if (source != nullptr) engine::Graphics::Blit(source, texture.get());
  return texture;
}

void InventoryItemInstance::RegisterType(engine::TypeBuilder<InventoryItemInstance>& t) {
  t.Base<engine::Behaviour>()
      .Field("IconCamera", &InventoryItemInstance::icon_camera_)
      .Field("SmallIcon", &InventoryItemInstance::small_icon_)
      .Field("LargeIcon", &InventoryItemInstance::large_icon_);
}

}  // namespace cindral
