/*
 * Decides whether a path stays inside a folder once symbolic links are resolved, and words the
 * refusal when it does not. Both functions read an empty folder as the current directory, and a
 * path that cannot be resolved counts as outside.
 */
#include "engine/base/FolderBounds.h"

#include <filesystem>

#include "engine/base/StringUtil.h"

namespace engine {

namespace fs = std::filesystem;

bool IsInsideFolder(const std::string& path, const std::string& folder) {
  std::error_code ec;
  fs::path base = fs::weakly_canonical(folder.empty() ? fs::path(".") : fs::path(folder), ec);
  if (ec) return false;
  fs::path target = fs::weakly_canonical(path, ec);
  if (ec) return false;
  fs::path relative = target.lexically_relative(base);
  // Compares whole parts, not text: from /data, the path /data/a gives "a" and passes, while
  // /data2/a gives "../data2/a" and fails. The folder itself gives "." and passes.
  return !relative.empty() && *relative.begin() != "..";
}

std::string WhyOutsideFolder(const std::string& path, const std::string& folder) {
  if (IsInsideFolder(path, folder)) return std::string();
  const fs::path root = fs::path(folder.empty() ? "." : folder).lexically_normal();
  // The path's parts below the folder, as written, one at a time: the first that is a link and
  // leads out is the one to name.
  const fs::path below = fs::path(path).lexically_normal().lexically_relative(root);
  if (!below.empty() && *below.begin() != "..") {
    fs::path at = root;
    for (const fs::path& part : below) {
      if (part == ".") continue;
      at /= part;
      std::error_code ec;
      // A link that stays inside is not to blame, so the walk goes on below it.
      if (!fs::is_symlink(fs::symlink_status(at, ec)) || IsInsideFolder(at.string(), folder))
        continue;
      fs::path to = fs::weakly_canonical(at, ec);
      return Str("the symbolic link '", at.string(), "' leads out of '", root.string(), "'",
                 ec ? std::string() : Str(", to '", to.string(), "'"));
    }
  }
  return Str("'", path, "' lies outside '", root.string(), "'");
}

}  // namespace engine
