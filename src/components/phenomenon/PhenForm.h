// What all weak forms of a phenomenon share: banners, the readiness test, the walk over the geometry, the echo
// of their data, and the way their lines end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "model/WeakForm.h"

namespace trv {

class VectorField;

/// The kinds of phenomenon, by their factory codes.
enum class PhenKind { solid = 1, diffusion = 2, recording = 3 };

/// As it stands, a form that takes any data and computes nothing. A subclass adds `bind` and `compute`.
class PhenForm : public WeakForm {
 public:
  int buildWeakFormObject(const DataTriple& triple) final;
  int computeWF() final;
  int linkCoupledData() override { return 1; }
  int setSimulationData(const DataTriple& triple) final;

 protected:
  /// How much a form tells of itself.
  enum class Trace {
    none,
    banners,
    full  ///< Banners, the entities of its geometry, which must exist, and the echo of its data.
  };

  PhenForm(std::string_view className, PhenKind kind, Trace trace = Trace::full)
      : className(className), kind(kind), trace(trace) {}

  /// Reads the data positions.
  virtual bool bind(const DataTriple& /*triple*/) { return true; }
  /// The form's own work, once it is known to be ready.
  virtual bool compute() { return true; }

  /// `text`, a dash, two blanks, and the form's `operation`.
  std::string bindLine(std::string_view text, std::string_view operation = "buildWeakFormObject") const;
  /// `text`, a dash, one blank, and the form's computeWF.
  std::string computeLine(std::string_view text) const;

  // Each prints a line when it gives false.
  bool checkCount(const DataTriple& triple, std::size_t count) const;
  /// Whether the position carries the name `role`. `expected` ends the line's text.
  bool checkRole(const DataEntry& entry, std::string_view role, std::string_view expected) const;
  /// A form whose build failed has no fields, and one that was never linked none of a coupled phenomenon.
  bool checkBound(bool isBound) const;
  bool checkLength(std::string_view role, std::size_t length, std::size_t needed) const;

  static constexpr std::string_view bannerIndent = "                     ";

  const std::string_view className;  ///< As the lines give it.

 private:
  bool walkGeometry() const;
  const char* bannerEnd() const { return kind == PhenKind::diffusion ? "" : " "; }

  PhenKind kind;
  Trace trace;
};

}  // namespace trv
