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
    Entry& entry = _copies[{handle.slot, handle.generation}];
    entry.object = &object;
    return entry.copy;
  }

  void DropOrphans() {
    std::erase_if(_copies, [](const auto& entry) { return !IsAlive(entry.first); });
  }
  /// Drops the copies of live objects for which `keep` is false; the next `Of` makes them anew.
  template <class T, class Keep>
  void DropUnless(Keep keep) {
    std::erase_if(_copies, [&](const auto& entry) {
      return IsAlive(entry.first) && !keep(static_cast<const T&>(*entry.second.object));
    });
  }

  size_t Count() const { return _copies.size(); }
  /// The sum of `measure(copy)` over all copies.
  template <class Measure>
  size_t Sum(Measure measure) const {
    size_t sum = 0;
    for (const auto& [key, entry] : _copies) sum += measure(entry.copy);
    return sum;
  }

 private:
  using Key = std::pair<uint32_t, uint32_t>;
  struct Entry {
    const Object* object = nullptr;  ///< valid while its handle is alive
    Copy copy;
  };
  static bool IsAlive(Key key) { return Handle{key.first, key.second}.IsAlive(); }

  std::map<Key, Entry> _copies;
};

}  // namespace tresses
