#include "cpp_emitter.h"

#include <cstdio>

namespace rc {
namespace {

constexpr std::size_t kLineWidth = 100;

// The bytes as string literals, one line at a time; escapes are three-digit octal so the
// next character can never extend them.
void EmitBytes(const std::vector<uint8_t>& data, std::string& out) {
  std::string line = "    \"";
  for (uint8_t byte : data) {
    if (byte >= 0x20 && byte < 0x7F && byte != '\\' && byte != '"' && byte != '?') {
      line += static_cast<char>(byte);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      line += escape;
    }
    if (line.size() >= kLineWidth) {
      out += line + "\"\n";
      line = "    \"";
    }
  }
  out += line + "\"";
}

std::string KeyText(const ResourceKey& key) {
  if (key.isNumber) return "{nullptr, " + std::to_string(key.number) + "}";
  std::string text = "{u\"";
  for (char16_t c : key.text) {
    if (c >= 0x20 && c < 0x7F && c != u'\\' && c != u'"' && c != u'?') {
      text += static_cast<char>(c);
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      text += escape;
    }
  }
  return text + "\", 0}";
}

}  // namespace

std::string EmitCpp(const std::vector<CompiledResource>& resources, const std::string& scriptName) {
  std::string out = "// Resources of " + scriptName +
                    ", compiled by tools/rc. Do not edit.\n"
                    "#include <iterator>\n\n"
                    "#include \"machine/resources.h\"\n\n"
                    "namespace {\n\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    out += "alignas(4) const unsigned char kData" + std::to_string(i) + "[] =\n";
    EmitBytes(resources[i].data, out);
    out += ";\n\n";
  }
  out += "const machine::Resource kResources[] = {\n";
  for (std::size_t i = 0; i < resources.size(); ++i) {
    const auto& r = resources[i];
    out += "    {" + KeyText(r.type) + ", " + KeyText(r.name) + ", " + std::to_string(r.language) +
           ", kData" + std::to_string(i) + ", " + std::to_string(r.data.size()) + "},\n";
  }
  if (resources.empty())
    out += "    {{nullptr, 0}, {nullptr, 0}, 0, nullptr, 0},\n";  // an empty script
  out +=
      "};\n\n"
      "const machine::ResourceTableRegistration kRegistration(kResources, " +
      std::string(resources.empty() ? "0" : "std::size(kResources)") +
      ");\n\n"
      "}  // namespace\n";
  return out;
}

}  // namespace rc
