#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace engine {

// What draws an object: its material slots, and the world box a camera culls it by. Like
// colliders it has an enabled flag without being a behaviour, so switching it runs no
// lifecycle messages.
//
// Shared materials are assets many renderers may use. Material() and Materials() give this
// renderer its own copies on first access, named "<name> (Instance)", and put them in the
// slots; they live as long as the renderer. Copies made by Instantiate share the original's
// slots until they ask for their own.
class Renderer : public Component {
 public:
  Renderer();
  ~Renderer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  // Enabled and on an object active in the hierarchy: what a frame would draw.
  bool IsDrawn() const;

  // The first slot; null when there are none.
  engine::Material* SharedMaterial() const;
  // Sets the first slot (making one when there are none).
  void SetSharedMaterial(engine::Material* material);
  std::vector<engine::Material*> SharedMaterials() const;
  void SetSharedMaterials(const std::vector<engine::Material*>& materials);
  int MaterialCount() const { return static_cast<int>(materials_.size()); }

  // The first slot as this renderer's own copy; null when the slot is empty.
  engine::Material* Material();
  // Sets the first slot as given, without copying.
  void SetMaterial(engine::Material* material) { SetSharedMaterial(material); }
  // Every slot as this renderer's own copy (empty slots stay null).
  std::vector<engine::Material*> Materials();
  void SetMaterials(const std::vector<engine::Material*>& materials) {
    SetSharedMaterials(materials);
  }
  // Whether the material is one of this renderer's own copies.
  bool OwnsMaterial(const engine::Material* material) const;

  // The world box: the local box through the transform, or a zero box at the position when
  // there is nothing to draw.
  engine::Bounds Bounds() const;

  // Whether some camera drew it in the last frame's render.
  bool IsVisible() const;
  void MarkVisible(int frame) { visible_frame_ = frame; }

  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  static void RegisterType(TypeBuilder<Renderer>& t);

 protected:
  void OnAttached() override;
  void OnDetached() override;
  // The box in the object's space; false when there is none.
  virtual bool LocalBounds(engine::Bounds& out) const { return false; }

 private:
  engine::Material* Instance(size_t slot);
  std::vector<Ref<engine::Material>> SlotRefs() const { return materials_; }
  void SetSlotRefs(std::vector<Ref<engine::Material>> slots) { materials_ = std::move(slots); }

  bool enabled_ = true;
  std::vector<Ref<engine::Material>> materials_;
  std::vector<std::unique_ptr<engine::Material>> instances_;
  void Unlist();

  int visible_frame_ = -1;
  int sorting_order_ = 0;
  bool listed_ = false;
};

}  // namespace engine
