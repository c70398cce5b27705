# The .NET peer of the save-file tests, compiled with Mono's C# compiler; the interop tests
# run it with Mono to read our files and write files for us.
find_program(OH_MCS mcs REQUIRED)
find_program(OH_MONO mono REQUIRED)
set(OH_NRBF_PEER "${CMAKE_CURRENT_BINARY_DIR}/interop/NrbfPeer.exe")
add_custom_command(
    OUTPUT "${OH_NRBF_PEER}"
    COMMAND "${CMAKE_COMMAND}" -E make_directory "${CMAKE_CURRENT_BINARY_DIR}/interop"
    COMMAND "${OH_MCS}" -warnaserror -nologo "-out:${OH_NRBF_PEER}"
            "${CMAKE_CURRENT_SOURCE_DIR}/interop/NrbfPeer.cs"
    DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/interop/NrbfPeer.cs"
    COMMENT "Building the .NET save peer with mcs"
    VERBATIM)
add_custom_target(oh_nrbf_peer ALL DEPENDS "${OH_NRBF_PEER}")
add_dependencies(oh_tests oh_nrbf_peer)
target_compile_definitions(oh_tests PRIVATE OH_NRBF_PEER="${OH_NRBF_PEER}" OH_MONO="${OH_MONO}")
