# Compiled help files for the tests and benchmarks, compiled with chmcmd like the launcher's own
# help: small ones from sources kept in the tree, and larger ones of many generated pages than
# anyone would keep there, whose sources are written at build time.
find_program(BENCHLIGHT_CHMCMD chmcmd REQUIRED)
set(BENCHLIGHT_COMPILE_HELP ${CMAKE_SOURCE_DIR}/data/help/CompileHelp.cmake)
set(BENCHLIGHT_GENERATE_HELP ${CMAKE_CURRENT_LIST_DIR}/GenerateHelpProject.cmake)
set(BENCHLIGHT_HELP_PROJECT_FILE ${CMAKE_CURRENT_LIST_DIR}/HelpProjectFile.cmake)

# Sets var to the command that compiles the project file project_file in the folder sources into
# output (a .chm path), working in the folder work.
function(benchlight_compile_help_command var sources work project_file output)
    set(${var}
        ${CMAKE_COMMAND}
        -DCHMCMD=${BENCHLIGHT_CHMCMD}
        -DSOURCES=${sources}
        -DWORK=${work}
        -DPROJECT_FILE=${project_file}
        -DOUTPUT=${output}
        -P ${BENCHLIGHT_COMPILE_HELP}
        PARENT_SCOPE)
endfunction()

# Adds the build step that writes output (a .chm path) from the help project in the folder
# sources, whose project file is named as output is.
function(benchlight_compiled_help output sources comment)
    get_filename_component(name ${output} NAME_WE)
    file(GLOB_RECURSE inputs CONFIGURE_DEPENDS ${sources}/*)
    benchlight_compile_help_command(compile ${sources}
        ${CMAKE_CURRENT_BINARY_DIR}/compiled-help/${name} ${name}.hhp ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${compile}
        DEPENDS ${inputs} ${BENCHLIGHT_COMPILE_HELP}
        COMMENT "${comment}"
        VERBATIM)
endfunction()

# Adds the build step that writes output (a .chm path) from the sources that the script generate
# writes into a folder of its own, given the output's name and the further definitions in ARGN,
# then compiles them.
function(benchlight_compiled_generated_help output generate comment)
    get_filename_component(name ${output} NAME_WE)
    set(work ${CMAKE_CURRENT_BINARY_DIR}/generated-help/${name})
    benchlight_compile_help_command(compile ${work}/sources ${work}/work ${name}.hhp ${output})
    add_custom_command(OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND}
                -DOUTPUT=${work}/sources
                -DNAME=${name}
                ${ARGN}
                -P ${generate}
        COMMAND ${compile}
        DEPENDS ${generate} ${BENCHLIGHT_HELP_PROJECT_FILE} ${BENCHLIGHT_COMPILE_HELP}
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
