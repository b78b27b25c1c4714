# Lays out an install before its files are copied: makes the `folders` that they go to, and writes the desktop entry
# `desktop_entry` into `data_folder`. Everything installed is for every user, whatever the mode of the checkout or the
# mask of the one who installs.

# The full path of `path`, which is below the prefix unless it is absolute.
function(_quarrow_installed out path)
    if(NOT IS_ABSOLUTE "${path}")
        set(path "${CMAKE_INSTALL_PREFIX}/${path}")
    endif()
    cmake_path(ABSOLUTE_PATH path NORMALIZE)
    set(${out} "${path}" PARENT_SCOPE)
endfunction()

# A folder that a file makes on its way takes the mask, so a private one would hide the game from everybody else.
# Folders that are there already keep their mode.
foreach(folder IN LISTS folders ITEMS "${data_folder}/applications")
    _quarrow_installed(folder "${folder}")
    set(folder "$ENV{DESTDIR}${folder}")
    set(new_folders "")
    while(NOT EXISTS "${folder}")
        list(PREPEND new_folders "${folder}")
        cmake_path(GET folder PARENT_PATH folder)
    endwhile()
    foreach(new_folder IN LISTS new_folders)
        file(MAKE_DIRECTORY "${new_folder}")
        file(CHMOD "${new_folder}" PERMISSIONS
            OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    endforeach()
endforeach()

# The entry names the program by its full path: a launcher must find the game also where the prefix's bin folder is
# not on PATH, as ~/.local/bin is not until the next login. It is written straight to where it goes, so that installs
# to two prefixes at once keep their own.
_quarrow_installed(program "${bin_folder}/quarrow")
_quarrow_installed(entry "${data_folder}/applications/quarrow.desktop")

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
configure_file("${desktop_entry}" "$ENV{DESTDIR}${entry}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
