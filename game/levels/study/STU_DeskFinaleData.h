#pragma once

// The desk's level data for its last stages (the interlock, the miniature's zoom, the eyepiece
// prompts, the pickups and the closing reveal): the components the objects they act on carry
// and the sounds they switch. Only STU_Desk.cpp, STU_DeskFinale.cpp and the tests read it.
#include "game/levels/study/STU_DeskData.h"

namespace cindral::levels::desk {

// The slide sounds the interlock switches S132's slider to: its full travel and its short one.
inline constexpr const char* kSoundLong = "STU_DeskSlideLong";    // X
inline constexpr const char* kSoundShort = "STU_DeskSlideShort";  // Y

// The variables S301-S304 name the game controller's object, which the study names so too.
inline constexpr int kControllerGroup = 301;
inline constexpr const char* kControllerName = "CindralController";

// The components the last stages need on their objects (in the form of kObjectKinds).
inline constexpr ObjectKind kFinaleKinds[] = {
    // The interlock: S132's slider, the crank S127 and the slider S279 with its translation.
    {132, "PuzzleItemSlider"},
    {127, "PuzzleItemRotateBetweenPoints"},
    {279, "PuzzleItemSlider"},
    {122, "RotationDrivenTranslation"},
    // The miniature: the zoom view, the rotor in it and the faces and cutscene around it.
    {237, "FaceZoomView"},
    {137, "PuzzleItemAnimatedPathRotor"},
    {273, "Animation"},
    {274, "Animation"},
    {223, "Cutscene"},
    {267, "VisibilityController"},
    {138, "Face"},
    {142, "Face"},
    {252, "Face"},
    {253, "Face"},
    {254, "Face"},
    {255, "Face"},
    // The pickup's cutscene: the ten faces, the follower let go and the cutscene.
    {157, "Face"},
    {158, "Face"},
    {159, "Face"},
    {160, "Face"},
    {161, "Face"},
    {162, "Face"},
    {163, "Face"},
    {224, "Face"},
    {225, "Face"},
    {226, "Face"},
    {164, "PathFollower"},
    {248, "TouchInterface"},
    {249, "TouchInterface"},
    {250, "TouchInterface"},
    {251, "TouchInterface"},
    {246, "Cutscene"},
    {247, "Face"},
    // The pickups' follow-ups: hints, faces and the combo's two objects.
    {203, "HintLink"},
    {207, "HintLink"},
    {212, "HintLink"},
    {262, "HintLink"},
    {220, "Face"},
    {222, "Face"},
    {231, "PuzzleItemCombo"},
    {236, "VisibilityController"},
    {235, "VisibilityController"},
    // The reveal and its return.
    {171, "Face"},
    {169, "VisibilityController"},
    {173, "VisibilityController"},
    {290, "AudioEventSource"},
    {258, "Cutscene"},
    {168, "Face"},
    {172, "PuzzleItem"},
    {174, "Face"},
    {265, "PuzzleItem"},
    {285, "VisibilityController"},
};

}  // namespace cindral::levels::desk
