#include "xml/Document.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>
#include <new>
#include <unordered_map>
#include <utility>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/PanicHandler.hpp>
#include <xercesc/util/SecurityManager.hpp>

#include "support/Output.h"
#include "support/Print.h"
#include "xml/ElementTree.h"
#include "xml/Encoding.h"
#include "xml/FilesRead.h"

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

bool isNamed(const XMLCh* nodeName, std::string_view name) {
  std::size_t i = 0;
  for (; nodeName[i] != 0; ++i) {
    if (nodeName[i] >= 0x80) return toUtf8(nodeName) == name;
    if (i == name.size() || nodeName[i] != name[i]) return false;
  }
  return i == name.size();
}

/// The toolkit's panic, which would otherwise end the process.
struct ToolkitPanic {
  PanicHandler::PanicReasons reason;
};

struct ThrowingPanicHandler final : PanicHandler {
  void panic(const PanicReasons reason) override { throw ToolkitPanic{reason}; }
};

/// The toolkit calls a failure of its static data an unknown reason.
std::string panicReason(PanicHandler::PanicReasons reason) {
  if (reason == PanicHandler::Panic_AllStaticInitErr) return "its static data could not be made";
  return PanicHandler::getPanicReasonString(reason);
}

constexpr std::string_view outOfMemory = "out of memory";  // short enough to need no allocation

/// Runs `work`, which uses the toolkit, and gives why it failed; empty when it did not. What the toolkit throws
/// derives from no standard exception.
template <class Work>
std::string toolkitFailure(Work&& work) {
  // A message that cannot be made says that memory ran out.
  const auto message = [&](const auto& make) {
    try {
      return make();
    } catch (const std::bad_alloc&) {
      return std::string(outOfMemory);
    }
  };
  try {
    work();
    return "";
  } catch (const XMLException& error) {
    return message([&] { return toUtf8(error.getMessage()); });
  } catch (const DOMException& error) {
    return message([&] { return toUtf8(error.getMessage()); });
  } catch (const OutOfMemoryException&) {
    return std::string(outOfMemory);
  } catch (const std::bad_alloc&) {
    return std::string(outOfMemory);
  } catch (const ToolkitPanic& panic) {
    return message([&] { return panicReason(panic.reason); });
  }
}

/// The toolkit's memory. Some of its destructors allocate, and a throw from one of them would end the process; while
/// a parser is destroyed or the toolkit stops, a reserve stands in for a heap that has run out.
class ToolkitMemory final : public MemoryManager {
 public:
  MemoryManager* getExceptionMemoryManager() override { return this; }

  void* allocate(XMLSize_t size) override {
    if (void* const block = ::operator new(size, std::nothrow)) return block;
    if (void* const block = releasing ? fromReserve(size) : nullptr) return block;
    ++refusals;
    throw OutOfMemoryException();
  }

  void deallocate(void* block) override {
    const auto* const byte = static_cast<const std::byte*>(block);
    if (byte < reserve.data() || byte >= reserve.data() + reserve.size()) return ::operator delete(block);
    if (--blocksReserved == 0) reserveUsed = 0;
  }

  bool releasing = false;
  /// How many requests the heap could not meet. The toolkit may turn such a failure into a panic of its own.
  std::size_t refusals = 0;

 private:
  void* fromReserve(std::size_t size) {
    constexpr std::size_t alignment = alignof(std::max_align_t);
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (rounded > reserve.size() - reserveUsed) return nullptr;
    void* const block = reserve.data() + reserveUsed;
    reserveUsed += rounded;
    ++blocksReserved;
    return block;
  }

  alignas(std::max_align_t) std::array<std::byte, std::size_t{1} << 18> reserve{};
  std::size_t reserveUsed = 0;
  std::size_t blocksReserved = 0;
};

ToolkitMemory toolkitMemory;

/// The toolkit starts with the first document and stops at `stopToolkit`. One that failed to start or to stop is in
/// an unknown state, and is not used again.
struct Toolkit {
  enum class State { stopped, running, broken };

  /// Why the toolkit cannot be used; empty when it runs.
  std::string_view start() {
    if (state == State::stopped) {
      const std::size_t refusedBefore = toolkitMemory.refusals;
      problem = toolkitFailure(
          [this] { XMLPlatformUtils::Initialize(XMLUni::fgXercescDefaultLocale, nullptr, &panics, &toolkitMemory); });
      if (!problem.empty() && toolkitMemory.refusals != refusedBefore) problem = outOfMemory;
      state = problem.empty() ? State::running : State::broken;
    }
    return state == State::running ? std::string_view() : problem;
  }

  State state = State::stopped;
  std::string problem;
  int documents = 0;  ///< That hold a parser.
  ThrowingPanicHandler panics;
};

Toolkit toolkit;

const DOMElement* dom(const void* element) { return static_cast<const DOMElement*>(element); }

/// The DOM parser, made safe against hostile files and made to note each element in a tree.
class GuardedParser final : public XercesDOMParser {
 public:
  explicit GuardedParser(ElementTree& tree) : tree(tree) {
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

  /// What is wrong with the file; empty when its bytes were parsed. The toolkit's own failures are thrown.
  std::string read(const std::string& path, std::string_view bytes) {
    const auto problem = [&](const auto& message, const auto&... place) {
      return trv::concat("Error parsing file: ", message, " (", path, place..., ")");
    };
    const auto where = [](const auto& line, const auto& column) {
      return trv::concat(", line ", line, ", column ", column);
    };
    if (const auto fault = encodingFault(bytes)) return problem(fault->what, where(fault->line, fault->column));
    try {
      parse(MemBufInputSource(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), u"file"));
      return "";
    } catch (const SAXParseException& error) {
      return problem(toUtf8(error.getMessage()), where(error.getLineNumber(), error.getColumnNumber()));
    }
  }

 private:
  DOMElement* createElement(const XMLCh* name) override {
    DOMElement* const element = XercesDOMParser::createElement(name);
    tree.start(element, tagNumber(element->getTagName()), static_cast<long>(locator().getLineNumber()));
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

  // The base ends an empty element here too, once its attributes are in place.
  void endElement(const XMLElementDecl& element, unsigned urlId, bool isRoot, const XMLCh* prefix) override {
    tree.end(dom(tree.innermost())->getAttributes()->getLength());
    XercesDOMParser::endElement(element, urlId, isRoot, prefix);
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

  // The toolkit keeps one copy of each tag.
  std::uint32_t tagNumber(const XMLCh* tag) {
    const auto [known, added] = tagNumbers.try_emplace(tag);
    if (added || !isNamed(tag, tree.names[known->second])) known->second = tree.numberOf(toUtf8(tag));
    return known->second;
  }

  const Locator& locator() const { return *getScanner()->getLocator(); }
  [[noreturn]] void refuse(const XMLCh* reason) const { throw SAXParseException(reason, locator()); }

  ElementTree& tree;
  std::unordered_map<const XMLCh*, std::uint32_t> tagNumbers;
  SecurityManager limits;
  HandlerBase throwOnFatalError;
  bool hasEntities = false;
  XMLSize_t defaultsLength = 0;
};

/// "a" or "an", as the name is spoken.
std::string_view articleFor(std::string_view name) {
  return !name.empty() && std::string_view("aeiouAEIOU").find(name[0]) != std::string_view::npos ? "an" : "a";
}

}  // namespace

struct Document::Content {
  Content() { ++toolkit.documents; }
  Content(const Content&) = delete;
  Content& operator=(const Content&) = delete;
  ~Content() {
    toolkitMemory.releasing = true;
    --toolkit.documents;
  }

  /// Destroyed last, once the parser has released its documents.
  struct EndOfRelease {
    EndOfRelease() = default;
    EndOfRelease(const EndOfRelease&) = delete;
    EndOfRelease& operator=(const EndOfRelease&) = delete;
    ~EndOfRelease() { toolkitMemory.releasing = false; }
  } endOfRelease;
  ElementTree tree;
  GuardedParser parser{tree};
};

// Each failure is written without allocating, since memory may have run out.
Document::Document(std::string path) : filePath(std::move(path)) {
  FileBytes file;
  try {
    file = readListedFile(filePath);
  } catch (const std::bad_alloc&) {
    trv::writeErrorLine({"Error parsing file: ", outOfMemory, " (", filePath, ")"});
    return;
  }
  if (!file.problem.empty()) {
    trv::writeErrorLine({file.problem});
    return;
  }
  fileDigest = file.digest;
  if (const std::string_view broken = toolkit.start(); !broken.empty()) {
    trv::writeErrorLine({"XML toolkit initialization error: ", broken});
    return;
  }
  std::string problem;
  const std::string failure = toolkitFailure([&] {
    content = std::make_unique<Content>();
    problem = content->parser.read(filePath, file.bytes);
  });
  if (failure.empty() && problem.empty()) return;
  content.reset();
  if (failure.empty()) {
    trv::writeErrorLine({problem});
  } else {
    trv::writeErrorLine({"Error parsing file: ", failure, " (", filePath, ")"});
  }
}

std::string stopToolkit() {
  assert(toolkit.documents == 0);  // a parser left would outlive the toolkit
  if (toolkit.state != Toolkit::State::running) return "";
  toolkitMemory.releasing = true;
  toolkit.problem = toolkitFailure([] { XMLPlatformUtils::Terminate(); });
  toolkitMemory.releasing = false;
  toolkit.state = toolkit.problem.empty() ? Toolkit::State::stopped : Toolkit::State::broken;
  return toolkit.problem;
}

Document::Document(Document&&) noexcept = default;
Document& Document::operator=(Document&&) noexcept = default;
Document::~Document() = default;

Node Document::root() const { return content ? Node(&content->tree, 0) : Node(); }

long Document::lineOf(Node node) const {
  return content && node.tree == &content->tree ? content->tree.entries[node.index].line : 0;
}

std::vector<std::string> Document::unreadParts() const {
  std::vector<std::string> lines;
  if (!content) return lines;
  const ElementTree& tree = content->tree;
  for (const ElementTree::Entry& entry : tree.entries) {
    const std::string_view tag = tree.names[entry.tag];
    const auto place = [&] { return trv::concat(filePath, ", line ", entry.line, ": "); };
    if (!entry.found) {
      const ElementTree::Entry& parent = tree.entries[entry.parent];
      if (!parent.found) continue;  // the outermost element of what was not read says enough
      const std::string_view parentTag = tree.names[parent.tag];
      lines.push_back(trv::concat(place(), "element ", tag, " is not read here; ", articleFor(parentTag), " ",
                                  parentTag, " holds ", tree.taken(tree.childrenAsked, parent.kind, "no elements")));
      continue;
    }
    const DOMNamedNodeMap& attributes = *dom(entry.element)->getAttributes();
    for (XMLSize_t i = 0; const DOMNode* const attribute = attributes.item(i); ++i) {
      // A default from the document type belongs to no element in particular.
      if (tree.attributeRead[entry.firstAttribute + i] || !static_cast<const DOMAttr*>(attribute)->getSpecified()) {
        continue;
      }
      lines.push_back(trv::concat(place(), "attribute ", toUtf8(attribute->getNodeName()), " of element ", tag,
                                  " is not read here; ", articleFor(tag), " ", tag, " takes ",
                                  tree.taken(tree.attributesAsked, entry.kind, "no attributes")));
    }
  }
  return lines;
}

Node Node::firstChild(std::optional<std::string_view> tag) const {
  if (!tree) return {};
  const std::uint32_t child = tree->find(tree->entries[index].firstChild, index, tag);
  return child == ElementTree::none ? Node() : Node(tree, child);
}

Node Node::nextSibling(std::optional<std::string_view> tag) const {
  if (!tree) return {};
  const ElementTree::Entry& entry = tree->entries[index];
  const std::uint32_t sibling = tree->find(entry.nextSibling, entry.parent, tag);
  return sibling == ElementTree::none ? Node() : Node(tree, sibling);
}

int Node::countChildren(std::optional<std::string_view> tag) const {
  int count = 0;
  for (Node child = firstChild(tag); child; child = child.nextSibling(tag)) ++count;
  return count;
}

std::string Node::tag() const { return tree ? tree->names[tree->entries[index].tag] : ""; }

std::optional<std::string> Node::attribute(std::string_view name) const {
  if (!tree) return std::nullopt;
  const ElementTree::Entry& entry = tree->entries[index];
  tree->ask(tree->attributesAsked, entry.kind, name);
  const DOMNamedNodeMap& attributes = *dom(entry.element)->getAttributes();
  for (XMLSize_t i = 0; const DOMNode* const attribute = attributes.item(i); ++i) {
    if (!isNamed(attribute->getNodeName(), name)) continue;
    tree->attributeRead[entry.firstAttribute + i] = 1;
    return toUtf8(attribute->getNodeValue());
  }
  return std::nullopt;
}

std::string Node::text() const {
  const DOMNode* child = tree ? dom(tree->entries[index].element)->getLastChild() : nullptr;
  while (child && child->getNodeType() != DOMNode::TEXT_NODE) child = child->getPreviousSibling();
  return child ? toUtf8(child->getNodeValue()) : "";
}

}  // namespace xml
