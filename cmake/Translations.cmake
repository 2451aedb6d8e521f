# Compiles the .ts files with the host's lrelease and embeds them as
# ":/translations/<name>.qm". A cross-build has no Qt Linguist package of its
# own, so the tool is looked up directly instead of through find_package.
find_program(QUILLMONT_LRELEASE NAMES lrelease-qt6 lrelease
    HINTS /usr/lib/qt6/bin /usr/lib/x86_64-linux-gnu/qt6/bin ${QT_HOST_PATH}/lib/qt6/bin
    REQUIRED)

function(quillmont_add_translations target)
    set(qm_files)
    foreach(ts IN LISTS ARGN)
        get_filename_component(name "${ts}" NAME_WE)
        set(qm "${CMAKE_CURRENT_BINARY_DIR}/translations/${name}.qm")
        add_custom_command(OUTPUT "${qm}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/translations"
            COMMAND "${QUILLMONT_LRELEASE}" -silent "${ts}" -qm "${qm}"
            DEPENDS "${ts}"
            VERBATIM)
        list(APPEND qm_files "${qm}")
    endforeach()
    # Stored as they are: the translator then reads a file in place instead of
    # unpacking it at every start.
    qt_add_resources(${target} "quillmont_translations"
        PREFIX "/translations"
        BASE "${CMAKE_CURRENT_BINARY_DIR}/translations"
        OPTIONS --no-compress
        FILES ${qm_files})
endfunction()
