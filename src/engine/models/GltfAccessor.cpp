/*
 * Gives checked access to one array inside a parsed glTF file. The constructor follows the
 * references from accessor to view to buffer and fills the fields only when every check holds.
 * Otherwise the count stays 0, and get() and getMatrix() compare the element with that count
 * before they call read(), which checks nothing itself.
 */
#include "engine/models/GltfAccessor.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace glim {
namespace {

// Copies the bytes because an element need not be aligned for T. Normalised integers are divided
// by the largest value of their type, so an unsigned byte of 51 reads as 0.2.
template <class T>
float readAs(const unsigned char* element, int component, bool normalized) {
    T value;
    std::memcpy(&value, element + sizeof(T) * component, sizeof(T));
    const auto number = static_cast<float>(value);
    return normalized ? number / static_cast<float>(std::numeric_limits<T>::max()) : number;
}

// Subtracts only after the first comparison, so neither side can wrap around as offset + length
// could.
bool fits(size_t offset, size_t length, size_t room) {
    return offset <= room && length <= room - offset;
}

}  // namespace

GltfAccessor::GltfAccessor(const tinygltf::Model& file, int index) {
    const auto* accessor = findItem(file.accessors, index);
    const auto* view = accessor ? findItem(file.bufferViews, accessor->bufferView) : nullptr;
    const auto* buffer = view ? findItem(file.buffers, view->buffer) : nullptr;
    if (!buffer || !fits(view->byteOffset, view->byteLength, buffer->data.size())) return;

    const int components = tinygltf::GetNumComponentsInType(accessor->type);
    const int componentSize = tinygltf::GetComponentSizeInBytes(accessor->componentType);
    const int stride = accessor->ByteStride(*view);
    if (components <= 0 || componentSize <= 0 || stride <= 0) return;
    // A count of 0 would make count - 1 wrap below. The upper bound holds for any array that fits,
    // as the stride is at least 1, and it keeps the product below small.
    if (accessor->count == 0 || accessor->count > view->byteLength) return;
    // The last element needs only its own bytes, not a full stride: three elements of 12 bytes at
    // a stride of 16 take 2 * 16 + 12 = 44.
    if (!fits(accessor->byteOffset, (accessor->count - 1) * stride + components * componentSize, view->byteLength))
        return;

    // Points into the buffer owned by `file`, so the model must outlive this accessor and its
    // buffers must stay unchanged.
    m_bytes = buffer->data.data() + view->byteOffset + accessor->byteOffset;
    m_count = accessor->count;
    m_stride = stride;
    m_componentCount = components;
    m_componentType = accessor->componentType;
    m_normalized = accessor->normalized;
}

// Overwrites its own copy of `fallback`, so an array of three components sets x, y and z and
// leaves w as passed in.
glm::vec4 GltfAccessor::get(size_t element, glm::vec4 fallback) const {
    if (element >= m_count) return fallback;
    for (int i = 0; i < std::min(m_componentCount, 4); ++i) fallback[i] = read(element, i);
    return fallback;
}

glm::mat4 GltfAccessor::getMatrix(size_t element) const {
    glm::mat4 matrix(1);
    if (element >= m_count || m_componentCount != 16) return matrix;
    // File and glm both go column by column: component 13 lands in matrix[3][1].
    for (int i = 0; i < m_componentCount; ++i) matrix[i / 4][i % 4] = read(element, i);
    return matrix;
}

// The caller must have checked `element`. Floats and 32-bit integers ignore the normalised flag,
// and a component type not listed reads as 0.
float GltfAccessor::read(size_t element, int component) const {
    const unsigned char* bytes = m_bytes + element * m_stride;
    switch (m_componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return readAs<std::int8_t>(bytes, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return readAs<std::uint8_t>(bytes, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return readAs<std::int16_t>(bytes, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return readAs<std::uint16_t>(bytes, component, m_normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return readAs<std::uint32_t>(bytes, component, false);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return readAs<float>(bytes, component, false);
        default: return 0;
    }
}

}  // namespace glim
