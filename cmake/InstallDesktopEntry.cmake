# Writes the desktop entry `desktop_entry` to `written`, with the full path of the program in `bin_folder`, and installs
# it. A launcher must find the game also where the prefix's bin folder is not on PATH, as ~/.local/bin is not until the
# next login.

if(IS_ABSOLUTE "${bin_folder}")
    set(program "${bin_folder}/quarrow")
else()
    set(program "${CMAKE_INSTALL_PREFIX}/${bin_folder}/quarrow")
endif()
cmake_path(ABSOLUTE_PATH program NORMALIZE)

# The entry's own quoting: inside double quotes a backslash, quote, backquote and dollar take a backslash, and a
# percent sign is doubled. Then the escapes of any text value apply on top, which double every backslash again.
set(exec "${program}")
foreach(character "\\" "\"" "`" "$")
    string(REPLACE "${character}" "\\${character}" exec "${exec}")
endforeach()
string(REPLACE "%" "%%" exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\n" "\\n" exec "${exec}")
string(REPLACE "\t" "\\t" exec "${exec}")

configure_file("${desktop_entry}" "${written}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${data_folder}/applications" TYPE FILE FILES "${written}")
