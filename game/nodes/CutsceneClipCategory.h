#pragma once

namespace cindral {

// The sequencer category of the game's own cutscene clips.
inline constexpr const char* kCutsceneClipCategory = "Cindral";

}  // namespace cindral
