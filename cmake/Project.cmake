# Helpers shared by every CMakeLists of the tree.

# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# the names in FIRST before the others (in that order), the rest sorted.
function(add_subfolders)
  cmake_parse_arguments(ARG "" "" "FIRST" ${ARGN})
  file(GLOB entries RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT entries)
  set(ordered ${ARG_FIRST})
  foreach(e IN LISTS entries)
    if(NOT e IN_LIST ARG_FIRST)
      list(APPEND ordered ${e})
    endif()
  endforeach()
  foreach(e IN LISTS ordered)
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${e} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${e}/CMakeLists.txt)
      add_subdirectory(${e})
    endif()
  endforeach()
endfunction()

# engine_area(<name> SOURCES ... [DEPS ...]) defines the library engine_<name>
# and adds it to the umbrella target `engine`.
function(engine_area name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(engine_${name} STATIC ${ARG_SOURCES})
  target_include_directories(engine_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(engine_${name} PUBLIC ${ARG_DEPS})
  target_link_libraries(engine INTERFACE engine_${name})
endfunction()

# The sources of the family folders below the current folder: a family of
# per-level near-copies (exercises/shield/, levels/tuiterminate/...) keeps its
# files in a lower-case subfolder of its subsystem, and they build with it.
function(family_sources out pattern)
  file(GLOB found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/${pattern})
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# game_subsystem(<name> SOURCES ... [DEPS ...]) defines game_<name> from the
# listed sources and every .cpp of its family folders. Game and content
# libraries register components and builders from static initialisers, so
# executables link them whole (see link_game).
function(game_subsystem name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  family_sources(families "*.cpp")
  set(sources ${ARG_SOURCES})
  foreach(f IN LISTS families)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${f})
    if(NOT rel IN_LIST sources AND NOT f IN_LIST sources)
      list(APPEND sources ${f})
    endif()
  endforeach()
  add_library(game_${name} STATIC ${sources})
  target_include_directories(game_${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(game_${name} PUBLIC engine ${ARG_DEPS})
  set_property(GLOBAL APPEND PROPERTY GAME_LIBRARIES game_${name})
endfunction()

# Links an executable with the whole engine, every game subsystem and the content.
function(link_game target)
  get_property(libs GLOBAL PROPERTY GAME_LIBRARIES)
  set(whole "")
  foreach(l IN LISTS libs)
    list(APPEND whole "$<LINK_LIBRARY:WHOLE_ARCHIVE,${l}>")
  endforeach()
  target_link_libraries(${target} PRIVATE engine ${whole})
endfunction()

# project_test(<name> LABEL <label> SOURCES ... [LIBS ...] [GAME] [TIMEOUT s])
# builds a GoogleTest executable from the listed sources and the tests
# (*Test.cpp) of the family folders below, mirroring the game's, and registers
# its tests with CTest under the label; TIMEOUT replaces the preset's limit
# for tests that play long stretches of the game (slow under the sanitizers).
function(project_test name)
  cmake_parse_arguments(ARG "GAME" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  family_sources(families "*Test.cpp")
  add_executable(${name} ${ARG_SOURCES} ${families})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} test_support GTest::gmock GTest::gtest_main)
  if(ARG_GAME)
    link_game(${name})
  endif()
  set(properties LABELS ${ARG_LABEL})
  if(ARG_TIMEOUT)
    list(APPEND properties TIMEOUT ${ARG_TIMEOUT})
  endif()
  gtest_discover_tests(${name}
    PROPERTIES ${properties}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST)
endfunction()
