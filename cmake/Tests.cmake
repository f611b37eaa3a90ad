# Unit tests: one GoogleTest program per folder of tests/. Journeys: each tests/journeys/*.play run by the driver.
include(GoogleTest)
file(GLOB TEST_DIRS LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${TEST_DIRS})
    get_filename_component(name ${dir} NAME)
    if(NOT IS_DIRECTORY ${dir} OR name STREQUAL "journeys")
        continue()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp)
    if(NOT sources)
        continue()
    endif()
    add_executable(test_${name} ${sources})
    link_game(test_${name} rented_deps GTest::gtest GTest::gtest_main GTest::gmock)
    reuse_game_header(test_${name})
    # What the scene tests share lives in tests/support.
    target_include_directories(test_${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    add_dependencies(test_${name} tunes)
    gtest_discover_tests(test_${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
        PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=dummy")
endforeach()

# The game's fence: a game file that names a platform-only library's header does not build.
file(WRITE ${CMAKE_BINARY_DIR}/fence_probe.cpp "#include <SDL.h>\n")
add_library(fence_probe OBJECT EXCLUDE_FROM_ALL ${CMAKE_BINARY_DIR}/fence_probe.cpp)
# Compiled as a file of the game library is: its own include folders and whatever it links.
target_include_directories(fence_probe PRIVATE $<TARGET_PROPERTY:rented,INCLUDE_DIRECTORIES>)
target_link_libraries(fence_probe PRIVATE $<TARGET_PROPERTY:rented,LINK_LIBRARIES>)
add_test(NAME game_fence COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target fence_probe)
set_tests_properties(game_fence PROPERTIES PASS_REGULAR_EXPRESSION "SDL.h belongs to the platform")

file(GLOB JOURNEYS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/journeys/*.play)
foreach(play ${JOURNEYS})
    get_filename_component(stem ${play} NAME_WE)
    add_test(NAME journey_${stem} COMMAND drive ${play} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}/tests/journeys)
endforeach()

file(GLOB SHELL_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.sh)
foreach(script ${SHELL_TESTS})
    get_filename_component(stem ${script} NAME_WE)
    add_test(NAME script_${stem} COMMAND bash ${script} ${CMAKE_BINARY_DIR} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endforeach()

# Whole games played through the driver by the scripts of tests/whole: a scripted player's lives, and a short
# round of the random tapper (the long round is `tests/whole/unbreakable`).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
    foreach(scenario modes rebirth)
        add_test(NAME whole_life_${scenario}
            COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/whole/life.py --drive $<TARGET_FILE:drive>
                    --scenario ${scenario}
            WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    endforeach()
    # The order of the game's folders: no include goes up it, and src/README.md says the same order.
    add_test(NAME layers COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/layers/layers.py)
    add_test(NAME whole_tapper
        COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/whole/tapper.py --drive $<TARGET_FILE:drive>
                --seed 8 --actions 2000 --kills 10
        WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    # The class index of src/README.md must be what tools/map.py writes from the headers and the scene files.
    add_test(NAME source_map COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/map.py --check)
endif()
