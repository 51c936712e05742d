// Boundary recovery. Delaunay insertion need not join two neighbouring samples of a curve; where it has not, the
// edges that cross the piece between them are swapped until one of them is that piece.
#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "geometry/GeomEntity.h"
#include "mesh/GeomMesh_Line.h"
#include "meshing/geomMeshGen_Tri.h"
#include "support/Print.h"

namespace trv {
namespace {

constexpr const char* where = " - geomMeshGen_Tri::recoverBoundary";

template <class... Details>
void trace(const char* step, const Details&... details) {
  traceLine("recovering ", step, where, details...);
}

/// The piece of a curve between two vertices of the mesh.
class Piece {
 public:
  Piece(GeomMesh_Tri& mesh, long from, long to) : mesh(mesh), from(from), to(to) {}

  /// Makes the piece an edge, flags it, and gives its id.
  std::optional<long> recover() {
    trace("BB");
    std::vector<long> edges = mesh.hasVertex(from) ? mesh.getEdgesFromVert(from) : std::vector<long>{};
    std::erase(edges, -1);
    if (edges.empty()) return fail("there is no edge for vertex = ", from, where);
    if (!mesh.hasVertex(to)) return fail("there is no edge for vertex = ", to, where);

    const auto existing = std::ranges::find_if(edges, [&](long edge) { return coincides(edge); });
    trace("CC", " - flg = ", existing != edges.end(), " - ss = ", edges.size());
    std::optional<long> edge;
    if (existing != edges.end()) {
      trace("JJ");
      edge = *existing;
      trace("KK");
    } else {
      trace("EE");
      std::deque<long> crossing = crossingEdges();
      trace("GG");
      edge = swapAway(std::move(crossing));
    }
    if (edge) mesh.edgeFlags[*edge] = meshFlag::onCurve;
    return edge;
  }

 private:
  bool coincides(long edge) const {
    return mesh.edgeVert[edge] == long2{from, to} || mesh.edgeVert[edge] == long2{to, from};
  }

  bool crosses(long edge) const {
    const auto [first, second] = mesh.getVertsFromEdge(edge);
    return segmentsCross(mesh.nodalVls[from], mesh.nodalVls[to], mesh.nodalVls[first], mesh.nodalVls[second]);
  }

  /// In order along the piece. None if it runs through a vertex or leaves the mesh: no swap can help then.
  std::deque<long> crossingEdges() const {
    const std::vector<long> faces = mesh.getFacesFromVert(from);
    const auto start =
        std::ranges::find_if(faces, [&](long face) { return crosses(mesh.getEdgeFromVertOnFace(from, face)); });
    trace("FF", " - k = ", start - faces.begin(), " - size = ", faces.size(), " - ss = ", faces.size());
    trace("FFAA", " - list size = ", start == faces.end() ? 0 : 1);
    if (start == faces.end()) return {};

    std::deque<long> edges{mesh.getEdgeFromVertOnFace(from, *start)};
    for (long face = *start; crosses(edges.back());) {
      trace("HH");
      face = mesh.getOtherFaceForThisEdge(face, edges.back());
      trace("II");
      if (face < 0) break;
      if (mesh.getVertFromEdgeOnFace(edges.back(), face) == to) return edges;
      const auto [after, before] = mesh.getOtherEdgesFromEdgeOnFace(face, edges.back());
      edges.push_back(crosses(after) ? after : before);
    }
    return {};
  }

  /// Swaps until no edge crosses the piece; the last swap makes the piece itself.
  std::optional<long> swapAway(std::deque<long> crossing) {
    if (crossing.empty()) return fail("swapping edges failed B", where);
    if (std::ranges::any_of(crossing, [&](long edge) { return mesh.edgeFlags[edge] == meshFlag::onCurve; })) {
      return fail("curves cross each other", where);
    }
    // n edges can be cleared in fewer than n * n swaps, so far more than that is a cycle.
    const std::size_t mostSwaps = 16 * crossing.size() * crossing.size();
    for (std::size_t swaps = 0, refusals = 0; !crossing.empty() && swaps < mostSwaps;) {
      const long edge = crossing.front();
      crossing.pop_front();
      const long swapped = mesh.swapEdge(edge);
      if (swapped < 0) {
        crossing.push_back(edge);
        if (++refusals < crossing.size()) continue;
        return fail("edge could not be swapped and was the last one - Edge id = ", swapped, where);
      }
      ++swaps;
      refusals = 0;
      if (coincides(swapped)) return swapped;
      mesh.edgeFlags[swapped] = meshFlag::swapped;
      if (crosses(swapped)) crossing.push_back(swapped);
    }
    return fail("swapping edges failed A", where);
  }

  GeomMesh_Tri& mesh;
  long from;
  long to;
};

}  // namespace

int geomMeshGen_Tri::recoverBoundary(const GeomEntity& curve) {
  trace("AA");
  if (!globalMesh) return fail("globalMesh is null", where);
  auto* line = dynamic_cast<GeomMesh_Line*>(curve.ownGMesh.get());
  if (!line || line->locGlbVerts.size() != line->nodalVls.size()) {
    return fail("curve has not been sampled - cvId = ", curve.geId, where);
  }
  line->locGlbEdges.assign(line->edgeVert.size(), 0);
  for (long piece = 0; piece < std::ssize(line->edgeVert); ++piece) {
    if (!line->hasEdge(piece)) continue;
    const auto [from, to] = line->getVertsFromEdge(piece);
    const auto edge = Piece(*globalMesh, line->locGlbVerts[from], line->locGlbVerts[to]).recover();
    if (!edge) return 0;
    line->locGlbEdges[piece] = *edge;
  }
  trace("DD");
  return 1;
}

}  // namespace trv
