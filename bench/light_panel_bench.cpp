// One frame of 100 powered light panels (values, wave material, closeness, flicker, lights,
// glow and rig), beside the plain loop that writes the same number of material floats.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/base/Log.h"
#include "engine/io/Resources.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/framework/PuzzleStateDefinition.h"
#include "game/puzzles/framework/PuzzleStateRegistry.h"
#include "game/puzzles/lightpanels/LightPanelRig.h"
#include "game/puzzles/lightpanels/PuzzleItemLightPanel.h"

namespace {

// Measures Update on 100 light panels that are already switched on. Building a Bench writes a
// state definition to a temporary folder, creates a world that reads its resources there and
// assembles the panels. It then steps the world, calls TurnOn and steps again, failing if the
// first panel is dark or has no target wave. The timed lambda calls Update on each panel, while
// the floor writes the same number of floats straight to materials.
constexpr int kPanels = 100;
// Floats a panel writes to its materials in a frame: seven on the wave, two frames, one glow.
constexpr int kFloatsPerPanel = 10;

// Writes the definition that the Bench constructor loads as Bench_Panel, replacing the file if it
// exists. Its SceneName and ObjectPath match the scene "Bench" and the "Panel" objects built
// there. The unnamed ofstream is destroyed at the end of its statement, so the file is flushed and
// closed before the path is returned.
std::filesystem::path MakeResources() {
  std::filesystem::path root = std::filesystem::temp_directory_path() / "light_panel_bench";
  std::filesystem::path folder = root / cindral::PuzzleStateDefinition::kResourceFolder;
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "Bench_Panel.json")
      << R"({"type": "PuzzleStateDefinition", "fields": {"SceneName": "Bench", )"
      << R"("ObjectPath": "/Panel", "DefaultState": 2}})";
  return root;
}

engine::WorldSettings Settings() {
  engine::WorldSettings settings;
  settings.resources_path = MakeResources().string();
  return settings;
}

struct Bench {
  // Settings() runs first, so the definition file is on disk before the World is constructed.
  engine::World world{Settings()};
  engine::Texture2D wave_texture{64, 1};
  engine::AnimationClip clip{"Rig", 1.0f};
  std::vector<std::unique_ptr<engine::Material>> materials;
  std::vector<cindral::PuzzleItemLightPanel*> panels;

  // The vector owns the materials and the renderers get plain pointers; these stay valid as the
  // vector grows because only the unique_ptrs move. Four calls per panel (wave, two frames, glow)
  // make 400 materials.
  engine::Material* NewMaterial() {
    materials.push_back(std::make_unique<engine::Material>());
    return materials.back().get();
  }
  engine::GameObject* Child(engine::GameObject* parent, const char* name) {
    return engine::GameObject::Create(name, parent->GetTransform());
  }

  Bench() {
    engine::Log::SetEchoEnabled(false);
    cindral::RegisterGameTypes(engine::TypeRegistry::Global());
    engine::Scene* scene = world.Scenes().CreateScene("Bench");
    engine::GameObject::CreateIn(scene, "PuzzleStates")
        ->AddComponent<cindral::PuzzleStateRegistry>();
    auto* definition = engine::Resources::Load<cindral::PuzzleStateDefinition>(
        std::string(cindral::PuzzleStateDefinition::kResourceFolder) + "/Bench_Panel");
    if (definition == nullptr) cindral_bench::Fail("the panels' state definition did not load");
    for (int i = 0; i < kPanels; ++i) {
      engine::GameObject* object = engine::GameObject::CreateIn(scene, "Panel");
      object->AddComponent<engine::AudioSource>();
      engine::GameObject* wave = Child(object, "Wave");
      engine::Material* wave_material = NewMaterial();
      wave_material->SetMainTexture(&wave_texture);
      wave->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(wave_material);
      engine::GameObject* frame = Child(object, "Frame");
      frame->AddComponent<engine::MeshRenderer>()->SetSharedMaterials(
          {NewMaterial(), NewMaterial()});
      engine::GameObject* rig_object = Child(object, "Rig");
      auto* rig = rig_object->AddComponent<cindral::LightPanelRig>();
      auto* animation = rig_object->AddComponent<engine::Animation>();
      animation->SetClip(&clip);
      animation->AddClip(&clip);
      engine::GameObject* glow = Child(rig_object, "Glow");
      auto* glow_renderer = glow->AddComponent<engine::MeshRenderer>();
      glow_renderer->SetSharedMaterial(NewMaterial());
      glow->AddComponent<cindral::VisibilityController>();
      rig->SetGlowRenderer(glow_renderer);
      rig->SetSpinners(Child(rig_object, "A")->AddComponent<cindral::LightPanelSpinner>(),
                       Child(rig_object, "B")->AddComponent<cindral::LightPanelSpinner>());
      auto* panel = object->AddComponent<cindral::PuzzleItemLightPanel>();
      panel->SetStateDefinition(definition);
      panel->SetWaveRenderer(wave->GetComponent<engine::MeshRenderer>());
      panel->SetFrameRenderer(frame->GetComponent<engine::MeshRenderer>());
      panel->SetFrameMaterialIndices(0, 1);
      panel->SetRig(rig);
      panel->SetHumSource(Child(object, "Hum")->AddComponent<engine::AudioSource>());
      panel->SetPanelLight(Child(object, "Light")->AddComponent<engine::Light>());
      panels.push_back(panel);
    }
    world.Step(1.0f / 60.0f);  // starts them
    // TurnOn comes after the starting step, and the second step gives the panels a frame in the
    // powered state before the checks below. Those look at the first panel only, which stands for
    // the rest because one loop body builds them all.
    for (cindral::PuzzleItemLightPanel* panel : panels) panel->TurnOn();
    world.Step(1.0f / 60.0f);
    if (!panels.front()->IsActive() || panels.front()->Brightness() <= 0.0f)
      cindral_bench::Fail("the panels are not powered and active");
    if (panels.front()->TargetWaveTexture() == nullptr)
      cindral_bench::Fail("the panels drew no target wave");
  }
};

void BM_LightPanelFrame(benchmark::State& state) {
  Bench b;
  std::vector<engine::Material*> floor_materials;
  // Materials were added panel by panel, four each, so these first 100 belong to the first 25
  // panels. The floor needs 100 targets to write to, not one from each panel.
  for (int i = 0; i < kPanels; ++i) floor_materials.push_back(b.materials[i].get());
  float t = 0.0f;
  cindral_bench::RunBesideFloor(
      state,
      [&] {
        // Calling Update directly leaves the rest of a world step out of the measurement.
        for (cindral::PuzzleItemLightPanel* panel : b.panels) panel->Update();
      },
      [&] {
        // Moving t makes the floats differ from those of the previous pass: the first writes 0.001
        // to 9.001, the second 0.002 to 9.002. All ten go to one property, which makes 1,000
        // SetFloat calls a pass.
        t += 0.001f;
        for (engine::Material* m : floor_materials)
          for (int k = 0; k < kFloatsPerPanel; ++k)
            m->SetFloat("_Value", t + static_cast<float>(k));
        benchmark::ClobberMemory();
      });
  state.SetItemsProcessed(state.iterations() * kPanels);
}
BENCHMARK(BM_LightPanelFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
