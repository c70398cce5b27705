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
# into `moved_var`.
function(oh_split_presentation list_var moved_var names)
    set(kept ${${list_var}})
    set(moved)
    foreach(name IN LISTS names)
        set(path "${CMAKE_SOURCE_DIR}/src/${name}.cpp")
        if(path IN_LIST kept)
            list(REMOVE_ITEM kept "${path}")
            list(APPEND moved "${path}")
        endif()
    endforeach()
    set(${list_var} ${kept} PARENT_SCOPE)
    set(${moved_var} ${moved} PARENT_SCOPE)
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
