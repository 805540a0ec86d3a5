// A module that holds nothing but the setup program's resources, with other archives.
extern "C" __attribute__((visibility("default"))) int EscapingArchivesModule() {
  return 1;
}
