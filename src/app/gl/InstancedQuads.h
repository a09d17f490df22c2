#pragma once
// Quads drawn once per copy from a buffer of per-copy floats: a vertex array whose attribute 0
// is a corner of the quad (two triangles, the same for every copy) and whose next attributes
// step once per copy through an instance buffer, refilled at each draw. The particles, the
// lights in the sky and the shadows are drawn this way.

#include <initializer_list>
#include <vector>

#include "app/gl/Gl.h"

namespace torreta::frontend {

// The corners (x, y) of the square of half-size `half` about the origin, as two triangles,
// uploaded once and shared by the quads drawn over them.
class QuadCorners {
 public:
  explicit QuadCorners(float half);
  ~QuadCorners();
  QuadCorners(const QuadCorners&) = delete;
  QuadCorners& operator=(const QuadCorners&) = delete;
  GLuint buffer() const { return buffer_; }

 private:
  GLuint buffer_ = 0;
};

// Points attributes `first`, `first` + 1, ... of the bound vertex array at the bound array
// buffer, one for each entry of `sizes` (its floats), packed in that order and advancing once
// per copy. Returns the floats of a copy.
int pointPerCopyAttributes(GLuint first, std::initializer_list<int> sizes);

class InstancedQuads {
 public:
  // The per-copy attributes, from 1 on: the floats of each (1 to 4), in order.
  InstancedQuads(const QuadCorners& corners, std::initializer_list<int> sizes);
  ~InstancedQuads();
  InstancedQuads(const InstancedQuads&) = delete;
  InstancedQuads& operator=(const InstancedQuads&) = delete;

  int floatsPerCopy() const { return floatsPerCopy_; }
  // Draws a quad for each copy in `copies` with the program in use; returns the copies.
  int draw(const std::vector<float>& copies);

 private:
  GLuint vao_ = 0, instances_ = 0;
  int floatsPerCopy_ = 0;
};

}  // namespace torreta::frontend
