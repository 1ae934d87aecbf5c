# Runs the include check over a small repository with known faults of every kind: it must name exactly
# the includes that break the rules and pass everything else.
#   cmake -DHB_CHECK_SCRIPT=cmake/include_check.cmake -DHB_WORK_DIR=<scratch folder> -P include_check_test.cmake
cmake_minimum_required(VERSION 3.20)
include(${HB_CHECK_SCRIPT})

set(tree ${HB_WORK_DIR}/include_check_tree)
file(REMOVE_RECURSE ${tree})
function(plant file)
  list(JOIN ARGN "\n" text)
  file(WRITE ${tree}/${file} "${text}\n")
endfunction()

# The engine: core alone, draw on core; the files directly in engine/ take every subsystem.
plant(src/engine/core/world.h "#pragma once" "#include <vector>" "#include \"handle.h\"")
plant(src/engine/core/handle.h "#pragma once")
plant(src/engine/core/reaches_up.h "#include \"engine/draw/draw_list.h\"")
plant(src/engine/draw/draw_list.h "#include \"engine/core/world.h\"" "#include \"engine/core/../core/handle.h\"")
plant(src/engine/draw/reaches_over.h "#include \"engine/engine_types.h\"")
plant(src/engine/draw/angle.h "#include <board/tile.h>")
plant(src/engine/draw/uses_sdl.h "#include <SDL.h>")
plant(src/engine/engine_types.cpp "#include \"engine/draw/draw_list.h\"" "#include <engine/core/world.h>")
plant(src/engine/loose/thing.h "#include <vector>")

# The game: progress, board, meta, game, lowest first.
plant(src/progress/keys.h "#include \"engine/core/world.h\"")
plant(src/board/tile.h "#include \"progress/keys.h\"" "  #  include \"tile_parts.h\"  // a comment"
      "#include <nlohmann/json.hpp>")
plant(src/board/angle.h "#include <meta/menu.h>")
plant(src/board/dots.h "#include \"engine/../meta/menu.h\"")
plant(src/board/rooted.h "#include \"src/meta/menu.h\"")
plant(src/board/climbs.h "#include \"../../../outside.h\"")
plant(src/board/absolute.h "#include \"/usr/include/stdio.h\"")
plant(src/board/macro.h "#define HEADER \"meta/menu.h\"" "#include HEADER")
plant(src/meta/menu.h "#include \"board/tile.h\"" "#include <board/tile.h>")
plant(src/game/game.h "#include \"meta/menu.h\"" "#include \"engine/engine_types.h\"")
plant(src/game/store.cpp "#include <sqlite3.h>")
plant(src/other/loose.cpp "#include <vector>")

# The driver, the backends, the apps, bench, tools, tests and the build's own sources.
plant(src/driver/balance.cpp "#include \"game/game.h\"" "#include \"driver/balance.h\"" "#include \"meta/menu.h\"")
plant(src/driver/page.cpp "#include <emscripten.h>")
plant(backends/sdl/painter.h "#include <SDL.h>" "#include \"engine/draw/draw_list.h\"")
plant(backends/sdl/painter.cpp "#include \"backends/sdl/painter.h\"" "#include \"game/game.h\"")
plant(backends/sqlite/store.cpp "#include <sqlite3.h>" "#include \"backends/sdl/painter.h\"")
plant(apps/sim/sim_options.h "#include <string>")
plant(apps/sim/main.cpp "#include \"sim_options.h\"" "#include \"driver/balance.h\"" "#include \"game/game.h\""
      "#include \"backends/sqlite/store.h\"" "#include \"progress/keys.h\"")
plant(apps/web/probe.cpp "#include <emscripten.h>" "#include \"../sim/sim_options.h\"")
plant(bench/board.cpp "#include <benchmark/benchmark.h>" "#include \"board/tile.h\"" "#include \"support/hex_layout.h\""
      "#include \"apps/sim/sim_options.h\"")
plant(tools/style/sheet.cpp "#include \"backends/sdl/painter.h\"" "#include \"game/game.h\"" "#include <meta/menu.h>")
plant(tests/support/hex_layout.h "#include <gtest/gtest.h>")
plant(tests/board/tile_test.cpp "#include \"board/tile.h\"" "#include \"apps/sim/sim_options.h\""
      "#include \"support/hex_layout.h\"" "#include \"bench/board.cpp\"")
plant(tests/web/node_modules/lib/lib.h "#include \"meta/menu.h\"")
plant(cmake/sanitizer_options.cpp "#include <sanitizer/common_interface_defs.h>" "#include \"game/game.h\"")

hb_include_errors(${tree} "core:|draw:core" "progress;board;meta;game" errors)
set(expected
  "apps/sim/main.cpp includes \"progress/keys.h\" (src/progress/keys.h), but apps/sim/ may include only apps/sim, src/engine, src/game, src/driver, backends"
  "apps/web/probe.cpp includes \"../sim/sim_options.h\" (apps/sim/sim_options.h), but apps/web/ may include only apps/web, src/engine, src/game, src/driver, backends"
  "backends/sdl/painter.cpp includes \"game/game.h\" (src/game/game.h), but backends/sdl/ may include only backends/sdl, src/engine"
  "backends/sqlite/store.cpp includes \"backends/sdl/painter.h\" (backends/sdl/painter.h), but backends/sqlite/ may include only backends/sqlite, src/engine"
  "bench/board.cpp includes \"apps/sim/sim_options.h\" (apps/sim/sim_options.h), but bench/ may include only bench, src, backends, tests/support"
  "cmake/sanitizer_options.cpp includes \"game/game.h\" (src/game/game.h), but cmake/ may include only cmake"
  "src/board/absolute.h includes \"/usr/include/stdio.h\": an absolute path"
  "src/board/angle.h includes <meta/menu.h> (src/meta/menu.h), but src/board/ may include only src/board, src/engine, src/progress"
  "src/board/climbs.h includes \"../../../outside.h\": it climbs out of the include folders"
  "src/board/dots.h includes \"engine/../meta/menu.h\" (src/meta/menu.h), but src/board/ may include only src/board, src/engine, src/progress"
  "src/board/macro.h: `#include HEADER`: an include the check cannot read"
  "src/board/rooted.h includes \"src/meta/menu.h\" (src/meta/menu.h), but src/board/ may include only src/board, src/engine, src/progress"
  "src/driver/balance.cpp includes \"meta/menu.h\" (src/meta/menu.h), but src/driver/ may include only src/driver, src/engine, src/game"
  "src/driver/page.cpp includes <emscripten.h>: nothing under src/ uses SDL, SQLite or Emscripten"
  "src/engine/core/reaches_up.h includes \"engine/draw/draw_list.h\" (src/engine/draw/draw_list.h), but src/engine/core/ may include only src/engine/core"
  "src/engine/draw/angle.h includes <board/tile.h> (src/board/tile.h), but src/engine/draw/ may include only src/engine/draw, src/engine/core"
  "src/engine/draw/reaches_over.h includes \"engine/engine_types.h\" (src/engine/engine_types.h), but src/engine/draw/ may include only src/engine/draw, src/engine/core"
  "src/engine/draw/uses_sdl.h includes <SDL.h>: nothing under src/ uses SDL, SQLite or Emscripten"
  "src/engine/loose/thing.h: loose is not an engine subsystem declared in src/CMakeLists.txt"
  "src/game/store.cpp includes <sqlite3.h>: nothing under src/ uses SDL, SQLite or Emscripten"
  "src/other/loose.cpp: no include rule covers its folder"
  "tests/board/tile_test.cpp includes \"bench/board.cpp\" (bench/board.cpp), but tests/ may include only tests, src, backends, apps"
  "tools/style/sheet.cpp includes <meta/menu.h> (src/meta/menu.h), but tools/ may include only tools, src/engine, src/game, src/driver, backends")
file(REMOVE_RECURSE ${tree})

if(NOT errors STREQUAL expected)
  list(JOIN errors "\n  " got)
  list(JOIN expected "\n  " wanted)
  message(FATAL_ERROR "the include check found:\n  ${got}\nwhere it should find:\n  ${wanted}")
endif()
list(LENGTH expected count)
message(STATUS "the include check names exactly the ${count} planted faults")
