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
