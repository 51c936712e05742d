// The records of the geometry description, and their process-wide holder. `ParserXML` fills it.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "support/Singleton.h"
#include "support/Types.h"
#include "xml/Origin.h"

/// A volume, surface, curve or point. Only volumes and surfaces have boundaries, and points have no children.
struct XMLGeomEntity {
  int structDim = -1;
  int spaceDim = -1;
  int code = -1;
  int typ = -1;  ///< Stays -1 for a point.
  int id = -1;
  std::vector<int> children;    ///< Of a volume or surface: the ids of all its boundaries, in the order below.
  trv::NameValuePairs geomPar;  ///< Empty when the entity has no parameters.
  std::vector<int> extChldrn;
  std::vector<std::vector<int>> intChldrn;
  std::vector<std::vector<int>> isolChldrn;
  xml::Origin origin = {};
};

/// A bounding box, as text.
struct bBox {
  std::string x0;
  std::string y0;
  std::string x1;
  std::string y1;
};

/// The geometry of one phenomenon.
struct XMLGeomGraph {
  int id = -1;
  std::vector<int> geomRel;  ///< The ids of its top-level entities; empty when the description gives no list.
  bBox box;
  xml::Origin origin = {};
};

struct XMLGeomManager : trv::Singleton<XMLGeomManager> {
  int spaceDim = -1;
  int strutDim = -1;
  std::map<int, XMLGeomEntity> geomEntities;  ///< By entity id.
  std::map<int, XMLGeomGraph> geomGraphs;     ///< By phenomenon id.
  std::map<int, bBox> boundingBoxes;          ///< By phenomenon id.
  /// (phenomenon id, entity id) to the phenomena with which that phenomenon shares that entity.
  std::map<std::pair<int, int>, std::set<int>> geomMeshShring;
};
