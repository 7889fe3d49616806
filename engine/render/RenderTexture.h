#pragma once

#include <memory>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/scene/Node.h"
#include "engine/scene/Texture2D.h"

namespace zivo {

class Canvas;
class Image;
class Sprite;

// A texture the scene graph is drawn into. Between begin and end every visit draws into it instead of
// anywhere else, a world point on a pixel (origin at the bottom left). Its sprite, a child centred on
// the node's position, shows it like any texture, and other sprites may take the texture. Only RGBA 8888
// is kept, whatever format is asked.
class RenderTexture : public Node {
 public:
  static RenderTexture* create(int width, int height,
                               Texture2D::PixelFormat format = Texture2D::E_PIXEL_RGBA8888);
  ~RenderTexture() override;
  virtual bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format);

  void begin();
  // begin, then every pixel becomes the colour (components 0..1, straight).
  void beginWithClear(float r, float g, float b, float a);
  void end();
  // Outside begin..end as well.
  void clear(float r, float g, float b, float a);
  bool isDrawing() const { return m_canvas != nullptr; }

  Sprite* getSprite() const { return m_sprite; }
  Texture2D* getTexture() const { return m_texture; }
  // The pixels (premultiplied).
  const Image& getImage() const;

  // Into the writable folder, PNG or JPEG by the name's extension; a name with a ".." part or a leading
  // "/" is refused.
  bool saveToFile(const std::string& name);
  bool saveToFile(const std::string& name, ImageFile::Format format);

 protected:
  RenderTexture();

 private:
  std::shared_ptr<Image> m_image;
  Texture2D* m_texture = nullptr;
  Sprite* m_sprite = nullptr;
  std::unique_ptr<Canvas> m_canvas;
};

}  // namespace zivo
