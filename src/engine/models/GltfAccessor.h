#pragma once

#include <glm/mat4x4.hpp>

#include <vector>

namespace tinygltf {
class Model;
}

namespace glim {

/// The item that a file refers to by `index`; null when there is none.
template <class T>
const T* findItem(const std::vector<T>& items, int index) {
    return index >= 0 && static_cast<size_t>(index) < items.size() ? &items[index] : nullptr;
}

/// One typed array of a glTF file, read as floats. It is empty when the file has no such array, or one that sticks out
/// of its buffer.
class GltfAccessor {
public:
    GltfAccessor(const tinygltf::Model& file, int index);

    size_t size() const { return m_count; }
    /// Whatever the array lacks, the element or some of its components, is taken from `fallback`.
    glm::vec4 get(size_t element, glm::vec4 fallback = glm::vec4(0)) const;
    /// The identity when there is no such matrix.
    glm::mat4 getMatrix(size_t element) const;

private:
    float read(size_t element, int component) const;

    const unsigned char* m_bytes = nullptr;
    size_t m_count = 0;
    size_t m_stride = 0;
    int m_componentCount = 0;
    int m_componentType = 0;
    bool m_normalized = false;
};

}  // namespace glim
