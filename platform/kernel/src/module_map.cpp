/*
 * Maps Windows module handles onto the dynamic loader, where a handle is the base address of a
 * loaded object. MainModule finds the program's base once by walking the loaded objects and caches
 * it. ModuleContaining asks dladdr which object holds an address. ModuleFile turns a handle back
 * into its file, reading /proc/self/exe for the program.
 */
#include "module_map.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

namespace kernel {
namespace {

int FirstObject(dl_phdr_info* info, size_t, void* data) {
  uintptr_t lowest = UINTPTR_MAX;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    if (info->dlpi_phdr[i].p_type == PT_LOAD && info->dlpi_phdr[i].p_vaddr < lowest)
      lowest = info->dlpi_phdr[i].p_vaddr;
  }
  const uintptr_t page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  *static_cast<uintptr_t*>(data) = (info->dlpi_addr + lowest) & ~(page - 1);
  return 1;  // the program comes first
}

}  // namespace

HMODULE MainModule() {
  static const HMODULE main = [] {
    uintptr_t base = 0;
    dl_iterate_phdr(FirstObject, &base);
    return reinterpret_cast<HMODULE>(base);
  }();
  return main;
}

HMODULE ModuleContaining(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fbase == nullptr) return nullptr;
  return static_cast<HMODULE>(info.dli_fbase);
}

std::optional<std::filesystem::path> ModuleFile(HMODULE module) {
  if (module == nullptr || module == MainModule()) {
    std::error_code error;
    auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::nullopt;
    return path;
  }
  Dl_info info{};
  // Only an object's exact base counts as a handle; any other address inside a module gives
  // nullopt.
  if (dladdr(module, &info) == 0 || info.dli_fbase != static_cast<void*>(module) ||
      info.dli_fname == nullptr) {
    return std::nullopt;
  }
  return std::filesystem::path(info.dli_fname);
}

}  // namespace kernel
