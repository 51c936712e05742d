// A parsed XML file and its elements. All use of Xerces-C is behind this header. Texts are UTF-8.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace xml {

/// An element of a `Document`, which must outlive it, or no element: then every query finds nothing.
class Node {
 public:
  Node() = default;
  explicit operator bool() const { return element != nullptr; }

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
  explicit Node(const void* element) : element(element) {}

  const void* element = nullptr;  // opaque, since the toolkit's namespace is named after its version
};

class Document {
 public:
  /// A file that cannot be read, or is not well-formed, is reported on standard error and gives no root.
  /// No other file is ever opened, whatever this one names.
  explicit Document(std::string path);
  Document(Document&&) noexcept;
  Document& operator=(Document&&) noexcept;
  ~Document();

  const std::string& path() const { return filePath; }
  Node root() const;
  /// The line on which the element's start tag ends. This searches the whole document: it is for error reports.
  long lineOf(Node node) const;

 private:
  struct Content;

  std::string filePath;
  std::unique_ptr<Content> content;  ///< Null after a failure.
};

}  // namespace xml
