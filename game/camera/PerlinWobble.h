#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "game/camera/PerlinChannel.h"

namespace cindral {

struct PerlinWobbleArgs {
  engine::Vector3 offset;
  // The largest offset the channels can reach.
  engine::Vector3 amplitude;
};

// Sways its object's local position about its rest position with Perlin noise and reports each
// offset.
class PerlinWobble : public engine::Behaviour {
 public:
  engine::Event<PerlinWobbleArgs> Wobbled;

  void Start() override;
  void Update() override;

  std::vector<PerlinChannel>& Channels() { return channels_; }

  static void RegisterType(engine::TypeBuilder<PerlinWobble>& t);

 private:
  std::vector<PerlinChannel> channels_;
  engine::Vector3 rest_position_;
};

}  // namespace cindral
