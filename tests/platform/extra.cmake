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

# Help files as the Windows help compiler writes them: contents and index of its own kind, in
# English (1252) and Japanese (932); contents and index named only by the default window, beside
# others that come first in the archive; contents and no index at all.
set(help_sitemap_files)
foreach(project Sitemaps Japanese Windows NoIndex)
    string(TOLOWER ${project} folder)
    set(compiled ${CMAKE_CURRENT_BINARY_DIR}/help-${folder}/${project}.chm)
    benchlight_compiled_help(${compiled} ${CMAKE_CURRENT_LIST_DIR}/help-${folder}
        "Compiling the ${project} help file")
    list(APPEND help_sitemap_files ${compiled})
    string(TOUPPER ${project} name)
    target_compile_definitions(platform_tst_compiledsitemaps PRIVATE
        HELP_${name}="${compiled}")
endforeach()
add_custom_target(platform_help_sitemaps DEPENDS ${help_sitemap_files})
add_dependencies(platform_tst_compiledsitemaps platform_help_sitemaps)

# A book whose index is kept only in binary form, as the Windows help compiler may leave it:
# chmcmd writes no binary index without an index file, so a small tool writes one into the
# sources before they are compiled.
add_executable(write_binary_index ${CMAKE_SOURCE_DIR}/tests/support/WriteBinaryIndex.cpp)
target_link_libraries(write_binary_index PRIVATE Qt6::Core)
set(help_book ${CMAKE_CURRENT_BINARY_DIR}/help-binaryindex/Book.chm)
set(help_book_work ${CMAKE_CURRENT_BINARY_DIR}/generated-help/Book)
file(GLOB help_book_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/help-binaryindex/*)
benchlight_compile_help_command(compile_book ${help_book_work}/sources ${help_book_work}/work
    Book.hhp ${help_book})
add_custom_command(OUTPUT ${help_book}
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${help_book_work}/sources
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_CURRENT_LIST_DIR}/help-binaryindex
            ${help_book_work}/sources
    COMMAND write_binary_index ${help_book_work}/sources
    COMMAND ${compile_book}
    DEPENDS ${help_book_sources} write_binary_index ${BENCHLIGHT_COMPILE_HELP}
    COMMENT "Compiling the help file whose index is only binary"
    VERBATIM)
add_custom_target(platform_help_book DEPENDS ${help_book})
add_dependencies(platform_tst_compiledsitemaps platform_help_book)
target_compile_definitions(platform_tst_compiledsitemaps PRIVATE HELP_BOOK="${help_book}")
