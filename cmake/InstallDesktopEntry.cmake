# Installs the desktop entry `desktop_entry` with the full path of the program in `bin_folder`. A launcher must find
# the game also where the prefix's bin folder is not on PATH, as ~/.local/bin is not until the next login. The entry is
# written straight to where it goes, so that installs to two prefixes at once keep their own.

function(_quarrow_installed out folder name)
    set(path "${folder}/${name}")
    if(NOT IS_ABSOLUTE "${folder}")
        set(path "${CMAKE_INSTALL_PREFIX}/${path}")
    endif()
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

_quarrow_installed(program "${bin_folder}" quarrow)
_quarrow_installed(entry "${data_folder}" applications/quarrow.desktop)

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

message(STATUS "Installing: $ENV{DESTDIR}${entry}")
configure_file("${desktop_entry}" "$ENV{DESTDIR}${entry}" @ONLY)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
