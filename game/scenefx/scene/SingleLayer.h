#pragma once

#include "engine/base/FieldInfo.h"

namespace cindral {

// One layer index, chosen in a scene, and its bit mask.
struct SingleLayer {
  int Layer() const { return layer; }
  // Only 1..31; anything else keeps the layer.
  void SetLayer(int value) {
    if (value >= 1 && value <= 31) layer = value;
  }
  // A stored index outside 0..31 (a hand-edited scene file) counts as layer 0, never a shift
  // past the word.
  int Mask() const {
    int index = layer >= 0 && layer <= 31 ? layer : 0;
    return static_cast<int>(1u << static_cast<unsigned>(index));
  }

  int layer = 0;

  static void RegisterStruct(engine::StructBuilder<SingleLayer>& b) {
    b.Field("Layer", &SingleLayer::layer);
  }
};

}  // namespace cindral
