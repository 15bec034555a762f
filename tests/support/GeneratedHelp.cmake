# Compiled help files of many generated pages, for the tests and benchmarks that need a larger
# file than anyone would keep in the tree: the sources are written at build time by
# GenerateHelpProject.cmake and compiled with chmcmd like the launcher's own help.
find_program(BENCHLIGHT_CHMCMD chmcmd REQUIRED)
set(BENCHLIGHT_GENERATE_HELP ${CMAKE_CURRENT_LIST_DIR}/GenerateHelpProject.cmake)

# Adds the build step that writes output (a .chm path) from the sources that the script generate
# writes into a folder of its own, given the output's name and the further definitions in ARGN,
# then compiles them like the launcher's own help.
function(benchlight_compiled_generated_help output generate comment)
    get_filename_component(name ${output} NAME_WE)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/generated-help/${name})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
                -DOUTPUT=${work}/sources
                -DNAME=${name}
                ${ARGN}
                -P ${generate}
        COMMAND ${CMAKE_COMMAND}
                -DCHMCMD=${BENCHLIGHT_CHMCMD}
                -DSOURCES=${work}/sources
                -DWORK=${work}/work
                -DPROJECT_FILE=${name}.hhp
                -DOUTPUT=${output}
                -P ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        DEPENDS ${generate} ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake
        COMMENT "${comment}"
        VERBATIM)
endfunction()

# Adds the build step that writes output (a .chm path) from pages generated pages (a multiple of
# ten) under the given title.
function(benchlight_generated_help output pages title)
    benchlight_compiled_generated_help(${output} ${BENCHLIGHT_GENERATE_HELP}
        "Compiling a generated help file of ${pages} pages"
        -DPAGES=${pages} "-DTITLE=${title}")
endfunction()

# Adds the build step that writes output (a .chm path) shaped like a large library reference:
# pages generated pages (a multiple of ten) and keywords index keywords for each of them.
function(benchlight_generated_reference output pages keywords title)
    benchlight_compiled_generated_help(${output}
        ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/GenerateReferenceProject.cmake
        "Compiling a generated reference of ${pages} pages and ${keywords} keywords a page"
        -DPAGES=${pages} -DKEYWORDS=${keywords} "-DTITLE=${title}")
endfunction()
