#pragma once
// Arithmetic of vectors in space (any unit), double precision.
#include <array>
#include <cmath>

namespace qv {

// A vector in astronomical units (or a direction), x towards the equinox, z towards the north pole.
using SpaceVector = std::array<double, 3>;

inline double dot(const SpaceVector& a, const SpaceVector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

inline double length(const SpaceVector& v) { return std::sqrt(dot(v, v)); }

inline SpaceVector difference(const SpaceVector& a, const SpaceVector& b) {
  return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

inline SpaceVector scaled(const SpaceVector& v, double factor) { return {v[0] * factor, v[1] * factor, v[2] * factor}; }

inline SpaceVector cross(const SpaceVector& a, const SpaceVector& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The angle between two directions, radians, accurate at every size (atan2 of the cross and dot products).
inline double angleBetween(const SpaceVector& a, const SpaceVector& b) { return std::atan2(length(cross(a, b)), dot(a, b)); }

}  // namespace qv
