// The script player as a frontend drives it: what each frame gets, how long an advance lasts at any frame
// length, and how a failure ends the play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "driver/script_player.h"
#include "engine/core/reflection.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/view/camera.h"

namespace {

using driver::ScriptPlayer;
using engine::PointerEvent;
using engine::World;

// A component to point at, with a field and an operation for the actions that take no time.
struct Marker : engine::Component {
  int value = 0;
  void bump() { ++value; }
  static void describe(engine::Describe<Marker>& d) { d.field("value", &Marker::value).op("bump", &Marker::bump); }
};

// Notes the pointer events each frame took.
struct FrameLog : engine::Component {
  // One entry for each stepped frame, empty when the frame had no pointer event, so the size
  // counts frames and the index tells when an event came.
  std::vector<std::vector<PointerEvent>> frames;
  void update() override { frames.push_back(object().world().service<engine::Input>().frame_events()); }
};

class Player : public ::testing::Test {
 protected:
  // Scripts name the component by this string, as in "#testmarker", so it has to be registered
  // before a script is played.
  static void SetUpTestSuite() { engine::TypeRegistry::global().add<Marker>("testmarker"); }
  void SetUp() override {
    // An object's place on screen is worked out through the main camera; without one, a press or a
    // drag on an object fails, as the last test here shows.
    engine::GameObject& eye = world.create("Main Camera");
    eye.tag = "MainCamera";
    eye.transform().set_local_position({0, 20, 0});
    eye.add_component<engine::Camera>().view_width = 12;
    // The order of creation matters: "#testmarker" finds the marker on A and "#testmarker@1" the
    // one on B, since the index counts from 0.
    for (const char* name : {"A", "B"}) world.create(name).add_component<Marker>();
    world.find_path("/B")->transform().set_local_position({3, 0, 2});
    log = &world.create("Log").add_component<FrameLog>();
    // The set-up's own frame is run and then wiped from the log, so frame 0 in a test is the first
    // one its script played.
    world.step();
    log->frames.clear();
  }

  // Plays `text` at frames of `frame` seconds, as a window would; answers the frames it took.
  int play(const std::string& text, float frame = World::kDefaultFrame) {
    std::string error;
    auto script = driver::read_script(text, &error);
    EXPECT_TRUE(script) << error;
    // A failed EXPECT does not leave the function, so an unreadable script is replaced by an empty
    // one instead of reading an empty optional.
    player.emplace(script.value_or(driver::Script{}));
    int frames = 0;
    // The player acts before the frame and the world steps only while it answers Playing. A script
    // whose actions take no time, or fail at once, therefore counts 0 frames.
    while (player->before_frame(world, frame) == ScriptPlayer::State::Playing) {
      world.step(frame);
      ++frames;
    }
    return frames;
  }

  World world{1};
  FrameLog* log = nullptr;
  // Each call of play() puts a new player here, and it outlives the call so that a test can still
  // ask for its state and result.
  std::optional<ScriptPlayer> player;
};

TEST_F(Player, AnAdvanceTakesTheWholeFramesNearestItsSeconds) {
  struct Case {
    double seconds;
    float frame;
    int frames;
  };
  // The count is seconds divided by frame length, rounded to the nearest whole: 0.1 / 0.03 is 3.33
  // and gives 3, 0.01 s at 1/60 is 0.6 of a frame and gives 1, and 0.005 s is 0.3 and gives none.
  const Case cases[] = {{0, 1 / 60.0f, 0}, {0.5, 1 / 60.0f, 30}, {0.6, 1 / 60.0f, 36}, {0.5, 1 / 30.0f, 15},
                        {0.1, 0.03f, 3},   {1, 0.25f, 4},        {0.01, 1 / 60.0f, 1}, {0.005, 1 / 60.0f, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.seconds) + " s at " + std::to_string(c.frame));
    EXPECT_EQ(play(R"([{"advance": )" + std::to_string(c.seconds) + "}]", c.frame), c.frames);
    EXPECT_EQ(player->state(), ScriptPlayer::State::Finished);
  }
}

TEST_F(Player, AtTheDefaultFrameAnAdvanceLastsAsLongAsTheWorldsOwn) {
  for (double seconds : {0.1, 0.25, 0.3, 0.6, 1.0, 2.5, 7.3}) {
    SCOPED_TRACE(seconds);
    long expected = std::lround(static_cast<float>(seconds) / World::kDefaultFrame);
    EXPECT_EQ(play(R"([{"advance": )" + std::to_string(seconds) + "}]"), expected);
  }
}

std::vector<PointerEvent::Kind> kinds(const std::vector<PointerEvent>& events) {
  std::vector<PointerEvent::Kind> out;
  for (const PointerEvent& e : events) out.push_back(e.kind);
  return out;
}

TEST_F(Player, AGesturesEventsComeOneAFrame) {
  using K = PointerEvent::Kind;
  // A press takes two frames, Down and then Up, and the single pointer move takes a third.
  EXPECT_EQ(play(R"([{"press": "/A"}, {"pointer": {"move": [5, 6]}}])"), 3);
  ASSERT_EQ(log->frames.size(), 3u);
  EXPECT_EQ(kinds(log->frames[0]), std::vector<K>{K::Down});
  EXPECT_EQ(kinds(log->frames[1]), std::vector<K>{K::Up});
  EXPECT_EQ(kinds(log->frames[2]), std::vector<K>{K::Move});
  EXPECT_FLOAT_EQ(log->frames[2][0].position.x, 5);

  log->frames.clear();
  // A drag is one Down, kDragMoves moves and one Up, each in its own frame.
  EXPECT_EQ(play(R"([{"drag": {"from": "/A", "to": "#testmarker@1"}}])"), 2 + engine::kDragMoves);
  ASSERT_EQ(log->frames.size(), 2u + engine::kDragMoves);
  EXPECT_EQ(kinds(log->frames.front()), std::vector<K>{K::Down});
  for (int i = 1; i <= engine::kDragMoves; ++i) EXPECT_EQ(kinds(log->frames[i]), std::vector<K>{K::Move});
  EXPECT_EQ(kinds(log->frames.back()), std::vector<K>{K::Up});
  engine::Vec2 over_b = *engine::screen_point_of(world, *world.find_path("/B"));
  EXPECT_FLOAT_EQ(log->frames.back()[0].position.x, over_b.x);
  EXPECT_FLOAT_EQ(log->frames.back()[0].position.y, over_b.y);

  // Wherever an object is taken, the k-th of a type is: a press and a drag's start alike.
  log->frames.clear();
  play(R"([{"press": "#testmarker@1"}, {"drag": {"from": "#testmarker@1", "to": "/A"}}])");
  // The press takes 2 frames and the drag 2 + kDragMoves. Frames 0 and 1 are the press's Down and
  // Up and frame 2 is the drag's Down, so these three must lie over B before the moves leave for
  // A.
  ASSERT_EQ(log->frames.size(), 4u + engine::kDragMoves);
  for (size_t frame : {size_t{0}, size_t{1}, size_t{2}}) {
    EXPECT_FLOAT_EQ(log->frames[frame][0].position.x, over_b.x) << frame;
    EXPECT_FLOAT_EQ(log->frames[frame][0].position.y, over_b.y) << frame;
  }
}

TEST_F(Player, ActionsThatTakeNoTimeRunBetweenFrames) {
  // The call raises B's value from 0 to 1 and the set gives A's marker 4; the expectation sees
  // both at once, with no frame stepped in between.
  EXPECT_EQ(play(R"([{"call": "/B#testmarker.bump"}, {"set": {"#testmarker.value": 4}}, {"key": "Space"},
                     {"expect": {"#testmarker.value": 4, "#testmarker@1.value": 1}}])"),
            0);
  EXPECT_EQ(player->state(), ScriptPlayer::State::Finished);
  EXPECT_TRUE(log->frames.empty());
}

TEST_F(Player, AFailureEndsThePlayWithItsExitCode) {
  struct Case {
    const char* script;
    int exit_code;
    const char* message;
    int frames;
  };
  // An expectation that does not hold exits with 1, an action that cannot be carried out with 2.
  // Frames played before the failure still count: 3 for the advance of 0.05 s, and 2 for the press
  // ahead of the drag whose target is missing.
  const Case cases[] = {
      {R"([{"advance": 0.05}, {"expect": {"/A#testmarker.value": 2}}])", 1, "action 2 (expect) failed", 3},
      {R"([{"press": "/Nowhere"}, {"advance": 1}])", 2, "action 1 (press): no object /Nowhere", 0},
      {R"([{"press": "/A"}, {"drag": {"from": "/A", "to": "#testmarker@5"}}])", 2, "no component #testmarker@5", 2},
      {R"([{"call": "/A#testmarker.value"}])", 2, "value is a field, not an operation", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(play(c.script), c.frames);
    ASSERT_EQ(player->state(), ScriptPlayer::State::Failed);
    EXPECT_EQ(driver::exit_code(player->result()), c.exit_code);
    EXPECT_NE(player->result().message.find(c.message), std::string::npos) << player->result().message;
    // A failed player stays failed and lets no more frames run.
    EXPECT_EQ(player->before_frame(world, World::kDefaultFrame), ScriptPlayer::State::Failed);
  }
}

TEST(PlayerWithoutACamera, AWorldObjectHasNoPlaceOnScreen) {
  World world(1);
  world.create("Lone");
  std::string error;
  driver::RunResult result = driver::run_actions(world, *driver::read_script(R"([{"press": "/Lone"}])", &error));
  EXPECT_EQ(driver::exit_code(result), 2);
  EXPECT_NE(result.message.find("/Lone has no place on screen"), std::string::npos) << result.message;
}

}  // namespace
