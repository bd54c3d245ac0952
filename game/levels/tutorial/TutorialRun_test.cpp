// The tutorial played through as a player plays it: every step reached by the touches the game
// takes (double taps on faces, taps on items and pickups, touches that close messages, a drag
// from the inventory bar, the eyepiece button, the examine view opened and closed from the bar,
// an area entered through its entrance), from the external input to the second output.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/render/Light.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/camera/CameraController.h"
#include "game/core/CindralController.h"
#include "game/core/FadeManager.h"
#include "game/core/SceneLoader.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/tutorial/TUT_Eyepiece.h"
#include "game/levels/tutorial/TutorialGraphTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/VisibilityController.h"
#include "game/platform/BundleManager.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryItemInstance.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr Vector2 kGogglesButton{1850, 1400};

// The tutorial's skeleton made playable: every face can be double-tapped from every other one
// (each face's collider at a place of its own above the items), the pickups carry their items,
// the letter can be examined with the eyepiece lesson inside it, the camera effects hold the
// lighting flash with its two clips, the HUD has its eyepiece button, and the tutorial's area
// can be entered through an entrance.
class TutorialRunTest : public TutorialGraphTest {
 protected:
  void SetUp() override {
    TutorialGraphTest::SetUp();
    const std::string area = Lit(31);
    levels::testing::BundleArea(DataFolder(), area, levels::testing::AreaSceneObjects(area));
    ASSERT_NE(BundleManager::Initialize(), nullptr);
    ASSERT_TRUE(StepUntil([] { return BundleManager::IsManifestLoaded(); }, 20));
  }

  void BuildRun() {
    Define(TUT_Eyepiece::kItem, 0);
    Define(Obj(62), PuzzleItem::kActive);
    // The letter (the first pickup) is examined: it has a camera rig of its own.
    DefineItem(Lit(28), "", /*with_camera_rig=*/true);
    BuildTutorial(std::string(), nullptr, [this] { Dress(); });
    graph_->ExternalOutput1().Add(nullptr, [](engine::Object*, const engine::EventArgs&) {
      // The doll's house records the milestone as it does for a real level.
      CrossSceneEventManager::Instance()->SendEvent(Lit(38));
    });
    graph_->ExternalOutput2().Add(nullptr, [](engine::Object*, const engine::EventArgs&) {
      CrossSceneEventManager::Instance()->SendEvent(Lit(39));
    });
  }

  // Level data the graph's bindings do not make, placed before the first frame.
  void Dress() {
    int k = 0;
    for (const std::string& name : skeleton_made_) {
      GameObject* object = GameObject::Find(name);
      if (object == nullptr || object->GetComponent<Face>() == nullptr) continue;
      faces_.push_back(object->GetComponent<Face>());
      object->GetComponent<engine::BoxCollider>()->SetCenter(
          {-2.8f + 0.8f * static_cast<float>(k % 8), 1.2f + 0.8f * static_cast<float>(k / 8), 0});
      object->GetComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.1f});
      ++k;
    }
    for (Face* face : faces_)
      for (Face* other : faces_)
        if (other != face) face->ChildFaces().emplace_back(other->GetTransform());

    // The free places of the item grid: pickups, the key's receiver, the area's door and
    // entrance.
    Place(45, {-2.8f, 0.4f, 5});
    Place(18, {-2.0f, 0.4f, 5});
    Place(19, {-1.2f, 0.4f, 5});
    Place(62, {0.4f, 0.4f, 5});
    for (auto [o, item] : std::vector<std::pair<int, int>>{{45, 28}, {18, 12}}) {
      auto* pickup = Find(o)->GetComponent<InventoryItemPickup>();
      pickup->SetItemName(Lit(item));
      Find(o)->AddComponent<VisibilityController>();
    }
    Find(19)->GetComponent<PuzzleItemReceiveInventory>()->SetExpectedItems({Lit(12)});
    Find(22)->GetComponent<VisibilityController>()->SetVisibleForReason(
        false, VisibilityReason::kPlacedItem);
    Find(78)->AddComponent<engine::Light>();
    if (Find(51)->GetComponent<VisibilityController>() == nullptr)
      Find(51)->AddComponent<VisibilityController>();
    FadeManager::EnsureInstance();
    // The area's door is its entrance: a touch on it is heard by the tutorial, a double tap
    // enters the area.
    Find(62)->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
    auto* door = Find(62)->AddComponent<PuzzleItemEnterSubLevel>();
    door->SetStateDefinition(Definition(kGameScene, Obj(62)));
    door->SetSubLevelName(Lit(31));
    GameObject* caption = GameObject::Create("AreaCaption", hud_->GetTransform());
    caption->SetActive(false);
    SetField(hud_, "captionFirstVisit", engine::Variant(static_cast<engine::Object*>(caption)));

    // The area list, with the tutorial's area.
    areas_ = GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
    SubLevelEntry entry;
    entry.scene_name = Lit(31);
    areas_->SubLevels().push_back(entry);

    // The camera effects hold the lighting flash: both clips cover the screen a tenth of a
    // second in.
    GameObject* effects = Find(6);
    auto* animation = effects->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    for (int clip : {35, 42}) {
      clips_.push_back(std::make_unique<engine::AnimationClip>(Lit(clip), 0.5f));
      engine::AnimationEvent trigger;
      trigger.time = 0.1f;
      trigger.function_name = "TriggerFade";
      clips_.back()->AddEvent(trigger);
      animation->AddClip(clips_.back().get());
    }
    controller_->SetLightingEffect(effects->GetComponent<FadeAnimationEventSource>());

    // The HUD's eyepiece button, hidden until the eyepiece is obtained.
    GameObject* button = GameObject::Create("GogglesButton", hud_buttons_->GetTransform());
    button->AddComponent<engine::Image>()->GetRectTransform()->SetSizeDelta({160, 160});
    button->GetTransform()->SetPosition({kGogglesButton.x, kGogglesButton.y, 0});
    button->AddComponent<engine::Button>()->OnClick().AddListener(
        [this](engine::BaseEventData*) { hud_->OnGogglesButton(); });
    hud_->SetGogglesButtonObject(button);
    button->SetActive(false);
  }

  void Place(int o, const Vector3& at) {
    GameObject* object = Find(o);
    ASSERT_NE(object, nullptr) << Obj(o);
    object->GetTransform()->SetPosition(at);
    if (auto* box = object->GetComponent<engine::BoxCollider>()) box->SetSize({0.4f, 0.4f, 0.4f});
  }

  // ---- the player's touches ----

  void TapScreen(Vector2 at) {
    Touches().TouchDown(0, at);
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // Two taps on the face's own place, then the camera's move; a face whose focus starts a
  // cutscene ends on the cutscene's face.
  void DoubleTapFace(int o, int ends_on = 0) {
    Face* face = FaceOf(o);
    ASSERT_NE(face, nullptr) << Obj(o);
    auto* box = face->GetComponent<engine::BoxCollider>();
    Vector2 at = ScreenOf(face->GetTransform()->Position() + box->Center());
    // Not while a message still closes, nor within the double tap window of another touch.
    ASSERT_TRUE(StepUntil([&] { return !box_->IsPending(); }, 300));
    StepUntilIdleCamera();
    Step(30);
    TapScreen(at);
    TapScreen(at);
    if (ends_on == 0) {
      ASSERT_EQ(controller_->CurrentFace(), face)
          << "the double tap did not reach " << Obj(o) << " (blocks " << Blocks() << ")";
    }
    StepUntilIdleCamera();
    if (ends_on != 0) {
      EXPECT_EQ(controller_->CurrentFace(), FaceOf(ends_on));
    }
    Step(30);
  }
  // Taps the pickup and closes the found-item prompt with a touch once it takes one.
  void TakePickup(int o) {
    TapItem(o);
    ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "no prompt for " << Obj(o);
    StepSeconds(1.0f);
    TapScreen({1000, 700});
    Step(2);
  }
  int SlotOf(const std::string& item) const {
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) return static_cast<int>(i) - bar_->FirstIndex();
    return -1;
  }
  Vector2 SlotPoint(const std::string& item) const {
    return {SlotX(SlotOf(item)), kSlotY};
  }
  void TapSlot(const std::string& item) {
    ASSERT_GE(SlotOf(item), 0) << item << " is not on the bar";
    TapScreen(SlotPoint(item));
  }
  void DragOnto(const std::string& item, int o) {
    ASSERT_GE(SlotOf(item), 0) << item << " is not on the bar";
    Drag(SlotPoint(item), ScreenOf(Find(o)->GetTransform()->Position()));
    Step();
  }
  void TapGogglesButton() { TapScreen(kGogglesButton); }
  // Waits for the message, checks it and closes it with a touch.
  void CloseMessage(int literal) {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 900)) << "no message " << Lit(literal);
    EXPECT_EQ(Message(), Lit(literal));
    Dismiss();
  }
  bool Visible(int o) const {
    auto* visibility = Find(o)->GetComponent<VisibilityController>();
    return visibility != nullptr && visibility->IsVisible();
  }

  // ---- the run, step by step ----

  // Direct: the camera jumps to the house and the first line shows at once.
  void OpenDirectly() {
    StartDirectly();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(14));
    AtTheHouse();
  }

  // From the front end: the HUD fades out and is back 6 s later, the cutscene, its two messages
  // and the slow move to the house.
  void OpenFromTheFrontEnd() {
    SceneLoader::Instance()->SetDirectStart(false);
    graph_->ExternalInput();
    EXPECT_TRUE(controller_->IsCutscenePlaying());
    StepSeconds(1.0f);
    EXPECT_LT(hud_group_->Alpha(), 0.5f) << "the HUD fades out";
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
    CloseMessage(40);
    CloseMessage(47);
    EXPECT_GT(Blocks(), 0) << "the pause before the move";
    ASSERT_TRUE(StepUntil([&] { return Line() == Lit(2); }, 1200));
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(14));
    ASSERT_TRUE(StepUntil([&] { return hud_group_->Alpha() > 0.99f; }, 300)) << "the HUD is back";
    AtTheHouse();
  }

  void AtTheHouse() {
    EXPECT_EQ(Line(), Lit(2));
    EXPECT_EQ(Blocks(), 0) << "the reminder leaves input free";
    EXPECT_FALSE(Find(67)->GetComponent<engine::Light>()->Enabled());
    StepUntilIdleCamera();
  }

  // The first three items and the letter: each solve carries the camera on; the letter's prompt
  // closed means the first item was taken, so the opening's reminder stays away.
  void FirstSteps() {
    ASSERT_FALSE(Active(42));
    TapItem(39);
    ASSERT_TRUE(ItemOf(39)->IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Active(42); }, 600));
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(8));
    EXPECT_TRUE(Spinning(17));
    StepUntilIdleCamera();

    TapItem(42);
    ASSERT_TRUE(ItemOf(42)->IsSolved());
    EXPECT_FALSE(Spinning(17));
    EXPECT_TRUE(Locked(11));
    EXPECT_FALSE(Locked(10));
    EXPECT_FALSE(Locked(46));
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(10));
    CloseMessage(48);  // the hall's own message, once
    EXPECT_TRUE(Flag("MessageElevenDone"));

    TapItem(43);
    ASSERT_TRUE(ItemOf(43)->IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Active(45); }, 900));
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(35));
    StepUntilIdleCamera();

    TakePickup(45);
    EXPECT_TRUE(inventory_->IsHeld(Lit(28)));
    EXPECT_TRUE(Flag("FirstActionDone"));
    StepSeconds(0.6f);
    EXPECT_EQ(Line(), Lit(32));
    EXPECT_TRUE(Locked(14));
    EXPECT_TRUE(Spinning(66));
    // Past the opening's 13 s: the first item was taken, no reminder message; the hall's cellar
    // reminder, 5 s after its message, has replaced the line meanwhile.
    StepSeconds(13.0f);
    EXPECT_EQ(Message(), "");
    EXPECT_EQ(Line(), Lit(45));
  }

  // The side wall: the front is visited and left, whose message opens the house again; the side
  // wall's first visit locks it once more and points on.
  void FrontAndSideWall() {
    DoubleTapFace(13);
    EXPECT_FALSE(hint_text_->IsShowing()) << "focusing the front hides the line";
    DoubleTapFace(10);
    EXPECT_FALSE(Spinning(66));
    EXPECT_EQ(Line(), Lit(8)) << "the second handler's line";
    EXPECT_FALSE(Locked(11));
    EXPECT_TRUE(Locked(13));
    CloseMessage(6);
    EXPECT_EQ(Line(), Lit(7));
    EXPECT_FALSE(Locked(14));
    DoubleTapFace(11);
    EXPECT_TRUE(Flag("SecondStepDone"));
    EXPECT_TRUE(Locked(14));
    EXPECT_EQ(Line(), Lit(9));
    EXPECT_TRUE(Spinning(15));
  }

  // The cellar and the key: the stairs point at the wheel, the cellar is reached, the key taken
  // there; the hall then opens the house, whose cutscene plays once; the front asks for the key.
  void CellarAndKey() {
    DoubleTapFace(91);
    EXPECT_EQ(Line(), Lit(46));
    EXPECT_TRUE(Spinning(92));
    DoubleTapFace(89);
    EXPECT_TRUE(Flag("RotationStepDone"));
    TakePickup(18);
    EXPECT_TRUE(inventory_->IsHeld(Lit(12)));
    EXPECT_TRUE(Flag("PickupMessageDone"));
    StepThroughBlocks();  // the pause after the key's solve
    DoubleTapFace(10);
    EXPECT_FALSE(Locked(14));
    EXPECT_EQ(Line(), Lit(7));
    DoubleTapFace(14, /*ends_on=*/95);
    EXPECT_TRUE(Flag("LensCutsceneStarted"));
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 600));
    CloseMessage(41);
    EXPECT_EQ(Line(), Lit(4));
    EXPECT_FALSE(Locked(13));
    DoubleTapFace(13);
    EXPECT_EQ(Line(), Lit(11));
    EXPECT_TRUE(Locked(14));
    EXPECT_TRUE(Active(19));
  }

  // The key dragged from the bar onto its receiver starts the gallery chain; the chain's last
  // item starts the lighting sequence, whose flash plays its clip on the camera effects.
  void KeyAndChain() {
    ASSERT_FALSE(Visible(22));
    DragOnto(Lit(12), 19);
    EXPECT_FALSE(inventory_->IsHeld(Lit(12))) << "the key is used";
    EXPECT_EQ(SlotOf(Lit(12)), -1);
    EXPECT_TRUE(Visible(22));
    ASSERT_TRUE(Active(21));
    // Leaving the front again brings its faces message back (its handler has no flag).
    CloseMessage(6);
    EXPECT_EQ(Line(), Lit(7));
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(20));
    EXPECT_TRUE(Locked(13));
    EXPECT_TRUE(Spinning(23));

    TapItem(21);
    ASSERT_TRUE(ItemOf(21)->IsSolved());
    EXPECT_FALSE(Spinning(23));
    ASSERT_TRUE(StepUntil([&] { return Active(53); }, 900));
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(55));
    TapItem(53);
    ASSERT_TRUE(StepUntil([&] { return Active(63); }, 900));
    EXPECT_EQ(Line(), Lit(33));
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(56));
  }

  // The chain's lever: the slow move, the flash by the graphics check, the reveal, the closing
  // message and the first output, once.
  void Flash(bool metal) {
    auto* source = Find(6)->GetComponent<FadeAnimationEventSource>();
    auto* stack = Find(6)->GetComponent<QMPostFXStack>();
    source->Fired.Add(nullptr, [this](engine::Object*, const engine::EventArgs&) { ++flashes_; });
    TapItem(52);
    ASSERT_TRUE(ItemOf(52)->IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Flag("LightingSequenceStarted"); }, 120));
    ASSERT_TRUE(StepUntil([&] { return flashes_ > 0; }, 60 * 60)) << "the flash never fired";
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(25));
    EXPECT_EQ(source->ClipName(), Lit(metal ? 35 : 42));
    EXPECT_EQ(stack->BloomOn(), metal);
    EXPECT_TRUE(stack->SaturationOn());
    EXPECT_TRUE(stack->VignettingOn());
    EXPECT_TRUE(stack->FisheyeOn());
    EXPECT_FALSE(stack->ChromaticAberrationOn());
    EXPECT_TRUE(Flag("FinaleStarted"));
    EXPECT_TRUE(Flag("RevealDone"));
    // The reveal: the ten hidden objects, the hall light, the facade's new textures.
    for (int o : {65, 68, 71, 73, 72, 51, 74, 75, 76, 77}) EXPECT_TRUE(Visible(o)) << Obj(o);
    EXPECT_TRUE(Find(67)->GetComponent<engine::Light>()->Enabled());
    EXPECT_EQ(Find(3)->GetComponent<MaterialTextureSwapper>()->CurrentSet(), 1);
    CloseMessage(49);
    EXPECT_EQ(Line(), Lit(15));
    EXPECT_FALSE(Locked(26));
    EXPECT_EQ(first_outputs_, 1);
    EXPECT_TRUE(Flag("RevealEventDone")) << "the doll's house's milestone came back";
    EXPECT_EQ(flashes_, 1);
    StepSeconds(3.0f);
    EXPECT_EQ(first_outputs_, 1);
  }

  // The attic's dial, the roof, the hatch's message, the house opening the study, the study's
  // message waking the drawer.
  void UpperFaces() {
    DoubleTapFace(26);
    EXPECT_EQ(Line(), Lit(16));
    ASSERT_TRUE(Active(28));
    TapItem(28);
    ASSERT_TRUE(ItemOf(28)->IsSolved());
    ASSERT_TRUE(StepUntil([&] { return Active(32); }, 900));
    EXPECT_TRUE(Active(30));
    EXPECT_TRUE(Active(31));
    EXPECT_TRUE(Locked(27));
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(29));
    TapItem(32);
    CloseMessage(17);
    EXPECT_TRUE(Locked(29));
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(33));
    EXPECT_TRUE(Flag("ArrivalMessageDone"));
    EXPECT_EQ(Line(), Lit(7));
    DoubleTapFace(14);
    EXPECT_TRUE(Locked(10));
    EXPECT_TRUE(Locked(89));
    EXPECT_FALSE(Locked(34));
    EXPECT_EQ(FaceOf(46)->ParentFace(), FaceOf(34));
    EXPECT_EQ(Line(), Lit(8));
    EXPECT_TRUE(Locked(26));
    EXPECT_EQ(ModeOf(67), engine::LightRenderMode::kForceVertex);
    EXPECT_EQ(ModeOf(78), engine::LightRenderMode::kForcePixel);
    DoubleTapFace(34);
    CloseMessage(18);
    EXPECT_TRUE(Active(44));
    EXPECT_TRUE(Locked(14));
  }

  // The letter as level data makes it: its examine view is the eyepiece lesson's face, with the
  // lesson's item, prop and camera point, and the lesson's graph on the letter itself.
  void DressTheLetter() {
    InventoryItemInstance* letter = inventory_->FindItemInstance(Lit(28));
    ASSERT_NE(letter, nullptr) << "the letter has not spawned";
    ASSERT_NE(letter->ExamineView(), nullptr);
    ASSERT_NE(letter->CameraRig(), nullptr);
    letter->CameraRig()->GetGameObject()->SetTag("MainCamera");
    GameObject* face = letter->ExamineView()->GetGameObject();
    face->SetName(TUT_Eyepiece::kFace);
    GameObject* item = GameObject::Create(TUT_Eyepiece::kItem, face->GetTransform());
    item->GetTransform()->SetLocalPosition({0.6f, 0, -1});
    item->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
    item->AddComponent<TouchInterface>();
    item->AddComponent<PuzzleItemButton>()->SetStateDefinition(
        Definition(kGameScene, TUT_Eyepiece::kItem));
    letter->ExamineView()->PuzzleObjects().emplace_back(item->GetTransform());
    GameObject* prop = GameObject::Create(TUT_Eyepiece::kAnimated, face->GetTransform());
    AddClip(prop, TUT_Eyepiece::kClip, 0.25f);
    GameObject* point = GameObject::Create(TUT_Eyepiece::kCameraPoint, face->GetTransform());
    point->GetTransform()->SetLocalPosition({0, 0, -2.5f});
    lesson_ = letter->GetGameObject()->AddComponent<TUT_EyepieceComponent>();
    lesson_item_ = item;
    Step();
    ASSERT_NE(lesson_->Graph(), nullptr);
  }

  // The drawer starts the examine lesson: the letter flashes on the bar, tapped it is examined,
  // the view cannot be left until the eyepiece lesson inside the letter is solved; leaving it
  // takes the letter and a cutscene hands over the eyepiece.
  void ExamineLesson() {
    DressTheLetter();
    TapItem(44);
    ASSERT_TRUE(ItemOf(44)->IsSolved());
    CloseMessage(26);
    EXPECT_EQ(Line(), Lit(27));
    EXPECT_FALSE(inventory_->ExamineExitAllowed());
    TapSlot(Lit(28));
    ASSERT_TRUE(inventory_->IsExamining());
    EXPECT_EQ(Line(), Lit(29));
    TapSlot(Lit(28));
    EXPECT_TRUE(inventory_->IsExamining()) << "leaving is forbidden";
    EXPECT_TRUE(Active(lesson_item_));
    Vector3 at = lesson_item_->GetTransform()->Position();
    Vector3 p = inventory_->FindItemInstance(Lit(28))->CameraRig()->OwnCamera()->WorldToScreenPoint(at);
    TapScreen({p.x, p.y});
    ASSERT_TRUE(lesson_item_->GetComponent<PuzzleItem>()->IsSolved()) << "the lesson's item";
    StepThroughBlocks();
    Step();
    EXPECT_TRUE(inventory_->ExamineExitAllowed());
    EXPECT_EQ(Line(), TUT_Eyepiece::kLine);
    EXPECT_TRUE(Flashing(back_flash_));
    TapSlot(Lit(28));
    EXPECT_FALSE(inventory_->IsExamining());
    EXPECT_FALSE(inventory_->IsHeld(Lit(28)));
    EXPECT_TRUE(Locked(10));
    EXPECT_TRUE(Locked(34));
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 600));
    Step();
    StepUntilIdleCamera();
    EXPECT_EQ(controller_->CurrentFace(), FaceOf(46));
    EXPECT_TRUE(Goggles()->HasGoggles());
    EXPECT_EQ(Line(), Lit(20));
    EXPECT_TRUE(Flashing(goggles_flash_));
  }
  bool Active(GameObject* item) const { return item->GetComponent<PuzzleItem>()->IsActive(); }
  using TutorialGraphTest::Active;

  // At the eyepiece face: the button puts the eyepiece on, a pause and the how-to; off again,
  // and the way on opens.
  void EyepieceLesson() {
    TapGogglesButton();
    ASSERT_TRUE(Goggles()->IsActive());
    StepSeconds(5.1f);
    CloseMessage(21);
    EXPECT_EQ(Line(), Lit(22));
    EXPECT_TRUE(Flashing(goggles_flash_));
    TapGogglesButton();
    ASSERT_FALSE(Goggles()->IsActive());
    EXPECT_TRUE(Flag("EyepieceFirstUseDone"));
    CloseMessage(23);
    EXPECT_FALSE(Locked(10));
    EXPECT_EQ(FaceOf(46)->ParentFace(), FaceOf(10));
    for (int o : {47, 26, 14}) EXPECT_FALSE(Locked(o)) << Obj(o);
  }

  // The mirror's puzzle: the eyepiece forced on, the lens box cutscene, then the white fade that
  // takes it off and locks the area.
  void EyepiecePuzzle() {
    DoubleTapFace(47);
    ASSERT_TRUE(Active(37));
    TapItem(37);
    ASSERT_TRUE(ItemOf(37)->IsSolved());
    EXPECT_TRUE(Goggles()->IsActive()) << "forced on";
    ASSERT_TRUE(StepUntil([&] { return Flag("EyepieceCutsceneDone"); }, 900));
    EXPECT_TRUE(Locked(26));
    EXPECT_TRUE(Locked(33));
    EXPECT_TRUE(Locked(47));
    EXPECT_FALSE(Locked(38));
    EXPECT_TRUE(Goggles()->IsActive()) << "until the fade";
    FadeManager* fade = FadeManager::Instance();
    ASSERT_NE(fade, nullptr);
    ASSERT_TRUE(StepUntil([&] { return !fade->IsClear(); }, 12 * 60)) << "no white fade";
    EXPECT_EQ(fade->TargetColour().r + fade->TargetColour().g + fade->TargetColour().b, 3.0f);
    ASSERT_TRUE(StepUntil([&] { return !Goggles()->IsActive(); }, 60)) << "off behind the fade";
    ASSERT_TRUE(StepUntil([&] { return fade->IsClear(); }, 120));
    EXPECT_FALSE(Visible(51));
    EXPECT_FALSE(Visible(50));
    EXPECT_EQ(areas_->GetState(areas_->IndexOf(Lit(31))), SubLevelEntry::kLocked);
    StepThroughBlocks();
    // The area's door touched starts its reminder; the eyepiece put on again stops it and shows
    // the line that leads into the area.
    Vector2 door = ScreenOf(Find(62)->GetTransform()->Position());
    Touches().TouchDown(0, door);
    Touches().TouchUp(0);
    Step();
    EXPECT_TRUE(Flag("LateHintStarted"));
    TapGogglesButton();
    ASSERT_TRUE(Goggles()->IsActive());
    StepSeconds(1.2f);
    EXPECT_EQ(Line(), Lit(25));
    StepSeconds(5.0f);
    EXPECT_EQ(Line(), Lit(25)) << "the door's reminder was stopped";
  }

  // Through the area's entrance: the second output once, the doll's house's milestone back.
  void EnterTheArea() {
    Vector2 at = ScreenOf(Find(62)->GetTransform()->Position());
    for (int tap = 0; tap < 2; ++tap) {
      Touches().TouchDown(0, at);
      Touches().TouchUp(0);
      Step(tap == 0 ? 5 : 1);
    }
    ASSERT_TRUE(StepUntil([&] { return second_outputs_ > 0; }, 600)) << "the area was not entered";
    EXPECT_TRUE(Flag("AreaEnteredDone"));
    EXPECT_FALSE(Locked(26));
    EXPECT_TRUE(Flag("EyepieceEventDone")) << "the doll's house's milestone came back";
    ASSERT_TRUE(StepUntil([&] { return Blocks() == 0; }, 600));
    StepSeconds(2.0f);
    EXPECT_EQ(second_outputs_, 1);
    EXPECT_EQ(first_outputs_, 1);
    EXPECT_EQ(Blocks(), 0);
  }

  int flashes_ = 0;
  TUT_EyepieceComponent* lesson_ = nullptr;
  GameObject* lesson_item_ = nullptr;
  std::vector<Face*> faces_;
  SubLevelManager* areas_ = nullptr;
};

TEST_F(TutorialRunTest, TheDirectRunReachesTheSecondOutputThroughTheTouchesAlone) {
  BuildRun();
  OpenDirectly();
  FirstSteps();
  FrontAndSideWall();
  CellarAndKey();
  KeyAndChain();
  Flash(GraphicsQualitySettings::Current().use_metal);
  UpperFaces();
  ExamineLesson();
  EyepieceLesson();
  EyepiecePuzzle();
  EnterTheArea();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// From the front end the opening differs; at the house the run goes on as the direct one.
TEST_F(TutorialRunTest, TheRunFromTheFrontEndJoinsTheDirectOneAtTheHouse) {
  BuildRun();
  OpenFromTheFrontEnd();
  FirstSteps();
  FrontAndSideWall();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
