#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/puzzles/families/PuzzleItemNotchedSlider.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/framework/PuzzleItemState.h"

namespace cindral {

class Spinner;

// One symbol the telegraph can show: where it sits in the tile faces' texture, and its lamp.
struct TelegraphSymbol {
  std::string name;
  engine::Vector2 texture_offset;
  engine::Ref<engine::Renderer> lamp;

  static void RegisterStruct(engine::StructBuilder<TelegraphSymbol>& b);
};

// One flip tile: two faces under one pivot; the current face is the one turned away from the
// player, written next.
struct TelegraphTile {
  static constexpr int kFaceCount = 2;

  std::vector<engine::Ref<engine::Renderer>> faces =
      std::vector<engine::Ref<engine::Renderer>>(kFaceCount);
  int current_face = 0;

  // Null when the face is missing.
  engine::Renderer* Current() const;
  void Advance();

  static void RegisterStruct(engine::StructBuilder<TelegraphTile>& b);
};

// The telegraph's record: the symbol name at each position.
struct PuzzleItemTelegraphState : PuzzleItemState {
  std::vector<std::string> message;

  static void RegisterFields(SavedStateBuilder<PuzzleItemTelegraphState>& b);
};

// The logic of a telegraph: a notched slider picks the position (one notch a position), and
// two levers held at once, one in each slot and both at rest at their sides, key the first
// symbol that both offer (first lists, then second lists) into the message there: its lamp
// lights and the position's tile flips half a turn to show it. Solved when every position holds
// the solution's symbol. A lever that moves locks the slider until the next evaluation, and
// moving the slider lets go of the levers.
class PuzzleItemTelegraph : public PuzzleItem {
 public:
  // The name of the blank symbol that fills every position at start.
  static constexpr const char* kBlankSymbol = "Blank";
  // The lamp's glow float, and the tile faces' texture whose offset picks the symbol.
  static constexpr const char* kLampProperty = "_Glow";
  static constexpr const char* kFaceTextureProperty = "_MainTex";

  static constexpr int kIdle = 0;
  static constexpr int kFlipping = 1;
  static constexpr int kFlipFinished = 2;

  // "On Tile Changed": a symbol was written.
  engine::Event<engine::EventArgs> TileChanged;

  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // A lever's button was pressed: slot 0 for its first button, 1 for its second. A different
  // lever in that slot is let go first.
  void AssignSlot(Spinner* lever, int slot);
  // Empties the slot holding the lever and releases both its buttons; nothing when it holds
  // none.
  void RemoveLever(Spinner* lever);
  // A lever started back to rest or arrived at a side: evaluate at the next idle frame; the
  // slider stays locked until then.
  void RequestEvaluation();
  // The slider settled: a different notch lets go of every held lever.
  void OnNotchChanged(engine::Object* sender, const PuzzleItemNotchedSlider::NotchEventArgs& args);

  // The levers' older names for the operations above.
  void SetSymbolIndex(Spinner* rocker, int direction, int) { AssignSlot(rocker, direction); }
  void OnNotchChanged(Spinner* rocker) { RemoveLever(rocker); }
  void Reset() { RequestEvaluation(); }

  Spinner* SlotHolder(int slot) const;
  int SelectedSlot() const { return selected_slot_; }
  const std::vector<std::string>& Message() const { return message_; }
  bool IsPending() const { return evaluation_pending_; }
  int FlipState() const { return flip_state_; }
  const std::vector<TelegraphTile>& Tiles() const { return tiles_; }

  void SetSymbols(std::vector<TelegraphSymbol> symbols) { symbols_ = std::move(symbols); }
  void SetLevers(std::vector<engine::Ref<Spinner>> levers) { levers_ = std::move(levers); }
  void SetPositionSlider(PuzzleItemNotchedSlider* slider) { position_slider_ = slider; }
  void SetTiles(std::vector<TelegraphTile> tiles) { tiles_ = std::move(tiles); }
  void SetSolution(std::vector<std::string> solution) { solution_ = std::move(solution); }
  void SetFlipAxis(const engine::Vector3& axis) { flip_axis_ = axis; }
  void SetFlipSpeed(float degrees_per_second) { flip_speed_ = degrees_per_second; }
  void SetFlipAudio(engine::AudioClip* a, engine::AudioClip* b) {
    flip_audio_ = a;
    flip_audio_2_ = b;
  }
  void SetReleaseAudio(std::vector<engine::Ref<engine::AudioClip>> clips) {
    release_audio_ = std::move(clips);
  }

  std::unique_ptr<SavedState> CreateSavedState() override;
  void SaveState(SavedState& state) override;
  void LoadState(const SavedState& state, int version) override;

  static void DescribeSockets(engine::NodeAdapter<PuzzleItemTelegraph>& a) {
    a.Raises("On Tile Changed", &PuzzleItemTelegraph::TileChanged).InheritsEvents<PuzzleItem>();
  }

  static void RegisterType(engine::TypeBuilder<PuzzleItemTelegraph>& t);

 private:
  void Evaluate();
  // True when a symbol common to both lists was found (written or already there).
  bool Match(const std::vector<std::string>* a, const std::vector<std::string>* b);
  void CheckSolved();
  void ClearSlots();
  void ApplySymbols();
  // The message's length: the slider's notch count, 0 without a slider.
  int MessageLength() const;
  // The message resized to the notch count, new positions blank.
  void FitMessage(const char* why);
  const TelegraphSymbol* FindSymbol(const std::string& name) const;
  static void SetFaceOffset(engine::Renderer* face, const engine::Vector2& offset);
  static void SetLamp(const TelegraphSymbol& symbol, float value);

  // Settings.
  std::vector<TelegraphSymbol> symbols_;
  std::vector<engine::Ref<Spinner>> levers_;
  engine::Ref<PuzzleItemNotchedSlider> position_slider_;
  std::vector<TelegraphTile> tiles_;
  std::vector<std::string> solution_;
  engine::Vector3 flip_axis_ = engine::Vector3(1, 0, 0);
  float flip_speed_ = 200.0f;
  engine::Ref<engine::AudioClip> flip_audio_;
  engine::Ref<engine::AudioClip> flip_audio_2_;
  std::vector<engine::Ref<engine::AudioClip>> release_audio_;

  // Run-time state.
  int selected_slot_ = 0;
  std::array<engine::Ref<Spinner>, 2> slots_;
  std::vector<std::string> message_;
  int flipping_tile_ = -1;
  engine::Quaternion flip_target_ = engine::Quaternion::Identity();
  int flip_state_ = kIdle;
  bool evaluation_pending_ = false;
  bool message_loaded_ = false;
  bool solution_logged_ = false;
  engine::ScopedSubscription notch_subscription_;
};

}  // namespace cindral
