#include "engine/platform/ImageInfo.h"

#include <setjmp.h>

#include <cstdio>
#include <cstring>

// jpeglib.h needs FILE declared first.
#include <jpeglib.h>
#include <png.h>

namespace zivo {

namespace {

struct MemoryCursor {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

void pngRead(png_structp png, png_bytep out, png_size_t length) {
  auto* cursor = static_cast<MemoryCursor*>(png_get_io_ptr(png));
  if (length > cursor->size - cursor->offset) png_error(png, "truncated");
  std::memcpy(out, cursor->data + cursor->offset, length);
  cursor->offset += length;
}

void pngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void pngWarning(png_structp, png_const_charp) {}

bool readPng(const unsigned char* data, size_t size, ImageInfo& info) {
  if (size < 8 || png_sig_cmp(data, 0, 8) != 0) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
  if (!png) return false;
  png_infop pngInfo = png_create_info_struct(png);
  if (!pngInfo) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  MemoryCursor cursor{data, size, 0};
  png_uint_32 width = 0, height = 0;
  int colorType = 0;
  bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_read_fn(png, &cursor, pngRead);
    png_set_user_limits(png, ImageInfo::kMaxSide, ImageInfo::kMaxSide);
    png_read_info(png, pngInfo);
    width = png_get_image_width(png, pngInfo);
    height = png_get_image_height(png, pngInfo);
    colorType = png_get_color_type(png, pngInfo);
    ok = true;
    if (png_get_valid(png, pngInfo, PNG_INFO_tRNS)) colorType |= PNG_COLOR_MASK_ALPHA;
  }
  png_destroy_read_struct(&png, &pngInfo, nullptr);
  if (!ok) return false;
  info.format = ImageInfo::E_FORMAT_PNG;
  info.width = static_cast<int>(width);
  info.height = static_cast<int>(height);
  info.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0;
  return true;
}

struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf jump;
};

void jpegErrorExit(j_common_ptr common) { longjmp(reinterpret_cast<JpegError*>(common->err)->jump, 1); }
void jpegOutputMessage(j_common_ptr) {}

bool readJpeg(const unsigned char* data, size_t size, ImageInfo& info) {
  if (size < 3 || data[0] != 0xFF || data[1] != 0xD8 || data[2] != 0xFF) return false;
  jpeg_decompress_struct decoder;
  JpegError error;
  decoder.err = jpeg_std_error(&error.manager);
  error.manager.error_exit = jpegErrorExit;
  error.manager.output_message = jpegOutputMessage;
  bool ok = false;
  JDIMENSION width = 0, height = 0;
  if (setjmp(error.jump) == 0) {
    jpeg_create_decompress(&decoder);
    jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&decoder, TRUE) == JPEG_HEADER_OK) {
      width = decoder.image_width;
      height = decoder.image_height;
      ok = true;
    }
  }
  jpeg_destroy_decompress(&decoder);
  if (!ok) return false;
  info.format = ImageInfo::E_FORMAT_JPEG;
  info.width = static_cast<int>(width);
  info.height = static_cast<int>(height);
  info.hasAlpha = false;
  return true;
}

}  // namespace

bool ImageInfo::read(const unsigned char* data, size_t size, ImageInfo& info) {
  info = ImageInfo();
  ImageInfo found;
  if (!data || !(readPng(data, size, found) || readJpeg(data, size, found))) return false;
  if (found.width < 1 || found.height < 1 || found.width > kMaxSide || found.height > kMaxSide) return false;
  info = found;
  return true;
}

}  // namespace zivo
