/*
 * Steers one piece at a time through a maze with two magnets and solves the item once the last
 * piece reaches a goal. Each limit hit of a magnet becomes a launch mode for the current piece,
 * and Update tests that piece against the goals. After a goal, play waits until AdvancePiece
 * brings the next piece to the start point. State changes are passed on to both magnets, and
 * saving adds the index of the current piece.
 */
#include "game/puzzles/items/PuzzleItemMagnetMazeSlider.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Vector3.h"
#include "game/puzzles/items/PuzzleItemMagnet.h"
#include "game/scenefx/audio/AudioEmitter.h"
#include "game/scenefx/scene/ColliderToggle.h"

namespace cindral {

using engine::Vector3;

void PuzzleItemMagnetMazeSlider::SetMagnets(PuzzleItemMagnet* a, PuzzleItemMagnet* b) {
  magnet_a_ = a;
  magnet_b_ = b;
}

void PuzzleItemMagnetMazeSlider::Start() {
  PuzzleItem::Start();
  PuzzleItemMagnet* a = magnet_a_.Get();
  PuzzleItemMagnet* b = magnet_b_.Get();
  // Returning before the subscriptions below means that a maze with a missing magnet never
  // launches a piece.
  if (a == nullptr || b == nullptr) {
    ReportConfigurationError(a == nullptr ? "MagnetA" : "MagnetB", "no magnet drives the maze");
    return;
  }
  if (!pieces_.empty() && start_point_.Get() == nullptr) {
    ReportConfigurationError("StartPoint", "there is nowhere to bring the pieces in");
    return;
  }
  // A restored maze keeps the piece its save put in play, where that piece's own save put it.
  if (!pieces_.empty() && !IsRestored()) {
    current_piece_ = 0;
    PlacePiece();
  }
  a->LimitHit.Add(this, &PuzzleItemMagnetMazeSlider::OnMagnetA);
  b->LimitHit.Add(this, &PuzzleItemMagnetMazeSlider::OnMagnetB);
}

// Null stands for both an index outside the list and an empty slot, so callers need a single test.
AudioEmitter* PuzzleItemMagnetMazeSlider::Piece() const {
  if (current_piece_ < 0 || current_piece_ > LastIndex()) return nullptr;
  return pieces_[current_piece_].Get();
}

void PuzzleItemMagnetMazeSlider::PlacePiece() {
  AudioEmitter* piece = Piece();
  engine::Transform* start = start_point_.Get();
  if (piece == nullptr || start == nullptr) return;
  piece->GetTransform()->SetPosition(start->Position());
}

void PuzzleItemMagnetMazeSlider::OnMagnetA(engine::Object*, const int& end) {
  // The two magnets are mirrored: the upper end of A launches against A, while the upper end of B
  // launches along B.
  Launch(end == PuzzleItemMagnet::kUpperEnd ? AudioEmitter::kAgainstA : AudioEmitter::kAlongA);
}

void PuzzleItemMagnetMazeSlider::OnMagnetB(engine::Object*, const int& end) {
  Launch(end == PuzzleItemMagnet::kUpperEnd ? AudioEmitter::kAlongB : AudioEmitter::kAgainstB);
}

void PuzzleItemMagnetMazeSlider::Launch(int mode) {
  if (AudioEmitter* piece = Piece()) piece->Launch(mode);
}

void PuzzleItemMagnetMazeSlider::Update() {
  // While an advance is pending, the finished piece still rests on its goal; without this test the
  // goal would be reported again every frame.
  if (!IsActive() || advance_pending_ || pieces_.empty()) return;
  AudioEmitter* piece = Piece();
  if (piece == nullptr) {
    if (!missing_piece_logged_) {
      engine::Log::Error(engine::Str("The magnet maze's piece ", current_piece_,
                                     " is missing; the maze waits"),
                         this);
      missing_piece_logged_ = true;
    }
    return;
  }
  // Every goal is tested, not only up to the first one reached.
  for (const engine::Ref<ColliderToggle>& ref : goals_) {
    ColliderToggle* goal = ref.Get();
    if (goal == nullptr) continue;
    const engine::Transform* at = goal->GetTransform();
    Vector3 d = at->Position() - piece->GetTransform()->Position();
    // d points from the piece to the goal. A piece behind the goal's plane counts as arrived at
    // any distance, one in front only within the radius: with the goal facing +z at 0 and radius
    // 1, a piece at z = -5 has arrived and one at z = 5 has not.
    if (Vector3::Dot(d, at->Forward()) <= 0.0f && d.Magnitude() >= goal_radius_) continue;
    piece->StopAt(at->Position());
    goal->SetEnabled(true);
    MagnetGoalHit.Invoke(this);
    if (current_piece_ < LastIndex()) {
      // Only marks the step; the index moves in AdvancePiece, so the finished piece can stay in
      // view until that is called.
      advance_pending_ = true;
    } else {
      ItemSolved();
    }
  }
}

void PuzzleItemMagnetMazeSlider::AdvancePiece() {
  // Calls without a reached goal do nothing, so one goal moves the maze on by one piece at most,
  // however often the message arrives.
  if (!advance_pending_ || current_piece_ >= LastIndex()) return;
  ++current_piece_;
  PlacePiece();
  advance_pending_ = false;
}

void PuzzleItemMagnetMazeSlider::OnStateChanged(int state) {
  if (PuzzleItemMagnet* a = magnet_a_.Get()) a->SetState(state);
  if (PuzzleItemMagnet* b = magnet_b_.Get()) b->SetState(state);
}

std::unique_ptr<SavedState> PuzzleItemMagnetMazeSlider::CreateSavedState() {
  // SaveState and LoadState cast to this type; a record of another type carries just the base
  // state.
  return std::make_unique<MagnetMazeState>();
}

void PuzzleItemMagnetMazeSlider::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  if (auto* record = dynamic_cast<MagnetMazeState*>(&state))
    record->current_piece = current_piece_;
}

void PuzzleItemMagnetMazeSlider::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const MagnetMazeState*>(&state);
  if (record == nullptr) return;
  int piece = record->current_piece;
  // The piece list may have changed since the save: with 3 pieces, a saved 5 becomes 2 and a saved
  // -1 becomes 0. Without pieces a non-negative index is kept, and Piece() then returns null.
  if (piece < 0 || (piece > LastIndex() && !pieces_.empty())) {
    int kept = piece < 0 ? 0 : LastIndex();
    engine::Log::Warning(engine::Str("A saved magnet maze names piece ", piece, " of ",
                                     pieces_.size(), "; piece ", kept, " is used"),
                         this);
    piece = kept;
  }
  current_piece_ = piece;
  // The restored index may name another missing piece, which deserves its own log entry.
  missing_piece_logged_ = false;
}

void PuzzleItemMagnetMazeSlider::RegisterType(
    engine::TypeBuilder<PuzzleItemMagnetMazeSlider>& t) {
  t.Base<PuzzleItem>()
      .Field("StartPoint", &PuzzleItemMagnetMazeSlider::start_point_)
      .Field("Pieces", &PuzzleItemMagnetMazeSlider::pieces_)
      .Field("MagnetA", &PuzzleItemMagnetMazeSlider::magnet_a_)
      .Field("MagnetB", &PuzzleItemMagnetMazeSlider::magnet_b_)
      .Field("Goals", &PuzzleItemMagnetMazeSlider::goals_)
      .Field("GoalRadius", &PuzzleItemMagnetMazeSlider::goal_radius_)
      .Message("AdvancePiece", &PuzzleItemMagnetMazeSlider::AdvancePiece);
}

}  // namespace cindral
