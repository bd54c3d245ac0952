#pragma once

#include <string>

namespace engine {

// Typed preferences (int, float, string) of the current World, kept in a JSON file in the
// persistent folder (WorldSettings::preferences_file, "prefs.json" there when empty; a
// relative name is taken inside the persistent folder).
//
// The file is read on first use in a World. Changes are written by Save() and, when unsaved
// changes remain, when the World goes (the store's destructor), so a World destroyed normally
// loses nothing. A damaged or unreadable file gives a warning and empty preferences, and is
// renamed to "<name>.damaged" before anything is written over it.
//
// A missing key, or a key holding another type, gives the caller's default. Without a World,
// getters give the default and setters log a warning.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;

  static int GetInt(const std::string& key, int default_value = 0);
  static void SetInt(const std::string& key, int value);
  static float GetFloat(const std::string& key, float default_value = 0.0f);
  static void SetFloat(const std::string& key, float value);
  static std::string GetString(const std::string& key, const std::string& default_value = "");
  static void SetString(const std::string& key, const std::string& value);

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes unsaved changes now (atomically). False when the write failed (logged) or there is
  // nowhere to write.
  static bool Save();

  // The file the current World's preferences live in; empty without a World or a persistent
  // folder.
  static std::string FilePath();
};

}  // namespace engine
