// One field of a phenomenon: how many entries it has and where they lie in a global field of its group.
#pragma once

#include <cstdint>

namespace trv {

class PhenMesh;
class gVectorField;

class VectorField {
 public:
  /// Works out `size` and gives it. Gives 0 after a line, and leaves `size` alone, when the dimensions make no size.
  std::uint64_t computeSize();

  int id = -1;
  std::uint64_t size = 0;
  std::uint64_t position = 0;  ///< Of the first entry in `gvf`.
  PhenMesh* phenMesh = nullptr;
  int nodalDim = -1;            ///< Entries a mesh node; 0 for a field that is not tied to nodes.
  int contDim = -1;             ///< The entries of a field that is not tied to nodes.
  int gvfIndex = 0;             ///< Among the owners of `gvf`.
  gVectorField* gvf = nullptr;  ///< Holds the values. Null for a field that owns a part of no global field.
};

}  // namespace trv
