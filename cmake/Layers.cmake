# Source collection and per-layer include roots.
#
# Each library sees only the folders of its own layer: an include root is a folder in the
# build tree holding links to just those source folders, so `#include "engine/..."` from a
# rule file, or `#include "services/..."` from the engine, fails to compile.

# Every .cpp below the given folders of src/ (recursively), sorted so builds are stable.
function(oh_collect out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
        list(APPEND files ${found})
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Every .cpp directly in the given folders of src/ (not their subfolders).
function(oh_collect_flat out)
    set(files)
    foreach(dir IN LISTS ARGN)
        file(GLOB found CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp")
        list(APPEND files ${found})
    endforeach()
    list(SORT files)
    set(${out} ${files} PARENT_SCOPE)
endfunction()

# Moves the named presentation files (paths below src/ without extension) out of `list_var`
# into `moved_var`. A name that matches neither a .cpp nor a .h below src/ stops the configure
# step, so the list never names a file that is not there.
function(oh_split_presentation list_var moved_var names)
    set(kept ${${list_var}})
    set(moved)
    foreach(name IN LISTS names)
        set(path "${CMAKE_SOURCE_DIR}/src/${name}.cpp")
        if(NOT EXISTS "${path}" AND NOT EXISTS "${CMAKE_SOURCE_DIR}/src/${name}.h")
            message(FATAL_ERROR "The presentation list names src/${name}, which has no .cpp or .h")
        endif()
        if(path IN_LIST kept)
            list(REMOVE_ITEM kept "${path}")
            list(APPEND moved "${path}")
        endif()
    endforeach()
    set(${list_var} ${kept} PARENT_SCOPE)
    set(${moved_var} ${moved} PARENT_SCOPE)
endfunction()

# Creates build/include-roots/<out>/ with a link to every header below the FOLDERS of src/ but
# the EXCLUDE ones (paths below src/ without extension), and returns its path. A file built
# against it cannot include an excluded header: the fence holds file by file. The root is
# made anew at each configure, so a header that is gone or newly excluded leaves no link.
# `<out>_HEADERS` lists the linked headers (their paths in src/).
function(oh_fenced_include_root out)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;EXCLUDE")
    set(root "${CMAKE_BINARY_DIR}/include-roots/${out}")
    set(linked)
    file(REMOVE_RECURSE "${root}")  # removes links, never what they point at
    foreach(dir IN LISTS arg_FOLDERS)
        file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/src"
             "${CMAKE_SOURCE_DIR}/src/${dir}/*.h")
        foreach(header IN LISTS headers)
            string(REGEX REPLACE "\\.h$" "" name "${header}")
            if(NOT name IN_LIST arg_EXCLUDE)
                get_filename_component(folder "${root}/${header}" DIRECTORY)
                file(MAKE_DIRECTORY "${folder}")
                file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${header}" "${root}/${header}" SYMBOLIC)
                list(APPEND linked "${CMAKE_SOURCE_DIR}/src/${header}")
            endif()
        endforeach()
    endforeach()
    set(${out} "${root}" PARENT_SCOPE)
    set(${out}_HEADERS ${linked} PARENT_SCOPE)
endfunction()

# Stops the configure step when a file of `files` includes a header of the `folders` of src/
# or one of the `names` (paths below src/ without extension), naming both. The include root
# keeps such a file from compiling anyway; this says why before the build starts.
function(oh_check_fence files folders names)
    list(JOIN folders "|" folder_pattern)
    set(name_headers ${names})
    list(TRANSFORM name_headers APPEND ".h")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^#include \"[^\"]+\"")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
            if(header MATCHES "^(${folder_pattern})/" OR header IN_LIST name_headers)
                file(RELATIVE_PATH shown "${CMAKE_SOURCE_DIR}" "${file}")
                message(FATAL_ERROR "${shown} is a rule file but includes the presentation "
                                    "header ${header}: name the file in OH_PRESENTATION_SOURCES "
                                    "(CMakeLists.txt) or keep the include out of it")
            endif()
        endforeach()
    endforeach()
endfunction()

# Creates build/include-roots/<out>/ with a link to each named src/ folder and returns its path.
function(oh_layer_include_root out)
    set(root "${CMAKE_BINARY_DIR}/include-roots/${out}")
    file(MAKE_DIRECTORY "${root}")
    foreach(dir IN LISTS ARGN)
        if(NOT EXISTS "${root}/${dir}")
            file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${dir}" "${root}/${dir}" SYMBOLIC)
        endif()
    endforeach()
    set(${out} "${root}" PARENT_SCOPE)
endfunction()

# A static library of the given sources. A layer whose folders hold no source yet still
# gets its target (from one generated, empty unit), so the layers can always be linked.
function(oh_add_library name)
    set(sources ${ARGN})
    if(NOT sources)
        set(unit "${CMAKE_BINARY_DIR}/generated/${name}_layer.cpp")
        file(WRITE "${unit}" "// ${name}: this layer has no sources of its own yet.\n")
        set(sources "${unit}")
    endif()
    add_library(${name} STATIC ${sources})
endfunction()
