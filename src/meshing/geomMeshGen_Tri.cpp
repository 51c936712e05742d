// The sequence of the generation and the steps that insert points. Recovery and marking have files of their own.
#include "meshing/geomMeshGen_Tri.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "geometry/Curves.h"
#include "geometry/GeomGraph.h"
#include "mesh/GeomMesh_Line.h"
#include "mesh/GeomMesh_Point.h"
#include "meshing/Parameters.h"
#include "support/Lookup.h"
#include "support/Memory.h"
#include "support/Print.h"

namespace trv {
namespace {

// Null for a null point, for a point that has no mesh yet and for a mesh of another type, so
// callers need only one test.
const GeomMesh_Point* pointMeshOf(const GeomEntity* point) {
  return point ? dynamic_cast<const GeomMesh_Point*>(point->ownGMesh.get()) : nullptr;
}

/// One copy of each entity of dimension `dim` below the children of `root`.
std::optional<EntityMap> entitiesBelow(const GeomEntity& root, int dim) {
  // The map is keyed by geId, so copies of one entity under different parents end up as one entry.
  // The caller must have checked that `root` has children.
  EntityMap entities;
  for (const GeomEntity* child : *root.children) {
    if (!child->getGeomEntWithDim(dim, &entities)) return std::nullopt;
  }
  return entities;
}

/// Each top-level entity has its own copies of the points and curves that it shares with another. This gives every
/// copy below `entity` the mesh of the one in `meshed`.
void shareMeshes(GeomEntity& entity, const EntityMap& meshed) {
  // An entity whose id is not in `meshed` keeps the mesh it has, and the walk still goes on to its
  // children. The copies share one mesh object, so what is written to it later shows in all of
  // them.
  if (const GeomEntity* source = lookUp(meshed, entity.geId)) entity.ownGMesh = source->ownGMesh;
  if (!entity.children) return;
  for (GeomEntity* child : *entity.children) shareMeshes(*child, meshed);
}

// The corners may come in either order. A point on a side is refused: with x from 0 to 10, x = 10
// fails. Joined to the side it lies on, such a point would give a flat triangle.
bool isStrictlyInside(const boundingBox& box, double2 point) {
  const auto between = [](double a, double value, double b) {
    return std::min(a, b) < value && value < std::max(a, b);
  };
  return between(box.x0, point.x, box.x1) && between(box.y0, point.y, box.y1);
}

/// The number of vertices on a curve, its ends included; nothing if there is no room for them.
std::optional<long> vertexCount(double step) {
  constexpr double leastBytesPerVertex = 500;  // in the two meshes, with its edges and faces
  // A step of 0.25 gives 1 / 0.25 + 1 = 5 and so 6 vertices. A step above 1 gives 2, just the
  // ends. The memory test comes before anything is built: a step of 0.000001 asks for about 500
  // MB.
  const auto whole = truncateToInt(1 / step + 1);
  if (!whole || !fitsInMemory(*whole * leastBytesPerVertex)) return std::nullopt;
  return *whole + 1L;
}

}  // namespace

int geomMeshGen_Tri::setParamValues(const NameValuePairs* pairs) {
  // All five pairs are needed, even for the fields that are not used yet. The values are not
  // checked for range here; `_generateInsert1D` tests the sizes it needs.
  return storeParameters<double>(pairs,
                                 {{"geomTol", &geomTol},
                                  {"maxSize_1D", &maxSize_1D},
                                  {"maxSize_2D", &maxSize_2D},
                                  {"minSize_1D", &minSize_1D},
                                  {"minSize_2D", &minSize_2D}},
                                 "geomMeshGen_Tri::setParamValues");
}

// Null for a missing graph as well as for a missing root, so the steps that test only this are
// covered for both.
GeomEntity* geomMeshGen_Tri::root() const { return geomGraph ? geomGraph->root : nullptr; }

int geomMeshGen_Tri::generateMesh() {
  // Both go first, so that a run that fails early does not leave the mesh of an earlier run
  // behind.
  globalMesh.reset();
  geomMesh.reset();
  if (!geomGraph) return fail("geom graph is null - geomMeshGen_Tri::generateMesh");
  if (!root()) return fail("geom graph root is null - geomMeshGen_Tri::generateMesh");
  if (!root()->children) return fail("geom graph root children is null - geomMeshGen_Tri::generateMesh");
  if (!geomGraph->box) return fail("bounding box from geom graph is null - geomMeshGen_Tri::generateMesh");

  box = *geomGraph->box;
  // `buildBoundingBox` refuses to work without this, and it turns on the box test in
  // `insertPoint`.
  hasBox = 1;
  if (!buildBoundingBox()) return fail("building bounding box mesh failed - geomMeshGen_Tri::generateMesh");
  // A root with an empty list of children is no failure: the result is then the two triangles of
  // the box. `meshEntities` has printed its own failure line, so none is added here.
  if (!root()->children->empty() && !meshEntities()) return 0;
  geomMesh = std::move(globalMesh);
  return 1;
}

int geomMeshGen_Tri::meshEntities() {
  // Orientation comes before any point is inserted, because the marking at the end of the 1D step
  // reads it to tell the two sides of a curve apart.
  for (GeomEntity* child : *root()->children) {
    if (!child->orientBoundary()) return fail("boundary orientation failed - geomMeshGen_Tri::generateMesh");
  }
  const auto failedToInsert = [](const char* dimension) {
    return fail("Generating and inserting ", dimension, " geomEntities failed - geomMeshGen_Tri::generateMesh");
  };

  // The order is fixed: curves take their end vertices from the point meshes of the 0D step.
  // Renumbering waits until a step is over, since a running step holds vertex and edge ids in
  // local variables.
  if (!generateInsert0D()) return failedToInsert("0D");
  globalMesh->renumberAll();
  globalMesh->printAll();
  stage = 1;

  if (!generateInsert1D()) return failedToInsert("1D");
  globalMesh->renumberAll();
  globalMesh->printAll();

  if (!generateInsert2D()) return failedToInsert("2D");
  globalMesh->renumberAll();
  stage = 2;
  return 1;
}

int geomMeshGen_Tri::buildBoundingBox() {
  constexpr const char* ending = " - Mesh generation failed - geomMeshGen_Tri::buildBoundingBox";
  if (!hasBox) return fail("There is no bounding box", ending);
  globalMesh = std::make_unique<GeomMesh_Tri>();

  const double2 corners[] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
  // The order of the corners matters: the sides below join neighbours in it, and the marking later
  // starts from these four vertices.
  for (int i = 0; i < 4; ++i) boxVertIds[i] = globalMesh->insertVertexWithNodalVls(corners[i]);
  const auto join = [&](int from, int to) {
    return globalMesh->insertEdgeWithVertices({boxVertIds[from], boxVertIds[to]});
  };
  const long sides[] = {join(0, 1), join(1, 2), join(2, 3), join(3, 0)};
  const long diagonal = join(0, 2);

  // The lower face has corners 0, 1 and 2, the upper one 2, 3 and 0. Both use the same diagonal
  // edge, which makes them neighbours.
  long3 lower{sides[0], sides[1], diagonal};
  if (globalMesh->insertFaceWithEdges(lower) < 0) return fail("Face with negative id - A", ending);
  long3 upper{sides[2], sides[3], diagonal};
  if (globalMesh->insertFaceWithEdges(upper) < 0) return fail("Face with negative id - B", ending);
  return 1;
}

// The vertex must exist before it can be connected, so a failed `insertPoint` gives -1 but leaves
// the new vertex in the mesh.
long geomMeshGen_Tri::addPoint(double2 position, int flag) {
  const long vertex = globalMesh->insertVertexWithNodalVls(position);
  globalMesh->vertFlags[vertex] = flag;
  return insertPoint(vertex) ? vertex : -1;
}

int geomMeshGen_Tri::insertPoint(long vertex) {
  if (!globalMesh || !globalMesh->hasVertex(vertex)) {
    return fail("vertex is nonexistent - geomMeshGen_Tri::insertPoint");
  }
  const double2 point = globalMesh->getVertexNodalVls(vertex);
  if (hasBox && !isStrictlyInside(box, point)) {
    return fail("point (", point.x, ", ", point.y, ") is not inside the bounding box - geomMeshGen_Tri::insertPoint");
  }
  // `border` receives the edges around the cavity that the point opens, and `meshAffectedRegion`
  // then closes it with faces that meet at the new vertex.
  std::vector<long> border;
  if (!globalMesh->buildAffectedRegion(point, border)) {
    return fail("building affected region failed - geomMeshGen_Tri::insertPoint");
  }
  if (!meshAffectedRegion(vertex, border)) return fail("meshing affected region failed - geomMeshGen_Tri::insertPoint");
  return 1;
}

int geomMeshGen_Tri::meshAffectedRegion(long center, std::span<const long> border) {
  constexpr const char* where = " - geomMeshGen_Tri::meshAffectedRegion";
  if (border.empty()) return fail("affected region is empty", where);
  if (!globalMesh || !globalMesh->hasVertex(center)) return fail("center vertex is nonexistent", where);
  GeomMesh_Tri& mesh = *globalMesh;

  // Spoke i goes to the vertex at which border edge i begins.
  std::vector<long> spokes;
  const auto [first, second] = mesh.getVertsFromEdge(border.front());
  // Border edge 0 begins at the vertex it shares with the last edge. For a border AB, BC, CA the
  // last edge contains A, so the walk starts at A and makes spokes to A, B and C. Each step moves
  // on to the other end of the current edge, which is why the border must be in order.
  for (long vertex = isIn(mesh.getVertsFromEdge(border.back()), first) ? first : second; const long edge : border) {
    spokes.push_back(mesh.hasEdge(edge) ? mesh.insertEdgeWithVertices({center, vertex}) : -1);
    if (spokes.back() < 0) return fail("insertion of edge failed", where);
    vertex = mesh.getOtherVertexForThisEdge(vertex, edge);
  }
  for (std::size_t i = 0; i < border.size(); ++i) {
    // Face i lies between spokes i and i + 1, and the last one wraps round: with four border
    // edges, face 3 uses spokes 3 and 0. All spokes exist before the first face because two faces
    // share each of them.
    const std::size_t next = (i + 1) % border.size();
    long3 edges{spokes[i], border[i], spokes[next]};
    if (mesh.insertFaceWithEdges(edges) < 0) return fail("insertion of face failed ", next > 0 ? "A" : "B", where);
  }
  return 1;
}

int geomMeshGen_Tri::generateInsert0D() {
  constexpr const char* where = " - geomMeshGen_Tri::generateInsert0D";
  printLine(" entrando -----------geomMeshGen_Tri::generateInsert0D");
  if (!globalMesh) globalMesh = std::make_unique<GeomMesh_Tri>();
  if (!geomGraph) return fail("geom graph is null", where);
  if (!root()) return fail("geom graph root is null", where);
  if (!root()->children) return fail("geom graph root children list is null", where);
  if (root()->children->empty()) return fail("geom graph root children list is empty", where);
  const auto points = entitiesBelow(*root(), 0);
  if (!points) return fail("could not get 0D GeomEntities", where);

  for (const auto& [geId, point] : *points) {
    const auto pointMesh = std::make_shared<GeomMesh_Point>();
    // The entity and the global mesh hold the same point mesh, so the vertex id stored below is
    // seen from both.
    point->ownGMesh = pointMesh;
    globalMesh->pointMeshes.push_back(pointMesh);
    pointMesh->x = point->getCoord_X();
    pointMesh->y = point->getCoord_Y();
    pointMesh->globalVertex = addPoint({pointMesh->x, pointMesh->y}, meshFlag::onPoint);
    if (pointMesh->globalVertex < 0) return fail("could not insert point in mesh", where);
  }
  // A curve may refer to another copy of its end point than the one meshed above. Without this,
  // `_generateInsert1D` would find no point mesh there.
  shareMeshes(*root(), *points);
  printLine(" saindo -----------geomMeshGen_Tri::generateInsert0D");
  return 1;
}

int geomMeshGen_Tri::generateInsert1D() {
  constexpr const char* where = " - geomMeshGen_Tri::generateInsert1D";
  printLine(" entrando -----------geomMeshGen_Tri::generateInsert1D");
  if (!root()) return fail("geom graph root is null", where);
  if (!root()->children) return fail("geom graph root has no children", where);
  const auto curves = entitiesBelow(*root(), 1);
  if (!curves) return fail("could not get 0D GeomEntities", where);

  // All curves are sampled before the first is recovered. Inserting a point replaces the edges
  // around it, so a later sample could destroy a piece that had already been recovered.
  for (const auto& [geId, curve] : *curves) {
    if (!_generateInsert1D(curve)) return fail("could not generate 1D mesh - curve id = ", geId, where);
  }
  shareMeshes(*root(), *curves);
  for (const auto& [geId, curve] : *curves) {
    if (!recoverBoundary(*curve)) return fail("could not recover boundary - curve id = ", geId, where);
  }
  // Comes last because the recovered edges, flagged as lying on a curve, are the walls at which
  // the marking stops.
  if (!markInsideOutsideElems()) return fail("marking inside/outside elements failed", where);
  printLine(" saindo -----------geomMeshGen_Tri::generateInsert1D");
  return 1;
}

int geomMeshGen_Tri::_generateInsert1D(GeomEntity* entity) {
  constexpr const char* where = " - geomMeshGen_Tri::_generateInsert1D";
  traceLine("olha aqui AA", where);
  if (!globalMesh) return fail("global mesh is null", where);
  auto* curve = dynamic_cast<GE_1D*>(entity);
  if (!curve) return fail("curv is null", where);
  // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
  if (!(maxSize_1D > 0)) return fail("maxSize_1D not set yet", where);
  if (!(minSize_1D > 0)) return fail("minSize_1D not set yet", where);
  const auto count = vertexCount(maxSize_1D);
  if (!count) return fail("maxSize_1D is too small", where, " - maxSize_1D = ", maxSize_1D);

  const auto line = std::make_shared<GeomMesh_Line>();
  curve->ownGMesh = line;
  globalMesh->lineMeshes.push_back(line);
  // Keeps the line's own vertices and `locGlbVerts` in step, one global id for each. The first
  // vertex has none before it, so it adds no edge. The 0 for each edge only holds the place until
  // `recoverBoundary` stores the real id.
  const auto extendLine = [&](double2 position, long globalVertex) {
    const long vertex = line->insertVertexWithNodalVls(position);
    line->locGlbVerts.push_back(globalVertex);
    if (line->insertEdgeWithVertices({vertex - 1, vertex}) >= 0) line->locGlbEdges.push_back(0);
  };

  // The end points are already in the global mesh, so their vertices are reused. Inserting them
  // again would put two vertices in one place.
  const GeomMesh_Point* origin = pointMeshOf(curve->Org());
  if (!origin) return fail("retrieved 0D geom mesh is null I", where);
  extendLine({origin->x, origin->y}, origin->globalVertex);
  traceLine("curvId = ", curve->geId, " - curvCode = ", curve->curveCode, " - curvTyp = ", curve->curveType);

  // The samples stop two steps short of the end, so the last piece is twice as long as the others.
  const double step = 1.0 / static_cast<double>(*count);
  // With a maxSize_1D of 0.25 the count is 6 and the step 1/6. The samples lie at 1/6, 2/6, 3/6
  // and 4/6, and with the two ends that makes 6 vertices. With a count of 2 the loop does not run
  // and the curve becomes one straight piece.
  for (long i = 1; i <= *count - 2; ++i) {
    const EntityPtr sample = curve->point(static_cast<double>(i) * step);
    if (!sample) return fail("could not compute curve point", where);
    const double2 position{sample->getCoord_X(), sample->getCoord_Y()};
    traceLine("d0.first = ", position.x, " - d0.second = ", position.y, where);
    // The sample goes into the global mesh first, because the line needs the id it gets there.
    const long vertex = addPoint(position, meshFlag::onCurve);
    if (vertex < 0) return fail("could not insert vertex", where);
    extendLine(position, vertex);
  }

  const GeomMesh_Point* destination = pointMeshOf(curve->Dest());
  if (!destination) return fail("retrieved 0D geom mesh is null II", where);
  extendLine({destination->x, destination->y}, destination->globalVertex);
  traceLine("olha aqui BB", where);
  return 1;
}

int geomMeshGen_Tri::generateInsert2D() {
  constexpr const char* where = " - geomMeshGen_Tri::generateInsert2D";
  printLine("entrando 2D", where);
  if (!root()) return fail("there is no GeomEntity to mesh", where);
  EntityMap surfaces;
  // The search starts at the root itself, unlike `entitiesBelow`, which starts at its children.
  if (!root()->getGeomEntWithDim(2, &surfaces)) return fail("could not get 2D GeomEntities", where);
  for (const auto& [geId, surface] : surfaces) {
    if (!_generateInsert2D(*surface)) return fail("could not generate 2D mesh - curve id = ", geId, where);
  }
  printLine("saindo 2D", where);
  return 1;
}

// Leaves the global mesh as it is: success only says that the boundary of the surface could be
// oriented.
int geomMeshGen_Tri::_generateInsert2D(GeomEntity& surface) {
  traceLine("entrando 2D - geomMeshGen_Tri::_generateInsert2D");
  if (!surface.orientBoundary()) return fail("boundary orientation failed - geomMeshGen_Tri::_generateInsert2D");
  traceLine("saindo 2D - geomMeshGen_Tri::_generateInsert2D");
  return 1;
}

}  // namespace trv
