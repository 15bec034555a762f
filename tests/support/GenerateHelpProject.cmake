# Writes the sources of a help project of generated pages, shaped the way larger help projects
# are: chapters of ten pages, each chapter a nested list in the contents, its last page with a
# nested "Details" entry that leads to an anchor; an index keyword for every page with a
# sub-keyword; pages in a folder of their own that link a style sheet with "../" and no type.
# Expects OUTPUT (the folder to write), PAGES (a multiple of ten), NAME (the project's file stem)
# and TITLE.
include(${CMAKE_CURRENT_LIST_DIR}/HelpProjectFile.cmake)

file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT}/topics)

file(WRITE ${OUTPUT}/help.css "h1 { color: #008000; }\nh2 { color: #000080; }\n")

set(files "help.css\n")
set(contents "<html><body>\n<ul>\n")
set(index "<html><body>\n<ul>\n")
foreach(page RANGE 1 ${PAGES})
    math(EXPR next "${page} + 1")
    math(EXPR chapter "(${page} - 1) / 10 + 1")
    math(EXPR place "(${page} - 1) % 10")
    set(local "topics/page${page}.html")
    if(page EQUAL ${PAGES})
        set(next 1)
    endif()
    file(WRITE ${OUTPUT}/${local}
        "<html><head><title>Topic ${page}</title>\n"
        "<link rel=\"stylesheet\" href=\"../help.css\"></head>\n"
        "<body><h1>Topic ${page}</h1>\n"
        "<p>This is topic ${page} of chapter ${chapter}. It tells how the tool of this chapter "
        "reads its input, what it checks and what it writes, in a few sentences of ordinary "
        "length.</p>\n"
        "<h2><a name=\"details\">Details</a></h2>\n"
        "<p>Every value is checked before it is used; a value out of range is named in a "
        "message.</p>\n"
        "<p><a href=\"page${next}.html\">Next topic</a></p>\n"
        "</body></html>\n")
    string(APPEND files "${local}\n")

    set(entry "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Topic ${page}\">"
              "<param name=\"Local\" value=\"${local}\"></object>\n")
    if(place EQUAL 0)
        string(APPEND contents "<li><object type=\"text/sitemap\">"
                               "<param name=\"Name\" value=\"Chapter ${chapter}\">"
                               "<param name=\"Local\" value=\"${local}\"></object>\n<ul>\n")
    elseif(place EQUAL 9)
        string(APPEND contents "${entry}<ul>\n<li><object type=\"text/sitemap\">"
                               "<param name=\"Name\" value=\"Details\">"
                               "<param name=\"Local\" value=\"${local}#details\"></object>\n"
                               "</ul>\n</ul>\n")
    else()
        string(APPEND contents "${entry}")
    endif()

    string(APPEND index "<li><object type=\"text/sitemap\">"
                        "<param name=\"Name\" value=\"keyword ${page}\">"
                        "<param name=\"Local\" value=\"${local}\"></object>\n<ul>\n"
                        "<li><object type=\"text/sitemap\">"
                        "<param name=\"Name\" value=\"keyword ${page}, details\">"
                        "<param name=\"Local\" value=\"${local}#details\"></object>\n</ul>\n")
endforeach()
string(APPEND contents "</ul>\n</body></html>\n")
string(APPEND index "</ul>\n</body></html>\n")
file(WRITE ${OUTPUT}/${NAME}.hhc "${contents}")
file(WRITE ${OUTPUT}/${NAME}.hhk "${index}")

write_help_project("${files}" Yes)
