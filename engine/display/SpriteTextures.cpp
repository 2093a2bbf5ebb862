/*
 * Loads sprite images into OpenGL textures on demand and keeps them by name until the object is
 * destroyed. The destructor deletes them, so the context must still be current then.
 */
#include "engine/display/SpriteTextures.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#include <stb_image.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

SpriteTextures::~SpriteTextures() {
    for (auto& [name, texture] : _textures)
        if (texture != 0)
            glDeleteTextures(1, &texture);
}

unsigned SpriteTextures::Texture(const std::string& sprite) {
    auto it = _textures.find(sprite);
    if (it != _textures.end())
        return it->second;
    unsigned texture = 0;
    const std::string path = _dataDir + "/" + kFolder + "/" + sprite + ".png";
    if (std::filesystem::exists(path)) {
        int w = 0;
        int h = 0;
        int channels = 0;
        if (stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4)) {
            glGenTextures(1, &texture);
            glBindTexture(GL_TEXTURE_2D, texture);
            // The default minifying filter expects mipmaps, and none are uploaded here; without
            // this line the texture would be incomplete.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
            glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
            stbi_image_free(pixels);
        } else {
            Log::ErrorF("{}: the sprite could not be read: {}", path, stbi_failure_reason());
        }
    }
    // Zero is stored too, so a missing or unreadable file is tried and logged once. A file added
    // later under that name is not picked up.
    _textures.emplace(sprite, texture);
    return texture;
}

}  // namespace engine
