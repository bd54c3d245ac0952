/*
 * Answers questions about the device from state kept in the current World, so Worlds can report
 * different devices. Getters read through Read(), which falls back to built-in defaults; setters
 * ask StateFor() for the World's own state to write to. The operating system and model come
 * straight from the World's settings instead and have no setter here. A refused value leaves the
 * earlier one in place, except in SetGraphics, which corrects it.
 */
#include "engine/io/SystemInfo.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// An iPad of the game's time until told otherwise.
struct SystemInfoState : WorldModule {
  engine::DeviceType device_type = engine::DeviceType::kHandheld;
  std::string device_unique_identifier = "5E1F0C2A-7B3D-4C8E-9A61-0D2B4F6E8A10";
  int processor_count = 2;
  int system_memory_size = 1024;
  std::string graphics_device_name = "Apple A7 GPU";
  int graphics_memory_size = 512;
  int graphics_shader_level = 45;
  GraphicsProfile graphics;
};

// With no World, or a World that has no such module yet, the shared defaults answer. The reference
// may point into the World's module, so use it at once and don't keep it.
const SystemInfoState& Read() {
  static const SystemInfoState defaults;
  World* world = World::Current();
  const SystemInfoState* state = world != nullptr ? world->FindModule<SystemInfoState>() : nullptr;
  return state != nullptr ? *state : defaults;
}

// Null means there is no World and the warning has been logged, so callers just skip the write.
SystemInfoState* StateFor(const char* what) {
  World* world = World::Current();
  if (world == nullptr) {
    Log::Warning(Str("SystemInfo::", what, ": no World exists; nothing changed"));
    return nullptr;
  }
  return &world->Module<SystemInfoState>();
}

// Counts and sizes are positive; anything else is refused.
bool Positive(const char* what, int value) {
  if (value > 0) return true;
  Log::Error(Str("SystemInfo::", what, ": ", value, " is not a positive number; ignored"));
  return false;
}

}  // namespace

std::string SystemInfo::OperatingSystem() {
  World* world = World::Current();
  // Returned by value, so the text outlives the temporary WorldSettings that supplies the default.
  return world != nullptr ? world->Settings().operating_system : WorldSettings().operating_system;
}

std::string SystemInfo::DeviceModel() {
  World* world = World::Current();
  return world != nullptr ? world->Settings().device_model : WorldSettings().device_model;
}

engine::DeviceType SystemInfo::DeviceType() { return Read().device_type; }

void SystemInfo::SetDeviceType(engine::DeviceType type) {
  int value = static_cast<int>(type);
  // A cast can put other ints into the enum, so the range is checked: 0 to 3 pass, 4 and -1 are
  // refused. This relies on kDesktop staying the highest value.
  if (value < 0 || value > static_cast<int>(engine::DeviceType::kDesktop)) {
    Log::Error(Str("SystemInfo::SetDeviceType: ", value, " is not a device type; ignored"));
    return;
  }
  if (SystemInfoState* state = StateFor("SetDeviceType")) state->device_type = type;
}

std::string SystemInfo::DeviceUniqueIdentifier() { return Read().device_unique_identifier; }

void SystemInfo::SetDeviceUniqueIdentifier(std::string identifier) {
  if (SystemInfoState* state = StateFor("SetDeviceUniqueIdentifier"))
    state->device_unique_identifier = std::move(identifier);
}

int SystemInfo::ProcessorCount() { return Read().processor_count; }

void SystemInfo::SetProcessorCount(int count) {
  if (!Positive("SetProcessorCount", count)) return;
  if (SystemInfoState* state = StateFor("SetProcessorCount")) state->processor_count = count;
}

int SystemInfo::SystemMemorySize() { return Read().system_memory_size; }

void SystemInfo::SetSystemMemorySize(int megabytes) {
  if (!Positive("SetSystemMemorySize", megabytes)) return;
  if (SystemInfoState* state = StateFor("SetSystemMemorySize"))
    state->system_memory_size = megabytes;
}

std::string SystemInfo::GraphicsDeviceName() { return Read().graphics_device_name; }

void SystemInfo::SetGraphicsDeviceName(std::string name) {
  if (SystemInfoState* state = StateFor("SetGraphicsDeviceName"))
    state->graphics_device_name = std::move(name);
}

int SystemInfo::GraphicsMemorySize() { return Read().graphics_memory_size; }

void SystemInfo::SetGraphicsMemorySize(int megabytes) {
  if (!Positive("SetGraphicsMemorySize", megabytes)) return;
  if (SystemInfoState* state = StateFor("SetGraphicsMemorySize"))
    state->graphics_memory_size = megabytes;
}

int SystemInfo::GraphicsShaderLevel() { return Read().graphics_shader_level; }

void SystemInfo::SetGraphicsShaderLevel(int level) {
  if (!Positive("SetGraphicsShaderLevel", level)) return;
  if (SystemInfoState* state = StateFor("SetGraphicsShaderLevel"))
    state->graphics_shader_level = level;
}

GraphicsProfile SystemInfo::Graphics() { return Read().graphics; }

void SystemInfo::SetGraphics(GraphicsProfile profile) {
  // Unlike in the single setters, a bad count doesn't refuse the call: 0 becomes 1 and the rest of
  // the profile is still stored.
  if (profile.supported_render_target_count <= 0) {
    Log::Error(Str("SystemInfo::SetGraphics: ", profile.supported_render_target_count,
                   " render targets is not a positive number; using 1"));
    profile.supported_render_target_count = 1;
  }
  if (SystemInfoState* state = StateFor("SetGraphics")) state->graphics = std::move(profile);
}

bool SystemInfo::SupportsRenderTextureFormat(int format) {
  // Reads the list in place, where Graphics() would copy the whole profile. A format that isn't
  // listed counts as supported.
  const std::vector<int>& refused = Read().graphics.unsupported_render_texture_formats;
  return std::find(refused.begin(), refused.end(), format) == refused.end();
}

}  // namespace engine
