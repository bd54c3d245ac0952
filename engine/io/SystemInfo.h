#pragma once

#include <string>

namespace engine {

// The kind of device; the values are fixed.
enum class DeviceType {
  kUnknown = 0,
  kHandheld = 1,
  kConsole = 2,
  kDesktop = 3,
};

// Static access to what the current World reports about the device. The operating system and
// the model come from WorldSettings; the rest is kept per World, defaulting to an iPad's
// values, and can be set (a device table or a test). Without a World, getters give the
// defaults and setters log a warning.
class SystemInfo {
 public:
  SystemInfo() = delete;

  static std::string OperatingSystem();
  static std::string DeviceModel();

  static engine::DeviceType DeviceType();
  static void SetDeviceType(engine::DeviceType type);
  // Stable for the device; a fixed identifier until set.
  static std::string DeviceUniqueIdentifier();
  static void SetDeviceUniqueIdentifier(std::string identifier);
  static int ProcessorCount();
  static void SetProcessorCount(int count);
  // Megabytes.
  static int SystemMemorySize();
  static void SetSystemMemorySize(int megabytes);
  static std::string GraphicsDeviceName();
  static void SetGraphicsDeviceName(std::string name);
  // Megabytes.
  static int GraphicsMemorySize();
  static void SetGraphicsMemorySize(int megabytes);
  // Shader model times ten (45 is 4.5).
  static int GraphicsShaderLevel();
  static void SetGraphicsShaderLevel(int level);
};

}  // namespace engine
