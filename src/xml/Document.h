// A parsed XML file and its elements. All use of Xerces-C is behind this header. Texts are UTF-8.
//
// A document also keeps what was asked of it, so that the parts of a description that nothing reads can be named:
// an element counts as read once a query has found it, and an attribute once a query has asked for it by name. A
// name asked for counts as one that the elements of that kind take, a kind being a tag within its parent's tag.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xml {

class ElementTree;

/// An element of a `Document`, which must outlive it, or no element: then every query finds nothing.
class Node {
 public:
  Node() = default;
  explicit operator bool() const { return tree != nullptr; }

  // Without a tag, any element will do.
  Node firstChild(std::optional<std::string_view> tag = {}) const;
  Node nextSibling(std::optional<std::string_view> tag = {}) const;
  int countChildren(std::optional<std::string_view> tag = {}) const;

  std::string tag() const;
  std::optional<std::string> attribute(std::string_view name) const;
  /// The last piece of text directly inside the element.
  std::string text() const;

 private:
  friend class Document;
  Node(ElementTree* tree, std::uint32_t index) : tree(tree), index(index) {}

  ElementTree* tree = nullptr;  ///< The elements of the document; its marks change as the queries run.
  std::uint32_t index = 0;
};

class Document {
 public:
  /// A file that cannot be read, or is not well-formed, is reported on standard error and gives no root; so is a
  /// failure of the toolkit, such as running out of memory in it.
  /// No other file is ever opened, whatever this one names. A NUL character is refused, since the toolkit would
  /// take it for the end of the file, and so is a malformed sequence in a file read as UTF-8, at its own place.
  explicit Document(std::string path);
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  const std::string& path() const { return filePath; }
  /// Of the bytes that were parsed; none when the file could not be read.
  std::optional<std::uint64_t> digest() const { return fileDigest; }
  Node root() const;
  /// The line on which the element's start tag ends; 0 for no element of this document.
  long lineOf(Node node) const;

  /// In document order, a line for each element that no query has found, though its parent was found, and for
  /// each attribute of a found element that no query has asked for. Each names what the queries asked of the
  /// parent's kind, or of the element's own. Attributes that the document type adds are left out.
  std::vector<std::string> unreadParts() const;

 private:
  struct Content;

  std::string filePath;
  std::optional<std::uint64_t> fileDigest;
  std::unique_ptr<Content> content;  ///< Null after a failure.
};

/// Ends this process's use of the XML toolkit, which starts with the first document; call it once no document is
/// left, and before the process ends its use of MPI, so that a failure can still be reported. Gives the line that
/// says why the toolkit could not stop, or nothing; it allocates nothing more when memory has run out. A document
/// made afterwards starts it again.
std::string stopToolkit();

}  // namespace xml
