/*
 * Encodes an RGBA bitmap as an in-memory PNG and turns byte buffers into Base64 text with '='
 * padding. EncodePng sends libpng's output through AppendBytes into a local vector, so no file is
 * written. If libpng reports an error while encoding, control jumps back to the setjmp point,
 * where both structs are destroyed and a std::runtime_error is thrown. The image is written as 8
 * bits per channel, without interlacing. Rows are read from bitmap.rgba top to bottom, width * 4
 * bytes each.
 */
#include "hostsim/output/png.h"

#include <png.h>

#include <stdexcept>

namespace hostsim::output {

namespace {

// libpng calls this for each piece of output. The io pointer is the vector registered in
// png_set_write_fn, so the bytes accumulate in write order.
void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// Output goes to memory, so there is nothing to flush.
void FlushNothing(png_structp) {}

}  // namespace

std::vector<std::uint8_t> EncodePng(const model::BitmapData& bitmap) {
  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) throw std::runtime_error("libpng could not start");
  png_infop info = png_create_info_struct(png);
  // setjmp returns nonzero when a later libpng call fails, so every libpng error after this point
  // comes back here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed to encode the bitmap");
  }
  png_set_write_fn(png, &out, AppendBytes, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(bitmap.width),
               static_cast<png_uint_32>(bitmap.height), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int row = 0; row < bitmap.height; ++row) {
    // The row offset is computed in size_t rather than int. For example, width 100 and row 3 start
    // at byte 1200. bitmap.rgba must hold at least width * height * 4 bytes.
    png_write_row(png, bitmap.rgba.data() + static_cast<std::size_t>(row) * bitmap.width * 4);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string Base64(const std::vector<std::uint8_t>& bytes) {
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // Every 3 input bytes become 4 characters, rounded up: 4 bytes give 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    const std::uint32_t b0 = bytes[i];
    const std::uint32_t b1 = i + 1 < bytes.size() ? bytes[i + 1] : 0;
    const std::uint32_t b2 = i + 2 < bytes.size() ? bytes[i + 2] : 0;
    const std::uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
    out += kAlphabet[(triple >> 18) & 63];
    out += kAlphabet[(triple >> 12) & 63];
    // A short final group is padded with '='. For example, a single trailing byte 0x4D gives
    // triple 0x4D0000, which encodes as "TQ==".
    out += i + 1 < bytes.size() ? kAlphabet[(triple >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[triple & 63] : '=';
  }
  return out;
}

}  // namespace hostsim::output
