# Compiles one help project with chmcmd in a scratch copy of its sources, and fails unless the
# compiler reported no problem and wrote a compiled help file.
# Expects CHMCMD, SOURCES, WORK, PROJECT_FILE and OUTPUT; COMMON, when given, is a folder of
# files shared by several projects.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB sources ${SOURCES}/*)
if(COMMON)
    file(GLOB common ${COMMON}/*)
    list(APPEND sources ${common})
endif()
file(COPY ${sources} DESTINATION ${WORK})

execute_process(COMMAND ${CHMCMD} --no-html-scan ${PROJECT_FILE}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE output)

# chmcmd reports a missing file as a warning and still writes a file, and may end with 0 when
# it could not start at all: its words and its output decide.
file(STRINGS ${WORK}/${PROJECT_FILE} compiled REGEX "^Compiled file=")
string(REGEX REPLACE "^Compiled file=" "" compiled "${compiled}")
set(written ${WORK}/${compiled})
if(NOT result EQUAL 0 OR output MATCHES "(Warning|Error|exception|Can't)" OR NOT EXISTS ${written})
    message(FATAL_ERROR "chmcmd could not compile ${SOURCES}/${PROJECT_FILE}:\n${output}")
endif()
file(READ ${written} signature LIMIT 4 HEX)
if(NOT signature STREQUAL "49545346")
    message(FATAL_ERROR "chmcmd wrote no compiled help file for ${SOURCES}/${PROJECT_FILE}")
endif()
get_filename_component(output_folder ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${output_folder})
file(COPY_FILE ${written} ${OUTPUT})
