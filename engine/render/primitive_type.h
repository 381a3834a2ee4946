#pragma once

namespace engine {

// Box: size is the full extent along x, y, z. Sphere: the largest side is the
// diameter. Capsule, cylinder and cone stand along y: x and z give the
// diameter, y the full height (a cone's point at the top). Plane: flat in x and
// z, facing up. Quad: flat in x and y, facing -z (towards a camera looking
// along +z). Wedge: a box whose top edge runs along z over its middle, as a
// gable roof.
enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad, Wedge, Cone };

inline constexpr int kPrimitiveTypeCount = 8;

} // namespace engine
