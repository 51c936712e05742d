// What all weak forms of a phenomenon share: the order of their steps, the walk over the geometry, and the echo
// of their data.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/FormFrame.h"

namespace trv {

class VectorField;

/// The kinds of phenomenon, by their factory codes.
enum class PhenKind { solid = 1, diffusion = 2, recording = 3 };

/// As it stands, a form that takes any data and computes nothing. A subclass adds `bind` and `compute`.
class PhenForm : public FormFrame {
 public:
  int buildWeakFormObject(const DataTriple& triple) final;
  int computeWF() final;
  int setSimulationData(const DataTriple& triple) final;

 protected:
  /// How much a form tells of itself.
  enum class Trace {
    none,
    banners,
    full  ///< Banners, the entities of its geometry, which must exist, and the echo of its data.
  };

  PhenForm(std::string_view className, PhenKind kind, Trace trace = Trace::full)
      : FormFrame(className), kind(kind), trace(trace) {}

  /// Reads the data positions.
  virtual bool bind(const DataTriple& /*triple*/) { return true; }
  /// The form's own work, once it is known to be ready.
  virtual bool compute() { return true; }

  // Each prints a line when it gives false.
  /// Whether the position carries the name `role`. `expected` ends the line's text.
  bool checkRole(const DataEntry& entry, std::string_view role, std::string_view expected) const;
  /// A form whose build failed has no fields, and one that was never linked none of a coupled phenomenon.
  bool checkBound(bool isBound) const;
  bool checkLength(std::string_view role, std::size_t length, std::size_t needed) const;

 private:
  bool walkGeometry() const;
  const char* bannerEnd() const { return kind == PhenKind::diffusion ? "" : " "; }

  PhenKind kind;
  Trace trace;
};

}  // namespace trv
