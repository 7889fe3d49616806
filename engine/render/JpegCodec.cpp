#include "engine/render/JpegCodec.h"

#include <setjmp.h>

#include <cstdio>
#include <cstdlib>

// jpeglib.h needs FILE declared first.
#include <jpeglib.h>

#include "engine/render/Image.h"

namespace zivo {

namespace {

struct JpegError {
  jpeg_error_mgr manager;
  jmp_buf jump;
};

void onErrorExit(j_common_ptr common) { longjmp(reinterpret_cast<JpegError*>(common->err)->jump, 1); }
void onOutputMessage(j_common_ptr) {}

void installErrorHandler(jpeg_common_struct* common, JpegError& error) {
  common->err = jpeg_std_error(&error.manager);
  error.manager.error_exit = onErrorExit;
  error.manager.output_message = onOutputMessage;
}

// Reads the header and, with `pixels`, the whole picture. Everything that must be freed after an error
// jump lives outside this function's frame.
bool readJpeg(jpeg_decompress_struct& decoder, JpegError& error, const unsigned char* data, size_t size,
              int maxSide, ImageHeader& header, Image* pixels, std::vector<unsigned char>& rowBuffer) {
  if (setjmp(error.jump) != 0) return false;
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, data, static_cast<unsigned long>(size));
  if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK) return false;
  if (decoder.image_width < 1 || decoder.image_height < 1 || decoder.image_width > unsigned(maxSide) ||
      decoder.image_height > unsigned(maxSide)) {
    return false;
  }
  header.width = static_cast<int>(decoder.image_width);
  header.height = static_cast<int>(decoder.image_height);
  header.hasAlpha = false;
  if (!pixels) return true;
  if (!Image::isAllowedSize(header.width, header.height)) return false;
  if (decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK) return false;
  decoder.out_color_space = JCS_RGB;
  jpeg_start_decompress(&decoder);
  if (decoder.output_components != 3 || decoder.output_width != decoder.image_width ||
      decoder.output_height != decoder.image_height) {
    return false;
  }
  *pixels = Image(header.width, header.height);
  rowBuffer.resize(static_cast<size_t>(header.width) * 3);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW rowPointer = rowBuffer.data();
    int y = static_cast<int>(decoder.output_scanline);
    if (jpeg_read_scanlines(&decoder, &rowPointer, 1) != 1) return false;
    uint8_t* out = pixels->row(y);
    for (int x = 0; x < header.width; ++x) {
      out[x * 4] = rowBuffer[static_cast<size_t>(x) * 3];
      out[x * 4 + 1] = rowBuffer[static_cast<size_t>(x) * 3 + 1];
      out[x * 4 + 2] = rowBuffer[static_cast<size_t>(x) * 3 + 2];
      out[x * 4 + 3] = 255;
    }
  }
  jpeg_finish_decompress(&decoder);
  return true;
}

bool writeJpeg(jpeg_compress_struct& encoder, JpegError& error, const Image& image, int quality,
               unsigned char*& buffer, unsigned long& length, std::vector<unsigned char>& rowBuffer) {
  if (setjmp(error.jump) != 0) return false;
  jpeg_create_compress(&encoder);
  jpeg_mem_dest(&encoder, &buffer, &length);
  encoder.image_width = static_cast<JDIMENSION>(image.getWidth());
  encoder.image_height = static_cast<JDIMENSION>(image.getHeight());
  encoder.input_components = 3;
  encoder.in_color_space = JCS_RGB;
  jpeg_set_defaults(&encoder);
  jpeg_set_quality(&encoder, quality, TRUE);
  jpeg_start_compress(&encoder, TRUE);
  rowBuffer.resize(static_cast<size_t>(image.getWidth()) * 3);
  while (encoder.next_scanline < encoder.image_height) {
    const uint8_t* in = image.row(static_cast<int>(encoder.next_scanline));
    for (int x = 0; x < image.getWidth(); ++x) {
      for (int c = 0; c < 3; ++c) rowBuffer[static_cast<size_t>(x) * 3 + c] = in[x * 4 + c];
    }
    JSAMPROW rowPointer = rowBuffer.data();
    jpeg_write_scanlines(&encoder, &rowPointer, 1);
  }
  jpeg_finish_compress(&encoder);
  return true;
}

}  // namespace

bool JpegCodec::isJpeg(const unsigned char* data, size_t size) {
  return data && size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

bool JpegCodec::readHeader(const unsigned char* data, size_t size, int maxSide, ImageHeader& header) {
  if (!isJpeg(data, size)) return false;
  jpeg_decompress_struct decoder;
  JpegError error;
  installErrorHandler(reinterpret_cast<jpeg_common_struct*>(&decoder), error);
  std::vector<unsigned char> rowBuffer;
  bool ok = readJpeg(decoder, error, data, size, maxSide, header, nullptr, rowBuffer);
  jpeg_destroy_decompress(&decoder);
  return ok;
}

bool JpegCodec::decode(const unsigned char* data, size_t size, Image& straight) {
  if (!isJpeg(data, size)) return false;
  jpeg_decompress_struct decoder;
  JpegError error;
  installErrorHandler(reinterpret_cast<jpeg_common_struct*>(&decoder), error);
  ImageHeader header;
  Image pixels;
  std::vector<unsigned char> rowBuffer;
  bool ok = readJpeg(decoder, error, data, size, 4096, header, &pixels, rowBuffer);
  jpeg_destroy_decompress(&decoder);
  if (ok) straight = std::move(pixels);
  return ok;
}

bool JpegCodec::encode(const Image& image, std::vector<unsigned char>& out, int quality) {
  if (image.isEmpty()) return false;
  jpeg_compress_struct encoder;
  JpegError error;
  installErrorHandler(reinterpret_cast<jpeg_common_struct*>(&encoder), error);
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  std::vector<unsigned char> rowBuffer;
  bool ok = writeJpeg(encoder, error, image,
                      quality < 1     ? 1
                      : quality > 100 ? 100
                                      : quality,
                      buffer, length, rowBuffer);
  jpeg_destroy_compress(&encoder);
  if (ok) out.assign(buffer, buffer + length);
  std::free(buffer);
  return ok;
}

}  // namespace zivo
