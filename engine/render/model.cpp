#include "engine/render/model.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_filter.h"

namespace engine {

namespace {

glm::mat4 PrimitiveMatrix(PrimitiveType primitive, glm::vec3 size, glm::vec3 center) {
    if (primitive == PrimitiveType::Sphere) size = glm::vec3(std::max(size.x, std::max(size.y, size.z)));
    return glm::scale(glm::translate(glm::mat4(1.0f), center), size);
}

} // namespace

void PoseModel(const MeshFilter& filter, std::vector<PosedPart>& parts) {
    PosedPart part;
    part.shape = filter.primitive;
    part.local = PrimitiveMatrix(filter.primitive, filter.size, filter.center);
    part.materialSlot = filter.materialSlot;
    parts.push_back(part);
}

} // namespace engine
