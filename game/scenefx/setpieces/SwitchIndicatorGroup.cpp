/*
 * Spreads power from a source node through a network and withdraws it again. Connect and
 * Disconnect both work in two passes: a walk first gathers the affected nodes without changing
 * anything, then each one is added or removed and switched. The order of the member list records
 * who was powered first, and IsUpstream uses it to decide which way a segment path may be followed
 * when a branch is cut. Start launches the first spread from the source itself.
 */
#include "game/scenefx/setpieces/SwitchIndicatorGroup.h"

#include <algorithm>

#include "game/mechanisms/scene/SegmentGizmoPath.h"

namespace cindral {

namespace {
bool Contains(const std::vector<SwitchIndicator*>& list, const SwitchIndicator* node) {
  return std::find(list.begin(), list.end(), node) != list.end();
}

// The node a segment path leads to now (its entry refreshed, and the next one's too).
SwitchIndicator* NextOnPath(SwitchIndicator* node) {
  auto* path = dynamic_cast<SegmentGizmoPath*>(node);
  if (path == nullptr) return nullptr;
  path->RefreshEntry();
  SwitchIndicator* next = path->CurrentNext();
  if (auto* next_path = dynamic_cast<SegmentGizmoPath*>(next)) next_path->RefreshEntry();
  return next;
}
}  // namespace

void SwitchIndicatorGroup::Awake() {
  // The source belongs to its own group, which gives it the on colour and lets IsUpstream compare
  // it with its members.
  SetGroup(this);
  SwitchIndicator::Awake();
}

void SwitchIndicatorGroup::Start() {
  SwitchIndicator::Start();
  // The source is the first node found, so in an empty list it becomes member 0.
  Connect(this);
}

int SwitchIndicatorGroup::IndexOf(const SwitchIndicator* node) const {
  if (node == nullptr) return -1;
  for (size_t i = 0; i < members_.size(); ++i)
    if (members_[i].Get() == node) return static_cast<int>(i);
  return -1;
}

bool SwitchIndicatorGroup::IsUpstream(const SwitchIndicator* a, const SwitchIndicator* b) const {
  if (a == nullptr || b == nullptr) return false;
  const SwitchIndicatorGroup* group = a->Group();
  if (group != b->Group() || group == nullptr) return false;
  // With joining order Source 0, A 1, B 2, the call (B, A) tests 1 < 2 and is true. A non-member's
  // -1 is below every member's index.
  return group->IndexOf(b) < group->IndexOf(a);
}

void SwitchIndicatorGroup::CollectConnected(SwitchIndicator* node,
                                            std::vector<SwitchIndicator*>& found) const {
  // A chain along segment paths is followed in a loop, branches through links by recursion.
  while (node != nullptr && !Contains(found, node) && !IsMember(node) && !node->IsOn()) {
    found.push_back(node);
    for (const auto& entry : node->Links()) {
      SwitchIndicator* link = entry.Get();
      // The recursion finishes one link's whole reach before the next: with links to A and B, and
      // A linked to C, the order is A, C, B.
      if (link != nullptr && !IsMember(link)) CollectConnected(link, found);
    }
    node = NextOnPath(node);
  }
}

void SwitchIndicatorGroup::CollectOwned(SwitchIndicator* node,
                                        std::vector<SwitchIndicator*>& found) const {
  while (node != nullptr && !Contains(found, node) && node->IsOn()) {
    found.push_back(node);
    for (const auto& entry : node->Links()) {
      SwitchIndicator* link = entry.Get();
      if (link != nullptr && IsMember(link)) CollectOwned(link, found);
    }
    if (dynamic_cast<SegmentGizmoPath*>(node) == nullptr) return;
    SwitchIndicator* next = NextOnPath(node);
    // Only on towards nodes powered later: never back up the branch.
    if (next == nullptr || IsUpstream(node, next) || !IsUpstream(next, node)) return;
    node = next;
  }
}

void SwitchIndicatorGroup::Connect(SwitchIndicator* start) {
  if (start == nullptr || IsMember(start)) return;
  std::vector<SwitchIndicator*> found;
  CollectConnected(start, found);
  // A switch-on runs handlers that may destroy nodes.
  std::vector<engine::Ref<SwitchIndicator>> refs(found.begin(), found.end());
  for (const auto& entry : refs) {
    SwitchIndicator* node = entry.Get();
    // A handler run by an earlier switch-on may have connected this node already; a second entry
    // would break the join order.
    if (node == nullptr || IsMember(node)) continue;
    // Joining comes before switching on, so handlers already see the node as a member.
    members_.emplace_back(node);
    node->SetOn(true);
  }
}

void SwitchIndicatorGroup::Disconnect(SwitchIndicator* start) {
  if (start == nullptr || !IsMember(start)) return;
  std::vector<SwitchIndicator*> found;
  // The walk relies on nodes still being on and on their indices, so it must finish before any
  // member is removed.
  CollectOwned(start, found);
  std::vector<engine::Ref<SwitchIndicator>> refs(found.begin(), found.end());
  for (const auto& entry : refs) {
    SwitchIndicator* node = entry.Get();
    if (node == nullptr) continue;
    members_.erase(std::remove_if(members_.begin(), members_.end(),
                                  [node](const engine::Ref<SwitchIndicator>& m) {
                                    // Entries of destroyed nodes are cleared out along the way;
                                    // the remaining members keep their order.
                                    return m.Get() == node || m.Get() == nullptr;
                                  }),
                   members_.end());
    node->SetOn(false);
  }
}

void SwitchIndicatorGroup::RegisterType(engine::TypeBuilder<SwitchIndicatorGroup>& t) {
  t.Base<SwitchIndicator>()
      .Field("Members", &SwitchIndicatorGroup::members_)
      .Field("OnColour", &SwitchIndicatorGroup::on_colour_);
}

}  // namespace cindral
