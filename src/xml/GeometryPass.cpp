// The geometry element of the simulation description, and the geometry file.
#include <array>

#include "xml/CommonElements.h"
#include "xml/ParserXML.h"

using namespace xml;

namespace {

struct EntityKind {
  int structDim;
  std::string_view tag;
  std::string_view quantityTag;
  std::string_view countLabel;
};

// From volumes down to points, which is the order in which the entities are read. The `structDim`
// values also index the array of quantities in `_buildGeometry`, so they must stay within 0 to 3.
constexpr std::array<EntityKind, 4> entityKinds{{
    {3, "ge3D", "volQtty", "nVol"},
    {2, "ge2D", "surfQtty", "nSurf"},
    {1, "ge1D", "curvQtty", "nCurv"},
    {0, "ge0D", "pntsQtty", "nPts"},
}};

std::vector<int> readChildIds(Element parent) { return parent.list("childG", integerOf("id")); }

// Keeps the ids twice: by boundary in the three lists, and together in `children`, where those of
// `extChldrn` come first. Ids 1 and 2 there and 3 in an `intChldrn` make `children` 1, 2, 3. An id
// that stands in two boundaries is entered twice.
void readBoundaries(Element element, XMLGeomEntity& entity) {
  const auto readBoundary = [&](Element boundary) {
    std::vector<int> ids = readChildIds(boundary);
    entity.children.insert(entity.children.end(), ids.begin(), ids.end());
    return ids;
  };
  entity.extChldrn = readBoundary(element.child("extChldrn"));
  entity.intChldrn = element.list("intChldrn", readBoundary);
  entity.isolChldrn = element.list("isolChldrn", readBoundary);
}

// The text must be exactly "yes"; any other counts as no.
bool hasParameters(Element element) { return element.text("parameters") == "yes"; }

// Needs `spaceDim` set on the point beforehand. In a geometry with `spaceDim` 3, a point with two
// `geomPar` is rejected before any coordinate is stored.
void readPoint(Element element, XMLGeomEntity& point) {
  if (const int count = element.count("geomPar"); count != point.spaceDim) {
    return element.rejectSlip(
        trv::concat("ge0D id ", point.id, " has ", count, " geomPar, and a point of this geometry has ",
                    point.spaceDim),
        "number of coordinates for points is different from spaceDim - ParserXML::_buildGeometry");
  }
  point.geomPar = readPairs(element, "geomPar");
}

void readCurveSurfaceOrVolume(Element element, XMLGeomEntity& entity) {
  entity.typ = element.integer("typ");
  // A curve lists its `childG` directly; surfaces and volumes group theirs by boundary.
  if (entity.structDim == 1) {
    entity.children = readChildIds(element);
  } else {
    readBoundaries(element, entity);
  }
  // Without parameters="yes", any `geomPar` present are left unread and the entity keeps none.
  if (!hasParameters(element)) return;
  entity.geomPar = readPairs(element, "geomPar");
  if (entity.geomPar.empty()) {
    element.rejectSlip(
        trv::concat(element.origin().element, " id ", entity.id, " has parameters=\"yes\" and no geomPar"),
        "there should be geomPar for this ", entity.structDim, "D geom, but there is none - ParserXML::_buildGeometry");
  }
}

void readEntities(Element holder, const EntityKind& kind, int quantity, XMLGeomManager& geometry) {
  // Compared before anything is read, so a wrong quantity, say 6 for five `ge2D`, adds no entity
  // of this kind.
  if (const int count = holder.count(kind.tag); count != quantity) {
    return holder.optionalChild(kind.quantityTag)
        .rejectSlip(trv::concat(kind.quantityTag, " qtty is ", quantity, ", and there are ", count, " ", kind.tag),
                    "number of geom entities ", kind.structDim,
                    "D is different from qqty - ParserXML::_buildGeometry - ", kind.countLabel, " = ", count, " - ",
                    kind.quantityTag, " = ", quantity);
  }
  for (const Element element : holder.children(kind.tag)) {
    XMLGeomEntity entity;
    entity.origin = element.origin();
    entity.structDim = kind.structDim;
    // Copied from the geometry, whose `spaceDim` must therefore be read first; `readPoint` checks
    // against the copy.
    entity.spaceDim = geometry.spaceDim;
    const int id = entity.id = element.integer("id");
    entity.code = element.integer("code");
    if (kind.structDim > 0) {
      readCurveSurfaceOrVolume(element, entity);
    } else if (hasParameters(element)) {
      readPoint(element, entity);
    } else {
      return element.rejectSlip(
          trv::concat("ge0D id ", id, " needs parameters=\"yes\" and its coordinates"),
          "there should be geomPar for all 0D geoms, but there is none for this - ParserXML::_buildGeometry");
    }
    // One map serves all four kinds, and `try_emplace` keeps what is already there. If a volume
    // and a surface both have id 5, the volume stays, since volumes are read first.
    geometry.geomEntities.try_emplace(id, std::move(entity));
  }
}

}  // namespace

// Without a geometry element the manager is left as it was. Otherwise the dimensions are set and
// the old entities cleared before `_buildGeometry` adds new ones, from the description itself when
// `ifFile` is "no", or else from the file that `geomFile` names.
int ParserXML::buildGeometry() {
  return runPass(simulationReader, "simulation", "ParserXML::buildGeometry", slip, [&](Element root) {
    const Element element = root.child("geometry");
    if (!element) return;
    XMLGeomManager& geometry = XMLGeomManager::getInstance();
    geometry.spaceDim = element.integer("spaceDim");
    geometry.strutDim = element.integer("strutDim");
    geometry.geomEntities.clear();
    if (element.text("ifFile") == "no") {
      simulationReader->enter("geometry");
      // No return here, unlike in the branch for the file, so that `exit` still follows and
      // matches the `enter` above.
      if (!_buildGeometry(*simulationReader)) root.reject("building of geometry failed A - ParserXML::buildGeometry");
      simulationReader->exit();
    } else if (const Element file = element.child("geomFile")) {
      const SXMLReader reader(file.text("name"));
      if (!_buildGeometry(reader)) return root.reject("building of geometry failed B - ParserXML::buildGeometry");
      warnOfUnread(reader);
    }
  });
}

// Works on either reader, and gives 0 on failure, as `buildGeometry` tests. The four quantities
// are read before the first entity, and each is stored under its dimension, not its position in
// `entityKinds`: `volQtty` goes to index 3.
int ParserXML::_buildGeometry(const SXMLReader& reader) {
  return runPass(reader, "ParserXML::_buildGeometry", slip, [](Element holder) {
    std::array<int, entityKinds.size()> quantities{};
    for (const EntityKind& kind : entityKinds) {
      quantities[kind.structDim] = holder.child(kind.quantityTag).integer("qtty");
    }
    for (const EntityKind& kind : entityKinds) {
      readEntities(holder, kind, quantities[kind.structDim], XMLGeomManager::getInstance());
    }
  });
}
