/*
 * Checks how a cursor moves over an XML tree, and what becomes of files that cannot be read or are
 * refused. A test writes a text to the scratch directory and opens it by its relative path. A
 * refused text leaves a reader without a current node, and two lines on std::cerr, the reason and
 * then a note that the document is empty, which the fixture captures. The helpers at the top build
 * texts that would be too long or unreadable as literals. Most cases stand in tables, and each row
 * has to leave the captured errors empty for the next.
 */
#include "xml/SXMLReader.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "support/Print.h"
#include "testing/Output.h"
#include "testing/ScratchDirectory.h"
#include "xml/FilesRead.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;
using testing::StartsWith;
using trv::concat;

namespace {

// Gives an empty text for zero or fewer times.
std::string repeated(const std::string& piece, int times) {
  std::string text;
  while (times-- > 0) text += piece;
  return text;
}

/// `text`, which is ASCII, in UTF-16 with the most significant byte of each unit first or last.
std::string utf16(std::string_view text, bool bigEndian) {
  std::string bytes;
  // The braces make a string of these two characters. With parentheses the first would be taken as
  // a length. No byte-order mark is written, so callers put one in front.
  for (const char c : text) bytes += bigEndian ? std::string{'\0', c} : std::string{c, '\0'};
  return bytes;
}

/// `text`, of letters, digits, blanks and the marks of tags, in the EBCDIC of US English.
std::string ebcdic(std::string_view text) {
  // The two lists correspond by position, so a mark added to one needs its code at the same place
  // in the other.
  const std::string_view marks = " <>/?='.";
  const std::string_view marksInEbcdic = "\x40\x4C\x6E\x61\x6F\x7E\x7D\x4B";
  std::string bytes;
  for (const char c : text) {
    // Setting this bit turns an ASCII capital into its small letter. In EBCDIC a capital lies 0x40
    // above the small letter, which is added back at the end: A becomes a, then 0x81, then 0xC1.
    const char lower = static_cast<char>(c | 0x20);
    const int upperCase = c == lower ? 0 : 0x40;
    if (const std::size_t mark = marks.find(c); mark != marks.npos) {
      bytes += marksInEbcdic[mark];
    } else if (c >= '0' && c <= '9') {
      bytes += static_cast<char>(0xF0 + c - '0');
    } else {  // a letter: a to i, j to r and s to z each run from a code of their own
      // The difference between the two codes at the start of a run holds for the whole run: k is
      // one after j, so it becomes 0x92.
      const int runStart = lower <= 'i' ? 0x81 - 'a' : lower <= 'r' ? 0x91 - 'j' : 0xA2 - 's';
      bytes += static_cast<char>((lower + runStart) | upperCase);
    }
  }
  return bytes;
}

/// Declares e1 to e9, each as ten references to the one before.
std::string nestedEntities(const std::string& kind, const std::string& referenceStart) {
  // The caller declares e0. Each level multiplies by ten, so one reference to e9 stands for 10^9
  // copies of e0, from a text of a few hundred characters.
  std::string text;
  for (int i = 1; i < 10; ++i) {
    text += concat("<!ENTITY ", kind, " e", i, " '", repeated(concat(referenceStart, "e", i - 1, ";"), 10), "'>");
  }
  return text;
}

struct Cursor : testing::Test {
  // A refusal is reported while the reader is built, so the errors can be taken as soon as this
  // returns.
  SXMLReader open(const std::string& text) {
    directory.write("a.xml", text);
    return SXMLReader("a.xml");
  }

  // Has what a cursor must pass over or tell apart: a comment, two pieces of text, and BB, whose
  // name starts like that of the two B around it.
  const std::string tree = R"(<A n="a"><!-- B -->one<B n="b0"/><BB n="bb"/>two<B n="b1"><C n="c"/></B></A>)";
  ScratchDirectory directory;
  CapturedOutput errors{std::cerr};
};

TEST_F(Cursor, EntersAndLeavesElementsOnly) {
  SXMLReader reader = open(tree);
  // Only elements count, not the comment or the text. With a name, only children of exactly that
  // name count, so BB is not a B.
  EXPECT_EQ(reader.countChildren(), 3);
  EXPECT_EQ(reader.countChildren("B"), 2);
  // The root has two pieces of text, and the later one is given.
  EXPECT_EQ(reader.getNodeText(), "two");
  // Without a name the index runs over all child elements, so 1 is BB and 3 is past the end.
  EXPECT_EQ(reader.getNodeAttribute(1, "n"), "bb");
  EXPECT_EQ(reader.getNodeAttribute(3, "n") + reader.getNodeAttribute("absent"), "");
  EXPECT_TRUE(reader.existsChild("B", 1));
  // An index past the end, a negative one, another case and a grandchild are all refused. The
  // cursor stays at the root, or the next step would fail.
  EXPECT_FALSE(reader.enter("B", 2) || reader.enter("B", -1) || reader.enter("b") || reader.enter("C"));

  ASSERT_TRUE(reader.enter("B", 1) && reader.enter("C"));
  // Reads before it exits, so the second "a" shows that leaving the root has no effect.
  for (const char* const name : {"c", "b1", "a", "a"}) {
    EXPECT_EQ(reader.getNodeAttribute("n"), name);
    reader.exit();
  }
}

TEST_F(Cursor, FollowsPaths) {
  // A step is taken only at the dot that ends it: "A.B" stays at a, while "A.B." goes on to b0. A
  // failed path with a dot in it ends at the root and not halfway, and one without a dot does not
  // move the cursor. An index may have blanks, a sign and trailing letters, but 4294967297 is
  // refused, although it is 1 when cut to 32 bits and would find a B.
  const struct {
    const char* path;
    bool found;
    const char* endsAt;
  } table[] = {
      {"A.", true, "a"},
      {"A.B", true, "a"},
      {"A.B.", true, "b0"},
      {"A.B[0].", true, "b0"},
      {"A.B[ +1x].", true, "b1"},
      {"A.B[1].C.", true, "c"},
      {"B.", false, "a"},
      {"A.C.", false, "a"},
      {"A.B[1].D.", false, "a"},
      {"A.B[x].", false, "a"},
      {"A.B[00].", false, "a"},
      {"A.B[1.", false, "a"},
      {"A.B[4294967297].", false, "a"},
      {"A..", false, "a"},
      {"", false, "bb"},
      {"A", false, "bb"},
  };
  SXMLReader reader = open(tree);
  for (const auto& [path, found, endsAt] : table) {
    // Starts each row at BB, where no path of the table leads, so "bb" at the end means that the
    // cursor was not moved.
    reader.gotoRoot();
    reader.enter("BB");
    EXPECT_EQ(reader.gotoNode(path), found) << path;
    EXPECT_EQ(reader.getNodeAttribute("n"), endsAt) << path;
  }
}

TEST_F(Cursor, GivesUtf8WhateverTheEncoding) {
  // The tag and the value are expected in UTF-8 whatever the bytes of the text are. Character
  // references reach beyond the declared encoding, as the euro sign does in the first row.
  const struct {
    std::string text;
    std::string tag;
    std::string value;
  } table[] = {
      {"<?xml version='1.0' encoding='ISO-8859-1'?><A><n\xF3 v='\xE7&#x20AC;&#x1F600;'/></A>", "nó", "ç€\U0001F600"},
      {"<?xml version=\"1.0\" encoding = \"iso-8859-1\" ?><A><n\xF3 v='\xE9'/></A>", "nó", "é"},
      {"<A><n\xC3\xB3 v='\xC3\xA7\xE2\x82\xAC\xF0\x9F\x98\x80'/></A>", "nó", "ç€\U0001F600"},  // of every length
      {"\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>\r\n<A><n\xC3\xB3 v='\xC3\xA7'/></A>", "nó", "ç"},
      {ebcdic("<?xml version='1.0' encoding='IBM037'?><A><n v='x'/></A>"), "n", "x"},
  };
  for (const auto& [text, tag, value] : table) {
    SXMLReader reader = open(text);
    // Stops the test here, because without the element the attribute below would say nothing.
    ASSERT_TRUE(reader.enter(tag)) << text;
    EXPECT_EQ(reader.getNodeAttribute("v"), value);
  }
  EXPECT_EQ(errors.take(), "");
}

TEST_F(Cursor, ReportsPathsThatAreNoFiles) {
  // A regular file, so that the path file/a goes wrong at a component that is no directory.
  directory.write("file", "");
  std::filesystem::create_symlink("loop", "loop");
  // Opening a pipe for reading waits until something writes to it, so the kind of file has to be
  // found out first, or this test would hang.
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  const std::pair<std::string, std::string> table[] = {
      {"absent", "ENOENT: Path file_name does not exist, or path is an empty string."},
      {"file/a", "ENOTDIR: A component of the path is not a directory."},
      {"loop", "ELOOP: Too many symbolic links encountered while traversing the path."},
      {std::string(5000, 'a'), "ENAMETOOLONG: File can not be read"},
      {".", "Error parsing file: not a regular file (.)"},
      {"pipe", "Error parsing file: not a regular file (pipe)"},
  };
  for (const auto& [path, line] : table) {
    SXMLReader reader(path);
    EXPECT_THAT(errors.takeLines(), ElementsAre(line, "empty XML document (" + path + ")"));
    // A reader without a document can still be asked anything, and answers no, zero or an empty
    // text.
    EXPECT_FALSE(reader.enter("A") || reader.countChildren() || reader.gotoNode("."));
    EXPECT_EQ(reader.getNodeAttribute("n") + reader.getNodeText() + reader.getCurrentTagName(), "");
    // Drops whatever these questions may have reported, so that the next row starts with nothing.
    errors.take();
  }
}

TEST_F(Cursor, RefusesWhatIsNotWellFormedAndSaysWhere) {
  // The value lacks its quotes, and the 1 is the sixth character of the third line. The wording is
  // left open by the pattern, since it is the toolkit's own.
  EXPECT_FALSE(open("<A>\n<B/>\n<C x=1/></A>").current());
  EXPECT_THAT(errors.takeLines(), ElementsAre(MatchesRegex(R"(Error parsing file: .+ \(a.xml, line 3, column 6\))"),
                                              "empty XML document (a.xml)"));
}

// The toolkit would take a NUL for the end of the file, and place a byte that is no UTF-8 at its start.
TEST_F(Cursor, RefusesANulCharacterOrBytesThatAreNoUtf8AndSaysWhere) {
  using namespace std::literals;
  const std::string nul = "a NUL character is not allowed";
  // The texts with a NUL need the s suffix, because as plain literals they would end at it.
  const struct {
    std::string text;
    std::string what;
    int line;
    // Columns count from 1. With A's tag (3), an e acute (1), a euro sign (1) and an emoji (2) in
    // front, the stray byte is in column 8.
    int column;
  } table[] = {
      {"<A><B/></A>\0"s, nul, 1, 12},                          // where the toolkit would see the end of the file
      {"<A>\n<B n='a\0b'/></A>"s, nul, 2, 8},                  // in an attribute value
      {"<A>\r\n one\0two\r<B/></A>"s, nul, 2, 5},              // in text, after a line end of two characters
      {"<!-- \xC3\xA9 -->\n<A>\xC3\xA9\0</A>"s, nul, 2, 5},    // a character of two bytes counts once
      {"\xEF\xBB\xBF<A>\0</A>"s, nul, 1, 4},                   // a byte-order mark is no character
      {"\xFE\xFF" + utf16("<A>\n\0</A>"sv, true), nul, 2, 1},  // UTF-16, both ways round
      {"\xFF\xFE" + utf16("<A>x\0</A>"sv, false), nul, 1, 5},
      // The toolkit counts in units of UTF-16, so a character above U+FFFF takes two columns in every encoding.
      {"<A>\xF0\x9D\x84\x9E\xFF</A>", "invalid UTF-8 byte 0xFF", 1, 6},
      {"\xFF\xFE" + utf16("<A>"sv, false) + "\x34\xD8\x1E\xDD"s + utf16("\0</A>"sv, false), nul, 1, 6},
      {"\0\0\xFE\xFF\0\0\0<\0\0\0A\0\0\0>\0\x01\xD1\x1E\0\0\0\0\0\0\0<"s, nul, 1, 6},
      {"<?xml version='1.0' encoding='ISO-8859-1'?>\n<A>\xE9\0</A>"s, nul, 2, 5},
      // A Latin-1 e acute, which a following j does not continue
      {"<A>\n" + repeated("  <B/>\n", 376) + "  <!-- d\xE9j\xE0 vu -->\n</A>", "invalid UTF-8 byte 0xE9", 378, 9},
      {"<A>\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80</A>", "invalid UTF-8 byte 0x80", 1, 8},  // continues nothing
      {"<A n='\xFF'/>", "invalid UTF-8 byte 0xFF", 1, 7},                                    // starts nothing
      {"<A/>\xE2\x82", "invalid UTF-8 byte 0xE2", 1, 5},                                     // cut short
      {"<A>\r\xC0\xAF</A>", "invalid UTF-8 sequence 0xC0 0xAF: an overlong form of U+002F", 2, 1},
      {"<A>\xF0\x82\x82\xAC</A>", "invalid UTF-8 sequence 0xF0 0x82 0x82 0xAC: an overlong form of U+20AC", 1, 4},
      {"<A>\xED\xA0\x80</A>", "invalid UTF-8 sequence 0xED 0xA0 0x80: the surrogate U+D800, no character", 1, 4},
      {"<A>\xF4\x90\x80\x80</A>", "invalid UTF-8 sequence 0xF4 0x90 0x80 0x80: U+110000, above U+10FFFF", 1, 4},
      {"<A>\xE9\0</A>"s, "invalid UTF-8 byte 0xE9", 1, 4},  // the first fault counts
      {"<?xml version='1.0' encoding='utf-8'?><A>\xE9</A>", "invalid UTF-8 byte 0xE9", 1, 42},
      {"\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><A>\xE9</A>", "invalid UTF-8 byte 0xE9", 1, 47},
  };
  // The message is compared whole, so a row fixes the wording as well as the position. In the last
  // row the byte-order mark outweighs the declared encoding: the byte is refused, while the same
  // byte under that declaration without a mark is accepted.
  for (const auto& [text, what, line, column] : table) {
    EXPECT_FALSE(open(text).current()) << text;
    EXPECT_THAT(errors.takeLines(),
                ElementsAre(concat("Error parsing file: ", what, " (a.xml, line ", line, ", column ", column, ")"),
                            "empty XML document (a.xml)"));
  }
}

TEST_F(Cursor, ReadsUtf16WhoseUnitsHoldZeroBytes) {
  // In UTF-16 an ASCII character has a zero byte of its own, so a NUL has to be looked for among
  // characters and not among bytes.
  for (const bool bigEndian : {true, false}) {
    const std::string mark = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    const SXMLReader reader = open(mark + utf16("<A n='v'><B/></A>", bigEndian));
    EXPECT_EQ(reader.getNodeAttribute("n"), "v");
    EXPECT_EQ(reader.countChildren("B"), 1);
  }
  EXPECT_EQ(errors.take(), "");
}

TEST_F(Cursor, ListsTheFilesReadWithTheDigestOfTheirBytes) {
  // The published test values of the hash.
  EXPECT_EQ(xml::digestOf(""), 0xCBF29CE484222325U);
  EXPECT_EQ(xml::digestOf("a"), 0xAF63DC4C8601EC8CU);
  EXPECT_EQ(xml::digestOf("foobar"), 0x85944171F73967E8U);

  // The list is shared by the whole program, so files read by earlier tests would otherwise stand
  // in it.
  xml::forgetFilesRead();
  const std::string sound = "<A/>";
  // The length is given because the text would otherwise end at the NUL, after three of its eight
  // characters.
  const std::string broken = std::string("<A>\0</A>", 8);
  directory.write("sound.xml", sound);
  directory.write("broken.xml", broken);
  std::vector<std::optional<std::uint64_t>> digests;
  for (const char* const path : {"sound.xml", "absent.xml", ".", "broken.xml", "sound.xml"}) {
    digests.push_back(xml::Document(path).digest());
  }
  errors.take();
  const std::uint64_t soundDigest = xml::digestOf(sound);
  const std::uint64_t brokenDigest = xml::digestOf(broken);
  // A digest needs only the bytes, not a sound document: broken.xml has one, while a missing file
  // and a directory have none.
  EXPECT_THAT(digests, ElementsAre(soundDigest, std::nullopt, std::nullopt, brokenDigest, soundDigest));
  // Entries keep the order of reading, and a file that is read twice is listed twice.
  EXPECT_THAT(xml::filesRead(), ElementsAre(FieldsAre("sound.xml", soundDigest), FieldsAre("absent.xml", std::nullopt),
                                            FieldsAre(".", std::nullopt), FieldsAre("broken.xml", brokenDigest),
                                            FieldsAre("sound.xml", soundDigest)));
  xml::forgetFilesRead();
  EXPECT_THAT(xml::filesRead(), IsEmpty());
}

TEST_F(Cursor, RefusesEntitiesThatReachOutsideOrExplode) {
  // Exists and is well formed, so only the ban on outside entities can explain the refusal.
  directory.write("secret", "<B/>");
  // Leaves the declarations open, so each row can add its own before it closes them.
  const std::string laughs = "<!DOCTYPE A [<!ENTITY e0 'ha'>" + nestedEntities("", "&");
  // Covers the places where entities expand: content, attribute values, default values and the
  // declarations themselves. The last two rows need no nesting: 9,600 characters referred to 1,900
  // times make about 18 million, and a default of 100,000 characters on 100 elements makes 10
  // million.
  const std::pair<std::string, std::string> table[] = {
      {"<!DOCTYPE A [<!ENTITY e SYSTEM 'secret'>]><A>&e;</A>", "secret"},
      {laughs + "]><A>&e9;</A>", "expansions"},
      {laughs + "]><A n='&e9;'/>", "expansions"},
      {laughs + "<!ATTLIST A n CDATA '&e9;'>]><A/>", "attribute lists"},
      {"<!DOCTYPE A [<!ENTITY % e0 ' '>" + nestedEntities("%", "&#37;") + "%e9;]><A/>", "parameter entities"},
      {"<!DOCTYPE A [<!ENTITY e '" + repeated("<B/>", 2400) + "'>]><A>" + repeated("&e;", 1900) + "</A>", "long"},
      {"<!DOCTYPE A [<!ATTLIST B n CDATA '" + std::string(100'000, 'x') + "'>]><A>" + repeated("<B/>", 100) + "</A>",
       "default attributes"},
  };
  for (const auto& [text, reason] : table) {
    EXPECT_FALSE(open(text).current()) << reason;
    EXPECT_THAT(errors.takeLines().at(0), AllOf(StartsWith("Error parsing file: "), HasSubstr(reason)));
  }
}

TEST_F(Cursor, AcceptsHarmlessEntitiesAndIgnoresAnOutsideDtd) {
  // Would give A an attribute with the value "read" if it were loaded, so the empty value below
  // shows that it was not.
  directory.write("a.dtd", "<!ATTLIST A outside CDATA 'read'>");
  // Has many more references than the 1,900 that are refused above, but each yields a single
  // character.
  const SXMLReader reader =
      open("<!DOCTYPE A SYSTEM 'a.dtd' [<!ENTITY tol '1e-6'><!ENTITY b '<B/>'>]><A n='&tol;'>&b;" +
           repeated("&amp;", 20'000) + "</A>");
  EXPECT_EQ(reader.getNodeAttribute("n"), "1e-6");
  EXPECT_EQ(reader.getNodeAttribute("outside"), "");
  EXPECT_EQ(reader.countChildren("B"), 1);
}

TEST_F(Cursor, DeepNestingDoesNotOverflowTheStack) {
  constexpr int depth = 200'000;
  // The declaration is as long as the document is deep, so neither may be handled by a call for
  // each name or level. The innermost A does not meet the declaration and is accepted all the
  // same.
  SXMLReader reader = open("<!DOCTYPE A [<!ELEMENT A (" + repeated("A,", depth) + "A)>]>" + repeated("<A>", depth) +
                           repeated("</A>", depth));
  // Starts at 1 because a new reader already stands on the root. The tree is also freed within
  // this test, when the reader goes out of scope.
  int levels = 1;
  while (reader.enter("A")) ++levels;
  EXPECT_EQ(levels, depth);
}

}  // namespace
