#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FieldInfo.h"

namespace engine {

// A set of layers as a bit mask (bit 1 << layer), and the layer names of the current World.
// Built-in names: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water", 5 "UI";
// layers 8..31 are the game's to name.
class LayerMask {
 public:
  constexpr LayerMask() = default;
  constexpr LayerMask(int value) : value_(value) {}  // NOLINT: converts like the int it wraps

  constexpr int Value() const { return value_; }
  constexpr void SetValue(int value) { value_ = value; }
  constexpr operator int() const { return value_; }  // NOLINT

  // The layer of that name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of the layer, or "" for an unnamed layer or one outside 0..31.
  static std::string LayerToName(int layer);
  // The mask of the named layers; unknown names are skipped.
  static int GetMask(std::initializer_list<std::string> names);
  static int GetMask(const std::vector<std::string>& names);
  // Names a user layer (8..31) of the current World; false, with an error logged, otherwise.
  static bool SetLayerName(int layer, std::string name);

 private:
  int value_ = 0;
};

// Component fields of type LayerMask read and write as plain ints.
template <>
struct FieldTraits<LayerMask> {
  static FieldType Describe() {
    FieldType t;
    t.kind = FieldKind::kInt;
    t.cpp_type = typeid(LayerMask);
    return t;
  }
  static Variant ToVariant(const LayerMask& value) { return Variant(value.Value()); }
  static bool FromVariant(const Variant& v, LayerMask& out) {
    int value = 0;
    if (!v.TryGet(value)) return false;
    out = LayerMask(value);
    return true;
  }
};

}  // namespace engine
