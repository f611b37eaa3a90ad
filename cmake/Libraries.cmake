# The Debian libraries of the game, gathered in one interface target.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf SDL2_mixer freetype2)
pkg_check_modules(NETTLE REQUIRED IMPORTED_TARGET nettle)
pkg_check_modules(SQLITE REQUIRED IMPORTED_TARGET sqlite3)
find_package(box2d REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(fmt REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

add_library(rented_deps INTERFACE)
target_link_libraries(rented_deps INTERFACE
    PkgConfig::SDL PkgConfig::NETTLE PkgConfig::SQLITE box2d::box2d CURL::libcurl PkgConfig::HTTPLIB
    nlohmann_json::nlohmann_json pugixml::pugixml fmt::fmt Threads::Threads)

# What every target compiles with from those libraries (their definitions and options, no include folders),
# so that the game, which sees none of their headers, compiles like the platform and shares its precompiled
# header.
set(RENTED_DEP_TARGETS PkgConfig::SDL PkgConfig::NETTLE PkgConfig::SQLITE box2d::box2d CURL::libcurl
    PkgConfig::HTTPLIB nlohmann_json::nlohmann_json pugixml::pugixml fmt::fmt Threads::Threads)
add_library(rented_flags INTERFACE)
foreach(dep ${RENTED_DEP_TARGETS})
    target_compile_options(rented_flags INTERFACE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_OPTIONS>)
    target_compile_definitions(rented_flags INTERFACE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>)
endforeach()
target_link_libraries(rented_flags INTERFACE Threads::Threads)

# The game's fence: a folder that comes first on the game's include path, with one header for each header of
# the platform-only libraries, each of which stops the build with an error.
set(RENTED_FENCE ${CMAKE_BINARY_DIR}/fence)
set(fenced sqlite3.h sqlite3ext.h httplib.h pugixml.hpp pugiconfig.hpp ft2build.h)
foreach(dir ${SDL_INCLUDE_DIRS})
    file(GLOB headers RELATIVE ${dir} ${dir}/SDL*.h)
    list(APPEND fenced ${headers})
    list(TRANSFORM headers PREPEND SDL2/)
    list(APPEND fenced ${headers})
endforeach()
foreach(folder curl box2d nettle freetype)
    foreach(dir ${SDL_INCLUDE_DIRS} ${CURL_INCLUDE_DIRS} ${NETTLE_INCLUDEDIR} /usr/include)
        file(GLOB_RECURSE headers RELATIVE ${dir} ${dir}/${folder}/*.h)
        list(APPEND fenced ${headers})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES fenced)
foreach(header ${fenced})
    set(text "#error \"${header} belongs to the platform: reach it through a header of src/platform\"\n")
    if(EXISTS ${RENTED_FENCE}/${header})
        file(READ ${RENTED_FENCE}/${header} old)
    else()
        set(old "")
    endif()
    if(NOT old STREQUAL text)
        file(WRITE ${RENTED_FENCE}/${header} "${text}")
    endif()
endforeach()
