# Build variants that CI uses to keep the code honest; each applies to every target defined after this file.
#   -DRENTED_PCH=OFF       no precompiled header, so a file that forgets an include of its own fails to build
#   -DRENTED_WERROR=ON     every compiler warning is an error
#   -DRENTED_SANITIZE=ON   AddressSanitizer and UndefinedBehaviorSanitizer; undefined behaviour halts the program
option(RENTED_PCH "Build with the precompiled standard headers" ON)
option(RENTED_WERROR "Treat compiler warnings as errors" OFF)
option(RENTED_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(NOT RENTED_PCH)
    set(CMAKE_DISABLE_PRECOMPILE_HEADERS ON)
elseif(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
    # The compiler cache takes a precompiled header only when told that its macros and time stamps may differ.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CMAKE_CXX_COMPILER_LAUNCHER})
endif()

if(RENTED_WERROR)
    set(CMAKE_COMPILE_WARNING_AS_ERROR ON)
endif()

if(RENTED_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    # The instrumentation makes the compiler's guesses about uninitialised values go wrong (for example inside
    # the standard regex), so that one warning is left to the ordinary builds.
    add_compile_options(${sanitizers} -fno-omit-frame-pointer -Wno-maybe-uninitialized)
    add_link_options(${sanitizers})
endif()
