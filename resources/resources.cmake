# The resource list. Everything in these folders is compiled in under ":/" with
# its path below resources/, so a new rule table, icon or style sheet needs no
# edit here. The core carries what the engines and the command-line program
# read (rule tables, translations); the widget library carries the artwork.

function(quillmont_core_resources target)
    file(GLOB rule_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/rules/*.json")
    if(rule_files)
        qt_add_resources(${target} "quillmont_rules"
            PREFIX "/"
            BASE "${PROJECT_SOURCE_DIR}/resources"
            FILES ${rule_files})
    endif()
    file(GLOB ts_files CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/resources/translations/Quillmont_*.ts")
    quillmont_add_translations(${target} ${ts_files})
endfunction()

function(quillmont_ui_resources target)
    file(GLOB_RECURSE ui_files CONFIGURE_DEPENDS
        "${PROJECT_SOURCE_DIR}/resources/icons/*.svg"
        "${PROJECT_SOURCE_DIR}/resources/icons/*.png"
        "${PROJECT_SOURCE_DIR}/resources/styles/*.qss")
    if(ui_files)
        qt_add_resources(${target} "quillmont_ui_resources"
            PREFIX "/"
            BASE "${PROJECT_SOURCE_DIR}/resources"
            FILES ${ui_files})
    endif()
endfunction()
