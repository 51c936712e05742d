// The steps between reading a simulation and running it: the geometry, then the meshes.
#pragma once

#include "support/Singleton.h"

namespace trv {

class GeomManager;

class preProcessor : public Singleton<preProcessor> {
 public:
  /// Builds the geometry and the phenomena's graphs.
  int buildGmanager();

  // These only announce themselves: the phenomena keep the placeholder meshes that they were built with.
  int generateGeomMeshes();
  int generatePhenMeshes() const;
  int preProcess() const;

  GeomManager* gManager = nullptr;  ///< The process's, from the first geometry step on.
};

}  // namespace trv
