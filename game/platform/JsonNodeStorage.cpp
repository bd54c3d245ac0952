// JsonNode: the binary form and where it is stored (streams, files, Base64 text).
#include <filesystem>
#include <istream>
#include <iterator>
#include <ostream>

#include "engine/io/FileUtil.h"
#include "game/platform/JsonBinaryReader.h"
#include "game/platform/JsonBinaryWriter.h"
#include "game/platform/JsonNode.h"
#include "game/save/Base64.h"

namespace cindral {
namespace {

// The limit is spelled out in the text, so a change to the depth limit has to be repeated here.
constexpr const char* kTooDeep = "JSON binary: the document nests deeper than 512 levels";
constexpr const char* kNoCompression = "JSON: the compressed form is not available";

// error may be null when the caller does not want the reason; the constant false lets callers fail
// in one return statement.
bool Failed(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

JsonReadResult ReadFailure(std::string message) {
  JsonReadResult result;
  result.error = std::move(message);
  return result;
}

}  // namespace

bool JsonNode::WriteBinary(JsonBinaryWriter& writer, std::string* error) const {
  // The root counts as level 1. Depth is the one reason reported for a false from WriteBinaryAt().
  if (WriteBinaryAt(writer, 1)) return true;
  return Failed(error, kTooDeep);
}

JsonReadResult JsonNode::ReadBinary(std::string_view bytes) {
  return JsonBinaryReader(bytes).ReadNode();
}

bool JsonNode::SaveToStream(std::ostream& stream, std::string* error) const {
  JsonBinaryWriter writer;
  // The whole form is built in memory first, so a document that nests too deep puts nothing into
  // the stream.
  if (!WriteBinary(writer, error)) return false;
  stream.write(writer.Bytes().data(), static_cast<std::streamsize>(writer.Bytes().size()));
  if (!stream) return Failed(error, "JSON: the stream took not all of the binary form");
  return true;
}

bool JsonNode::SaveToFile(const std::string& path, std::string* error) const {
  JsonBinaryWriter writer;
  if (!WriteBinary(writer, error)) return false;
  std::string folder = std::filesystem::path(path).parent_path().string();
  // A bare file name such as "a.bin" has an empty parent path and needs no folder.
  if (!folder.empty() && !engine::FileUtil::CreateDirectories(folder)) {
    return Failed(error, "JSON: cannot make the folder of " + path);
  }
  if (!engine::FileUtil::WriteFileAtomic(path, writer.Bytes())) {
    return Failed(error, "JSON: cannot write " + path);
  }
  return true;
}

bool JsonNode::SaveToBase64(std::string& text, std::string* error) const {
  JsonBinaryWriter writer;
  if (!WriteBinary(writer, error)) return false;
  // text is assigned only after success, so a document that nests too deep leaves the caller's
  // string as it was.
  text = Base64::Encode(writer.Bytes());
  return true;
}

JsonReadResult JsonNode::LoadFromStream(std::istream& stream) {
  // Stream buffer iterators take the bytes unchanged, whereas formatted ones would by default skip
  // whitespace bytes that belong to the data. The extra parentheses keep this from being parsed as
  // a function declaration.
  std::string bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  return ReadBinary(bytes);
}

JsonReadResult JsonNode::LoadFromFile(const std::string& path) {
  std::string bytes;
  if (!engine::FileUtil::ReadFile(path, bytes)) return ReadFailure("JSON: cannot read " + path);
  return ReadBinary(bytes);
}

JsonReadResult JsonNode::LoadFromBase64(std::string_view text) {
  std::string bytes;
  if (!Base64::Decode(text, bytes)) return ReadFailure("JSON: the text is not Base64");
  return ReadBinary(bytes);
}

// The six compressed variants share one refusal and leave their stream, path or text argument
// alone.
bool JsonNode::SaveToCompressedStream(std::ostream&, std::string* error) const {
  return Failed(error, kNoCompression);
}
bool JsonNode::SaveToCompressedFile(const std::string&, std::string* error) const {
  return Failed(error, kNoCompression);
}
bool JsonNode::SaveToCompressedBase64(std::string&, std::string* error) const {
  return Failed(error, kNoCompression);
}
JsonReadResult JsonNode::LoadFromCompressedStream(std::istream&) {
  return ReadFailure(kNoCompression);
}
JsonReadResult JsonNode::LoadFromCompressedFile(const std::string&) {
  return ReadFailure(kNoCompression);
}
JsonReadResult JsonNode::LoadFromCompressedBase64(std::string_view) {
  return ReadFailure(kNoCompression);
}

}  // namespace cindral
