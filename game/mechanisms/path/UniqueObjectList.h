#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/save/SaveableBehaviour.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {

struct UniqueObjectListState : SavedState {
  // The object names of the listed bodies, in list order.
  std::vector<std::string> body_names;

  static void RegisterFields(SavedStateBuilder<UniqueObjectListState>& b) {
    b.Base<SavedState>().Field("BodyNames", &UniqueObjectListState::body_names);
  }
};

// The bodies that have reached a path point, each once. A report is passed on to the linked
// lists on other points, which take the body in and mark their points occupied by it, or, in
// remove mode, let it go and free their points once empty.
class UniqueObjectList : public SaveableBehaviour {
 public:
  void Start() override;

  // A body reached this list's point.
  void AddUnique(PathFollower* body);
  bool Contains(const PathFollower* body) const;

  const std::vector<engine::Ref<PathFollower>>& Bodies() const { return bodies_; }
  PathSliderPoint* Point() const { return point_.Get(); }
  void SetPoint(PathSliderPoint* point) { point_ = point; }
  void SetLinkedLists(std::vector<engine::Ref<UniqueObjectList>> lists) {
    linked_lists_ = std::move(lists);
  }
  void SetRemoveMode(bool remove) { remove_mode_ = remove; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<UniqueObjectList>& t);

 private:
  // Appends the body unless it is listed already; false when it was.
  bool Insert(PathFollower* body);
  void Remove(PathFollower* body);

  engine::Ref<PathSliderPoint> point_;
  std::vector<engine::Ref<UniqueObjectList>> linked_lists_;
  bool remove_mode_ = false;
  std::vector<engine::Ref<PathFollower>> bodies_;
};

}  // namespace cindral
