// A cursor over one XML file. Only elements count as children, and indices start at 0.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "xml/Document.h"

/// A reader whose file could not be parsed has said so on standard error; it finds no child and no attribute.
/// Finding a child by index takes time in proportion to the index: to visit them all, use `xml::Element`.
class SXMLReader {
 public:
  explicit SXMLReader(std::string path);

  const xml::Document& document() const { return file; }
  xml::Node current() const { return nodeStack.empty() ? file.root() : nodeStack.back(); }

  void gotoRoot();
  /// Goes along a path such as "Simulator.Kernel.Block[2].", in which every step ends with a dot and the first
  /// names the root. A path that leads nowhere leaves the cursor at the root; one without a dot does not move it.
  bool gotoNode(std::string_view path);
  bool enter(std::string_view tag, int index = 0);
  void exit();

  bool existsChild(std::string_view tag, int index = 0) const;
  int countChildren(std::string_view tag) const { return current().countChildren(tag); }
  int countChildren() const { return current().countChildren(); }

  // What is absent reads as the empty text.
  std::string getNodeAttribute(std::string_view name) const { return current().attribute(name).value_or(""); }
  std::string getNodeAttribute(int childIndex, std::string_view name) const;
  std::string getNodeText() const { return current().text(); }
  std::string getCurrentTagName() const { return current().tag(); }

 private:
  bool enterStep(std::string_view step);

  xml::Document file;
  std::vector<xml::Node> nodeStack;  ///< The elements entered, innermost last.
};
