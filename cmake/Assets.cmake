# Assets made by the build: each tune written in ABC becomes an Ogg file under generated-assets/.
# Tunes under music/ are rendered as seamless loops, all others as one-shot effects.
set(GENERATED_ASSETS ${CMAKE_BINARY_DIR}/generated-assets)
file(GLOB_RECURSE TUNE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.abc)
set(SOUND_FONT /usr/share/sounds/sf2/TimGM6mb.sf2)
set(TUNE_OUTPUTS)
foreach(abc ${TUNE_SOURCES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${abc})
    string(REGEX REPLACE "\\.abc$" "" stem ${rel})
    set(ogg ${GENERATED_ASSETS}/${stem}.ogg)
    get_filename_component(dir ${ogg} DIRECTORY)
    set(mode once)
    if(stem MATCHES "^music/")
        set(mode loop)
    endif()
    add_custom_command(OUTPUT ${ogg}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_SOURCE_DIR}/tools/abc2ogg ${abc} ${ogg} ${SOUND_FONT} ${mode}
        DEPENDS ${abc} ${CMAKE_SOURCE_DIR}/tools/abc2ogg ${SOUND_FONT}
        COMMENT "Tune ${stem}" VERBATIM)
    list(APPEND TUNE_OUTPUTS ${ogg})
endforeach()
add_custom_target(tunes ALL DEPENDS ${TUNE_OUTPUTS})
add_dependencies(game tunes)
add_dependencies(drive tunes)
