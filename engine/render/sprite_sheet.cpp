/*
 * Loads the sheet's PNG on first request and keeps it for later calls.
 */
#include "engine/render/sprite.hpp"

namespace engine {

const Image& SpriteSheet::image() const {
    if (!image_) image_ = Image::load_png(image_file_);
    return *image_;
}

}  // namespace engine
