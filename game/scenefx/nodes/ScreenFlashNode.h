#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace cindral {

// The "Screen flash" node: fades the screen to white over half the duration and back over the
// other half on the fade manager's real-time clock; Flash Opaque comes when the screen is fully
// covered (the moment to change what is behind it), Flash Finished when the cover has gone.
class ScreenFlashNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Screen flash";
  static constexpr const char* kDescription = "Flash the screen";
  static constexpr const char* kCategory = "Actions/Cindral";

  void In(float duration);

  bool Out() const { return true; }
  engine::Event<engine::EventArgs> FlashFinished;
  engine::Event<engine::EventArgs> FlashOpaque;

  static void DescribeSockets(engine::NodeAdapter<ScreenFlashNode>& a);
  static void RegisterType(engine::TypeBuilder<ScreenFlashNode>& t);

 private:
  void OnCovered();
  void OnUncovered();

  float duration_ = 0.0f;
};

}  // namespace cindral
