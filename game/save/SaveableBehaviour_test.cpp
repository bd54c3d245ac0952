// Capture and restore of marked fields, references by path, keys, load order and the hooks.
#include "game/save/SaveableBehaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "game/save/SaveTestSupport.h"
#include "game/save/SavedStateRegistry.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Ref;

using testing::Gadget;
using testing::Mood;

// Records the order of its hooks and keeps extra data in its own record type.
struct CounterState : SavedState {
  int extra = 0;
  std::vector<std::string> notes;
  static void RegisterFields(SavedStateBuilder<CounterState>& b) {
    // The base's fields are registered too, so the names and pairs travel through XML along with
    // the extra members.
    b.Base<SavedState>().Field("extra", &CounterState::extra).Field("notes", &CounterState::notes);
  }
};

// A probe with one value on each route: value_ is a marked field, while extra_ survives only
// through the SaveState and LoadState hooks.
class Counter : public SaveableBehaviour {
 public:
  int value_ = 0;
  int extra_ = 0;
  // Read again on each ShouldSave call, so a test can change the answer after the component has
  // woken.
  bool should_save_ = true;
  // Owned by the test; null turns the journal off.
  std::vector<std::string>* journal = nullptr;

  bool ShouldSave() const override { return should_save_; }
  std::unique_ptr<SavedState> CreateSavedState() override {
    return std::make_unique<CounterState>();
  }
  void SaveState(SavedState& state) override {
    // The pair count shows when the hook runs: 0 means the marked fields were not captured yet.
    if (journal) journal->push_back("save pairs=" + std::to_string(state.fields.size()));
    // The cast holds because CreateSavedState above returns a CounterState.
    static_cast<CounterState&>(state).extra = extra_;
  }
  void LoadState(const SavedState& state, int version) override {
    // Logs the value the marked field has at this moment, which tells whether it was restored
    // before the hook.
    if (journal) journal->push_back("load value=" + std::to_string(value_));
    // A record of another type leaves extra_ as it is.
    if (auto* s = dynamic_cast<const CounterState*>(&state)) extra_ = s->extra;
  }
  static void RegisterType(engine::TypeBuilder<Counter>& t) {
    t.Base<SaveableBehaviour>().SaveField("value", &Counter::value_);
  }
};

class SaveableTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    // Has to come first: it makes the World and the save manager that the scene below relies on.
    SaveTest::SetUp();
    // Registered before any Counter is made, because component paths and save keys contain the
    // registered type name.
    engine::TypeRegistry::Global().Register<Counter>("Counter");
    SavedStateRegistry::Global().Register<CounterState>("CounterState");
    // An area scene: the game scene's controller brings saveables of its own.
    scene_ = MakeSaveScene("Hall");
  }

  template <class T>
  T* Make(const std::string& name, engine::Transform* parent = nullptr) {
    // Without a parent the object becomes a root of scene_, so its path is "/" plus its name.
    GameObject* object =
        parent != nullptr ? GameObject::Create(name, parent) : GameObject::CreateIn(scene_, name);
    return object->AddComponent<T>();
  }

  SceneSaveRegistration* Registration() {
    // New components are only pending until a flush, so without it a capture right after Make
    // would miss them.
    manager_->FlushPending();
    return RegistrationOf(scene_);
  }

  engine::Scene* scene_ = nullptr;
};

TEST_F(SaveableTest, PathsOfObjectsAndComponents) {
  GameObject* lamp = GameObject::CreateIn(scene_, "Lamp");
  GameObject* bulb = GameObject::Create("Bulb", lamp->GetTransform());
  auto* counter = bulb->AddComponent<Counter>();
  EXPECT_EQ(SaveableBehaviour::GetHierarchyPath(lamp), "/Lamp");
  EXPECT_EQ(SaveableBehaviour::GetComponentPath(counter), "/Lamp/Bulb#Counter");
  EXPECT_EQ(SaveableBehaviour::GetHierarchyPath(nullptr), SaveableBehaviour::kNullPath);
  EXPECT_EQ(SaveableBehaviour::FindComponentByPath("/Lamp/Bulb#Counter"), counter);
  // The object exists but carries no Gadget, so the lookup fails at the component.
  EXPECT_EQ(SaveableBehaviour::FindComponentByPath("/Lamp/Bulb#SaveTestGadget"), nullptr);
  // Without a '#' there is no type to look for, even though the object itself exists.
  EXPECT_EQ(SaveableBehaviour::FindComponentByPath("/Lamp/Bulb"), nullptr);
  EXPECT_EQ(SaveableBehaviour::FindByPath(SaveableBehaviour::kNullPath), nullptr);
  EXPECT_TRUE(SaveableBehaviour::IsNullPath(""));
  EXPECT_EQ(counter->SaveKey(), "BulbCounter");
}

TEST_F(SaveableTest, PathLookupTriesEverySiblingOfTheSameName) {
  GameObject* first = GameObject::CreateIn(scene_, "Shelf");
  GameObject::CreateIn(scene_, "Shelf");
  // The newest root is last in the list, which makes this the second Shelf.
  GameObject* second = scene_->GetRootGameObjects().back();
  GameObject* book = GameObject::Create("Book", second->GetTransform());
  // The first Shelf matches by name but has no Book, so the search must back out of it and try the
  // second.
  EXPECT_EQ(SaveableBehaviour::FindByPath("/Shelf/Book"), book);
  // With the first Shelf inactive, the same path has to lead to the second.
  first->SetActive(false);
  EXPECT_EQ(SaveableBehaviour::FindByPath("/Shelf"), second);
}

TEST_F(SaveableTest, EveryFieldKindRoundTripsThroughTheSceneDocument) {
  GameObject* target = GameObject::CreateIn(scene_, "Target");
  GameObject* child = GameObject::Create("Child", target->GetTransform());
  auto* gadget = Make<Gadget>("Gadget");
  auto* other = Make<Gadget>("Other", target->GetTransform());
  GameObject* doomed = GameObject::CreateIn(scene_, "Doomed");
  testing::FillGadget(*gadget, target, child, other, doomed);
  // Destroyed after the field was set and before the capture, so `missing` must be stored as the
  // null marker.
  engine::DestroyImmediate(doomed);

  std::unique_ptr<SceneSaveState> captured = Registration()->CaptureScene();
  ASSERT_EQ(captured->states.size(), 2u);
  // Both gadgets have the default load order; the one made first comes first.
  const SavedState& state = *captured->states[0];
  EXPECT_EQ(state.type_name, "SaveTestGadget");
  EXPECT_EQ(state.FindField("object")->AsString(), "/Target/Child");
  EXPECT_EQ(state.FindField("other")->AsString(), "/Target/Other#SaveTestGadget");
  EXPECT_EQ(state.FindField("missing")->AsString(), SaveableBehaviour::kNullPath);
  EXPECT_EQ(state.FindField("notSaved"), nullptr);

  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(captured->ToXml(), &error);
  ASSERT_NE(read, nullptr) << error;
  gadget->Clear();
  // A value that is neither the default nor in the record: it must still be 9 after the restore,
  // since the field is not marked.
  gadget->not_saved_ = 9;
  Registration()->ApplySceneState(*read);
  testing::ExpectFilled(*gadget, target, child, other);
  EXPECT_EQ(gadget->not_saved_, 9);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(SaveableTest, ReferencesToInactiveOrChangedObjectsComeBackEmpty) {
  GameObject* target = GameObject::CreateIn(scene_, "Target");
  auto* gadget = Make<Gadget>("Gadget");
  gadget->object_ = target;
  gadget->other_ = Make<Gadget>("Other");
  std::unique_ptr<SceneSaveState> captured = Registration()->CaptureScene();

  // Path lookup returns active objects only, so the stored "/Target" finds nothing although the
  // object still exists.
  target->SetActive(false);
  // The captured record of Other is left without a component, and the path in `other` without an
  // object.
  engine::DestroyImmediate(gadget->other_.Get()->GetGameObject());
  Registration()->ApplySceneState(*captured);
  EXPECT_EQ(gadget->object_.Get(), nullptr);
  EXPECT_EQ(gadget->other_.Get(), nullptr);
}

TEST_F(SaveableTest, RestorePrefersTheRegistrationsOwnScene) {
  // The game scene, loaded first, has an object at the same path as the area's.
  GameObject* theirs = GameObject::CreateIn(scene_, "Door");
  engine::Scene* area = MakeSaveScene("Area");
  GameObject* mine = GameObject::CreateIn(area, "Door");
  auto* gadget = GameObject::CreateIn(area, "Gadget")->AddComponent<Gadget>();
  gadget->object_ = mine;
  manager_->FlushPending();
  std::unique_ptr<SceneSaveState> captured = RegistrationOf(area)->CaptureScene();

  ASSERT_EQ(GameObject::Find("/Door"), theirs);  // a plain lookup binds the wrong one
  // Emptied first, so the reference checked below can only come from the restore.
  gadget->object_ = nullptr;
  RegistrationOf(area)->ApplySceneState(*captured);
  EXPECT_EQ(gadget->object_.Get(), mine);
}

TEST_F(SaveableTest, StoredValuesThatNoLongerFitAreSkipped) {
  auto* counter = Make<Counter>("Counter");
  counter->value_ = 1;
  SavedState state;
  state.object_name = "Counter";
  state.type_name = "Counter";
  // One pair per case: a name without a field, a text for an int field, and a field that exists
  // but is not marked. The text passes FromStored unchanged and is refused by the setter, so
  // value_ stays 1 and a warning names it.
  state.fields = {{"gone", engine::Variant(5)},
                  {"value", engine::Variant(std::string("text"))},
                  {"loadOrder", engine::Variant(7)}};
  counter->RestoreMarkedFields(state);
  EXPECT_EQ(counter->value_, 1);
  EXPECT_EQ(counter->LoadOrder(), 7);  // unmarked fields of the class are restored too
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "value"));
}

TEST_F(SaveableTest, HooksSeeNamesBeforePairsAndFieldsBeforeLoad) {
  std::vector<std::string> journal;
  auto* counter = Make<Counter>("Counter");
  counter->journal = &journal;
  counter->value_ = 4;
  counter->extra_ = 11;
  std::unique_ptr<SceneSaveState> captured = Registration()->CaptureScene();
  ASSERT_EQ(captured->states.size(), 1u);
  EXPECT_EQ(captured->states[0]->object_name, "Counter");

  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(captured->ToXml(), nullptr);
  ASSERT_NE(read, nullptr);
  // Reading the XML must rebuild the registered subclass; a plain SavedState would have lost
  // `extra`.
  ASSERT_NE(dynamic_cast<CounterState*>(read->states[0].get()), nullptr);
  // Set to 0 so that "load value=4" in the journal proves the marked field was written back before
  // LoadState ran.
  counter->value_ = 0;
  counter->extra_ = 0;
  Registration()->ApplySceneState(*read);
  EXPECT_EQ(journal, (std::vector<std::string>{"save pairs=0", "load value=4"}));
  EXPECT_EQ(counter->extra_, 11);
}

TEST_F(SaveableTest, LoadOrderKeysAndShouldSave) {
  auto* late = Make<Counter>("Late");
  late->SetLoadOrder(2);
  auto* early = Make<Counter>("Early");
  early->SetLoadOrder(1);
  auto* skipped = Make<Counter>("Skipped");
  // Make has already woken the component while the answer was true, so it is pending by now and
  // has to be left out later, by the flush or the capture.
  skipped->should_save_ = false;
  skipped->GetGameObject()->SetActive(true);
  // Same object name and class in the same scene: the first keeps the key.
  auto* twin_a = Make<Counter>("Twin");
  auto* twin_b = Make<Counter>("Twin");
  twin_a->value_ = 1;
  twin_b->value_ = 2;

  SceneSaveRegistration* registration = Registration();
  EXPECT_TRUE(registration->Contains(twin_a));
  std::unique_ptr<SceneSaveState> captured = registration->CaptureScene();
  std::vector<std::string> names;
  for (const auto& s : captured->states) names.push_back(s->object_name);
  // The twin with the default load order 1 sorts with Early.
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(names.back(), "Late");
  EXPECT_EQ(std::count(names.begin(), names.end(), "Twin"), 1);
  EXPECT_EQ(captured->states[0]->FindField("value") != nullptr, true);

  // Both twins start from 0, so the 1 found in twin_a comes from the record. It also shows that
  // the record holds the first twin's value and not the 2 of the second.
  twin_b->value_ = 0;
  twin_a->value_ = 0;
  registration->ApplySceneState(*captured);
  EXPECT_EQ(twin_a->value_, 1);
  EXPECT_EQ(twin_b->value_, 0);
}

TEST_F(SaveableTest, ShouldSaveTurningFalseLeavesTheNextRebuiltList) {
  auto* counter = Make<Counter>("Counter");
  SceneSaveRegistration* registration = Registration();
  EXPECT_EQ(registration->GetSortedSaveables().size(), 1u);
  // The list was built just above and is reused until something marks it as changed, so this alone
  // does not drop the counter.
  counter->should_save_ = false;
  registration->Remove(nullptr);  // any change marks the list for a rebuild
  EXPECT_TRUE(registration->GetSortedSaveables().empty());
}

TEST_F(SaveableTest, SaveablesWithoutARegistrationAreDroppedAtFlush) {
  engine::Scene* loose = MakeScene("Loose");
  auto* counter = GameObject::CreateIn(loose, "Counter")->AddComponent<Counter>();
  // Adding the component wakes it, which is enough to make it pending.
  EXPECT_TRUE(SaveManager::IsPending(counter));
  // The scene has no registration to take the counter, so the flush drops it instead of keeping it
  // pending.
  manager_->FlushPending();
  EXPECT_FALSE(SaveManager::IsPending(counter));
  EXPECT_EQ(manager_->FindRegistration("Loose"), nullptr);
}

TEST_F(SaveableTest, DestroyedSaveablesLeaveTheirRegistration) {
  auto* counter = Make<Counter>("Counter");
  SceneSaveRegistration* registration = Registration();
  EXPECT_TRUE(registration->Contains(counter));
  // Destroys the component alone; its OnDestroy must unregister it while the object lives on.
  engine::DestroyImmediate(counter);
  EXPECT_EQ(registration->Count(), 0);
  EXPECT_TRUE(registration->CaptureScene()->states.empty());
}

TEST_F(SaveableTest, ACapturedRecordNamingMissingComponentsChangesNothing) {
  auto* counter = Make<Counter>("Counter");
  counter->value_ = 3;
  SceneSaveState state;
  auto record = std::make_unique<SavedState>();
  // The key becomes "ElsewhereCounter", which no component has. The counter shares the type name
  // only, so it must keep 3 and not take 9.
  record->object_name = "Elsewhere";
  record->type_name = "Counter";
  record->fields = {{"value", engine::Variant(9)}};
  state.states.push_back(std::move(record));
  Registration()->ApplySceneState(state);
  EXPECT_EQ(counter->value_, 3);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

// A saveable carried to another scene with its object is captured with that scene, and once
// destroyed it leaves no dead entry behind in either; one carried to a scene without a
// registration is no longer saved at all.
TEST_F(SaveableTest, AMovedSaveableBelongsToItsNewScene) {
  struct Case {
    const char* name;
    // Whether the counter is already in the old scene's registration when it moves, or still
    // pending; the two take different routes to the new scene.
    bool flushed_before_move;
    bool target_registered;
  };
  const Case cases[] = {{"registered, to an area", true, true},
                        {"still pending, to an area", false, true},
                        {"registered, to a plain scene", true, false}};
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The counter gives each round a scene name of its own, as the areas of earlier rounds are
    // still loaded.
    const std::string area_name = "Area" + std::to_string(k++);
    engine::Scene* area = c.target_registered ? MakeSaveScene(area_name) : MakeScene(area_name);
    auto* counter = Make<Counter>("Carried");
    counter->value_ = 6;
    if (c.flushed_before_move) {
      // Registration() flushes, so the counter is entered in scene_ before the move. In the
      // pending case this is skipped and the flush after the move is its first.
      ASSERT_TRUE(Registration()->Contains(counter));
    }
    engine::SceneManager::MoveGameObjectToScene(counter->GetGameObject(), area);
    manager_->FlushPending();

    // Uses RegistrationOf directly, as the flush has just been done.
    EXPECT_FALSE(RegistrationOf(scene_)->Contains(counter));
    // Holds in every round, since the carried counter is the only saveable made in scene_ and is
    // destroyed at the end of the round.
    EXPECT_EQ(Registration()->CaptureScene()->states.size(), 0u);
    if (c.target_registered) {
      EXPECT_TRUE(RegistrationOf(area)->Contains(counter));
      std::unique_ptr<SceneSaveState> captured = RegistrationOf(area)->CaptureScene();
      ASSERT_EQ(captured->states.size(), 1u);
      EXPECT_EQ(captured->states[0]->object_name, "Carried");
      // Changed before the restore, so the 6 below shows that the new scene's record reaches the
      // moved component.
      counter->value_ = 0;
      RegistrationOf(area)->ApplySceneState(*captured);
      EXPECT_EQ(counter->value_, 6);
    }

    engine::DestroyImmediate(counter->GetGameObject());
    Step();
    // Messages from the move and the destruction are discarded, so the error count below covers
    // only the captures that follow.
    Logged().Clear();
    EXPECT_EQ(Registration()->CaptureScene()->states.size(), 0u);
    if (c.target_registered) {
      // Count must fall to 0 as well: an empty capture alone could hide an entry left in the
      // registration.
      EXPECT_EQ(RegistrationOf(area)->Count(), 0);
      EXPECT_EQ(RegistrationOf(area)->CaptureScene()->states.size(), 0u);
    }
    EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  }
}

}  // namespace
}  // namespace cindral
