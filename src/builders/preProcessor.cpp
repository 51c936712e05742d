/*
 * Announces each preparation step and returns 1 for success; `buildGmanager` alone does more,
 * having the geometry manager build itself.
 */
#include "builders/preProcessor.h"

#include "builders/GeomManager.h"
#include "support/Print.h"

namespace trv {

int preProcessor::buildGmanager() {
  printLine("I am building geom manager - preProcessor::buildGmanager");
  // Set before the build, so the pointer is there even when the build fails.
  gManager = &GeomManager::getInstance();
  if (!gManager->buildItself()) return fail("building of geom manager failed - - preProcessor::buildGmanager");
  return 1;
}

int preProcessor::generateGeomMeshes() {
  printLine("I am generating geomMeshes - preProcessor::generateGeomMeshes");
  // Fetched again, so this step does not depend on `buildGmanager`.
  gManager = &GeomManager::getInstance();
  return 1;
}

int preProcessor::generatePhenMeshes() const {
  printLine("I am generating phenMeshes - preProcessor::generatePhenMeshes");
  return 1;
}

int preProcessor::preProcess() const {
  printLine("I am preProcessing - preProcessor::preProcess");
  return 1;
}

}  // namespace trv
