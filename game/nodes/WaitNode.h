#pragma once

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/nodes/InputBlockHold.h"

namespace cindral {

// The delay node ("QMDelay"). In starts or restarts a delay of Duration seconds of scaled time,
// or of one frame; the owning graph then calls Update once a frame while it returns true and
// follows After Delay when it is set. With Block Input the node holds one input block from In
// until the delay completes or is stopped; the block is also let go while the owner is
// disabled (and taken again if the delay still runs when it comes back) and when the node is
// destroyed.
class WaitNode : public engine::GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "QMDelay";
  static constexpr const char* kDescription = "Delays execution of a script.";
  static constexpr const char* kCategory = "Actions/Cindral";

  WaitNode();
  ~WaitNode() override;

  // Socket "In": Duration, Single Frame (overrides Duration), Block Input.
  void In(float duration, bool single_frame = false, bool block_input = true);
  // Socket "Stop": carries the same sockets, which it ignores. It clears After Delay and Out at
  // once; Stopped is reported by the next Update.
  void Stop(float duration = 0.0f, bool single_frame = false, bool block_input = true);
  // Advances the delay by one frame; false once there is nothing more to drive.
  bool Update();

  // Outputs.
  bool AfterDelay() const { return after_delay_; }  // the delay completed in the last Update
  bool Immediate() const { return immediate_; }     // from In until the next Update
  bool Stopped() const { return stopped_; }         // a stop was reported in the last Update

  bool HoldsBlock() const { return block_.IsHeld(); }
  float Remaining() const { return remaining_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  // Sockets In and Stop; outputs Out (immediate), After Delay and Stopped; driven.
  static void DescribeSockets(engine::NodeAdapter<WaitNode>& a);
  static void RegisterType(engine::TypeBuilder<WaitNode>& t);

 private:
  void EndBlock() { block_.Release(); }

  float remaining_ = 0.0f;  // -1 once a single-frame delay has used its first frame
  bool after_delay_ = false;
  bool immediate_ = false;
  bool stop_requested_ = false;
  bool stop_reported_ = false;
  bool stopped_ = false;
  bool single_frame_ = false;
  InputBlockHold block_;
};

}  // namespace cindral
