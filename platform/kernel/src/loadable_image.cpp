/*
 * Checks whether a file is an ELF shared library built for the running machine's class, byte order
 * and architecture. It returns an empty string when the file qualifies, and a short reason when it
 * does not. The header, the program header table and each segment's file range are checked against
 * the file's size, and nothing is mapped.
 */
#include "machine/loadable_image.h"

#include <elf.h>
#include <link.h>

#include <cstring>
#include <fstream>
#include <vector>

namespace machine {

namespace {

using Header = ElfW(Ehdr);
using ProgramHeader = ElfW(Phdr);

#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
constexpr unsigned char kOwnByteOrder = ELFDATA2LSB;
#else
constexpr unsigned char kOwnByteOrder = ELFDATA2MSB;
#endif

#if defined(__x86_64__)
constexpr ElfW(Half) kOwnMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr ElfW(Half) kOwnMachine = EM_AARCH64;
#elif defined(__i386__)
constexpr ElfW(Half) kOwnMachine = EM_386;
#else
#error "no ELF machine code for this computer"
#endif

constexpr unsigned char kOwnClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;

// Avoids computing offset + length, which could overflow. With a 100-byte file, offset 90 and
// length 20 fail because 20 > 100 - 90.
bool Inside(std::uint64_t offset, std::uint64_t length, std::uint64_t fileSize) {
  return offset <= fileSize && length <= fileSize - offset;
}

}  // namespace

std::string LoadableImageProblem(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "cannot be read";
  in.seekg(0, std::ios::end);
  const auto fileSize = static_cast<std::uint64_t>(in.tellg());
  in.seekg(0);
  Header header{};
  // e_ident, e_type and e_machine sit at the same offsets in both ELF classes, so these checks are
  // valid even when the file's class differs from this machine's.
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return "no ELF header";
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  if (header.e_ident[EI_CLASS] != kOwnClass || header.e_ident[EI_DATA] != kOwnByteOrder ||
      header.e_machine != kOwnMachine) {
    return "built for another machine";
  }
  if (header.e_type != ET_DYN) return "not a shared library";
  // The entry size must match so that the table can be read straight into ProgramHeader values.
  if (header.e_phentsize != sizeof(ProgramHeader) || header.e_phnum == 0 ||
      !Inside(header.e_phoff, std::uint64_t{header.e_phnum} * sizeof(ProgramHeader), fileSize)) {
    return "program headers outside the file";
  }
  std::vector<ProgramHeader> segments(header.e_phnum);
  in.seekg(static_cast<std::streamoff>(header.e_phoff));
  if (!in.read(reinterpret_cast<char*>(segments.data()),
               static_cast<std::streamsize>(segments.size() * sizeof(ProgramHeader)))) {
    return "program headers cannot be read";
  }
  for (const ProgramHeader& segment : segments) {
    if (!Inside(segment.p_offset, segment.p_filesz, fileSize))
      return "a segment ends past the file";
  }
  return {};
}

}  // namespace machine
