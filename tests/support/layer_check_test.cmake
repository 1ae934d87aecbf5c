# Runs the layer include check over a small tree with known faults: it must name exactly the includes
# that go against the order, and pass everything else.
#   cmake -DHB_CHECK_SCRIPT=src/layer_check.cmake -DHB_WORK_DIR=<scratch folder> -P layer_check_test.cmake
cmake_minimum_required(VERSION 3.20)
include(${HB_CHECK_SCRIPT})

set(tree ${HB_WORK_DIR}/layer_check_tree)
file(REMOVE_RECURSE ${tree})
file(WRITE ${tree}/effects/glow.h "#include \"engine/core/world.h\"\n#include \"board/tile.h\"\n")
file(WRITE ${tree}/board/piece.cpp
  "#include \"board/piece.h\"\n#include \"piece_parts.h\"\n#include <vector>\n#include \"progress/level_loader.h\"\n")
file(WRITE ${tree}/board/piece.h "#pragma once\n  #  include \"battle/starter.h\"  // a comment\n")
file(WRITE ${tree}/combat/gun.cpp "#include \"board/weapon.h\"\n#include \"backends/sdl/painter.h\"\n")
file(WRITE ${tree}/game/list.cpp "#include \"social/match.h\"\n#include \"battle/starter.h\"\n#include \"effects/glow.h\"\n")

hb_layer_include_errors(${tree} "progress;effects;board;combat;battle;meta;social;game" errors)
set(expected
  "effects/glow.h includes \"board/tile.h\", but effects/ may include only engine, progress, effects"
  "board/piece.h includes \"battle/starter.h\", but board/ may include only engine, progress, effects, board"
  "combat/gun.cpp includes \"backends/sdl/painter.h\", but combat/ may include only engine, progress, effects, board, combat")
file(REMOVE_RECURSE ${tree})

if(NOT errors STREQUAL expected)
  list(JOIN errors "\n  " got)
  list(JOIN expected "\n  " wanted)
  message(FATAL_ERROR "the layer check found:\n  ${got}\nwhere it should find:\n  ${wanted}")
endif()
message(STATUS "the layer check names exactly the three wrong includes")
