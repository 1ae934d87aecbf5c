/*
 * Encodes small draw lists and compares the resulting floats with the layout a reader of the
 * buffer must follow. A header comes first, then the commands: kind, colour and clip, a payload
 * that depends on the kind, and a dressing that starts with its own length. Strings go to a
 * separate text buffer, and commands refer to them by byte offset and byte length. The offsets in
 * these tests are sums of those parts, so a change of layout has to be made here too.
 */
#include "backends/web/draw_buffer.h"

#include <gtest/gtest.h>

namespace {

using engine::DrawCommand;
using Kind = DrawCommand::Kind;
using web::DrawBuffer;

// Drops the header so that index 0 is the kind of the first command. The buffer must have been
// encoded already, or there is no header to skip.
std::vector<float> command_floats(const DrawBuffer& buffer) {
  const std::vector<float>& f = buffer.floats();
  return {f.begin() + web::kHeaderFloats, f.end()};
}

TEST(DrawBuffer, HeaderCarriesTheScreenAndBackground) {
  engine::DrawList list;
  list.width = 405;
  list.height = 720;
  list.background = {0.25f, 0.5f, 0.75f, 1};
  list.circle({1, 2}, 3, engine::Color::white());
  DrawBuffer buffer;
  buffer.encode(list);
  std::vector<float> header(buffer.floats().begin(), buffer.floats().begin() + web::kHeaderFloats);
  // Width, height and the four background channels, then 1 for a list holding one command.
  EXPECT_EQ(header, (std::vector<float>{405, 720, 0.25f, 0.5f, 0.75f, 1, 1}));
}

TEST(DrawBuffer, EachKindHasItsDocumentedPayload) {
  const engine::Color c{0.1f, 0.2f, 0.3f, 0.4f};
  // The four trailing zeros are the clip of a command that sets none.
  auto base = [&](Kind kind) { return std::vector<float>{static_cast<float>(kind), c.r, c.g, c.b, c.a, 0, 0, 0, 0}; };
  // Plain commands end with an empty dressing.
  auto with = [](std::vector<float> head, std::vector<float> tail) {
    head.insert(head.end(), tail.begin(), tail.end());
    head.push_back(0);
    return head;
  };
  struct Case {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the colour comes in as an
    // argument.
    void (*add)(engine::DrawList&, engine::Color);
    std::vector<float> expected;
  };
  // Filled shapes carry 1 in the slot where their outlines carry the width. Polygons follow it
  // with the point count, 3 here, and then the coordinates in x, y pairs.
  const Case cases[] = {
      {"polygon",
       [](engine::DrawList& l, engine::Color k) {
         l.polygon({{1, 2}, {3, 4}, {5, 6}}, k);
       },
       with(base(Kind::Polygon), {1, 3, 1, 2, 3, 4, 5, 6})},
      {"polygon outline",
       [](engine::DrawList& l, engine::Color k) {
         l.polygon_outline({{1, 2}, {3, 4}, {5, 6}}, k, 2.5f);
       },
       with(base(Kind::PolygonOutline), {2.5f, 3, 1, 2, 3, 4, 5, 6})},
      {"circle",
       [](engine::DrawList& l, engine::Color k) {
         l.circle({7, 8}, 9, k);
       },
       with(base(Kind::Circle), {7, 8, 9, 1})},
      {"circle outline",
       [](engine::DrawList& l, engine::Color k) {
         l.circle_outline({7, 8}, 9, k, 3);
       },
       with(base(Kind::CircleOutline), {7, 8, 9, 3})},
      {"line",
       [](engine::DrawList& l, engine::Color k) {
         l.line({1, 2}, {3, 4}, k, 5);
       },
       with(base(Kind::Line), {1, 2, 3, 4, 5})},
      {"rounded rect",
       [](engine::DrawList& l, engine::Color k) {
         l.rounded_rect({1, 2, 30, 40}, 6, k);
       },
       with(base(Kind::RoundedRect), {1, 2, 30, 40, 6, 1})},
      {"rounded rect outline",
       [](engine::DrawList& l, engine::Color k) {
         l.rounded_rect_outline({1, 2, 30, 40}, 6, k, 2);
       },
       with(base(Kind::RoundedRectOutline), {1, 2, 30, 40, 6, 2})},
      {"text",
       [](engine::DrawList& l, engine::Color k) {
         // After position and size come 2 for right alignment, 1 for bold, then byte offset 0 and
         // length 5 for "Fight".
         l.text("Fight", {10, 20}, 24, k, engine::TextAlign::Right);
       },
       with(base(Kind::Text), {10, 20, 24, 2, 1, 0, 5})},
      {"icon",
       [](engine::DrawList& l, engine::Color k) {
         // The icon's name travels like a text: offset 0, and length 4 for "coin".
         l.icon("coin", {1, 2, 30, 40}, k);
       },
       with(base(Kind::Icon), {1, 2, 30, 40, 0, 4})},
  };
  for (const Case& test : cases) {
    // A fresh list and buffer for each case keep the text offsets starting at 0.
    engine::DrawList list;
    test.add(list, c);
    DrawBuffer buffer;
    buffer.encode(list);
    EXPECT_EQ(command_floats(buffer), test.expected) << test.name;
  }
}

TEST(DrawBuffer, TextsFollowOneAnotherAndClipsTravelWithTheirCommand) {
  engine::DrawList list;
  list.text("Zoë", {0, 0}, 16, engine::Color::white());
  DrawCommand clipped;
  clipped.kind = Kind::Text;
  clipped.text = "42";
  clipped.clip = {5, 6, 70, 80};
  list.add(clipped);
  DrawBuffer buffer;
  buffer.encode(list);
  EXPECT_EQ(buffer.text(), "Zoë42");
  std::vector<float> f = command_floats(buffer);
  // The first command takes its common part, seven payload floats and one float for an empty
  // dressing; the second begins right after.
  const size_t second = web::kCommandFloats + 7 + 1;
  EXPECT_EQ(f[web::kCommandFloats + 4], 0);  // 16 pixels of a 720 x 1280 screen are not bold
  EXPECT_EQ(f[web::kCommandFloats + 5], 0);  // first text starts at byte 0
  EXPECT_EQ(f[web::kCommandFloats + 6], 4);  // "Zoë" is four bytes of UTF-8
  // The clip follows the kind and the four colour channels, hence indices 5 to 8 of the command.
  EXPECT_EQ(std::vector<float>(f.begin() + second + 5, f.begin() + second + 9), (std::vector<float>{5, 6, 70, 80}));
  // "42" starts after the four bytes of "Zoë", so offsets count bytes and not characters.
  EXPECT_EQ(f[second + web::kCommandFloats + 5], 4);
  EXPECT_EQ(f[second + web::kCommandFloats + 6], 2);
}

TEST(DrawBuffer, ALineWithoutTwoPointsPaintsNothing) {
  engine::DrawList list;
  DrawCommand line;
  line.kind = Kind::Line;
  line.points = {{1, 1}};
  line.thickness = 4;
  list.add(line);
  DrawBuffer buffer;
  buffer.encode(list);
  std::vector<float> f = command_floats(buffer);
  // The last float is the dressing length and the one before it the thickness, which is 0 although
  // the command asked for 4.
  EXPECT_EQ(f[f.size() - 2], 0);  // no thickness
}

TEST(DrawBuffer, EncodingAgainStartsAfresh) {
  engine::DrawList list;
  list.text("one", {0, 0}, 16, engine::Color::white());
  DrawBuffer buffer;
  buffer.encode(list);
  // If the second call kept the first one's output, the text would be "oneone" and the floats
  // would hold two commands.
  buffer.encode(list);
  EXPECT_EQ(buffer.text(), "one");
  EXPECT_EQ(buffer.floats().size(), static_cast<size_t>(web::kHeaderFloats + web::kCommandFloats + 7 + 1));
}

TEST(DrawBuffer, AGradientARimAndAShadowTravelAfterThePayload) {
  engine::DrawList list;
  // add() hands back the command held in the list, so the changes below reach the encoder.
  DrawCommand& fill = list.add({});
  fill.kind = Kind::Circle;
  fill.center = {7, 8};
  fill.radius = 9;
  fill.color = {1, 0, 0, 1};
  fill.top_color = engine::Color{0, 1, 0, 1};
  fill.outline_color = {0, 0, 1, 1};
  fill.outline_width = 3;
  fill.shadow = {6, 14, {0.1f, 0.1f, 0.2f, 0.3f}};
  DrawBuffer buffer;
  buffer.encode(list);
  std::vector<float> f = command_floats(buffer);
  // A circle's payload is four floats, so the dressing begins just after them.
  std::vector<float> dressing(f.begin() + web::kCommandFloats + 4, f.end());
  // The length comes first and does not count itself. Then follow 1 for a top colour being set,
  // that colour, the rim's colour and width, and the shadow's two numbers and colour: 16 floats.
  EXPECT_EQ(dressing,
            (std::vector<float>{web::kDressingFloats, 1, 0, 1, 0, 1, 0, 0, 1, 1, 3, 6, 14, 0.1f, 0.1f, 0.2f, 0.3f}));
}

TEST(DrawBuffer, ARimOfNoWidthOrColourIsNoDressing) {
  // Width 0 with full alpha, then width 2 with alpha 0: either one alone makes the rim invisible.
  const std::pair<float, float> rims[] = {{0, 1}, {2, 0}};
  for (auto [width, alpha] : rims) {
    engine::DrawList list;
    DrawCommand& fill = list.add({});
    fill.kind = Kind::Circle;
    fill.outline_width = width;
    fill.outline_color = {0, 0, 0, alpha};
    DrawBuffer buffer;
    buffer.encode(list);
    // With no dressing the last float is its length, 0.
    EXPECT_EQ(command_floats(buffer).back(), 0) << width << " " << alpha;
  }
}

}  // namespace
