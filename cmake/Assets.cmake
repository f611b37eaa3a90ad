# Assets made by the build: each tune written in ABC becomes a sound file under generated-assets/.
# Tunes under music/ are rendered as seamless loops in plain PCM (.wav), which plays without decoding; all others
# as one-shot effects in Ogg Vorbis, decoded once when first loaded.
set(GENERATED_ASSETS ${CMAKE_BINARY_DIR}/generated-assets)
file(GLOB_RECURSE TUNE_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*.abc)
set(SOUND_FONT /usr/share/sounds/sf2/TimGM6mb.sf2)
set(TUNE_OUTPUTS)
foreach(abc ${TUNE_SOURCES})
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/assets ${abc})
    string(REGEX REPLACE "\\.abc$" "" stem ${rel})
    set(out ${GENERATED_ASSETS}/${stem}.ogg)
    set(mode once)
    if(stem MATCHES "^music/")
        set(out ${GENERATED_ASSETS}/${stem}.wav)
        set(mode loop)
    endif()
    get_filename_component(dir ${out} DIRECTORY)
    add_custom_command(OUTPUT ${out}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_SOURCE_DIR}/tools/abc2ogg ${abc} ${out} ${SOUND_FONT} ${mode}
        DEPENDS ${abc} ${CMAKE_SOURCE_DIR}/tools/abc2ogg ${SOUND_FONT}
        COMMENT "Tune ${stem}" VERBATIM)
    list(APPEND TUNE_OUTPUTS ${out})
endforeach()
add_custom_target(tunes ALL DEPENDS ${TUNE_OUTPUTS})
add_dependencies(game tunes)
add_dependencies(drive tunes)
