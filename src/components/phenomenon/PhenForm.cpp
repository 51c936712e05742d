/*
 * Fixes the sequence in which a weak form is built and computed, and leaves the steps themselves
 * to `bind` and `compute`. A build keeps its data only if `bind` accepts them. A computation stops
 * at the first step that fails: readiness, then the walk over the geometry, then the form's own
 * work. The trace level decides about banners, walk and echo.
 */
#include "components/phenomenon/PhenForm.h"

#include "geometry/GeomGraph.h"
#include "model/Phenomenon.h"
#include "support/Print.h"

namespace trv {

int PhenForm::buildWeakFormObject(const DataTriple& triple) {
  if (trace != Trace::none) announceBuild(bannerEnd());
  return bind(triple) && keep(triple);
}

int PhenForm::computeWF() {
  if (trace != Trace::none) announceCompute(bannerEnd());
  // Only a form with full trace walks the geometry, so a missing graph does not stop the others.
  return checkReady() && (trace != Trace::full || walkGeometry()) && compute();
}

int PhenForm::setSimulationData(const DataTriple& triple) {
  if (trace != Trace::full) return WeakForm::setSimulationData(triple);
  printLine("----- ", className, "::setSimulationData");
  // The echo shows the entries that the form has kept, not `triple`. One list holds all three
  // parts of an entry, hence the same count three times.
  printLine("defs = ", data.size(), ",  data = ", data.size(), ",  flag = ", data.size());
  for (std::size_t i = 0; i < data.size(); ++i) {
    printLine("defs[", i, "] = ", data[i].def, ", ", data[i].data, ", ", data[i].flag);
  }
  return 1;
}

bool PhenForm::walkGeometry() const {
  if (!phen->geomGraph) return fail(buildLine("GeomGraph is null", "computeWF"));
  const GeomEntity* root = phen->geomGraph->root;
  if (!root) return fail(buildLine("GeomEntity (Root) is null", "computeWF"));
  if (!root->children) return fail(buildLine("GeomEntity (Root) has no list of children", "computeWF"));
  // Visits the root's direct children only, not their descendants.
  for (const GeomEntity* entity : *root->children) {
    traceLine("   WeakForm - geom ent id = ", entity->geId, " ", className, "::computeWF");
  }
  std::cout.flush();
  return true;
}

bool PhenForm::checkRole(const DataEntry& entry, std::string_view role, std::string_view expected) const {
  if (entry.def != role) {
    return refuse(concat("gives wfData \"", entry.def, "\" where code ", code, " takes \"", role, '"'),
                  buildLine(concat("SystData def is different from ", expected)));
  }
  return true;
}

bool PhenForm::checkBound(bool isBound) const {
  if (!isBound) return fail(computeLine("WeakForm was not built or not linked"), " - wfId = ", phenId);
  return true;
}

bool PhenForm::checkLength(std::string_view role, std::size_t length, std::size_t needed) const {
  if (length >= needed) return true;
  return fail(computeLine("Vector field is too short"), " - role = ", role, " - length = ", length,
              " - needed = ", needed);
}

}  // namespace trv
