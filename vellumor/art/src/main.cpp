// vellumor_draw_art FOLDER: draws the setup program's pictures into FOLDER.
#include <iostream>

#include "image_files.h"
#include "lettering.h"
#include "pictures.h"

// Draws every picture with one shared Lettering and writes each file into FOLDER, which is not
// created here. Returns 2 on bad usage, 1 when the font or any file fails, and 0 otherwise.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: vellumor_draw_art FOLDER\n";
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  // The first failure ends the run; files written before it stay in place.
  try {
    art::Lettering text("/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc");
    art::WritePng(art::Background(text), folder / "skin_background.png");
    art::WritePng(art::CloseStrip(), folder / "skin_close.png");
    art::WritePng(art::InstallStrip(text), folder / "skin_install.png");
    art::WritePng(art::SmallFrames(), folder / "skin_small_button.png");
    art::WritePng(art::OkFrames(text), folder / "skin_ok_button.png");
    // The bitmaps have no alpha, so any transparent parts are flattened onto white.
    const art::Colour white = art::Rgb(0xFFFFFF);
    art::WriteBmp24(art::CheckStrip(), white, folder / "check_strip.bmp");
    art::WriteBmp24(art::ResultPicture(text, art::Outcome::Installed), white,
                    folder / "result_installed.bmp");
    art::WriteBmp24(art::ResultPicture(text, art::Outcome::Uninstalled), white,
                    folder / "result_uninstalled.bmp");
    art::WriteBmp24(art::ResultPicture(text, art::Outcome::HostRunning), white,
                    folder / "result_host_running.bmp");
  } catch (const std::exception& e) {
    std::cerr << "vellumor_draw_art: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
