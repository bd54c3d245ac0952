#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/scenefx/scene/SingleLayer.h"

namespace cindral {

// Puts its object, and optionally everything below it, on one layer. It applies on wake, on
// enable and at start, so the layer holds whenever the object comes into play. A deeper
// LayerSetter governs its own part of the hierarchy, and objects carrying MarkerComponentA are
// left on their layer.
class LayerSetter : public engine::Behaviour {
 public:
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
  void Start() override { Apply(); }

  void Apply();

  const SingleLayer& Layer() const { return layer_; }
  void SetLayer(int layer) { layer_.SetLayer(layer); }
  bool IncludeChildren() const { return include_children_; }
  void SetIncludeChildren(bool include) { include_children_ = include; }

  static void RegisterType(engine::TypeBuilder<LayerSetter>& t);

 private:
  SingleLayer layer_;
  bool include_children_ = false;
};

}  // namespace cindral
