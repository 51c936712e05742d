// Marking what lies outside the geometry. An oriented boundary has its surface on the left, around a hole too, so
// the faces on its right are outside, and so is every face that can be reached from them without crossing a curve.
#include <map>
#include <optional>
#include <vector>

#include "geometry/Curves.h"
#include "mesh/GeomMesh_Line.h"
#include "mesh/GeomMesh_Point.h"
#include "meshing/geomMeshGen_Tri.h"
#include "support/Lookup.h"
#include "support/Print.h"

namespace trv {
namespace {

constexpr const char* where = " - geomMeshGen_Tri::markInsideOutsideElems";

class Marker {
 public:
  explicit Marker(GeomMesh_Tri& mesh) : mesh(mesh) {}

  void markCorner(long vertex) {
    mesh.vertFlags[vertex] = meshFlag::outside;
    for (const long face : mesh.getFacesFromVert(vertex)) markFace(face);
    for (const long edge : mesh.vertEdge[vertex]) {
      if (edge >= 0) mesh.edgeFlags[edge] = meshFlag::outside;
    }
  }

  /// Marks the faces on the far side of `curve` from `surface`.
  int markBeyond(const GeomEntity& surface, const GE_1D& curve) {
    if (!surface.chldrnOrient) return fail("children orientation flag map is null", where);
    const int* sense = lookUp(*surface.chldrnOrient, curve.geId);
    if (!sense) return fail("curve Id not found - cvId = ", curve.geId, where);
    const auto* line = dynamic_cast<const GeomMesh_Line*>(curve.ownGMesh.get());
    if (!line) return fail("GeomMesh_Line is missing in boundary curve - cvId = ", curve.geId, where);
    if (*sense < -1 || *sense > 1) return fail("curve orientation is missing - cvId = ", curve.geId, where);

    const auto start = startOfWalk(curve, *line, *sense == 1);
    if (!start) return 0;
    long vertex = *start;
    long piece = otherOf(line->getEdgesFromVert(vertex), -1);
    if (piece < 0) return fail("starting vertex has no edge relation - vertId = ", vertex, where);
    do {
      const long edge = piece < std::ssize(line->locGlbEdges) ? line->locGlbEdges[piece] : -1;
      if (!mesh.hasEdge(edge) || mesh.edgeFlags[edge] != meshFlag::onCurve) {
        return fail("curve has not been recovered - cvId = ", curve.geId, where);
      }
      auto [right, left] = mesh.getFacesFromEdge(edge);
      if (mesh.edgeVert[edge][0] != line->locGlbVerts[vertex]) std::swap(right, left);
      markFace(right);
      if (left >= 0) innerFaces.emplace(left, curve.geId);
      vertex = line->getOtherVertexForThisEdge(vertex, piece);
      piece = line->getOtherEdgeForThisVertex(vertex, piece);
    } while (piece >= 0 && vertex != *start);
    return 1;
  }

  /// Spreads the marks up to the curves. Fails if they get into a surface: one that overlaps another, or one whose
  /// outline is sampled so coarsely that it has collapsed or turned inside out.
  int flood() {
    std::vector<long> front;
    for (long face = 0; face < std::ssize(mesh.faceFlags); ++face) {
      if (mesh.faceFlags[face] == meshFlag::outside) front.push_back(face);
    }
    while (!front.empty()) {
      const long face = front.back();
      front.pop_back();
      if (const int* curveId = lookUp(innerFaces, face)) {
        return fail("the outside lies on both sides of a boundary curve - cvId = ", *curveId, where);
      }
      for (const long edge : mesh.getEdgesFromFace(face)) {
        const long neighbour = mesh.getOtherFaceForThisEdge(face, edge);
        if (mesh.edgeFlags[edge] != meshFlag::onCurve && markFace(neighbour)) front.push_back(neighbour);
      }
    }
    return 1;
  }

 private:
  /// Whether there is such a face and the mark is new.
  bool markFace(long face) {
    if (face < 0 || mesh.faceFlags[face] == meshFlag::outside) return false;
    mesh.markFaceOutside(face);
    return true;
  }

  static std::optional<long> startOfWalk(const GE_1D& curve, const GeomMesh_Line& line, bool forward) {
    const GeomEntity* end = forward ? curve.Org() : curve.Dest();
    const auto* point = end ? dynamic_cast<const GeomMesh_Point*>(end->ownGMesh.get()) : nullptr;
    if (!point) return fail("0D geom mesh is null", where);
    if (point->globalVertex < 0) return fail("global index is negative", where);
    const long local = line.getLocalVertexIndexFromGlobal(point->globalVertex);
    if (local < 0) return fail("local index is negative", where);
    // A closed curve has the point twice, and the look-up finds it at the origin.
    const long last = std::ssize(line.locGlbVerts) - 1;
    return !forward && line.locGlbVerts[last] == point->globalVertex ? last : local;
  }

  GeomMesh_Tri& mesh;
  std::map<long, int> innerFaces;  ///< The faces on the surface's side of a boundary curve, with that curve's id.
};

}  // namespace

int geomMeshGen_Tri::markInsideOutsideElems() {
  printLine("entrando inside outside", where);
  if (!root()) return fail("there is no GeomEntity to mesh - geomMeshGen_Tri::generateInsert1D");
  if (!globalMesh || !globalMesh->hasVertex(boxVertIds.back())) return fail("there is no bounding box mesh", where);
  Marker marker(*globalMesh);
  for (const long corner : boxVertIds) marker.markCorner(corner);

  EntityMap surfaces;
  if (!root()->getGeomEntWithDim(2, &surfaces)) return fail("could not get 2D GeomEntities", where);
  // By id and not by parents: each surface may hold its own copy of a common curve, and a parent may be of another
  // phenomenon's graph.
  std::map<int, int> surfacesAtCurve;
  for (const auto& [geId, surface] : surfaces) {
    if (!surface->children) return fail("children list is null", where);
    for (const GeomEntity* child : *surface->children) ++surfacesAtCurve[child->geId];
  }
  for (const auto& [geId, surface] : surfaces) {
    for (const GeomEntity* child : *surface->children) {
      const auto* curve = dynamic_cast<const GE_1D*>(child);
      if (!curve) return fail("1D geom ent is null", where);
      if (surfacesAtCurve[curve->geId] == 1 && !marker.markBeyond(*surface, *curve)) return 0;
    }
  }

  printLine("passei por aqui", where);
  if (!marker.flood()) return 0;
  printLine("saindo inside outside", where);
  return 1;
}

}  // namespace trv
