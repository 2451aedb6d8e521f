# Windows resources for an executable: the program's icon, drawn from
# resources/icons/app.svg at build time (scripts/lib/make-ico.sh), and a
# version resource carrying PROJECT_VERSION, so that Explorer, the installer
# and the program itself all name the one version the build knows.
#   quillmont_windows_resources(target DESCRIPTION text [MANIFEST])
function(quillmont_windows_resources target)
    cmake_parse_arguments(PARSE_ARGV 1 arg "MANIFEST" "DESCRIPTION" "")
    if(NOT WIN32)
        return()
    endif()
    find_program(QUILLMONT_BASH bash REQUIRED)
    set(ico "${PROJECT_BINARY_DIR}/resources/quillmont.ico")
    set(logo "${PROJECT_SOURCE_DIR}/resources/icons/app.svg")
    set(maker "${PROJECT_SOURCE_DIR}/scripts/lib/make-ico.sh")
    if(NOT TARGET quillmont_icon)
        add_custom_command(OUTPUT "${ico}"
            COMMAND ${CMAKE_COMMAND} -E make_directory "${PROJECT_BINARY_DIR}/resources"
            COMMAND "${QUILLMONT_BASH}" "${maker}" "${logo}" "${ico}"
            DEPENDS "${logo}" "${maker}"
            VERBATIM)
        add_custom_target(quillmont_icon DEPENDS "${ico}")
    endif()

    set(rc_target ${target})
    set(rc_file_name ${target}.exe)
    set(rc_description "${arg_DESCRIPTION}")
    set(rc_icon "${ico}")
    set(rc_patch 0)
    set(rc_tweak 0)
    if(PROJECT_VERSION_PATCH)
        set(rc_patch ${PROJECT_VERSION_PATCH})
    endif()
    if(PROJECT_VERSION_TWEAK)
        set(rc_tweak ${PROJECT_VERSION_TWEAK})
    endif()
    set(rc_four_part_version "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${rc_patch}.${rc_tweak}")
    set(rc_manifest_line "")
    set(dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
    set(inputs "${ico}")
    if(arg_MANIFEST)
        # The window program's cleaners delete under system folders and
        # machine-wide registry keys, which needs administrator rights.
        configure_file("${PROJECT_SOURCE_DIR}/resources/quillmont.manifest.in" "${dir}/${target}.manifest" @ONLY)
        set(rc_manifest_line "1 24 \"${dir}/${target}.manifest\"")
        list(APPEND inputs "${dir}/${target}.manifest")
    endif()
    configure_file("${PROJECT_SOURCE_DIR}/resources/quillmont.rc.in" "${dir}/${target}.rc" @ONLY)
    # windres reads these; the build does not scan .rc files for what they include.
    set_source_files_properties("${dir}/${target}.rc" PROPERTIES OBJECT_DEPENDS "${inputs}")
    target_sources(${target} PRIVATE "${dir}/${target}.rc")
    add_dependencies(${target} quillmont_icon)
endfunction()

# Qt's own translations (qtbase_<code>.qm, the standard buttons and dialogs)
# for the program's languages, copied into <dir>/translations, where the
# program looks first. The Windows Qt has none of its own; the .qm files are
# the same on every platform, so they come from the host's Qt of the same
# version (Debian's qt6-translations-l10n).
function(quillmont_windows_qt_translations dir)
    if(NOT WIN32)
        return()
    endif()
    find_path(QUILLMONT_QT_TRANSLATIONS qtbase_de.qm
        HINTS /usr/share/qt6/translations ${QT_HOST_PATH}/share/qt6/translations
        NO_CMAKE_FIND_ROOT_PATH REQUIRED)
    file(GLOB ts_files "${PROJECT_SOURCE_DIR}/resources/translations/Quillmont_*.ts")
    foreach(ts IN LISTS ts_files)
        string(REGEX REPLACE ".*/Quillmont_([a-z]+)\\.ts$" "\\1" code "${ts}")
        file(GLOB qm "${QUILLMONT_QT_TRANSLATIONS}/qtbase_${code}.qm" "${QUILLMONT_QT_TRANSLATIONS}/qtbase_${code}_*.qm")
        if(NOT qm)
            message(FATAL_ERROR "no Qt translation qtbase_${code}.qm in ${QUILLMONT_QT_TRANSLATIONS}")
        endif()
        file(COPY ${qm} DESTINATION "${dir}/translations")
    endforeach()
endfunction()
