// Numbering records: the global numbers of the vertices, edges, faces and volumes of a mesh. Each of the four
// records is an object module of its own, which is why their common code is all in this header.
#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "support/Print.h"

namespace trv {

/// Answers with a line, and with -1 or null, for every kind of number that a record does not hold.
class localGlobal {
 public:
  using Numbers = std::vector<long>;

  localGlobal() = default;
  virtual ~localGlobal() = default;

  virtual void setVert(long /*vertex*/) { notHeld("set", verts); }
  virtual long getVert() const {
    notHeld("get", verts);
    return -1;
  }

  // A record owns the lists that it is given.
  void setVerts(std::unique_ptr<Numbers> numbers) { setList(verts, std::move(numbers)); }
  Numbers* getVerts() const { return getList(verts); }
  void setEdges(std::unique_ptr<Numbers> numbers) { setList(edges, std::move(numbers)); }
  Numbers* getEdges() const { return getList(edges); }
  void setFaces(std::unique_ptr<Numbers> numbers) { setList(faces, std::move(numbers)); }
  Numbers* getFaces() const { return getList(faces); }
  void setVolumes(std::unique_ptr<Numbers> numbers) { setList(volumes, std::move(numbers)); }
  Numbers* getVolumes() const { return getList(volumes); }

 protected:
  /// By dimension.
  enum Kind { verts, edges, faces, volumes };

  /// A record with a list of every kind up to `highest`.
  explicit localGlobal(Kind highest) : lists(highest + 1) {}

 private:
  bool holds(Kind kind) const { return kind < std::ssize(lists); }

  void setList(Kind kind, std::unique_ptr<Numbers> numbers) {
    if (!holds(kind)) return notHeld("set", kind);
    lists[kind] = std::move(numbers);
  }

  Numbers* getList(Kind kind) const {
    if (holds(kind)) return lists[kind].get();
    notHeld("get", kind);
    return nullptr;
  }

  static void notHeld(std::string_view verb, Kind kind) {
    constexpr std::array names{"Verts", "Edges", "Faces", "Volumes"};
    printLine("this is a base class - localGlobal::", verb, names[kind]);
  }

  std::vector<std::unique_ptr<Numbers>> lists;
};

/// One vertex number and no lists.
class localGlobal_0D final : public localGlobal {
 public:
  void setVert(long vertex) override;
  long getVert() const override;

 private:
  long vert = -1;
};

/// Lists of vertices and edges.
struct localGlobal_1D final : localGlobal {
  localGlobal_1D();
};

/// Lists of vertices, edges and faces.
struct localGlobal_2D final : localGlobal {
  localGlobal_2D();
};

/// Lists of vertices, edges, faces and volumes.
struct localGlobal_3D final : localGlobal {
  localGlobal_3D();
};

}  // namespace trv
