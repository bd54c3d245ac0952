/*
 * Turns lever and slider input into a message of symbol names and shows it on flip tiles. A
 * requested evaluation waits until Update finds the flip state idle, then Evaluate compares the
 * lists of the two held levers, and Match writes the message entry and starts a half turn. Update
 * turns the pivot over the following frames, checks the message against the solution one frame
 * after the turn ends, and only then returns to idle. The message is the source of truth: it
 * changes before the tile moves, and Start and LoadState redraw the tiles from it.
 */
#include "game/puzzles/families/PuzzleItemTelegraph.h"

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/core/GameUtils.h"
#include "game/scenefx/setpieces/Spinner.h"

namespace cindral {

using engine::Quaternion;

void TelegraphSymbol::RegisterStruct(engine::StructBuilder<TelegraphSymbol>& b) {
  b.Field("Name", &TelegraphSymbol::name)
      .Field("TextureOffset", &TelegraphSymbol::texture_offset)
      .Field("Lamp", &TelegraphSymbol::lamp);
}

engine::Renderer* TelegraphTile::Current() const {
  // The index is checked against the real list, because both the faces and the index are
  // registered fields and a tile may hold fewer than kFaceCount faces.
  if (current_face < 0 || static_cast<size_t>(current_face) >= faces.size()) return nullptr;
  return faces[static_cast<size_t>(current_face)].Get();
}

// With two faces this toggles 0, 1, 0, so two calls bring back the face that was current before.
void TelegraphTile::Advance() { current_face = (current_face + 1) % kFaceCount; }

void TelegraphTile::RegisterStruct(engine::StructBuilder<TelegraphTile>& b) {
  b.Field("Faces", &TelegraphTile::faces).Field("CurrentFace", &TelegraphTile::current_face);
}

void PuzzleItemTelegraphState::RegisterFields(SavedStateBuilder<PuzzleItemTelegraphState>& b) {
  b.Base<PuzzleItemState>().Field("Message", &PuzzleItemTelegraphState::message);
}

// A negative notch count is clamped to 0, since callers cast the result to size_t, where -1 would
// become a huge length.
int PuzzleItemTelegraph::MessageLength() const {
  const PuzzleItemNotchedSlider* slider = position_slider_.Get();
  if (slider == nullptr) return 0;
  return std::max(slider->NotchCount(), 0);
}

// A longer message loses its tail and a shorter one gains blanks: 3 saved symbols for 5 notches
// keep their places and positions 3 and 4 become blank. A null reason resizes without a warning.
void PuzzleItemTelegraph::FitMessage(const char* why) {
  size_t length = static_cast<size_t>(MessageLength());
  if (message_.size() == length) return;
  if (why != nullptr)
    engine::Log::Warning(
        engine::Str("The telegraph ", GetGameObject()->Name(), " ", why, " ", message_.size(),
                    " symbols for ", length, " positions; it is fitted with blanks"),
        this);
  message_.resize(length, kBlankSymbol);
}

void PuzzleItemTelegraph::Start() {
  PuzzleItem::Start();
  for (const engine::Ref<Spinner>& lever : levers_)
    if (Spinner* s = lever.Get()) s->set_Owner(this);
  // No lever counts as held at start, whatever was assigned before.
  slots_ = {};
  PuzzleItemNotchedSlider* slider = position_slider_.Get();
  if (slider == nullptr)
    engine::Log::Error(engine::Str("The telegraph ", GetGameObject()->Name(),
                                   " has no position slider; it has no positions"),
                       this);
  // A message loaded before the first frame is kept.
  if (!message_loaded_) message_.assign(static_cast<size_t>(MessageLength()), kBlankSymbol);
  // Too few tiles is logged but not fatal, as ApplySymbols and Match both check the tile count
  // before they index.
  if (tiles_.size() < message_.size())
    engine::Log::Error(
        engine::Str("The telegraph ", GetGameObject()->Name(), " has ", tiles_.size(),
                    " tiles for ", message_.size(), " positions; nothing is written at the others"),
        this);
  ApplySymbols();
  // OnNotchChanged is overloaded, so the cast picks the version that takes the slider's event
  // arguments. Subscribing comes last, when the message and tiles are already set up.
  if (slider != nullptr)
    notch_subscription_ = slider->NotchChanged.Add(
        this, static_cast<void (PuzzleItemTelegraph::*)(
                  engine::Object*, const PuzzleItemNotchedSlider::NotchEventArgs&)>(
                  &PuzzleItemTelegraph::OnNotchChanged));
}

void PuzzleItemTelegraph::OnDestroy() {
  // Dropped before the base class tears down, so that the slider can no longer call into this
  // object.
  notch_subscription_.Reset();
  PuzzleItem::OnDestroy();
}

// Names must match exactly, and the first of several equal names wins. The pointer leads into
// symbols_ and is invalid once SetSymbols replaces the list.
const TelegraphSymbol* PuzzleItemTelegraph::FindSymbol(const std::string& name) const {
  for (const TelegraphSymbol& symbol : symbols_)
    if (symbol.name == name) return &symbol;
  return nullptr;
}

void PuzzleItemTelegraph::SetFaceOffset(engine::Renderer* face, const engine::Vector2& offset) {
  if (face == nullptr) return;
  if (engine::Material* material = face->Material())
    material->SetTextureOffset(kFaceTextureProperty, offset);
}

void PuzzleItemTelegraph::SetLamp(const TelegraphSymbol& symbol, float value) {
  engine::Renderer* lamp = symbol.lamp.Get();
  if (lamp == nullptr) return;
  if (engine::Material* material = lamp->Material()) material->SetFloat(kLampProperty, value);
}

void PuzzleItemTelegraph::ApplySymbols() {
  for (size_t i = 0; i < message_.size() && i < tiles_.size(); ++i) {
    const TelegraphSymbol* symbol = FindSymbol(message_[i]);
    if (symbol == nullptr) {
      engine::Log::Error(
          engine::Str("The telegraph ", GetGameObject()->Name(), " knows no symbol \"", message_[i],
                      "\" (position ", i, "); its tile is left"),
          this);
      continue;
    }
    TelegraphTile& tile = tiles_[i];
    // The current face is the hidden one, so one step reaches the face on show, which is written
    // without a flip. The second step restores the hidden face as the next to write: 0, write 1,
    // back to 0.
    tile.Advance();
    SetFaceOffset(tile.Current(), symbol->texture_offset);
    tile.Advance();
  }
}

Spinner* PuzzleItemTelegraph::SlotHolder(int slot) const {
  if (slot < 0 || slot > 1) return nullptr;
  return slots_[static_cast<size_t>(slot)].Get();
}

void PuzzleItemTelegraph::AssignSlot(Spinner* lever, int slot) {
  if (slot < 0 || slot > 1) {
    engine::Log::Error(
        engine::Str("PuzzleItemTelegraph: slot ", slot, " is neither 0 nor 1; ignored"), this);
    return;
  }
  selected_slot_ = slot;
  Spinner* holder = slots_[static_cast<size_t>(slot)].Get();
  // The lever itself keeps its slot: letting it go would release the button just pressed.
  if (holder != nullptr && holder != lever) RemoveLever(holder);
  slots_[static_cast<size_t>(slot)] = lever;
}

void PuzzleItemTelegraph::RemoveLever(Spinner* lever) {
  if (lever == nullptr) return;
  for (engine::Ref<Spinner>& slot : slots_) {
    if (slot.Get() != lever) continue;
    // The slot is emptied before the lever is stopped, so this slot no longer names the lever
    // while StopBoth runs.
    slot = nullptr;
    lever->StopBoth();
    return;
  }
}

void PuzzleItemTelegraph::RequestEvaluation() {
  evaluation_pending_ = true;
  if (PuzzleItemNotchedSlider* slider = position_slider_.Get()) slider->SetState(kLocked);
}

void PuzzleItemTelegraph::OnNotchChanged(engine::Object*,
                                         const PuzzleItemNotchedSlider::NotchEventArgs& args) {
  // Settling back on the same notch keeps the levers held.
  if (args.new_notch != args.previous_notch) ClearSlots();
}

void PuzzleItemTelegraph::ClearSlots() {
  bool held = false;
  for (engine::Ref<Spinner>& slot : slots_) {
    if (Spinner* lever = slot.Get()) {
      RemoveLever(lever);
      held = true;
    }
  }
  // One random clip plays however many levers were let go, and none when no slot was filled.
  if (!held || release_audio_.empty()) return;
  PlayEffectClip(GameUtils::RandomElement(release_audio_).Get());
}

void PuzzleItemTelegraph::Update() {
  switch (flip_state_) {
    case kFlipFinished:
      // The check runs before the state goes idle, so an evaluation still pending waits at least
      // one more frame.
      CheckSolved();
      flip_state_ = kIdle;
      flipping_tile_ = -1;
      break;
    case kFlipping: {
      engine::Renderer* face =
          flipping_tile_ >= 0 && static_cast<size_t>(flipping_tile_) < tiles_.size()
              ? tiles_[static_cast<size_t>(flipping_tile_)].Current()
              : nullptr;
      // Match has already advanced the tile, so this is its other face; both faces are expected to
      // share one pivot.
      engine::Transform* pivot = face != nullptr ? face->GetTransform()->Parent() : nullptr;
      if (pivot == nullptr) {
        engine::Log::Error(engine::Str("The telegraph ", GetGameObject()->Name(),
                                       " has no pivot to flip at position ", flipping_tile_),
                           this);
        // Without a pivot the flip counts as finished, so the written symbol is still checked and
        // the telegraph does not stay stuck in kFlipping.
        flip_state_ = kFlipFinished;
        break;
      }
      // The step is in degrees: at the default speed of 200 a half turn takes about 0.9 seconds.
      pivot->SetLocalRotation(Quaternion::RotateTowards(pivot->LocalRotation(), flip_target_,
                                                        flip_speed_ * engine::Time::DeltaTime()));
      // No positive float is below denorm_min, so the flip ends only when the measured angle is
      // exactly 0.
      if (Quaternion::Angle(pivot->LocalRotation(), flip_target_) <
          std::numeric_limits<float>::denorm_min())
        flip_state_ = kFlipFinished;
      break;
    }
    default:
      if (evaluation_pending_) Evaluate();
      break;
  }
}

void PuzzleItemTelegraph::Evaluate() {
  evaluation_pending_ = false;
  // The slider is unlocked and all lamps go dark before the levers are looked at, so this happens
  // even when the method returns early.
  if (PuzzleItemNotchedSlider* slider = position_slider_.Get()) slider->SetState(kActive);
  for (const TelegraphSymbol& symbol : symbols_) SetLamp(symbol, 0.0f);
  Spinner* first = slots_[0].Get();
  Spinner* second = slots_[1].Get();
  if (first == nullptr || second == nullptr || !first->IsAtEnd() || !second->IsAtEnd()) return;
  Match(first->CurrentFirstSymbols(), second->CurrentFirstSymbols());
  Match(first->CurrentSecondSymbols(), second->CurrentSecondSymbols());
}

// The order of list a decides: with a = {A, B, C} and b = {C, B} the result is B. A shared name
// missing from symbols_ is logged and the search goes on.
bool PuzzleItemTelegraph::Match(const std::vector<std::string>* a,
                                const std::vector<std::string>* b) {
  if (a == nullptr || b == nullptr) return false;
  for (const std::string& s : *a) {
    if (std::find(b->begin(), b->end(), s) == b->end()) continue;
    const TelegraphSymbol* symbol = FindSymbol(s);
    if (symbol == nullptr) {
      engine::Log::Error(engine::Str("The telegraph ", GetGameObject()->Name(),
                                     " knows no symbol \"", s, "\" that its levers offer"),
                         this);
      continue;
    }
    PuzzleItemNotchedSlider* slider = position_slider_.Get();
    int position = slider != nullptr ? slider->GetCurrentNearestNotch() : -1;
    if (position < 0 || static_cast<size_t>(position) >= message_.size() ||
        static_cast<size_t>(position) >= tiles_.size()) {
      engine::Log::Error(engine::Str("The telegraph ", GetGameObject()->Name(),
                                     " has no tile at position ", position, "; nothing is written"),
                         this);
      return false;
    }
    SetLamp(*symbol, 1.0f);
    std::string& entry = message_[static_cast<size_t>(position)];
    // A symbol already in place lights its lamp but starts no flip, raises no event and leads to
    // no solution check.
    if (entry == s) return true;
    entry = s;
    flipping_tile_ = position;
    TelegraphTile& tile = tiles_[static_cast<size_t>(position)];
    engine::Renderer* face = tile.Current();
    engine::Transform* pivot = face != nullptr ? face->GetTransform()->Parent() : nullptr;
    // The target is half a turn from the pivot's present rotation, so successive flips keep
    // turning the same way.
    flip_target_ = Quaternion::AngleAxis(-180.0f, flip_axis_) *
                   (pivot != nullptr ? pivot->LocalRotation() : Quaternion::Identity());
    flip_state_ = kFlipping;
    // The hidden face gets the symbol before it turns into view; advancing then makes the face
    // that turns away the next to write.
    SetFaceOffset(face, symbol->texture_offset);
    tile.Advance();
    PlayEffectClip(flip_audio_.Get());
    PlayEffectClip(flip_audio_2_.Get());
    if (TileChanged.HasHandlers()) TileChanged.Invoke(this);
    return true;
  }
  return false;
}

void PuzzleItemTelegraph::CheckSolved() {
  // An empty message would otherwise match with 0 of 0 and solve the puzzle.
  if (message_.empty()) return;
  // With 3 solution symbols for 5 positions at most 3 can match, so it is never solved. The flag
  // keeps this to one log entry, as the check runs after every flip. Surplus solution entries are
  // ignored.
  if (solution_.size() < message_.size() && !solution_logged_) {
    engine::Log::Error(engine::Str("The telegraph ", GetGameObject()->Name(), " has a solution of ",
                                   solution_.size(), " symbols for ", message_.size(),
                                   " positions; the others never match"),
                       this);
    solution_logged_ = true;
  }
  size_t matching = 0;
  for (size_t i = 0; i < message_.size(); ++i)
    if (i < solution_.size() && message_[i] == solution_[i]) ++matching;
  if (matching != message_.size()) return;
  ClearSlots();
  ItemSolved();
}

std::unique_ptr<SavedState> PuzzleItemTelegraph::CreateSavedState() {
  return std::make_unique<PuzzleItemTelegraphState>();
}

void PuzzleItemTelegraph::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  // Match changes the message when a flip starts, so a save made during the turn already holds the
  // new symbol.
  if (auto* record = dynamic_cast<PuzzleItemTelegraphState*>(&state)) record->message = message_;
}

void PuzzleItemTelegraph::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemTelegraphState*>(&state);
  if (record == nullptr) return;
  message_ = record->message;
  // Tells Start to keep this message instead of filling it with blanks.
  message_loaded_ = true;
  FitMessage("was saved with");
  ApplySymbols();
  // A flip saved on its way is done (the tiles show the message); its check comes next frame,
  // and so does an evaluation saved pending, which gives back the slider it had locked.
  flipping_tile_ = -1;
  flip_state_ = kFlipFinished;
}

void PuzzleItemTelegraph::RegisterType(engine::TypeBuilder<PuzzleItemTelegraph>& t) {
  using C = PuzzleItemTelegraph;
  // The message is saved through the state record and the pending flag through SaveField; the flip
  // state is in neither, as LoadState sets it itself.
  t.Base<PuzzleItem>()
      .Field("Symbols", &C::symbols_)
      .Field("Levers", &C::levers_)
      .Field("PositionSlider", &C::position_slider_)
      .Field("Tiles", &C::tiles_)
      .Field("Solution", &C::solution_)
      .Field("FlipAxis", &C::flip_axis_)
      .Field("FlipSpeed", &C::flip_speed_)
      .Field("FlipAudio", &C::flip_audio_)
      .Field("FlipAudio2", &C::flip_audio_2_)
      .Field("ReleaseAudio", &C::release_audio_)
      .SaveField("EvaluationPending", &C::evaluation_pending_);
}

}  // namespace cindral
