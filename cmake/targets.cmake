# How a folder becomes a library or a program.

# One precompiled header serves every target, so all of them must agree on the flags it depends on.
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
add_compile_options(-fPIC)
add_compile_definitions(_REENTRANT)

function(quimbrell_precompile name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <cmath> <deque> <filesystem> <functional> <list> <map> <memory> <optional>
        <random> <set> <span> <sstream> <string> <unordered_map> <variant> <vector> ${ARGN})

    # ccache reads this checksum, where it would else read a hundred megabytes for every source file.
    set(compiled ${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${name}.dir/cmake_pch.hxx.gch)
    add_custom_command(OUTPUT ${compiled}.sum
        COMMAND sh -c "md5sum < \"$0\" > \"$0.sum\"" ${compiled}
        DEPENDS ${name} $<TARGET_OBJECTS:${name}>
        COMMENT "Summing up ${name}" VERBATIM)
    add_custom_target(${name}_checksum DEPENDS ${compiled}.sum)
endfunction()

function(quimbrell_use_precompiled target headers)
    target_precompile_headers(${target} REUSE_FROM ${headers})
    add_dependencies(${target} ${headers}_checksum)
endfunction()

quimbrell_precompile(standard_headers)

# The sources directly in the current folder and in the named FOLDERS below it, without any main.cpp.
function(quimbrell_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB own CONFIGURE_DEPENDS *.cpp)
    if(patterns)
        file(GLOB_RECURSE nested CONFIGURE_DEPENDS ${patterns})
    endif()
    list(APPEND own ${nested})
    list(FILTER own EXCLUDE REGEX "main\\.cpp$")
    set(${result} ${own} PARENT_SCOPE)
endfunction()

# quimbrell_library(name [FOLDERS sub...] [PUBLIC libraries...] [PRIVATE libraries...])
function(quimbrell_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    quimbrell_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    quimbrell_use_precompiled(${name} standard_headers)
endfunction()

# quimbrell_program(name source libraries...)
function(quimbrell_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    quimbrell_use_precompiled(${name} standard_headers)
endfunction()
