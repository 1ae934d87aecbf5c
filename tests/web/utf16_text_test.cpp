#include "backends/web/utf16_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The browser's strings are UTF-16 code units and may hold a surrogate without its partner; each such
// unit stands for one replacement character, and the character after it is kept.
TEST(Utf16Text, EveryCodeUnitBecomesUtf8AndALoneSurrogateIsReplacedAlone) {
  struct Case {
    const char* name;
    std::u16string units;
    std::string utf8;
  };
  const std::string replacement = "\xEF\xBF\xBD";
  const Case cases[] = {
      {"Ascii", u"Ann", "Ann"},
      {"Empty", u"", ""},
      {"TwoBytes", u"Zo\u00EB", "Zo\xC3\xAB"},
      {"ThreeBytes", u"\u20AC5",
       "\xE2\x82\xAC"
       "5"},
      {"APair", u"\U0001F600!", "\xF0\x9F\x98\x80!"},
      {"ALoneHighBeforeALetter", {u'A', char16_t(0xD800), u'X'}, "A" + replacement + "X"},
      {"ALoneLowBeforeALetter", {u'A', char16_t(0xDC00), u'X'}, "A" + replacement + "X"},
      {"AHighAtTheEnd", {u'A', char16_t(0xDBFF)}, "A" + replacement},
      {"TwoHighsThenALow", {char16_t(0xD83D), char16_t(0xD83D), char16_t(0xDE00)}, replacement + "\xF0\x9F\x98\x80"},
      {"ALowThenAHigh", {char16_t(0xDE00), char16_t(0xD83D), u'"'}, replacement + replacement + "\""},
      {"ANul", {u'a', char16_t(0), u'b'}, std::string("a\0b", 3)},
  };
  for (const Case& c : cases) EXPECT_EQ(web::utf8_from_utf16(c.units), c.utf8) << c.name;
}

}  // namespace
