#pragma once

#include <map>

#include <GLES3/gl3.h>

#include "platform/core/object.hpp"

namespace tresses {

/// Owns one GL object, and stands for its name.
template <void (*generate)(GLsizei, GLuint*), void (*remove)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { generate(1, &_name); }
  ~GlObject() { remove(1, &_name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return _name; }

 private:
  GLuint _name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlTextureName = GlObject<glGenTextures, glDeleteTextures>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// The copies on the GPU of one kind of object. A copy is made when first asked for and goes with its object.
template <class Copy>
class GlCache {
 public:
  Copy& Of(const Object& object) {
    const Handle handle = object.GetHandle();
    return _copies[{handle.slot, handle.generation}];
  }

  void DropOrphans() {
    std::erase_if(_copies, [](const auto& entry) {
      return !Handle{entry.first.first, entry.first.second}.IsAlive();
    });
  }

  size_t Count() const { return _copies.size(); }

 private:
  std::map<std::pair<uint32_t, uint32_t>, Copy> _copies;
};

}  // namespace tresses
