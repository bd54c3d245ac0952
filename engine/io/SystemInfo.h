#pragma once

#include <string>
#include <vector>

namespace engine {

// The kind of device; the values are fixed.
enum class DeviceType {
  kUnknown = 0,
  kHandheld = 1,
  kConsole = 2,
  kDesktop = 3,
};

// The graphics API of the device; the values are fixed.
enum class GraphicsDeviceType {
  kOpenGL2 = 0,
  kDirect3D9 = 1,
  kDirect3D11 = 2,
  kNull = 4,
  kOpenGLES2 = 8,
  kOpenGLES3 = 11,
  kMetal = 16,
  kOpenGLCore = 17,
  kDirect3D12 = 18,
  kVulkan = 21,
};

// What the graphics side of a device reports; tests and the device table set it whole.
struct GraphicsProfile {
  int device_id = 0;
  std::string device_vendor = "Apple";
  int device_vendor_id = 0;
  std::string device_version = "OpenGL ES 3.0";
  engine::GraphicsDeviceType device_type = engine::GraphicsDeviceType::kOpenGLES3;
  std::string processor_type = "arm64";
  int supported_render_target_count = 1;
  bool supports_3d_textures = true;
  bool supports_accelerometer = true;
  bool supports_compute_shaders = false;
  bool supports_gyroscope = true;
  bool supports_image_effects = true;
  bool supports_instancing = false;
  bool supports_location_service = true;
  bool supports_shadows = true;
  bool supports_vibration = true;
  // Render texture formats the device cannot make (by the engine's numbers); all others it can.
  std::vector<int> unsupported_render_texture_formats;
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

  // The rest of the graphics report, as one profile.
  static GraphicsProfile Graphics();
  static void SetGraphics(GraphicsProfile profile);
  static int GraphicsDeviceID() { return Graphics().device_id; }
  static std::string GraphicsDeviceVendor() { return Graphics().device_vendor; }
  static int GraphicsDeviceVendorID() { return Graphics().device_vendor_id; }
  static std::string GraphicsDeviceVersion() { return Graphics().device_version; }
  static engine::GraphicsDeviceType GraphicsDeviceType() { return Graphics().device_type; }
  static std::string ProcessorType() { return Graphics().processor_type; }
  static int SupportedRenderTargetCount() { return Graphics().supported_render_target_count; }
  static bool Supports3DTextures() { return Graphics().supports_3d_textures; }
  static bool SupportsAccelerometer() { return Graphics().supports_accelerometer; }
  static bool SupportsComputeShaders() { return Graphics().supports_compute_shaders; }
  static bool SupportsGyroscope() { return Graphics().supports_gyroscope; }
  static bool SupportsImageEffects() { return Graphics().supports_image_effects; }
  static bool SupportsInstancing() { return Graphics().supports_instancing; }
  static bool SupportsLocationService() { return Graphics().supports_location_service; }
  static bool SupportsShadows() { return Graphics().supports_shadows; }
  static bool SupportsVibration() { return Graphics().supports_vibration; }
  static bool SupportsRenderTextureFormat(int format);
};

}  // namespace engine
