# Compiled help files of many generated pages, for the tests and benchmarks that need a larger
# file than anyone would keep in the tree: the sources are written at build time by
# GenerateHelpProject.cmake and compiled with chmcmd like the launcher's own help.
find_program(BENCHLIGHT_CHMCMD chmcmd REQUIRED)
set(BENCHLIGHT_GENERATE_HELP ${CMAKE_CURRENT_LIST_DIR}/GenerateHelpProject.cmake)

# Adds the build step that writes output (a .chm path) from pages generated pages (a multiple of
# ten) under the given title.
function(benchlight_generated_help output pages title)
    get_filename_component(name ${output} NAME_WE)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/generated-help/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
                -DOUTPUT=${work}/sources
                -DPAGES=${pages}
                -DNAME=${name}
                -DTITLE=${title}
                -P ${BENCHLIGHT_GENERATE_HELP}
        COMMAND ${CMAKE_COMMAND}
                -DCHMCMD=${BENCHLIGHT_CHMCMD}
                -DSOURCES=${work}/sources
                -DWORK=${work}/work
                -DPROJECT_FILE=${name}.hhp
                -DOUTPUT=${output}
                -P ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        DEPENDS ${BENCHLIGHT_GENERATE_HELP} ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        COMMENT "Compiling a generated help file of ${pages} pages"
        VERBATIM)
endfunction()

# Adds the build step that writes output (a .chm path) shaped like a large library reference:
# pages generated pages (a multiple of ten) and keywords index keywords for each of them.
function(benchlight_generated_reference output pages keywords title)
    get_filename_component(name ${output} NAME_WE)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/generated-help/${name})
    set(generate ${CMAKE_SOURCE_DIR}/tests/support/GenerateReferenceProject.cmake)
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
                -DOUTPUT=${work}/sources
                -DPAGES=${pages}
                -DKEYWORDS=${keywords}
                -DNAME=${name}
                -DTITLE=${title}
                -P ${generate}
        COMMAND ${CMAKE_COMMAND}
                -DCHMCMD=${BENCHLIGHT_CHMCMD}
                -DSOURCES=${work}/sources
                -DWORK=${work}/work
                -DPROJECT_FILE=${name}.hhp
                -DOUTPUT=${output}
                -P ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        DEPENDS ${generate} ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        COMMENT "Compiling a generated reference of ${pages} pages and ${keywords} keywords a page"
        VERBATIM)
endfunction()
