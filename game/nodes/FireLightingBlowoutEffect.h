#pragma once

#include <memory>

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "FireLightingBlowoutEffect" node: the controller's fade-animation source plays its flash
// with the colour and timings; OnFlash when the flash reports.
class FireLightingBlowoutEffect : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "FireLightingBlowoutEffect";
  static constexpr const char* kCategory = "Actions/Cindral";

  // Sockets "Colour", "Fade In Time", "Fade Out Time".
  void In(const engine::Color& colour, float fade_in_time, float fade_out_time);

  bool Out() const { return true; }

  engine::Event<engine::EventArgs> OnFlash;  // output "OnFlash"

  // For declared graphs the colour comes as four floats: "Red", "Green", "Blue", "Alpha".
  static void DescribeSockets(engine::NodeAdapter<FireLightingBlowoutEffect>& a);
  static void RegisterType(engine::TypeBuilder<FireLightingBlowoutEffect>& t);

 private:
  std::shared_ptr<int> alive_token_ = std::make_shared<int>(0);
};

}  // namespace cindral
