# Compiler settings every target of the project shares.

function(oh_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor -Wold-style-cast
                                             -Woverloaded-virtual)
    if(OH_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

# No fused multiply-add anywhere: ARM compilers contract a*b+c by default, which would make
# the same save give different numbers on a phone and on a desktop.
add_compile_options(-ffp-contract=off)

if(OH_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()
