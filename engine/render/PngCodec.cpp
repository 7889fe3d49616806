#include "engine/render/PngCodec.h"

#include <png.h>

#include <cstring>

#include "engine/render/Image.h"

namespace zivo {

namespace {

struct MemoryCursor {
  const unsigned char* data;
  size_t size;
  size_t offset;
};

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto* cursor = static_cast<MemoryCursor*>(png_get_io_ptr(png));
  if (length > cursor->size - cursor->offset) png_error(png, "truncated");
  std::memcpy(out, cursor->data + cursor->offset, length);
  cursor->offset += length;
}

void writeToVector(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}
void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// One read of a PNG from memory: the header always, the pixels when asked.
class PngReader {
 public:
  PngReader(const unsigned char* data, size_t size) : m_cursor{data, size, 0} {
    m_png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    if (m_png) m_info = png_create_info_struct(m_png);
  }
  ~PngReader() { png_destroy_read_struct(&m_png, m_info ? &m_info : nullptr, nullptr); }
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;

  bool read(int maxSide, ImageHeader& header, Image* pixels) {
    if (!m_png || !m_info) return false;
    // Locals that live across the jump are volatile-free: nothing below is read after a longjmp.
    if (setjmp(png_jmpbuf(m_png)) != 0) return false;
    png_set_read_fn(m_png, &m_cursor, readFromMemory);
    png_set_user_limits(m_png, static_cast<png_uint_32>(maxSide), static_cast<png_uint_32>(maxSide));
    png_read_info(m_png, m_info);
    int colorType = png_get_color_type(m_png, m_info);
    header.width = static_cast<int>(png_get_image_width(m_png, m_info));
    header.height = static_cast<int>(png_get_image_height(m_png, m_info));
    header.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(m_png, m_info, PNG_INFO_tRNS);
    if (!pixels) return true;
    if (!Image::isAllowedSize(header.width, header.height)) return false;
    png_set_expand(m_png);
    png_set_strip_16(m_png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA)
      png_set_gray_to_rgb(m_png);
    png_set_filler(m_png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(m_png);
    png_read_update_info(m_png, m_info);
    if (png_get_rowbytes(m_png, m_info) != static_cast<size_t>(header.width) * 4) return false;
    *pixels = Image(header.width, header.height);
    m_rows.resize(static_cast<size_t>(header.height));
    for (int y = 0; y < header.height; ++y) m_rows[static_cast<size_t>(y)] = pixels->row(y);
    png_read_image(m_png, m_rows.data());
    return true;
  }

 private:
  MemoryCursor m_cursor;
  png_structp m_png = nullptr;
  png_infop m_info = nullptr;
  std::vector<png_bytep> m_rows;
};

}  // namespace

bool PngCodec::isPng(const unsigned char* data, size_t size) {
  return data && size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

bool PngCodec::readHeader(const unsigned char* data, size_t size, int maxSide, ImageHeader& header) {
  if (!isPng(data, size)) return false;
  PngReader reader(data, size);
  return reader.read(maxSide, header, nullptr);
}

bool PngCodec::decode(const unsigned char* data, size_t size, Image& straight) {
  if (!isPng(data, size)) return false;
  PngReader reader(data, size);
  ImageHeader header;
  Image pixels;
  if (!reader.read(4096, header, &pixels)) return false;
  straight = std::move(pixels);
  return true;
}

bool PngCodec::encode(const Image& straight, std::vector<unsigned char>& out) {
  if (straight.isEmpty()) return false;
  out.clear();
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  std::vector<png_bytep> rows(static_cast<size_t>(straight.getHeight()));
  for (int y = 0; y < straight.getHeight(); ++y) {
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(straight.row(y));
  }
  bool ok = false;
  if (setjmp(png_jmpbuf(png)) == 0) {
    png_set_write_fn(png, &out, writeToVector, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(straight.getWidth()),
                 static_cast<png_uint_32>(straight.getHeight()), 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    ok = true;
  }
  png_destroy_write_struct(&png, &info);
  return ok;
}

}  // namespace zivo
