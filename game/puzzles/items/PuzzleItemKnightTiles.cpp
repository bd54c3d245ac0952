/*
 * Runs a board of tile buttons on which a knight moves from a home tile, captures target tiles and
 * goes home after each capture, until enough are taken. A button release reaches OnTileReleased,
 * which accepts it only if board_state_ and the knight's reach allow, and starts a flip. Update
 * turns the flipping tiles frame by frame and calls FinishFlips once they have all arrived.
 * FinishFlips then reads step_ to choose between an ordinary move, the trip home and the end of
 * that trip. Saved states carry both variables but not the running flips, so loading must leave
 * them in a form the next update can finish.
 */
#include "game/puzzles/items/PuzzleItemKnightTiles.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/Time.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/scenefx/materials/MaterialFloatFader.h"

namespace cindral {

using engine::Quaternion;
using engine::Str;

namespace {
bool Contains(const std::vector<int>& list, int value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

// One NaN or infinite component is enough to fail, and LoadState then leaves that tile's rotation
// as it is.
bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}
}  // namespace

// Tiles are numbered row by row, so index = row * columns + column. On a 5 x 5 board tile 12 gives
// 1, 3, 21, 23, 5, 15, 9, 19, and corner 0 gives 11 and 7. An empty board or an index off it gives
// an empty list.
std::vector<int> PuzzleItemKnightTiles::ReachableTiles(int a, int columns, int rows,
                                                       const std::vector<int>& captured) {
  std::vector<int> out;
  if (columns < 1 || rows < 1) return out;
  const int w = columns;
  const int n = columns * rows;
  if (a < 0 || a >= n) return out;
  auto add = [&](int t) {
    if (t >= 0 && t < n && !Contains(captured, t)) out.push_back(t);
  };
  const int row = a / w;
  // Two rows away, then one column to either side. The remainder tests stop at the board's edge:
  // with 5 columns and t = 10, t - 1 would be 9, the far end of the row above.
  if (int t = a - 2 * w; t >= 0) {
    if (t % w > 0) add(t - 1);
    if (t % w < w - 1) add(t + 1);
  }
  if (int t = a + 2 * w; t < n) {
    if (t % w > 0) add(t - 1);
    if (t % w < w - 1) add(t + 1);
  }
  // The row comparison rejects a step that wraps: with 5 columns, tile 6 less 2 is 4, which lies
  // in row 0 and not row 1. The test for e >= 0 is needed as well, because integer division
  // truncates toward zero and -1 / 5 would pass for row 0.
  if (int e = a - 2; e >= 0 && e / w == row) {
    if (e - w >= 0) add(e - w);
    if (e + w < n) add(e + w);
  }
  // No upper bound is needed here, since an index in the same row as a valid tile is itself on the
  // board.
  if (int e = a + 2; e / w == row) {
    if (e - w >= 0) add(e - w);
    if (e + w < n) add(e + w);
  }
  return out;
}

std::vector<int> PuzzleItemKnightTiles::ReachableFrom(int a) const {
  return ReachableTiles(a, columns_, rows_, captured_);
}

bool PuzzleItemKnightTiles::IsTarget(int index) const { return Contains(target_tiles_, index); }
bool PuzzleItemKnightTiles::IsCaptured(int index) const { return Contains(captured_, index); }

// Stops at the first problem. The sizes are checked before the loop indexes both lists; entries
// beyond the board's tile count are tolerated and not examined.
bool PuzzleItemKnightTiles::CheckConfiguration() {
  if (columns_ < 1 || rows_ < 1) {
    ReportConfigurationError(columns_ < 1 ? "Columns" : "Rows",
                             Str("a board of ", columns_, " x ", rows_, " has no tiles"));
    return false;
  }
  const int n = TileCount();
  if (static_cast<int>(tiles_.size()) < n) {
    ReportConfigurationError("Tiles", Str(tiles_.size(), " tiles for a board of ", n));
    return false;
  }
  if (static_cast<int>(tile_lights_.size()) < n) {
    ReportConfigurationError("TileLights", Str(tile_lights_.size(), " lights for a board of ", n));
    return false;
  }
  for (int i = 0; i < n; ++i) {
    if (tiles_[static_cast<size_t>(i)].Get() == nullptr) {
      ReportConfigurationError("Tiles", Str("tile ", i, " is missing"));
      return false;
    }
    if (tile_lights_[static_cast<size_t>(i)].Get() == nullptr) {
      ReportConfigurationError("TileLights", Str("light ", i, " is missing"));
      return false;
    }
  }
  if (start_tile_ < 0 || start_tile_ >= n) {
    ReportConfigurationError("StartTile", Str("tile ", start_tile_, " is off the board of ", n));
    return false;
  }
  return true;
}

void PuzzleItemKnightTiles::Start() {
  PuzzleItem::Start();
  // Returning before the handlers are added means a misconfigured board never hears its buttons.
  if (!CheckConfiguration()) return;
  for (const auto& tile : tiles_)
    if (PuzzleItemButton* button = tile.Get())
      button->ButtonReleased.Add(this, &PuzzleItemKnightTiles::OnTileReleased);
  // A board restored past its first step keeps the lights it saved.
  if (board_state_ == kWaitingForHome) FadeLight(start_tile_, true);
}

void PuzzleItemKnightTiles::FadeLight(int index, bool in) {
  if (index < 0 || index >= static_cast<int>(tile_lights_.size())) return;
  MaterialFloatFader* light = tile_lights_[static_cast<size_t>(index)].Get();
  if (light == nullptr) return;
  if (in) {
    light->FadeIn();
  } else {
    light->FadeOut();
  }
}

// The set is worked out anew on each call, so fading out reaches the lights that were faded in
// only if captured_ has not changed in between. In play this holds because OnTileReleased darkens
// them before FinishFlips records a capture.
void PuzzleItemKnightTiles::FadeReachable(int from, bool in) {
  for (int t : ReachableFrom(from)) FadeLight(t, in);
}

void PuzzleItemKnightTiles::OnTileReleased(engine::Object* sender, const engine::EventArgs&) {
  if (IsMisconfigured()) return;
  // Stays -1 if the sender is not in the list, which matches neither the home tile nor a reachable
  // one, so the release is ignored. Releases during a flip or after solving fit neither branch
  // below.
  int i = -1;
  for (size_t k = 0; k < tiles_.size(); ++k) {
    if (tiles_[k].Get() == sender) {
      i = static_cast<int>(k);
      break;
    }
  }
  if (board_state_ == kWaitingForHome) {
    if (i != start_tile_) return;
    current_tile_ = start_tile_;
    FadeLight(start_tile_, false);
    FadeReachable(start_tile_, true);
    board_state_ = kWaitingForMove;
  } else if (board_state_ == kWaitingForMove) {
    if (!Contains(ReachableFrom(current_tile_), i)) return;
    // Only marks the move; the capture is recorded when the flip ends. A target already taken
    // cannot arrive here, because ReachableFrom leaves captured tiles out.
    if (IsTarget(i)) step_ = kTargetCaptured;
    int previous = current_tile_;
    FadeReachable(previous, false);
    current_tile_ = i;
    StartFlips({i, previous});
  }
}

// Adds to flips_ without emptying it, so callers must start from an empty list. It also moves the
// board to kFlipping, which shuts out further releases.
void PuzzleItemKnightTiles::StartFlips(std::initializer_list<int> tiles) {
  std::vector<engine::AudioClip*> clips;
  for (const auto& clip : flip_sounds_)
    if (clip.Get() != nullptr) clips.push_back(clip.Get());
  PlayEffectClip(GameUtils::RandomElement(clips));
  for (int index : tiles) {
    if (index < 0 || index >= static_cast<int>(tiles_.size())) continue;
    PuzzleItemButton* tile = tiles_[static_cast<size_t>(index)].Get();
    if (tile == nullptr) continue;
    engine::Transform* t = tile->GetTransform();
    // The half turn is about the tile's own axis and starts from its present rotation, so a tile
    // must be at rest when its flip is queued or it would settle askew.
    flips_.push_back({t, t->LocalRotation() * Quaternion::AngleAxis(180.0f, flip_axis_)});
  }
  board_state_ = kFlipping;
}

void PuzzleItemKnightTiles::Update() {
  if (lock_pending_) {
    lock_pending_ = false;
    SetState(kLocked);
  }
  if (board_state_ != kFlipping || IsMisconfigured()) return;
  // Scaled by frame time so a flip lasts equally long at any frame rate: a speed of 360 gives a
  // step of 7.2 in a 0.02 s frame.
  float max_step = flip_speed_ * engine::Time::DeltaTime();
  // Stays true when flips_ is empty or its tiles are gone, so a board loaded in kFlipping finishes
  // its step on the first update.
  bool done = true;
  for (const Flip& flip : flips_) {
    engine::Transform* tile = flip.tile.Get();
    if (tile == nullptr) continue;
    tile->SetLocalRotation(Quaternion::RotateTowards(tile->LocalRotation(), flip.target, max_step));
    if (!MathUtil::ApproxEqualQuaternionDefault(tile->LocalRotation(), flip.target)) done = false;
  }
  if (done) FinishFlips();
}

void PuzzleItemKnightTiles::FinishFlips() {
  if (step_ == kReturningHome) {
    // The count is tested only once the home tile has finished turning, so the last capture solves
    // the puzzle after the trip home and not on the target itself.
    if (static_cast<int>(captured_.size()) == kCapturesToSolve) {
      ItemSolved();
      board_state_ = kSolved;
    } else {
      FadeLight(start_tile_, true);
      board_state_ = kWaitingForHome;
    }
    step_ = kContinue;
    flips_.clear();
  } else if (step_ == kTargetCaptured) {
    if (IsTarget(current_tile_) && !IsCaptured(current_tile_)) captured_.push_back(current_tile_);
    // Emptied before StartFlips, which appends; otherwise the finished flips would stay in the
    // list beside the home tile's.
    flips_.clear();
    current_tile_ = start_tile_;
    StartFlips({start_tile_});
    step_ = kReturningHome;
  } else {
    FadeReachable(current_tile_, true);
    board_state_ = kWaitingForMove;
    flips_.clear();
  }
}

std::unique_ptr<SavedState> PuzzleItemKnightTiles::CreateSavedState() {
  return std::make_unique<PuzzleItemKnightTilesState>();
}

void PuzzleItemKnightTiles::SaveState(SavedState& state) {
  PuzzleItem::SaveState(state);
  auto* record = dynamic_cast<PuzzleItemKnightTilesState*>(&state);
  if (record == nullptr) return;
  record->captured_targets = captured_;
  record->tile_rotations.clear();
  for (const auto& tile : tiles_) {
    PuzzleItemButton* button = tile.Get();
    if (button == nullptr) {
      // A placeholder for a missing tile keeps the list aligned, since LoadState matches rotations
      // to tiles by index.
      record->tile_rotations.push_back(Quaternion::Identity());
      continue;
    }
    engine::Transform* t = button->GetTransform();
    Quaternion rotation = t->Rotation();
    // A tile caught mid-flip is saved where its flip ends, or a load would leave it askew.
    for (const Flip& flip : flips_) {
      if (flip.tile.Get() != t) continue;
      engine::Transform* parent = t->Parent();
      // Flip targets are local while the record holds world rotations, so the parent's rotation is
      // applied first.
      rotation = parent != nullptr ? parent->Rotation() * flip.target : flip.target;
    }
    record->tile_rotations.push_back(rotation);
  }
  record->current_tile = current_tile_;
  record->board_state = board_state_;
  record->step = step_;
}

void PuzzleItemKnightTiles::LoadState(const SavedState& state, int version) {
  PuzzleItem::LoadState(state, version);
  const auto* record = dynamic_cast<const PuzzleItemKnightTilesState*>(&state);
  if (record == nullptr) return;
  captured_ = record->captured_targets;
  // The shorter list decides: 20 saved rotations on a board of 25 tiles restore the first 20 and
  // leave the rest alone.
  size_t count = std::min(record->tile_rotations.size(), tiles_.size());
  for (size_t i = 0; i < count; ++i) {
    PuzzleItemButton* tile = tiles_[i].Get();
    const Quaternion& rotation = record->tile_rotations[i];
    if (tile != nullptr && IsFinite(rotation)) tile->GetTransform()->SetRotation(rotation);
  }
  // The flips themselves are not saved: the tiles stand where they end, and the next update
  // finishes the step they belonged to.
  flips_.clear();
  step_ = record->step >= kContinue && record->step <= kReturningHome ? record->step : kContinue;
  current_tile_ = record->current_tile;
  // Skipped when the board has no columns or rows, as there is then no valid range to compare
  // with.
  if (columns_ >= 1 && rows_ >= 1 && (current_tile_ < 0 || current_tile_ >= TileCount())) {
    engine::Log::Warning(Str("PuzzleItemKnightTiles: the saved tile ", current_tile_,
                             " is off the board; the knight goes home"),
                         this);
    current_tile_ = start_tile_;
  }
  board_state_ = record->board_state;
  // The range test relies on kWaitingForHome being the lowest state and kSolved the highest; a new
  // state has to fall between them.
  if (board_state_ < kWaitingForHome || board_state_ > kSolved) {
    engine::Log::Warning(Str("PuzzleItemKnightTiles: unknown saved board state ", board_state_,
                             "; the board waits for the home tile"),
                         this);
    board_state_ = kWaitingForHome;
  }
  if (IsSolved()) SetState(kLocked);
  // Again at the next update: the registry's own record may come after this one and put back
  // the state saved before the lock.
  lock_pending_ = IsSolved();
}

// CheckConfiguration reports problems under these same field names, so a rename has to be made in
// both places. The knight's position, captures and step are not fields here; they travel in the
// saved record.
void PuzzleItemKnightTiles::RegisterType(engine::TypeBuilder<PuzzleItemKnightTiles>& t) {
  t.Base<PuzzleItem>()
      .Field("Tiles", &PuzzleItemKnightTiles::tiles_)
      .Field("TileLights", &PuzzleItemKnightTiles::tile_lights_)
      .Field("FlipAxis", &PuzzleItemKnightTiles::flip_axis_)
      .Field("FlipSpeed", &PuzzleItemKnightTiles::flip_speed_)
      .Field("TargetTiles", &PuzzleItemKnightTiles::target_tiles_)
      .Field("StartTile", &PuzzleItemKnightTiles::start_tile_)
      .Field("Columns", &PuzzleItemKnightTiles::columns_)
      .Field("Rows", &PuzzleItemKnightTiles::rows_)
      .Field("FlipSounds", &PuzzleItemKnightTiles::flip_sounds_);
}

}  // namespace cindral
