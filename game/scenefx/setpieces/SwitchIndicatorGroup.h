#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Color.h"
#include "game/scenefx/setpieces/SwitchIndicator.h"

namespace cindral {

// The source of a switch network: at start it switches on everything reachable from itself
// through links and through the current connections of segment paths, and it switches whole
// branches on or off when the network changes. Members are kept in the order they joined, so
// a branch is switched off downstream of where it is cut and never back towards the source.
class SwitchIndicatorGroup : public SwitchIndicator {
 public:
  void Awake() override;
  void Start() override;

  // Switches on what start reaches and no group holds yet; nothing when start is a member.
  void Connect(SwitchIndicator* start);
  // Switches off start and what it powers downstream; nothing when start is not a member.
  void Disconnect(SwitchIndicator* start);
  // Whether b joined before a in their common group (a non-member counts as joining first).
  bool IsUpstream(const SwitchIndicator* a, const SwitchIndicator* b) const;

  bool IsMember(const SwitchIndicator* node) const { return IndexOf(node) >= 0; }
  // The position in the join order, -1 for a non-member.
  int IndexOf(const SwitchIndicator* node) const;
  const std::vector<engine::Ref<SwitchIndicator>>& Members() const { return members_; }
  const engine::Color& OnColour() const { return on_colour_; }
  void SetOnColour(const engine::Color& colour) { on_colour_ = colour; }

  static void RegisterType(engine::TypeBuilder<SwitchIndicatorGroup>& t);

 private:
  void CollectConnected(SwitchIndicator* node, std::vector<SwitchIndicator*>& found) const;
  void CollectOwned(SwitchIndicator* node, std::vector<SwitchIndicator*>& found) const;

  std::vector<engine::Ref<SwitchIndicator>> members_;
  engine::Color on_colour_{0, 0, 1, 1};
};

}  // namespace cindral
