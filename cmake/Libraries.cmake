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
