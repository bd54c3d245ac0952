#pragma once

// The components the skeleton scenes give the objects the desk's middle stages act on: the
// path network, its points and followers, the selector, the central group and the puzzles,
// faces, clips, cutscenes and hint targets of the chains after it. Only STU_Desk.cpp and the
// desk's tests read it.

#include "game/levels/study/STU_DeskData.h"

namespace cindral::levels::desk {

inline constexpr ObjectKind kMiddleObjectKinds[] = {
    // The slider's checkpoints, its body, the two networks and the four followers on them.
    {54, "PathSliderPoint"},
    {55, "PathSliderPoint"},
    {56, "PathSliderPoint"},
    {31, "PathFollower"},
    {97, "PathSliderNetwork"},
    {98, "PathSliderNetwork"},
    {103, "PathFollower"},
    {104, "PathFollower"},
    {105, "PathFollower"},
    {106, "PathFollower"},
    {96, "PuzzleItemFreeRotateWithSolution"},
    {60, "PuzzleItemNotchedSliderVariable"},  // also S61 and S150
    // Puzzles switched by the chains (the central group Q1-Q7; Q8 is heard as S33).
    {23, "PuzzleItem"},
    {24, "PuzzleItem"},
    {25, "PuzzleItem"},
    {26, "PuzzleItem"},
    {27, "PuzzleItem"},
    {28, "PuzzleItem"},
    {29, "PuzzleItem"},
    {4, "PuzzleItem"},
    {52, "PuzzleItem"},
    {53, "PuzzleItem"},
    {95, "PuzzleItem"},
    {109, "PuzzleItem"},
    {129, "PuzzleItem"},
    {188, "PuzzleItem"},
    {93, "PuzzleItemReceiveInventory"},
    // Faces.
    {91, "Face"},
    {139, "Face"},
    {42, "Face"},
    {147, "Face"},
    {43, "Face"},
    {179, "Face"},
    {79, "Face"},
    {66, "Face"},
    {67, "Face"},
    {110, "Face"},
    {121, "Face"},
    {230, "Face"},
    {214, "Face"},
    {292, "Face"},
    // Shown and hidden objects, the eyepiece object, cutscenes and hint targets.
    {51, "VisibilityController"},
    {94, "VisibilityController"},
    {114, "VisibilityController"},
    {193, "VisibilityController"},
    {192, "VisibilityController"},
    {148, "GogglesReactiveBase"},
    {184, "Cutscene"},
    {186, "Cutscene"},
    {228, "Cutscene"},
    {195, "HintLink"},
    {205, "HintLink"},
    {299, "HintLink"},
    {300, "HintLink"},
    {201, "HintLink"},
    {198, "HintLink"},
    {260, "HintLink"},
    {271, "HintLink"},
};

}  // namespace cindral::levels::desk
