#include "xml/Document.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <iostream>
#include <utility>
#include <vector>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinFileInputStream.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include "support/Print.h"

namespace xml {
namespace {

using namespace xercesc;

// What a document type may add to its document, in characters: by entities, and as much by default attributes.
// Every few characters can make a node of some hundred bytes.
constexpr XMLSize_t maxEntityExpansions = 2'000;
constexpr XMLSize_t maxEntityLength = 1'000;
constexpr XMLSize_t maxDefaultsLength = maxEntityExpansions * maxEntityLength;

/// The toolkit's own transcoders depend on the locale, allocate for every text and may throw.
std::string toUtf8(std::u16string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    if (code >= 0xD800 && code < 0xDC00 && i + 1 < text.size()) {  // a surrogate pair
      code = 0x10000 + ((code & 0x3FF) << 10) + (text[++i] & 0x3FF);
    }
    constexpr char32_t leadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
    bytes += static_cast<char>(leadBits[following] | code >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (code >> 6 * following & 0x3F));
  }
  return bytes;
}

bool isNamed(const DOMNode& node, std::string_view name) {
  const XMLCh* const nodeName = node.getNodeName();
  std::size_t i = 0;
  for (; nodeName[i] != 0; ++i) {
    if (nodeName[i] >= 0x80) return toUtf8(nodeName) == name;
    if (i == name.size() || nodeName[i] != name[i]) return false;
  }
  return i == name.size();
}

const DOMElement* dom(const void* element) { return static_cast<const DOMElement*>(element); }

/// `element` or the first of its later siblings that has the tag.
const DOMElement* skipTo(const DOMElement* element, std::optional<std::string_view> tag) {
  while (element && tag && !isNamed(*element, *tag)) element = element->getNextElementSibling();
  return element;
}

/// Why `path` cannot be parsed, as far as the file system tells; empty when nothing speaks against it.
std::string fileProblem(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    // Reading a pipe or a device might never end.
    return S_ISREG(status.st_mode) ? "" : "Error parsing file: not a regular file (" + path + ")";
  }
  switch (errno) {
    case ENOENT:
      return "ENOENT: Path file_name does not exist, or path is an empty string.";
    case EACCES:
      return "EACCES: Permission denied.";
    case ENOTDIR:
      return "ENOTDIR: A component of the path is not a directory.";
    case ELOOP:
      return "ELOOP: Too many symbolic links encountered while traversing the path.";
    case ENAMETOOLONG:
      return "ENAMETOOLONG: File can not be read";
    default:
      return "";
  }
}

/// Opens the path as it stands, where the toolkit would transcode it and try it as a URL.
class FileSource final : public InputSource {
 public:
  explicit FileSource(std::string path) : InputSource(u"file"), path(std::move(path)) {}

  BinInputStream* makeStream() const override {
    auto stream = std::make_unique<BinFileInputStream>(path.c_str());
    return stream->getIsOpen() ? stream.release() : nullptr;
  }

 private:
  std::string path;
};

/// One use of the toolkit, which counts them.
struct Toolkit {
  Toolkit() { XMLPlatformUtils::Initialize(); }
  Toolkit(const Toolkit&) = delete;
  Toolkit& operator=(const Toolkit&) = delete;
  ~Toolkit() { XMLPlatformUtils::Terminate(); }
};

/// The DOM parser, made safe against hostile files and made to remember where each element stands.
class GuardedParser final : public XercesDOMParser {
 public:
  GuardedParser() {
    setValidationScheme(Val_Never);
    setLoadExternalDTD(false);
    setDoSchema(false);
    setDoNamespaces(false);
    setDisableDefaultEntityResolution(true);
    setCreateEntityReferenceNodes(false);
    limits.setEntityExpansionLimit(maxEntityExpansions);
    setSecurityManager(&limits);
    setErrorHandler(&throwOnFatalError);  // or the half of a file that was read would pass for the document
  }

  /// What went wrong; empty when the file was parsed.
  std::string read(const std::string& path) {
    const auto problem = [&](const XMLCh* message, const auto&... place) {
      return trv::concat("Error parsing file: ", toUtf8(message), " (", path, place..., ")");
    };
    try {
      parse(FileSource(path));
      return "";
    } catch (const SAXParseException& error) {
      return problem(error.getMessage(), ", line ", error.getLineNumber(), ", column ", error.getColumnNumber());
    } catch (const XMLException& error) {
      return problem(error.getMessage());
    } catch (const DOMException& error) {
      return problem(error.getMessage());
    } catch (const OutOfMemoryException& error) {
      return problem(error.getMessage());
    }
  }

  long lineOf(const DOMElement* element) const {
    const auto entry = std::ranges::find_if(lines, [&](const auto& line) { return line.first == element; });
    return entry == lines.end() ? 0 : entry->second;
  }

 private:
  DOMElement* createElement(const XMLCh* name) override {
    DOMElement* const element = XercesDOMParser::createElement(name);
    lines.emplace_back(element, locator().getLineNumber());
    return element;
  }

  void startElement(const XMLElementDecl& element, unsigned urlId, const XMLCh* prefix,
                    const RefVectorOf<XMLAttr>& attributes, XMLSize_t count, bool isEmpty, bool isRoot) override {
    for (XMLSize_t i = 0; i < count; ++i) {
      const XMLAttr& attribute = *attributes.elementAt(i);
      if (attribute.getSpecified()) continue;
      defaultsLength += XMLString::stringLen(attribute.getQName()) + XMLString::stringLen(attribute.getValue());
    }
    if (defaultsLength > maxDefaultsLength) refuse(u"default attributes add too much");
    XercesDOMParser::startElement(element, urlId, prefix, attributes, count, isEmpty, isRoot);
  }

  // The limit on expansions sees neither the length of an entity, nor parameter entities, nor default values.
  void entityDecl(const DTDEntityDecl& entity, bool isParameterEntity, bool) override {
    if (isParameterEntity) refuse(u"parameter entities are not allowed");
    if (entity.getValueLen() > maxEntityLength) refuse(u"entity is too long");
    hasEntities = true;
  }
  void startAttList(const DTDElementDecl& element) override {
    if (hasEntities) refuse(u"attribute lists must be declared before entities");
    XercesDOMParser::startAttList(element);
  }

  // Nothing is validated, and the base would walk the content model by recursion.
  void elementDecl(const DTDElementDecl&, bool) override {}

  const Locator& locator() const { return *getScanner()->getLocator(); }
  [[noreturn]] void refuse(const XMLCh* reason) const { throw SAXParseException(reason, locator()); }

  SecurityManager limits;
  HandlerBase throwOnFatalError;
  bool hasEntities = false;
  XMLSize_t defaultsLength = 0;
  std::vector<std::pair<const DOMElement*, long>> lines;
};

}  // namespace

struct Document::Content {
  Toolkit toolkit;  // first, so that it outlives the parser
  GuardedParser parser;
};

Document::Document(std::string path) : filePath(std::move(path)) {
  std::string problem;
  try {
    content = std::make_unique<Content>();
    problem = fileProblem(filePath);
    if (problem.empty()) problem = content->parser.read(filePath);
  } catch (const XMLException& error) {
    problem = "XML toolkit initialization error: " + toUtf8(error.getMessage());
  }
  if (problem.empty()) return;
  std::cerr << problem + '\n';
  content.reset();
}

Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Node Document::root() const { return Node(content ? content->parser.getDocument()->getDocumentElement() : nullptr); }

long Document::lineOf(Node node) const { return content ? content->parser.lineOf(dom(node.element)) : 0; }

Node Node::firstChild(std::optional<std::string_view> tag) const {
  return element ? Node(skipTo(dom(element)->getFirstElementChild(), tag)) : Node();
}

Node Node::nextSibling(std::optional<std::string_view> tag) const {
  return element ? Node(skipTo(dom(element)->getNextElementSibling(), tag)) : Node();
}

int Node::countChildren(std::optional<std::string_view> tag) const {
  int count = 0;
  for (Node child = firstChild(tag); child; child = child.nextSibling(tag)) ++count;
  return count;
}

std::string Node::tag() const { return element ? toUtf8(dom(element)->getTagName()) : ""; }

std::optional<std::string> Node::attribute(std::string_view name) const {
  if (!element) return std::nullopt;
  const DOMNamedNodeMap& attributes = *dom(element)->getAttributes();
  for (XMLSize_t i = 0; const DOMNode* const attribute = attributes.item(i); ++i) {
    if (isNamed(*attribute, name)) return toUtf8(attribute->getNodeValue());
  }
  return std::nullopt;
}

std::string Node::text() const {
  const DOMNode* child = element ? dom(element)->getLastChild() : nullptr;
  while (child && child->getNodeType() != DOMNode::TEXT_NODE) child = child->getPreviousSibling();
  return child ? toUtf8(child->getNodeValue()) : "";
}

}  // namespace xml
