#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class DrivenCogBase;
class VisibilityController;

struct CogReceiverState : PuzzleItemState {
  // Empty when no cog is placed.
  std::string placed_cog;

  static void RegisterFields(SavedStateBuilder<CogReceiverState>& b) {
    b.Base<PuzzleItemState>().Field("placedCog", &CogReceiverState::placed_cog);
  }
};

// A place for a cog from the inventory: an accepted cog dropped here leaves the inventory, shows
// on the receiver and (optionally) meshes; a tap takes it back into the inventory. The cog on
// this object is the driven part that meshes; this object's visibility shows the placed cog.
class CogReceiver : public PuzzleItemReceiveInventory {
 public:
  engine::Event<> CogPlaced;
  engine::Event<> CogRemoved;

  void Awake() override;
  void Start() override;

  void OnItemDropped(const std::string& item_name) override;
  bool CanBeTouched(const engine::Ray& ray, int pick_mode) override;
  void OnTouchStart(TouchRecord& touch);
  void OnTouchEnd(TouchRecord& touch);

  bool HasCog() const { return !placed_cog_.empty(); }
  const std::string& PlacedCog() const { return placed_cog_; }
  void SetAcceptedCogs(std::vector<std::string> names) { accepted_cogs_ = std::move(names); }
  void SetEngageOnPlace(bool engage) { engage_on_place_ = engage; }
  void SetRemovalSound(engine::AudioClip* clip) { removal_sound_ = clip; }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void RegisterType(engine::TypeBuilder<CogReceiver>& t);

 private:
  bool Accepts(const std::string& item_name) const;
  // The cog and the visibility this receiver needs; null (logged once) when missing.
  DrivenCogBase* Cog();
  VisibilityController* Visibility();
  void ReportMissing(const char* what);

  std::vector<std::string> accepted_cogs_;
  bool engage_on_place_ = true;
  engine::Ref<engine::AudioClip> removal_sound_;

  std::string placed_cog_;
  engine::Ref<DrivenCogBase> cog_;
  engine::Ref<VisibilityController> visibility_;
  bool missing_reported_ = false;
};

}  // namespace cindral
