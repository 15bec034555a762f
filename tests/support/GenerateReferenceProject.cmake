# Writes the sources of a help project shaped like a large library reference: few pages, but
# many contents entries (chapters of ten pages, each page with two anchored sections) and many
# index keywords (KEYWORDS a page, each leading to its page and to the page's "details" anchor;
# every second with a sub-keyword and every tenth with two), written almost sorted, as help
# compilers write them: every 250th keyword trades places with the next.
# Expects OUTPUT (the folder to write), PAGES (a multiple of ten), KEYWORDS, NAME and TITLE.
include(${CMAKE_CURRENT_LIST_DIR}/HelpProjectFile.cmake)

file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT}/topics)

file(WRITE ${OUTPUT}/help.css "h1 { color: #008000; }\nh2 { color: #000080; }\n")

# The keywords start with these words, in turn, so that typing a letter narrows the index.
set(words Alfa Bravo Charlie Delta Echo Foxtrot Golf Hotel India Juliett Kilo Lima Mike November
          Oscar Papa Quebec Romeo Sierra Tango Uniform Victor Whiskey Xray Yankee Zulu)
math(EXPR total "${PAGES} * ${KEYWORDS}")
math(EXPR per_word "(${total} + 25) / 26")

# The contents and the index grow a page's entries at a time: appending to one long text would
# copy it whole every time.
set(files "help.css\n")
file(WRITE ${OUTPUT}/${NAME}.hhc "<html><body>\n<ul>\n")
file(WRITE ${OUTPUT}/${NAME}.hhk "<html><body>\n<ul>\n")
set(keyword 0)
foreach(page RANGE 1 ${PAGES})
    set(contents "")
    set(index "")
    math(EXPR chapter "(${page} - 1) / 10 + 1")
    math(EXPR place "(${page} - 1) % 10")
    set(local "topics/page${page}.html")
    file(WRITE ${OUTPUT}/${local}
        "<html><head><title>Function ${page}</title>\n"
        "<link rel=\"stylesheet\" href=\"../help.css\"></head>\n"
        "<body><h1>Function ${page}</h1>\n"
        "<p>Function ${page} of module ${chapter} reads its arguments, checks them and returns "
        "the value it computed, or an error code that names the argument out of range.</p>\n"
        "<h2><a name=\"details\">Details</a></h2>\n"
        "<p>Every argument is checked before it is used.</p>\n"
        "<h2><a name=\"remarks\">Remarks</a></h2>\n"
        "<p>The function keeps no state between calls.</p>\n"
        "</body></html>\n")
    string(APPEND files "${local}\n")

    if(place EQUAL 0)
        string(APPEND contents "<li><object type=\"text/sitemap\">"
                               "<param name=\"Name\" value=\"Module ${chapter}\">"
                               "<param name=\"Local\" value=\"${local}\"></object>\n<ul>\n")
    endif()
    string(APPEND contents
        "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Function ${page}\">"
        "<param name=\"Local\" value=\"${local}\"></object>\n<ul>\n"
        "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Details\">"
        "<param name=\"Local\" value=\"${local}#details\"></object>\n"
        "<li><object type=\"text/sitemap\"><param name=\"Name\" value=\"Remarks\">"
        "<param name=\"Local\" value=\"${local}#remarks\"></object>\n</ul>\n")
    if(place EQUAL 9)
        string(APPEND contents "</ul>\n")
    endif()

    foreach(k RANGE 1 ${KEYWORDS})
        math(EXPR place_in_run "${keyword} % 250")
        set(shown ${keyword})
        if(place_in_run EQUAL 0)
            math(EXPR shown "${keyword} + 1")
        elseif(place_in_run EQUAL 1)
            math(EXPR shown "${keyword} - 1")
        endif()
        math(EXPR word "${shown} / ${per_word}")
        math(EXPR number "100000 + ${shown}")
        string(SUBSTRING ${number} 1 5 number)
        list(GET words ${word} first)
        string(APPEND index "<li><object type=\"text/sitemap\">"
                            "<param name=\"Name\" value=\"${first} ${number}\">"
                            "<param name=\"Local\" value=\"${local}\">"
                            "<param name=\"Local\" value=\"${local}#details\"></object>\n")
        math(EXPR second "${shown} % 2")
        math(EXPR tenth "${shown} % 10")
        if(second EQUAL 0)
            string(APPEND index "<ul>\n<li><object type=\"text/sitemap\">"
                                "<param name=\"Name\" value=\"remarks\">"
                                "<param name=\"Local\" value=\"${local}#remarks\"></object>\n")
            if(tenth EQUAL 0)
                string(APPEND index "<li><object type=\"text/sitemap\">"
                                    "<param name=\"Name\" value=\"details\">"
                                    "<param name=\"Local\" value=\"${local}#details\"></object>\n")
            endif()
            string(APPEND index "</ul>\n")
        endif()
        math(EXPR keyword "${keyword} + 1")
    endforeach()
    file(APPEND ${OUTPUT}/${NAME}.hhc "${contents}")
    file(APPEND ${OUTPUT}/${NAME}.hhk "${index}")
endforeach()
file(APPEND ${OUTPUT}/${NAME}.hhc "</ul>\n</body></html>\n")
file(APPEND ${OUTPUT}/${NAME}.hhk "</ul>\n</body></html>\n")

write_help_project("${files}" No)
