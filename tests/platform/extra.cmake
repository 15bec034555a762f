include(${CMAKE_SOURCE_DIR}/tests/support/GeneratedHelp.cmake)

# A small compiled help file for the help viewer's tests.
set(help_fixture ${CMAKE_CURRENT_BINARY_DIR}/help-fixture/Fixture.chm)
benchlight_compiled_help(${help_fixture} ${CMAKE_CURRENT_LIST_DIR}/help-fixture
    "Compiling the help viewer's test file")
# A larger one of generated pages, whose directory spans several listing chunks.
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
    benchlight_compiled_help(${compiled} ${CMAKE_CURRENT_LIST_DIR}/help-codepages/${folder}
        "Compiling the ${project} code-page help file")
    list(APPEND help_codepage_files ${compiled})
endforeach()
add_custom_target(platform_help_codepages DEPENDS ${help_codepage_files})
add_dependencies(platform_tst_helpcodepages platform_help_codepages)
target_compile_definitions(platform_tst_helpcodepages PRIVATE
    HELP_CODEPAGES="${CMAKE_CURRENT_BINARY_DIR}/help-codepages")
