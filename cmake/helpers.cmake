# hox_embed(TARGET NAME FILE [NAME FILE]...)
# For each pair, generates "FILE.h", which holds the file's text as the constant Hox::NAME.
function(hox_embed target)
    while(ARGN)
        list(POP_FRONT ARGN name file)
        set(source "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        file(RELATIVE_PATH relative "${PROJECT_SOURCE_DIR}" "${source}")
        file(READ "${source}" text)
        configure_file("${PROJECT_SOURCE_DIR}/cmake/embedded_text.h.in"
                       "${PROJECT_BINARY_DIR}/generated/${relative}.h" @ONLY)
        set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${source}")
    endwhile()
    target_include_directories(${target} PUBLIC "${PROJECT_BINARY_DIR}/generated")
endfunction()

# hox_header_library(NAME HEADER)
# Makes the installed header-only library that holds NAME/HEADER available as the target NAME.
# Its folder is linked into the build tree: the cross compiler must not see the Linux headers
# that lie beside it.
function(hox_header_library name header)
    find_path(${name}_PARENT "${name}/${header}" PATHS /usr/include REQUIRED)
    set(folder "${PROJECT_BINARY_DIR}/third_party/${name}")
    file(MAKE_DIRECTORY "${folder}")
    file(CREATE_LINK "${${name}_PARENT}/${name}" "${folder}/${name}" SYMBOLIC)
    add_library(${name} INTERFACE)
    target_include_directories(${name} SYSTEM INTERFACE "${folder}")
endfunction()

# hox_module(NAME SOURCE...)
# A provider module: a DLL on the framework, whose sources define ProviderApiCreate.
function(hox_module name)
    add_library(${name} SHARED ${ARGN}
        "${PROJECT_SOURCE_DIR}/framework/module_exports.def"
        "${PROJECT_SOURCE_DIR}/framework/runtime_cleanup.cpp")
    target_link_libraries(${name} PRIVATE hox_framework)
    target_link_options(${name} PRIVATE LINKER:--wrap=__imp_TlsAlloc)
endfunction()
