// The older geometry format: whitespace-separated numbers. After a number that is not used and the dimension of the
// space come five sections, each a count and that many records:
//
//   points       type id x y z
//   curves       type id, then for an arc radius, centre and direction, for a Bezier curve n and n control points
//   surfaces     type id
//   curve ends   curve id, k, k point ids
//   boundaries   surface id, k, k curve ids
#include <fstream>

#include "builders/GeomManager.h"
#include "geometry/BezierCurves.h"
#include "geometry/GEFactory.h"
#include "geometry/Points.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {

class GeomManager::TextReader {
 public:
  TextReader(GeomManager& manager, std::istream& in) : manager(manager), in(in) {}

  int readAll() {
    long unused = 0;
    return read(unused, spaceDim) && readSection([this] { return readPoint(); }) &&
           readSection([this] { return readCurve(); }) && readSection([this] { return readSurface(); }) &&
           readSection([this] { return readChildren(1); }) && readSection([this] { return readChildren(2); });
  }

 private:
  static int malformed() { return fail("geometry file is truncated or malformed - GeomManager::buildGeometry"); }

  template <class... Values>
  int read(Values&... values) {
    return (in >> ... >> values) ? 1 : malformed();
  }

  /// Every record reads something, so a count beyond what the file holds ends at the end of the file.
  template <class ReadRecord>
  static int repeat(long count, ReadRecord readRecord) {
    if (count < 0) return malformed();
    for (long i = 0; i < count; ++i) {
      if (!readRecord()) return 0;
    }
    return 1;
  }

  template <class ReadRecord>
  int readSection(ReadRecord readRecord) {
    long count = 0;
    return read(count) && repeat(count, readRecord);
  }

  EntityPtr readVector(int dimension) {
    Vector3 value;
    return read(value.x, value.y, value.z) ? makePoint(dimension, value) : nullptr;
  }

  /// Reads a type into `type` and an id, and makes that entity.
  EntityPtr readEntity(int structDim, int errorNumber) {
    int id = 0;
    if (!read(type, id)) return nullptr;
    EntityPtr entity = GEFactory::CreatGE(structDim, spaceDim, type);
    if (!entity) return fail("PreProcessor ", errorNumber, ": Error when initializing the GE");
    entity->geId = id;
    entity->spaceDim = spaceDim;
    return entity;
  }

  int store(EntityPtr entity) {
    if (!entity) return 0;
    const int id = entity->geId;
    manager.entities[id] = manager.keep(std::move(entity));
    return 1;
  }

  int readPoint() {
    EntityPtr point = readEntity(0, 3);
    Vector3 at;
    return point && read(at.x, at.y, at.z) && point->setCoord(at.x, at.y, at.z) && store(std::move(point));
  }

  int readCurve() {
    EntityPtr curve = readEntity(1, 4);
    if (!curve) return 0;
    // On a line the factory makes a segment whatever the type.
    if (spaceDim == 1 && type != GEFactory::segmentType) {
      return fail("PreProcessor 5: GE_1D_", spaceDim, "D with this type does not exist");
    }
    if (type == GEFactory::arcType && !readCircle(*curve)) return 0;
    if (type == GEFactory::bezierType && !readControlPoints(static_cast<BezierCurve&>(*curve))) return 0;
    return store(std::move(curve));
  }

  int readCircle(GeomEntity& arc) {
    double radius = 0.0;
    EntityPtr center = read(radius) ? readVector(spaceDim) : nullptr;
    EntityPtr direction = center ? readVector(3) : nullptr;  // in the plane its z is the sense of rotation
    return direction && arc.setRadius(radius) && arc.setCenter(std::move(center)) &&
           arc.setDirection(std::move(direction));
  }

  int readControlPoints(BezierCurve& curve) {
    double count = 0.0;
    return read(count) && repeat(truncateToInt(count).value_or(-1), [&] {
             EntityPtr point = readVector(spaceDim);
             return point && curve.insertControlPoints(std::move(point));
           });
  }

  int readSurface() { return store(readEntity(2, 6)); }

  /// Reads the id of an entity that must have the dimension `structDim`.
  GeomEntity* readReference(int structDim, int errorNumber, const char* attribute) {
    int id = 0;
    if (!read(id)) return nullptr;
    GeomEntity* entity = lookUp(manager.entities, id);
    if (entity && entity->structDim == structDim) return entity;
    return fail("PreProcessor ", errorNumber, ": GE_", structDim, "D_", spaceDim, "D with this ", attribute,
                " does not exist");
  }

  /// The end points of a curve or the curves of a surface. The children do not learn of their parent.
  int readChildren(int structDim) {
    const int errorNumber = structDim == 1 ? 7 : 9;
    const char* attribute = structDim == 1 ? "type" : "code";
    GeomEntity* parent = readReference(structDim, errorNumber, attribute);
    return parent && readSection([&] {
             GeomEntity* child = readReference(structDim - 1, errorNumber + 1, attribute);
             return child && parent->insertChild(child);
           });
  }

  GeomManager& manager;
  std::istream& in;
  int spaceDim = 0;
  long type = 0;  ///< Of the record being read.
};

int GeomManager::buildGeometry(const std::string& fileName) {
  printLine("building geometry - GeomManager::buildGeometry");
  std::ifstream file(fileName);
  if (!file) return fail("BuildGeometry(): input file error");
  if (!TextReader(*this, file).readAll()) return 0;
  printLine("Geometry Created Successfully");
  return 1;
}

}  // namespace trv
