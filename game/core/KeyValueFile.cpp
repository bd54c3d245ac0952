/*
 * Loads the text in one pass and answers lookups from the resulting map, so Get finds nothing
 * until Parse has succeeded.
 */
#include "game/core/KeyValueFile.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/io/Application.h"
#include "engine/io/FileUtil.h"

namespace cindral {

std::string KeyValueFile::Path() const {
  if (!path_.empty()) return path_;
  return engine::Str(engine::Application::StreamingAssetsPath(), "/", kFileName);
}

bool KeyValueFile::Parse() {
  entries_.clear();
  std::string path = Path();
  std::string text;
  if (!engine::FileUtil::ReadFile(path, text)) {
    engine::Log::Error(engine::Str("Key-value file ", path, " could not be read"));
    return false;
  }
  // A line ends at \n, \r\n or a lone \r.
  size_t start = 0;
  // Empty text, or text that ends in a line end, gives one last empty line, which the check for
  // "=" drops.
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    // Only the first "=" splits the line, so "a=b=c" has the value "b=c". The emplace never
    // replaces an entry, which is how the first line of a key wins.
    size_t p = line.find('=');
    if (p != std::string_view::npos && p > 0 && p + 1 < line.size())
      entries_.emplace(std::string(line.substr(0, p)), std::string(line.substr(p + 1)));
    if (end == text.size()) break;
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return true;
}

std::optional<std::string> KeyValueFile::Get(const std::string& key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

}  // namespace cindral
