# A small compiled help file for the help viewer's tests, built with the same step as the
# launcher's own help.
find_program(BENCHLIGHT_CHMCMD chmcmd REQUIRED)
set(help_fixture ${CMAKE_CURRENT_BINARY_DIR}/help-fixture/Fixture.chm)
file(GLOB_RECURSE help_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help-fixture/*)
add_custom_command(OUTPUT ${help_fixture}
    COMMAND ${CMAKE_COMMAND}
            -DCHMCMD=${BENCHLIGHT_CHMCMD}
            -DSOURCES=${CMAKE_CURRENT_LIST_DIR}/help-fixture
            -DWORK=${CMAKE_CURRENT_BINARY_DIR}/help-fixture-work
            -DPROJECT_FILE=Fixture.hhp
            -DOUTPUT=${help_fixture}
            -P ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
    DEPENDS ${help_fixture_sources} ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
    COMMENT "Compiling the help viewer's test file"
    VERBATIM)
# A larger one of generated pages, whose directory spans several listing chunks.
include(${CMAKE_SOURCE_DIR}/tests/support/GeneratedHelp.cmake)
set(help_chapters ${CMAKE_CURRENT_BINARY_DIR}/help-fixture/Chapters.chm)
benchlight_generated_help(${help_chapters} 300 "Chapters Help")
add_custom_target(platform_help_fixture DEPENDS ${help_fixture} ${help_chapters})
add_dependencies(platform_tst_chmhelpviewer platform_help_fixture benchlight_help)
target_compile_definitions(platform_tst_chmhelpviewer PRIVATE
    HELP_FIXTURE="${help_fixture}"
    HELP_CHAPTERS="${help_chapters}"
    DEMO_HELP_FOLDER="${BENCHLIGHT_DEMO_DIR}/Help")

# Help files whose texts are written in the Windows code page of their language (Russian 1251,
# Romanian 1250, English 1252), and one of UTF-8 sources compiled with the Russian language id.
set(help_codepage_files)
foreach(project Russian Romanian English Utf8)
    string(TOLOWER ${project} folder)
    set(compiled ${CMAKE_CURRENT_BINARY_DIR}/help-codepages/${project}.chm)
    file(GLOB project_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help-codepages/${folder}/*)
    add_custom_command(OUTPUT ${compiled}
        COMMAND ${CMAKE_COMMAND}
                -DCHMCMD=${BENCHLIGHT_CHMCMD}
                -DSOURCES=${CMAKE_CURRENT_LIST_DIR}/help-codepages/${folder}
                -DWORK=${CMAKE_CURRENT_BINARY_DIR}/help-codepages-work/${folder}
                -DPROJECT_FILE=${project}.hhp
                -DOUTPUT=${compiled}
                -P ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        DEPENDS ${project_sources} ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        COMMENT "Compiling the ${project} code-page help file"
        VERBATIM)
    list(APPEND help_codepage_files ${compiled})
endforeach()
add_custom_target(platform_help_codepages DEPENDS ${help_codepage_files})
add_dependencies(platform_tst_helpcodepages platform_help_codepages)
target_compile_definitions(platform_tst_helpcodepages PRIVATE
    HELP_CODEPAGES="${CMAKE_CURRENT_BINARY_DIR}/help-codepages")
