/*
 * Builds small geometry graphs for meshing tests and checks the meshes made from them. Points and
 * curves are drawn first, and surface() then hangs copies of them under the root of the graph.
 * Once the curves have their own line meshes, expectMeshOf compares a triangle mesh with the
 * graph: the faces must tile the box, each curve piece must be an edge, and the area inside must
 * agree. The drawing owns the entities it adds, so the raw pointers it returns last only as long
 * as it does.
 */
#include "Drawing.h"

#include <gmock/gmock.h>

#include "geometry/Arcs.h"
#include "geometry/BezierCurves.h"
#include "geometry/GEFactory.h"
#include "mesh/GeomMesh_Point.h"

namespace trv {
namespace {

using namespace testing;

double2 placeOf(const GeomEntity* point) { return {point->getCoord_X(), point->getCoord_Y()}; }

// The caller becomes the owner; the point gets no number from the drawing and is not listed in it.
EntityPtr loosePoint(double2 position) {
  EntityPtr point = GEFactory::CreatGE(0, 2, 0);
  point->setCoord(position.x, position.y, 0);
  return point;
}

// Piece i of a curve runs from sample i to sample i + 1, so there is one edge fewer than samples.
// The end samples must carry the global vertices of the curve's end points.
void expectPiecesAreEdges(const GeomMesh_Tri& mesh, const GeomEntity& curve) {
  const GeomMesh_Line& line = lineMeshOf(curve);
  const auto vertexOf = [](const GeomEntity* point) {
    return dynamic_cast<const GeomMesh_Point&>(*point->ownGMesh).globalVertex;
  };
  EXPECT_EQ(line.locGlbVerts.front(), vertexOf(curve.children->front()));
  EXPECT_EQ(line.locGlbVerts.back(), vertexOf(curve.children->back()));
  ASSERT_EQ(line.locGlbEdges.size() + 1, line.nodalVls.size());
  for (std::size_t piece = 0; const long edge : line.locGlbEdges) {
    ASSERT_TRUE(mesh.hasEdge(edge));
    EXPECT_EQ(mesh.edgeFlags[edge], meshFlag::onCurve);
    EXPECT_EQ(mesh.nodalVls[line.locGlbVerts[piece]], line.nodalVls[piece]);
    // The mesh may store the edge in either direction, so the order of its ends is left open.
    EXPECT_THAT(mesh.edgeVert[edge], UnorderedElementsAre(line.locGlbVerts[piece], line.locGlbVerts[piece + 1]));
    ++piece;
  }
}

/// The area inside the samples of a loop of curves, whichever way each of them runs.
double sampledArea(const EntityList& loop) {
  const auto& closing = lineMeshOf(*loop.back()).nodalVls;
  const auto& opening = lineMeshOf(*loop.front()).nodalVls;
  // The loop has to start where its last curve ends. If the first curve's front is not an end of
  // the last one, the first curve runs backwards and its back is the start.
  const bool forward = opening.front() == closing.front() || opening.front() == closing.back();
  const double2 base = forward ? opening.front() : opening.back();
  double2 previous = base;
  double twice = 0;
  for (const GeomEntity* curve : loop) {
    auto samples = lineMeshOf(*curve).nodalVls;
    // Ends are compared exactly, so curves that meet must have identical end samples.
    if (samples.front() != previous) std::ranges::reverse(samples);
    // Adds twice the signed area of the triangle from base to each piece. For a unit square the
    // terms are 0, 1, 1 and 0, which halve to 1.
    for (const double2 sample : samples) twice += cross(std::exchange(previous, sample) - base, sample - base);
  }
  return std::abs(twice) / 2;
}

}  // namespace

const GeomMesh_Line& lineMeshOf(const GeomEntity& curve) { return dynamic_cast<const GeomMesh_Line&>(*curve.ownGMesh); }

void expectTiling(const GeomMesh_Tri& mesh) {
  // With all faces positive, and one on either side of every edge but the box's, nothing can overlap or be missing.
  for (long face = 0; face < std::ssize(mesh.faceEdge); ++face) {
    const auto [a, b, c] = mesh.getNvlsFromFace(face);
    ASSERT_EQ(orientation(a, b, c), 1) << "face " << face;
  }
  for (long edge = 0; edge < std::ssize(mesh.edgeVert); ++edge) {
    for (const int side : {-1, 1}) {
      // Slot 1 holds the face on the left, for which computePointEdgeAtrib gives -1.
      const long face = mesh.edgeFace[edge][side < 0];
      if (face < 0) {
        // Edges 0 to 3 must be those of the box; no other edge may have an empty side.
        ASSERT_LT(edge, 4);
        continue;
      }
      ASSERT_THAT(mesh.faceEdge[face], Contains(edge));
      ASSERT_EQ(mesh.computePointEdgeAtrib(mesh.nodalVls[mesh.getVertFromEdgeOnFace(edge, face)], edge), side);
    }
  }
  // The four corners of the box alone give two faces, and each vertex inside adds two more, hence
  // 2n - 6.
  EXPECT_EQ(mesh.faceEdge.size(), 2 * mesh.nodalVls.size() - 6);
}

Drawing::Drawing(boundingBox box) {
  root.children.emplace();
  // The graph keeps the address of root, so it is usable only while the drawing stays in place.
  graph.root = &root;
  graph.box = box;
}

GeomEntity* Drawing::add(int dimension, int curveType, const EntityList& children) {
  GeomEntity* entity = entities.emplace_back(GEFactory::CreatGE(dimension, 2, curveType)).get();
  // Numbers start at 1 and differ for each entity added, which copyOf relies on for its keys.
  entity->geId = static_cast<int>(entities.size());
  if (!children.empty()) entity->setChildren(children);
  return entity;
}

GeomEntity* Drawing::point(double2 position) {
  GeomEntity* entity = add(0, 0, {});
  entity->setCoord(position.x, position.y, 0);
  return entity;
}

GeomEntity* Drawing::segment(GeomEntity* from, GeomEntity* to) { return add(1, GEFactory::segmentType, {from, to}); }

// The radius is measured from the first point only, so the caller must choose a center equally far
// from both.
GeomEntity* Drawing::arc(GeomEntity* from, GeomEntity* to, double2 center, double sense) {
  auto* curve = static_cast<AR_1D_2D*>(add(1, GEFactory::arcType, {from, to}));
  const double2 spoke = placeOf(from) - center;
  curve->setRadius(std::hypot(spoke.x, spoke.y));
  curve->setCenter(loosePoint(center));
  curve->centerDir = sense;
  return curve;
}

// The control polygon includes both ends, as separate points at the same places: two inner points
// make four control points.
GeomEntity* Drawing::bezier(GeomEntity* from, const std::vector<double2>& innerControlPoints, GeomEntity* to) {
  auto* curve = static_cast<BezierCurve*>(add(1, GEFactory::bezierType, {from, to}));
  curve->insertControlPoints(loosePoint(placeOf(from)));
  for (const double2 position : innerControlPoints) curve->insertControlPoints(loosePoint(position));
  curve->insertControlPoints(loosePoint(placeOf(to)));
  return curve;
}

// Neighbouring sides share a point entity, and the last side returns to the first point.
EntityList Drawing::polygon(const std::vector<double2>& corners) {
  EntityList points;
  for (const double2 corner : corners) points.push_back(point(corner));
  EntityList sides;
  for (std::size_t i = 0; i < points.size(); ++i) sides.push_back(segment(points[i], points[(i + 1) % points.size()]));
  return sides;
}

// Returns the same copy whenever an entity is met again, so curves that shared an end point still
// share one after copying. The reference into the map is used after the recursive calls, so
// EntityMap must keep references valid while entries are added.
GeomEntity* Drawing::copyOf(GeomEntity* entity, EntityMap& copies) {
  GeomEntity*& copy = copies[entity->geId];
  if (copy) return copy;
  copy = entities.emplace_back(entity->copy()).get();
  if (entity->children) {
    copy->setChildren({{copyOf(entity->children->front(), copies), copyOf(entity->children->back(), copies)}});
  }
  return copy;
}

// The map of copies lives for one call, so a curve used by two surfaces is copied once for each.
// Within a surface, the loops and the child list point to the same copies.
GeomEntity* Drawing::surface(const EntityList& outline, const std::vector<EntityList>& holes) {
  EntityMap copies;
  EntityList children;
  const auto adopt = [&](EntityList loop) {
    for (GeomEntity*& curve : loop) children.push_back(curve = copyOf(curve, copies));
    return loop;
  };
  GeomEntity* entity = add(2, 0, {});
  entity->extChldrn = adopt(outline);
  if (!holes.empty()) entity->intChldrn.emplace();
  for (const EntityList& hole : holes) entity->intChldrn->push_back(adopt(hole));
  entity->setChildren(children);
  return root.insertChild(entity);
}

void expectMeshOf(const GeomGraph& graph, const GeomMesh_Tri& mesh) {
  // An assertion that fails inside expectTiling ends only that function; this wrapper ends the
  // check here as well.
  ASSERT_NO_FATAL_FAILURE(expectTiling(mesh));
  double enclosed = 0;
  for (const GeomEntity* surface : *graph.root->children) {
    for (const GeomEntity* curve : *surface->children) expectPiecesAreEdges(mesh, *curve);
    // Areas come from the samples, not the exact curves, so they can match straight-edged faces to
    // rounding. A 4 by 4 square with a 1 by 1 hole gives 16 - 1 = 15. Surfaces must not overlap,
    // or the shared part counts twice.
    enclosed += sampledArea(*surface->extChldrn);
    for (const EntityList& hole : surface->intChldrn.value_or(std::vector<EntityList>{})) enclosed -= sampledArea(hole);
  }
  EXPECT_NEAR(areaInside(mesh), enclosed, 1e-11 * enclosed);
}

double areaInside(const GeomMesh_Tri& mesh) {
  double inside = 0;
  for (long face = 0; face < std::ssize(mesh.faceEdge); ++face) {
    if (mesh.faceFlags[face] != meshFlag::outside) inside += mesh.computeFaceArea(face);
  }
  return inside;
}

}  // namespace trv
