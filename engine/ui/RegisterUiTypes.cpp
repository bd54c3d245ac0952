/*
 * Gives the user-interface library's enums and classes the names by which scene data refers to
 * them. One function fills the registry it is handed, first with a table of names for each enum
 * and then with one entry for each class, and keeps no state of its own.
 */
#include "engine/ui/RegisterUiTypes.h"

#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Nothing here guards against a second call, so calling it again relies on the registry accepting
// a name it already holds. The strings are a data format: a scene that says "renderMode":
// "ScreenSpaceCamera" depends on the exact spelling, so renaming one affects existing scenes even
// when the C++ name stays.
void RegisterUiTypes(TypeRegistry& registry) {
  // In this table and those below, the string is the enumerator without its leading k. The pairs
  // are written by hand, so a new enumerator needs its own pair before it has a name in scene
  // data.
  registry.RegisterEnum<RenderMode>("RenderMode",
                                    {{"ScreenSpaceOverlay", RenderMode::kScreenSpaceOverlay},
                                     {"ScreenSpaceCamera", RenderMode::kScreenSpaceCamera},
                                     {"WorldSpace", RenderMode::kWorldSpace}});
  // Read from a canvas scaler's "uiScaleMode" field.
  registry.RegisterEnum<ScaleMode>("ScaleMode",
                                   {{"ConstantPixelSize", ScaleMode::kConstantPixelSize},
                                    {"ScaleWithScreenSize", ScaleMode::kScaleWithScreenSize}});
  registry.RegisterEnum<ScreenMatchMode>(
      "ScreenMatchMode", {{"MatchWidthOrHeight", ScreenMatchMode::kMatchWidthOrHeight},
                          {"Expand", ScreenMatchMode::kExpand},
                          {"Shrink", ScreenMatchMode::kShrink}});
  // Row first, then column, as in "MiddleCenter" for a text's "alignment" field.
  registry.RegisterEnum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::kUpperLeft},
                                                   {"UpperCenter", TextAnchor::kUpperCenter},
                                                   {"UpperRight", TextAnchor::kUpperRight},
                                                   {"MiddleLeft", TextAnchor::kMiddleLeft},
                                                   {"MiddleCenter", TextAnchor::kMiddleCenter},
                                                   {"MiddleRight", TextAnchor::kMiddleRight},
                                                   {"LowerLeft", TextAnchor::kLowerLeft},
                                                   {"LowerCenter", TextAnchor::kLowerCenter},
                                                   {"LowerRight", TextAnchor::kLowerRight}});
  // The name tells a persistent call which of its stored arguments to pass: "Bool" goes with
  // "boolArgument" and "String" with "stringArgument" in a scene's call entry.
  registry.RegisterEnum<PersistentArgument>("PersistentArgument",
                                            {{"None", PersistentArgument::kNone},
                                             {"EventData", PersistentArgument::kEventData},
                                             {"Object", PersistentArgument::kObject},
                                             {"Int", PersistentArgument::kInt},
                                             {"Float", PersistentArgument::kFloat},
                                             {"String", PersistentArgument::kString},
                                             {"Bool", PersistentArgument::kBool}});
  // These names are the "eventID" values of an event trigger's entries; "PointerDown", for one,
  // ties a list of calls to the press and not to the completed click.
  registry.RegisterEnum<EventTriggerType>(
      "EventTriggerType", {{"PointerEnter", EventTriggerType::kPointerEnter},
                           {"PointerExit", EventTriggerType::kPointerExit},
                           {"PointerDown", EventTriggerType::kPointerDown},
                           {"PointerUp", EventTriggerType::kPointerUp},
                           {"PointerClick", EventTriggerType::kPointerClick},
                           {"Drag", EventTriggerType::kDrag},
                           {"Drop", EventTriggerType::kDrop},
                           {"Scroll", EventTriggerType::kScroll},
                           {"UpdateSelected", EventTriggerType::kUpdateSelected},
                           {"Select", EventTriggerType::kSelect},
                           {"Deselect", EventTriggerType::kDeselect},
                           {"Move", EventTriggerType::kMove},
                           {"InitializePotentialDrag", EventTriggerType::kInitializePotentialDrag},
                           {"BeginDrag", EventTriggerType::kBeginDrag},
                           {"EndDrag", EventTriggerType::kEndDrag},
                           {"Submit", EventTriggerType::kSubmit},
                           {"Cancel", EventTriggerType::kCancel}});
  // From here on, the string is what a component's "type" entry holds in a scene. Only the class
  // and its name are given; field names such as "anchorMin" are not listed in this function, so a
  // new field needs no change here, but a new class needs a line.
  registry.Register<RectTransform>("RectTransform");
  registry.Register<Canvas>("Canvas");
  registry.Register<CanvasScaler>("CanvasScaler");
  registry.Register<CanvasGroup>("CanvasGroup");
  registry.Register<Graphic>("Graphic");
  registry.Register<Image>("Image");
  registry.Register<RawImage>("RawImage");
  registry.Register<Text>("Text");
  registry.Register<Sprite>("Sprite");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<Button>("Button");
  registry.Register<EventTrigger>("EventTrigger");
  registry.Register<ScrollRect>("ScrollRect");
  // The base raycaster and base input module have names of their own beside the concrete types
  // that scenes add, such as "GraphicRaycaster" and "StandaloneInputModule".
  registry.Register<BaseRaycaster>("BaseRaycaster");
  registry.Register<GraphicRaycaster>("GraphicRaycaster");
  registry.Register<BaseInputModule>("BaseInputModule");
  registry.Register<StandaloneInputModule>("StandaloneInputModule");
  registry.Register<EventSystem>("EventSystem");
}

}  // namespace engine
