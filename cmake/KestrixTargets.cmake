# SPDX-FileCopyrightText: 2026 The Kestrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared settings for every target of the project.
add_library(kestrix_options INTERFACE)
target_compile_options(kestrix_options INTERFACE -Wall -Wextra)
target_compile_definitions(kestrix_options INTERFACE QT_NO_KEYWORDS)
if(KESTRIX_WERROR)
    target_compile_options(kestrix_options INTERFACE -Werror)
endif()
# The hardening a Debian package is expected to carry: stack protection, checked string and memory functions
# (these need optimisation and get in the sanitizers' way), position-independent programs, and relocations
# that are resolved at start and then read-only.
if(KESTRIX_HARDENING)
    target_compile_options(kestrix_options INTERFACE -fstack-protector-strong -fstack-clash-protection
                                                     -Wformat -Werror=format-security)
    if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
        target_compile_options(kestrix_options INTERFACE -fcf-protection)
    endif()
    if(NOT KESTRIX_SANITIZE AND NOT KESTRIX_FUZZ)
        target_compile_definitions(kestrix_options INTERFACE $<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    endif()
    target_link_options(kestrix_options INTERFACE LINKER:-z,relro LINKER:-z,now)
endif()
# Relative relocations in their packed form: a position-independent program's table of them shrinks from
# about 90 KiB to a few, and start-up reads that much less (glibc 2.36 and binutils 2.38 have it).
include(CheckLinkerFlag)
check_linker_flag(CXX "LINKER:-z,pack-relative-relocs" KX_LINKER_PACKS_RELOCATIONS)
if(KX_LINKER_PACKS_RELOCATIONS)
    target_link_options(kestrix_options INTERFACE LINKER:-z,pack-relative-relocs)
endif()
if(KESTRIX_SANITIZE)
    target_compile_options(kestrix_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(kestrix_options INTERFACE -fsanitize=address,undefined)
endif()
if(KESTRIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KESTRIX_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    # The code under test carries the coverage hooks and the sanitizers; only the fuzz targets link libFuzzer.
    target_compile_options(kestrix_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                                                     -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(kestrix_options INTERFACE -fsanitize=address,undefined)
endif()

# kx_add_library(name DIR <folder> [EXCLUDE <file>...] LIBS <deps>...)
# A library made of every source file of one folder.
function(kx_add_library name)
    cmake_parse_arguments(ARG "" "DIR" "EXCLUDE;LIBS" ${ARGN})
    # Headers are listed too, so that AUTOMOC sees a new Q_OBJECT header at once.
    file(GLOB sources CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp ${ARG_DIR}/*.h)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(REMOVE_ITEM sources ${ARG_DIR}/${excluded})
    endforeach()
    set(compiled ${sources})
    list(FILTER compiled INCLUDE REGEX "\\.cpp$")
    set(scope PUBLIC)
    if(compiled)
        add_library(${name} STATIC ${sources})
    else()
        # Only headers so far.
        add_library(${name} INTERFACE)
        set(scope INTERFACE)
    endif()
    # One include root: every project header is named by its path from the top folder.
    target_include_directories(${name} ${scope} ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} ${scope} kestrix_options ${ARG_LIBS})
endfunction()

# kx_add_version_record(target NAME <program name>)
# Writes the project version into the program file as an ELF note, read back by GetModuleVersionText.
function(kx_add_version_record target)
    cmake_parse_arguments(ARG "" "NAME" "" ${ARGN})
    set(VERSION_MAJOR ${PROJECT_VERSION_MAJOR})
    set(VERSION_MINOR ${PROJECT_VERSION_MINOR})
    set(VERSION_BUILD ${PROJECT_VERSION_PATCH})
    set(VERSION_REVISION ${PROJECT_VERSION_TWEAK})
    if(VERSION_REVISION STREQUAL "")
        set(VERSION_REVISION 0)
    endif()
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}_version_record.cpp)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/VersionRecord.cpp.in ${out} @ONLY)
    target_sources(${target} PRIVATE ${out})
endfunction()

# kx_embed_program(<library> PROGRAM <target> NAME <resource name>)
# Puts the program that <target> builds, stripped of its symbols and debug information, into an object
# library as resource "EXE" 135, the slot the updater launch reads. An object library, so that the linker
# never drops the resource's registration. The embedded file's path is the library's property
# KX_EMBEDDED_PROGRAM, for the package's dependencies.
function(kx_embed_program library)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROGRAM;NAME" "")
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/${arg_NAME})
    set(file_name ${arg_PROGRAM})
    file(MAKE_DIRECTORY ${dir})
    file(GENERATE OUTPUT ${dir}/${arg_NAME}.qrc
         CONTENT "<RCC>\n  <qresource prefix=\"/EXE\">\n    <file alias=\"135\">${file_name}</file>\n  </qresource>\n</RCC>\n")
    add_custom_command(
        OUTPUT ${dir}/qrc_${arg_NAME}.cpp
        COMMAND ${CMAKE_STRIP} --strip-all --remove-section=.comment -o ${dir}/${file_name}
                $<TARGET_FILE:${arg_PROGRAM}>
        COMMAND Qt6::rcc --no-compress --name ${arg_NAME} --output ${dir}/qrc_${arg_NAME}.cpp ${dir}/${arg_NAME}.qrc
        DEPENDS ${arg_PROGRAM} ${dir}/${arg_NAME}.qrc
        COMMENT "Embedding ${arg_PROGRAM}")
    add_library(${library} OBJECT ${dir}/qrc_${arg_NAME}.cpp)
    target_link_libraries(${library} PUBLIC Qt6::Core)
    set_target_properties(${library} PROPERTIES KX_EMBEDDED_PROGRAM ${dir}/${file_name})
endfunction()
