# The project file of a generated help project: its contents and index, the first page shown and
# the files listed in files, one a line. Uses OUTPUT, NAME and TITLE as the generating script was
# given them; full_text_search is Yes or No.
function(write_help_project files full_text_search)
    file(WRITE ${OUTPUT}/${NAME}.hhp
        "[OPTIONS]\n"
        "Compatibility=1.1 or later\n"
        "Compiled file=${NAME}.chm\n"
        "Contents file=${NAME}.hhc\n"
        "Index file=${NAME}.hhk\n"
        "Default topic=topics/page1.html\n"
        "Display compile progress=No\n"
        "Full-text search=${full_text_search}\n"
        "Language=0x409 English (United States)\n"
        "Title=${TITLE}\n"
        "\n[FILES]\n${files}")
endfunction()
