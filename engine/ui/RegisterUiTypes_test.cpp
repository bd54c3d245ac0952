/*
 * Loads a scene written as JSON that uses the user-interface components, and checks that their
 * fields, references and stored calls arrive, survive being written and loaded again, and work
 * when a button is clicked. The click is tried both by invoking the event directly and by a
 * simulated touch run through whole frames. Two smaller tests build their objects in code and
 * cover the shared default material and the dirty marking of text.
 */
#include "engine/ui/RegisterUiTypes.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/StandaloneInputModule.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Both tests that load this scene depend on its details. Paths name objects from the root, and a
// "#" suffix picks a component, as in "/Canvas/Button#Image". Some references point forward: the
// button's calls name the label, which is listed after it. Colours appear both as a hex string and
// as an array, so both forms get read. Panel, Label and Picture turn "raycastTarget" off so that a
// touch on the middle of the canvas reaches the button and not a graphic lying over it.
const char kScene[] = R"({
  "objects": [
    {"name": "Eye", "components": [{"type": "Camera"}]},
    {"name": "EventSystem", "components": [
      {"type": "EventSystem", "fields": {"pixelDragThreshold": 92}},
      {"type": "StandaloneInputModule"}]},
    {"name": "Canvas",
     "components": [
       {"type": "RectTransform"},
       {"type": "Canvas", "fields": {"renderMode": "ScreenSpaceCamera", "worldCamera": "/Eye",
                                     "sortingOrder": 3, "planeDistance": 10}},
       {"type": "CanvasScaler", "fields": {"uiScaleMode": "ScaleWithScreenSize",
                                           "referenceResolution": [1024, 768],
                                           "matchWidthOrHeight": 0.5}},
       {"type": "GraphicRaycaster"},
       {"type": "CanvasGroup", "fields": {"alpha": 0.5, "interactable": true,
                                          "blocksRaycasts": true, "ignoreParentGroups": true}}],
     "children": [
       {"name": "Panel", "components": [
         {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                              "pivot": [0.5, 0.5], "sizeDelta": [-20, -20],
                                              "anchoredPosition": [0, 0]}},
         {"type": "Image", "fields": {"color": "#FF000080", "raycastTarget": false,
                                      "fillAmount": 0.25}}]},
       {"name": "Button", "components": [
         {"type": "Image"},
         {"type": "Button", "fields": {"targetGraphic": "/Canvas/Button#Image", "onClick": {
           "persistentCalls": [
             {"target": "/Canvas/Panel", "method": "SetActive", "argument": "Bool",
              "boolArgument": false},
             {"target": "/Canvas/Label", "component": "Text", "method": "SetText",
              "argument": "String", "stringArgument": "pressed"}]}}},
         {"type": "EventTrigger", "fields": {"triggers": [
           {"eventID": "PointerDown", "callback": {"persistentCalls": [
             {"target": "/Canvas/Label", "component": "Text", "method": "SetText",
              "argument": "String", "stringArgument": "down"}]}}]}}]},
       {"name": "Label", "components": [
         {"type": "Text", "fields": {"text": "hello", "fontSize": 30,
                                     "alignment": "MiddleCenter", "lineSpacing": 1.5,
                                     "raycastTarget": false}}]},
       {"name": "Picture", "components": [
         {"type": "RawImage", "fields": {"uvRect": [0, 0, 0.5, 0.5], "raycastTarget": false}}]},
       {"name": "Scroll", "components": [
         {"type": "ScrollRect", "fields": {"content": "/Canvas/Scroll/Content#RectTransform",
                                           "horizontal": false}}],
        "children": [{"name": "Content", "components": [{"type": "RectTransform"}]}]}]},
    {"name": "Flat", "components": [
      {"type": "SpriteRenderer", "fields": {"color": [0, 1, 0, 1], "flipX": true}}]}
  ]
})";

class UiSceneFileTest : public testing::EngineTest {};

TEST_F(UiSceneFileTest, EveryComponentReadsAndRoundTrips) {
  Scene* scene = LoadSceneText("Ui", kScene);
  ASSERT_NE(scene, nullptr);
  // Checked before the fields, so that a load that only partly worked shows its log messages with
  // the failure.
  EXPECT_EQ(Logged().Count(LogLevel::kWarning) + Logged().Count(LogLevel::kError), 0)
      << Logged().Dump();
  GameObject* canvas_object = scene->FindByPath("/Canvas");
  auto* canvas = canvas_object->GetComponent<Canvas>();
  EXPECT_EQ(canvas->RenderMode(), RenderMode::kScreenSpaceCamera);
  // The scene gives just the object's path "/Eye"; the field's type decides that its Camera is
  // meant.
  EXPECT_EQ(canvas->WorldCamera(), scene->FindByPath("/Eye")->GetComponent<Camera>());
  EXPECT_EQ(canvas->SortingOrder(), 3);
  EXPECT_FLOAT_EQ(canvas_object->GetComponent<CanvasScaler>()->MatchWidthOrHeight(), 0.5f);
  EXPECT_TRUE(canvas_object->GetComponent<CanvasGroup>()->IgnoreParentGroups());
  auto* panel = scene->FindByPath("/Canvas/Panel")->GetComponent<Image>();
  EXPECT_EQ(panel->GetRectTransform()->SizeDelta(), Vector2(-20, -20));
  EXPECT_FALSE(panel->RaycastTarget());
  EXPECT_FLOAT_EQ(panel->FillAmount(), 0.25f);
  auto* button = scene->FindByPath("/Canvas/Button")->GetComponent<Button>();
  EXPECT_EQ(button->TargetGraphic(), scene->FindByPath("/Canvas/Button")->GetComponent<Image>());
  EXPECT_EQ(button->OnClick().PersistentCalls().size(), 2u);
  auto* label = scene->FindByPath("/Canvas/Label")->GetComponent<Text>();
  EXPECT_EQ(label->Alignment(), TextAnchor::kMiddleCenter);
  EXPECT_EQ(scene->FindByPath("/Canvas/Scroll")->GetComponent<ScrollRect>()->Content(),
            scene->FindByPath("/Canvas/Scroll/Content")->GetTransform());
  EXPECT_TRUE(scene->FindByPath("/Flat")->GetComponent<SpriteRenderer>()->FlipX());
  // The scene's own event system has become the current one, with the threshold set in its fields.
  EXPECT_EQ(EventSystem::Current()->PixelDragThreshold(), 92);

  // The comparison is between two written forms, not with the source text, which leaves out fields
  // and spells values in more than one way. Writing, loading and writing again must give the same
  // JSON.
  nlohmann::json first = SceneFile::Write(*scene);
  Scene* again = LoadSceneText("Again", first.dump());
  nlohmann::json second = SceneFile::Write(*again);
  // The two scenes were loaded under different names, "Ui" and "Again", so the name is the one
  // entry expected to differ.
  first.erase("name");
  second.erase("name");
  EXPECT_EQ(first, second);
}

// The button stores two calls, one that switches the panel off and one that sets the label to
// "pressed". Its event trigger sets the label to "down" on the press, which lets the label's text
// tell how far a tap has come.
TEST_F(UiSceneFileTest, PersistentCallsRunOnClick) {
  Scene* scene = LoadSceneText("Ui", kScene);
  auto* button = scene->FindByPath("/Canvas/Button")->GetComponent<Button>();
  auto* label = scene->FindByPath("/Canvas/Label")->GetComponent<Text>();
  GameObject* panel = scene->FindByPath("/Canvas/Panel");
  button->OnClick().Invoke();
  EXPECT_FALSE(panel->ActiveSelf());
  EXPECT_EQ(label->GetText(), "pressed");

  // By a real tap: the button covers the middle of the camera's view.
  panel->SetActive(true);
  // Undoes what the direct invoke left behind, so the texts seen below can come only from the
  // touch.
  label->SetText("");
  Step();
  // The point is half of 1024 x 768, the canvas's reference resolution.
  Touches().TouchDown(0, 512, 384);
  // Input is handled when a frame runs, so the press and the release each need a step of their own
  // before their effect is checked.
  Step();
  EXPECT_EQ(label->GetText(), "down");
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(label->GetText(), "pressed");
  EXPECT_FALSE(panel->ActiveSelf());

  // A call whose target has gone is logged and skipped; the others still run.
  DestroyImmediate(panel);
  // The panel was the target of the first stored call. Clearing the label means that "pressed" can
  // only come from the second call, run after the first one failed.
  label->SetText("");
  button->OnClick().Invoke();
  EXPECT_EQ(label->GetText(), "pressed");
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "has no target"));
  // The target and its Text component both exist here, so the lookup fails at the method name
  // alone, and the message has to name the component, the object and the method. The call is added
  // after the two already stored, which run again with it.
  PersistentCall bad;
  bad.target = label->GetGameObject();
  bad.component = "Text";
  bad.method = "NoSuchMethod";
  button->OnClick().AddPersistentCall(bad);
  button->OnClick().Invoke();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "Text of 'Label' has no method NoSuchMethod"));
}

// An image and a raw image with no material set must give the same material object, not two equal
// ones.
TEST_F(UiSceneFileTest, GraphicsDrawWithTheirMaterialElseTheSharedDefault) {
  MakeScene();
  auto* a = GameObject::Create("A")->AddComponent<Image>();
  auto* b = GameObject::Create("B")->AddComponent<RawImage>();
  ASSERT_NE(a->Material(), nullptr);
  EXPECT_EQ(a->Material(), b->MaterialForRendering());
  EXPECT_EQ(a->Material()->Name(), "Default UI Material");
  Material own;
  b->SetMaterial(&own);
  EXPECT_EQ(b->MaterialForRendering(), &own);
  // Setting a material on one graphic must leave the default that the other one uses in place.
  EXPECT_NE(a->Material(), &own);
}

TEST_F(UiSceneFileTest, TextMarksItselfDirtyOnlyOnChange) {
  MakeScene();
  auto* text = GameObject::Create("Label")->AddComponent<Text>();
  // Creating the component may already have marked it, so the flag is cleared and the count is
  // taken as a baseline.
  text->ClearDirty();
  int marks = text->DirtyCount();
  text->SetText("same");
  text->SetText("same");
  text->SetFontSize(14);  // the default
  // Of the three calls only the first changes anything: the second repeats the text and the third
  // sets the size it already has, so the count rises by one.
  EXPECT_EQ(text->DirtyCount(), marks + 1);
  EXPECT_TRUE(text->IsVerticesDirty());
}

}  // namespace
}  // namespace engine
