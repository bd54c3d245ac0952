#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Settings for an interface subtree: alpha multiplied into everything below, whether its
// elements take input, and whether they catch raycasts. Groups combine up the hierarchy until
// one ignores its parents. Like the engine's, it is a component without lifecycle; its enabled
// flag switches its effect.
class CanvasGroup : public Component {
 public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  float Alpha() const { return alpha_; }
  // Clamped to 0..1; a non-finite value is refused with an error.
  void SetAlpha(float alpha);
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool value) { interactable_ = value; }
  bool BlocksRaycasts() const { return blocks_raycasts_; }
  void SetBlocksRaycasts(bool value) { blocks_raycasts_ = value; }
  bool IgnoreParentGroups() const { return ignore_parent_groups_; }
  void SetIgnoreParentGroups(bool value) { ignore_parent_groups_ = value; }

  // The combined effect of the enabled groups on the object and above it.
  static float CombinedAlpha(const GameObject* object);
  static bool AllowsInteraction(const GameObject* object);
  static bool AllowsRaycasts(const GameObject* object);

  static void RegisterType(TypeBuilder<CanvasGroup>& t);

 private:
  bool enabled_ = true;
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocks_raycasts_ = true;
  bool ignore_parent_groups_ = false;
};

}  // namespace engine
