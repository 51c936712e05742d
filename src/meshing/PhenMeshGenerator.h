// The generators of phenomenon meshes: their base, and the one for triangles.
#pragma once

#include "support/Types.h"

namespace trv {

class PhenMesh;

class PhenMeshGenerator {
 public:
  virtual ~PhenMeshGenerator() = default;

  virtual int generateMesh();
  virtual int setParamValues(const NameValuePairs* pairs);

  int id = -1;
  int code = -1;  ///< The factory's.
};

/// Takes its parameters, but makes no mesh yet.
class phenMeshGen_Tri final : public PhenMeshGenerator {
 public:
  int generateMesh() override;
  /// Three pairs, named after the fields below. The values are written as reals and truncated.
  int setParamValues(const NameValuePairs* pairs) override;

  int maxOrder = -1;
  int initOrder = -1;
  int typ = -1;
  PhenMesh* phenMesh = nullptr;  ///< Not owned.
};

}  // namespace trv
