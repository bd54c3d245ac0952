#pragma once

#include <array>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class SliderPathNetwork;

// One point of a sliding-tile grid: its four neighbours (row back, row on, column back,
// column on; empty at the edge) and the piece standing on it.
class SliderPathPoint : public engine::Behaviour {
 public:
  static constexpr int kRowBack = 0;
  static constexpr int kRowOn = 1;
  static constexpr int kColumnBack = 2;
  static constexpr int kColumnOn = 3;

  SliderPathNetwork* Network() const { return network_.Get(); }
  void set_Network(SliderPathNetwork* piece) { network_ = piece; }
  // No occupant, or that piece.
  bool IsFreeFor(const SliderPathNetwork* piece) const {
    return network_.Get() == nullptr || network_.Get() == piece;
  }
  SliderPathPoint* Neighbour(int slot) const {
    return slot >= 0 && slot < 4 ? neighbours_[static_cast<size_t>(slot)].Get() : nullptr;
  }
  void SetNeighbour(int slot, SliderPathPoint* point) {
    if (slot >= 0 && slot < 4) neighbours_[static_cast<size_t>(slot)] = point;
  }

  static void RegisterType(engine::TypeBuilder<SliderPathPoint>& t) { t.Base<engine::Behaviour>(); }

 private:
  std::array<engine::Ref<SliderPathPoint>, 4> neighbours_;
  engine::Ref<SliderPathNetwork> network_;
};

}  // namespace cindral
