/*
 * Builds a vertex array that joins shared quad corners with a buffer of per-copy floats, and draws
 * one quad for each copy. The constructor fixes the layout from the list of sizes; draw() then
 * only refills the buffer and issues one instanced call. The corner buffer belongs to QuadCorners,
 * which the quads borrow and do not delete.
 */
#include "app/gl/InstancedQuads.h"

#include <cstddef>

namespace torreta::frontend {

QuadCorners::QuadCorners(float half) {
  const float corners[] = {-half, -half, half, -half, half, half, -half, -half, half, half, -half, half};
  glGenBuffers(1, &buffer_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
}

QuadCorners::~QuadCorners() {
  glDeleteBuffers(1, &buffer_);
}

int pointPerCopyAttributes(GLuint first, std::initializer_list<int> sizes) {
  // Summed before the loop because the first pointer already needs the whole stride. Sizes {4, 4,
  // 4} give 12 floats, a stride of 48 bytes and offsets 0, 16 and 32.
  int floats = 0;
  for (const int size : sizes) floats += size;
  const GLsizei stride = floats * static_cast<GLsizei>(sizeof(float));
  std::size_t offset = 0;
  GLuint attribute = first;
  for (const int size : sizes) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(attribute, 1);
    offset += static_cast<std::size_t>(size) * sizeof(float);
    ++attribute;
  }
  return floats;
}

InstancedQuads::InstancedQuads(const QuadCorners& corners, std::initializer_list<int> sizes) {
  glGenVertexArrays(1, &vao_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, corners.buffer());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glGenBuffers(1, &instances_);
  // Attribute 0 keeps the corner buffer it captured above; the per-copy attributes capture this
  // one.
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  floatsPerCopy_ = pointPerCopyAttributes(1, sizes);
  glBindVertexArray(0);
}

InstancedQuads::~InstancedQuads() {
  glDeleteBuffers(1, &instances_);
  glDeleteVertexArrays(1, &vao_);
}

int InstancedQuads::draw(const std::vector<float>& copies) {
  // An incomplete copy at the end is not drawn: 30 floats at 12 a copy make 2 quads.
  const auto count = static_cast<GLsizei>(copies.size() / static_cast<std::size_t>(floatsPerCopy_));
  if (count == 0) return 0;
  glBindVertexArray(vao_);
  refillArrayBuffer(instances_, copies);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, count);
  glBindVertexArray(0);
  return count;
}

}  // namespace torreta::frontend
